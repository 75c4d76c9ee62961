// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pagedevice.h"

#include "print/canvases.h"

#include <QFontMetrics>
#include <QLocale>
#include <QTextLayout>

#include <algorithm>

QPageSize::PageSizeId LocalePaper()
{
    QString name;
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            break;
    }
    const QLocale::Territory territory = QLocale(name.section(QLatin1Char('.'), 0, 0)).territory();
    const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
    return letter ? QPageSize::Letter : QPageSize::A4;
}

namespace {

std::unique_ptr<PageCanvas> MakeCanvas(PageDevice::Format format, const Paper &paper)
{
    switch (format) {
    case PageDevice::Format::Png:
        return MakePictureCanvas(paper);
    case PageDevice::Format::Svg:
        return MakeSvgCanvas(paper);
    case PageDevice::Format::Pdf:
        break;
    }
    return MakePdfCanvas(paper);
}

} // namespace

PageDevice::PageDevice(Format format, const Paper &paper, Delivery delivery)
    : m_format(format), m_printable(paper.layout.paintRectPixels(paper.resolution)),
      m_sheetSize(paper.layout.fullRectPixels(paper.resolution).size()), m_writer(&m_unwritten),
      m_canvas(MakeCanvas(format, paper)), m_delivery(std::move(delivery))
{
    m_writer.setResolution(paper.resolution);
    m_writer.setPageLayout(paper.layout);
    if (m_format != Format::Pdf) {
        m_measure = QImage(1, 1, QImage::Format_Grayscale8);
        const int dotsPerMeter = qRound(paper.resolution / 0.0254);
        m_measure.setDotsPerMeterX(dotsPerMeter);
        m_measure.setDotsPerMeterY(dotsPerMeter);
    }

    LogFont stock;
    stock.faceName = QFont().family();
    stock.height = -QFontMetrics(QFont(), &Target()).height();
    m_selected = CreateFontIndirect(stock);
}

QPaintDevice &PageDevice::Target()
{
    // An SVG page is the picture's, drawn in lines and text.
    if (m_format != Format::Pdf)
        return m_measure;
    return m_writer;
}

PageDevice::~PageDevice()
{
    if (m_canvas->Active())
        AbortDoc();
}

int PageDevice::GetDeviceCaps(Cap cap) const
{
    switch (cap) {
    case Cap::HorzRes:
        return m_printable.width();
    case Cap::VertRes:
        return m_printable.height();
    case Cap::LogPixelsX:
        return m_writer.logicalDpiX();
    case Cap::LogPixelsY:
        return m_writer.logicalDpiY();
    case Cap::PhysicalWidth:
        return m_sheetSize.width();
    case Cap::PhysicalHeight:
        return m_sheetSize.height();
    }
    return 0;
}

void PageDevice::SetMapModeText()
{
    // Device pixels from the top-left corner of the printable area is what
    // QPainter on a printer uses already.
}

void PageDevice::SetBkModeTransparent()
{
    // Texts are drawn without a background on every canvas.
}

FontHandle PageDevice::CreateFontIndirect(const LogFont &description)
{
    if (description.height == 0 && description.faceName.isEmpty())
        return 0;
    QFont font(description.faceName);
    font.setWeight(description.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(description.italic);
    const int height = std::abs(description.height);
    font.setPixelSize(std::max(1, height));
    if (description.height > 0) {
        // A positive height is the whole cell, leading included.
        const int cell = QFontMetrics(font, &Target()).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, height * height / cell));
    }
    const FontHandle handle = m_nextFont++;
    m_fonts.emplace(handle, Font{description, font, QFontMetrics(font, &Target()), {}, {}});
    return handle;
}

bool PageDevice::GetFontDescription(FontHandle font, LogFont &description) const
{
    const auto found = m_fonts.find(font);
    if (found == m_fonts.end())
        return false;
    description = found->second.description;
    return true;
}

FontHandle PageDevice::SelectFont(FontHandle font)
{
    if (!m_fonts.count(font))
        return 0;
    return std::exchange(m_selected, font);
}

bool PageDevice::DeleteFont(FontHandle font)
{
    return m_fonts.erase(font) > 0;
}

const QFont *PageDevice::QtFont(FontHandle font) const
{
    const auto found = m_fonts.find(font);
    return found == m_fonts.end() ? nullptr : &found->second.font;
}

PageDevice::Font *PageDevice::SelectedFont()
{
    const auto found = m_fonts.find(m_selected);
    return found == m_fonts.end() ? nullptr : &found->second;
}

PageDevice::Measured &PageDevice::MeasuredText(Font &font, const QString &text)
{
    if (font.last && text == font.lastText)
        return *font.last;
    auto found = font.texts.find(text);
    if (found == font.texts.end())
        found = font.texts.insert(text, {font.metrics.horizontalAdvance(text), false, {}});
    font.lastText = text;
    font.last = &*found;
    return *found;
}

std::optional<QSize> PageDevice::GetTextExtent(const QString &text)
{
    Font *selected = SelectedFont();
    if (!selected)
        return std::nullopt;
    return QSize(MeasuredText(*selected, text).width, selected->metrics.height());
}

bool PageDevice::TextOut(int x, int y, const QString &text)
{
    return TextOutReadAs(x, y, text, text, false);
}

bool PageDevice::TextOutReadAs(int x, int y, const QString &text, const QString &readAs, bool hidden)
{
    Font *selected = SelectedFont();
    if (!m_canvas->Active() || !selected)
        return false;
    Measured &measured = MeasuredText(*selected, text);
    if (!measured.shaped) {
        QTextLayout layout(text, selected->font, &Target());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        measured.runs = layout.glyphRuns();
        for (QGlyphRun &run : measured.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF &at : positions)
                at.ry() -= line.ascent();
            run.setPositions(positions);
        }
        measured.shaped = true;
    }
    m_canvas->DrawText(QPointF(x, y + selected->metrics.ascent()), measured.runs, text, readAs, hidden);
    return true;
}

void PageDevice::MoveTo(int x, int y)
{
    m_penPosition = {x, y};
}

bool PageDevice::LineTo(int x, int y)
{
    if (!m_canvas->Active())
        return false;
    m_canvas->DrawLine(m_penPosition, QPoint(x, y));
    m_penPosition = {x, y};
    return true;
}

bool PageDevice::DrawLines(std::span<const QLine> lines)
{
    if (!m_canvas->Active())
        return false;
    m_canvas->DrawLines(lines);
    return true;
}

bool PageDevice::Fill(Shape shape, std::span<const QRect> boxes, int grey)
{
    if (!m_canvas->Active())
        return false;
    m_canvas->Fill(shape, boxes, std::clamp(grey, 0, 255));
    return true;
}

void PageDevice::BeginStructure(Structure structure)
{
    if (m_canvas->Active())
        m_canvas->BeginStructure(structure);
}

void PageDevice::BeginFigure(const QString &description)
{
    if (m_canvas->Active())
        m_canvas->BeginFigure(description);
}

void PageDevice::EndStructure()
{
    if (m_canvas->Active())
        m_canvas->EndStructure();
}

int PageDevice::AddBookmark(const QString &label, int parent)
{
    return m_canvas->Active() ? m_canvas->AddBookmark(label, parent, m_pagesEnded + 1) : 0;
}

int PageDevice::StartDoc(const QString &documentName)
{
    if (m_canvas->Active())
        return -1;
    m_documentName = documentName;
    m_pagesEnded = 0;
    return m_canvas->Begin(m_documentTitle.isEmpty() ? documentName : m_documentTitle) ? 1 : -1;
}

int PageDevice::StartPage()
{
    // The first page starts with the document.
    if (!m_canvas->Active())
        return 0;
    if (m_pagesEnded == 0)
        return 1;
    return m_canvas->NewPage() ? 1 : 0;
}

int PageDevice::EndPage()
{
    if (!m_canvas->Active())
        return 0;
    ++m_pagesEnded;
    return 1;
}

int PageDevice::EndDoc()
{
    if (!m_canvas->Active())
        return -1;
    const std::optional<QByteArray> document = m_canvas->End();
    if (!document)
        return -1;
    const Delivered delivered = m_delivery ? m_delivery(*document, m_documentName) : Delivered(-1);
    m_problem = delivered.problem;
    return delivered.job > 0 ? delivered.job : -1;
}

void PageDevice::AbortDoc()
{
    // What was drawn goes nowhere.
    m_canvas->Abort();
}
