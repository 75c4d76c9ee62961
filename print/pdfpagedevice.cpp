/*
 * Paints text and lines through one QPainter onto a PDF writer whose output collects in a memory
 * buffer, then hands the finished bytes to a delivery callback. StartDoc opens the buffer and
 * begins the painter; from then on the painter's active state marks a document in progress, until
 * EndDoc delivers it or AbortDoc drops it. Fonts sit in a table under numbered handles, and
 * measuring and drawing both use the selected one at the writer's resolution.
 */
#include "print/pdfpagedevice.h"

#include <QFontMetrics>

PdfPageDevice::PdfPageDevice(const Paper &paper, Delivery delivery)
    : m_writer(&m_document), m_delivery(std::move(delivery))
{
    m_writer.setResolution(paper.resolution);
    m_writer.setPageLayout(paper.layout);
    m_writer.setCreator(QStringLiteral("Velvorn Chord & Scale Finder"));

    // A font is selected from the start, so text can be measured before the caller picks one. The
    // writer's resolution has to be set by now, as the metrics depend on it.
    LogFont stock;
    stock.faceName = QFont().family();
    stock.height = -QFontMetrics(QFont(), &m_writer).height();
    m_selected = CreateFontIndirect(stock);
}

// The painter must end before the writer it paints on is destroyed.
PdfPageDevice::~PdfPageDevice()
{
    if (m_painter.isActive())
        AbortDoc();
}

int PdfPageDevice::GetDeviceCaps(Cap cap) const
{
    switch (cap) {
    case Cap::HorzRes:
        return m_writer.width();
    case Cap::VertRes:
        return m_writer.height();
    case Cap::LogPixelsX:
        return m_writer.logicalDpiX();
    case Cap::LogPixelsY:
        return m_writer.logicalDpiY();
    }
    return 0;
}

void PdfPageDevice::SetMapModeText()
{
    // Device pixels from the top-left corner of the printable area is what
    // QPainter on a printer uses already.
}

void PdfPageDevice::SetBkModeTransparent()
{
    if (m_painter.isActive())
        m_painter.setBackgroundMode(Qt::TransparentMode);
}

FontHandle PdfPageDevice::CreateFontIndirect(const LogFont &description)
{
    // 0 stands for no font, here and in SelectFont.
    if (description.height == 0 && description.faceName.isEmpty())
        return 0;
    QFont font(description.faceName);
    font.setWeight(description.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(description.italic);
    const int height = std::abs(description.height);
    font.setPixelSize(std::max(1, height));
    if (description.height > 0) {
        // A positive height is the whole cell, leading included.
        const int cell = QFontMetrics(font, &m_writer).height();
        // Scales the size by height / cell: at height 100 with a cell of 125, the font becomes 100
        // * 100 / 125 = 80 pixels, whose cell is about 100.
        if (cell > 0)
            font.setPixelSize(std::max(1, height * height / cell));
    }
    const FontHandle handle = m_nextFont++;
    m_fonts.emplace(handle, Font{description, font});
    return handle;
}

bool PdfPageDevice::GetFontDescription(FontHandle font, LogFont &description) const
{
    const auto found = m_fonts.find(font);
    if (found == m_fonts.end())
        return false;
    description = found->second.description;
    return true;
}

// Returns the font selected before, for the caller to put back; an unknown handle changes nothing.
FontHandle PdfPageDevice::SelectFont(FontHandle font)
{
    if (!m_fonts.count(font))
        return 0;
    return std::exchange(m_selected, font);
}

bool PdfPageDevice::DeleteFont(FontHandle font)
{
    return m_fonts.erase(font) > 0;
}

// The selected font may have been deleted since; the default font then stands in, static because a
// reference is returned.
const QFont &PdfPageDevice::SelectedFont() const
{
    static const QFont fallback;
    const auto found = m_fonts.find(m_selected);
    return found == m_fonts.end() ? fallback : found->second.font;
}

std::optional<QSize> PdfPageDevice::GetTextExtent(const QString &text)
{
    const QFontMetrics metrics(SelectedFont(), &m_writer);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

bool PdfPageDevice::TextOut(int x, int y, const QString &text)
{
    if (!m_painter.isActive())
        return false;
    m_painter.setFont(SelectedFont());
    // `y` is the top of the text but drawText wants the baseline: y 100 with an ascent of 30 draws
    // at 130.
    m_painter.drawText(QPoint(x, y + QFontMetrics(SelectedFont(), &m_writer).ascent()), text);
    return true;
}

void PdfPageDevice::MoveTo(int x, int y)
{
    m_penPosition = {x, y};
}

bool PdfPageDevice::LineTo(int x, int y)
{
    if (!m_painter.isActive())
        return false;
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.drawLine(m_penPosition, QPoint(x, y));
    // The next line goes on from here, so successive calls draw a connected path.
    m_penPosition = {x, y};
    return true;
}

int PdfPageDevice::StartDoc(const QString &documentName)
{
    m_documentName = documentName;
    m_writer.setTitle(documentName);
    // QBuffer takes new data only while closed, so this comes before open.
    m_document.setData(QByteArray());
    if (!m_document.open(QIODevice::WriteOnly))
        return -1;
    return m_painter.begin(&m_writer) ? 1 : -1;
}

int PdfPageDevice::StartPage()
{
    // The first page starts with the document.
    return m_painter.isActive() ? 1 : 0;
}

int PdfPageDevice::EndPage()
{
    return m_painter.isActive() ? 1 : 0;
}

int PdfPageDevice::EndDoc()
{
    // Ending the painter writes the rest of the PDF, so the buffer is complete only after it.
    if (!m_painter.isActive() || !m_painter.end())
        return -1;
    m_document.close();
    // The delivery answers with a job number; one that is not positive, or no delivery at all, is
    // reported as -1.
    const int job = m_delivery ? m_delivery(m_document.data(), m_documentName) : -1;
    m_document.setData(QByteArray());
    return job > 0 ? job : -1;
}

void PdfPageDevice::AbortDoc()
{
    if (m_painter.isActive())
        m_painter.end();
    // What was drawn goes nowhere.
    m_document.close();
    m_document.setData(QByteArray());
}
