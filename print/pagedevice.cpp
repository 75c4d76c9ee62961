// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pagedevice.h"

#include <QFontMetrics>
#include <QLocale>
#include <QTextLayout>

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

PageDevice::PageDevice(Format format, const Paper &paper, Delivery delivery)
    : m_format(format), m_printable(paper.layout.paintRectPixels(paper.resolution)),
      m_sheetSize(paper.layout.fullRectPixels(paper.resolution).size()), m_writer(&m_document),
      m_delivery(std::move(delivery))
{
    m_writer.setResolution(paper.resolution);
    m_writer.setPageLayout(paper.layout);
    m_writer.setCreator(QStringLiteral("Velvorn Chord & Scale Finder"));
    if (m_format == Format::Png) {
        m_sheet = QImage(paper.layout.fullRectPixels(paper.resolution).size(), QImage::Format_Grayscale8);
        const int dotsPerMeter = qRound(paper.resolution / 0.0254);
        m_sheet.setDotsPerMeterX(dotsPerMeter);
        m_sheet.setDotsPerMeterY(dotsPerMeter);
    }

    LogFont stock;
    stock.faceName = QFont().family();
    stock.height = -QFontMetrics(QFont(), &Target()).height();
    m_selected = CreateFontIndirect(stock);
}

QPaintDevice &PageDevice::Target()
{
    if (m_format == Format::Png)
        return m_sheet;
    return m_writer;
}

PageDevice::~PageDevice()
{
    if (m_painter.isActive())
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
    if (m_painter.isActive())
        m_painter.setBackgroundMode(Qt::TransparentMode);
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

const PageDevice::Font *PageDevice::SelectedFont() const
{
    const auto found = m_fonts.find(m_selected);
    return found == m_fonts.end() ? nullptr : &found->second;
}

std::optional<QSize> PageDevice::GetTextExtent(const QString &text)
{
    const Font *selected = SelectedFont();
    if (!selected)
        return std::nullopt;
    auto width = selected->widths.constFind(text);
    if (width == selected->widths.constEnd())
        width = selected->widths.insert(text, selected->metrics.horizontalAdvance(text));
    return QSize(*width, selected->metrics.height());
}

bool PageDevice::TextOut(int x, int y, const QString &text)
{
    const Font *selected = SelectedFont();
    if (!m_painter.isActive() || !selected)
        return false;
    if (m_painterFont != m_selected) {
        m_painter.setFont(selected->font);
        m_painterFont = m_selected;
    }
    auto shaped = selected->shaped.constFind(text);
    if (shaped == selected->shaped.constEnd()) {
        QTextLayout layout(text, selected->font, &Target());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> runs = layout.glyphRuns();
        for (QGlyphRun &run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF &at : positions)
                at.ry() -= line.ascent();
            run.setPositions(positions);
        }
        shaped = selected->shaped.insert(text, runs);
    }
    for (const QGlyphRun &run : *shaped)
        m_painter.drawGlyphRun(QPointF(x, y + selected->metrics.ascent()), run);
    return true;
}

void PageDevice::MoveTo(int x, int y)
{
    m_penPosition = {x, y};
}

bool PageDevice::LineTo(int x, int y)
{
    if (!m_painter.isActive())
        return false;
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.drawLine(m_penPosition, QPoint(x, y));
    m_penPosition = {x, y};
    return true;
}

int PageDevice::StartDoc(const QString &documentName)
{
    m_documentName = documentName;
    m_writer.setTitle(documentName);
    m_document.setData(QByteArray());
    m_pagesEnded = 0;
    m_painterFont = 0;
    if (!m_document.open(QIODevice::WriteOnly))
        return -1;
    if (m_format == Format::Pdf)
        return m_painter.begin(&m_writer) ? 1 : -1;
    // The picture is the whole sheet; the page is drawn inside its margins.
    m_sheet.fill(Qt::white);
    if (!m_painter.begin(&m_sheet))
        return -1;
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.translate(m_printable.topLeft());
    return 1;
}

int PageDevice::StartPage()
{
    // The first page starts with the document; a picture has only that one.
    if (!m_painter.isActive())
        return 0;
    if (m_pagesEnded == 0)
        return 1;
    return m_format == Format::Pdf && m_writer.newPage() ? 1 : 0;
}

int PageDevice::EndPage()
{
    if (!m_painter.isActive())
        return 0;
    ++m_pagesEnded;
    return 1;
}

int PageDevice::EndDoc()
{
    if (!m_painter.isActive() || !m_painter.end())
        return -1;
    const bool written = m_format == Format::Pdf || m_sheet.save(&m_document, "PNG");
    m_document.close();
    if (!written)
        return -1;
    const Delivered delivered = m_delivery ? m_delivery(m_document.data(), m_documentName) : Delivered(-1);
    m_problem = delivered.problem;
    m_document.setData(QByteArray());
    return delivered.job > 0 ? delivered.job : -1;
}

void PageDevice::AbortDoc()
{
    if (m_painter.isActive())
        m_painter.end();
    // What was drawn goes nowhere.
    m_document.close();
    m_document.setData(QByteArray());
}
