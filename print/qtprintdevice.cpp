/*
 * Draws a page into a temporary PDF with QPainter and hands the finished file to CUPS as one job.
 * The named printer lends only its paper, margins and resolution; drawing goes to a second
 * QPrinter that writes the PDF. StartDoc must come before drawing, because text, lines and page
 * calls test for an active painter, while fonts can be made and text measured without one. Fonts
 * are kept by handle, and the selected one is looked up at each use. EndDoc completes and submits
 * the PDF; AbortDoc closes and deletes it.
 */
#include "print/qtprintdevice.h"

#include <QDir>
#include <QFontMetrics>
#include <QPrinterInfo>

#include <cups/cups.h>

QtPrintDevice::QtPrintDevice(const QString &printerName)
    : m_printerName(printerName), m_printer(QPrinter::HighResolution),
      m_document(QDir::temp().filePath(QStringLiteral("velvorn-XXXXXX.pdf")))
{
    // The printer's own paper, margins and resolution, from the print
    // service; the page itself goes to a PDF file first. The printer object
    // does not always start with the printer's default paper, so it is set;
    // the margins follow the paper.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageSize(info.defaultPageSize());
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setResolution(printer.resolution());
    m_printer.setPageLayout(printer.pageLayout());
    // With full page off, coordinates start at the margins, as PrintDevice's origin requires.
    m_printer.setFullPage(false);

    LogFont stock;
    stock.faceName = QFont().family();
    stock.height = -QFontMetrics(QFont(), &m_printer).height();
    // Selecting a stock font lets text be measured and drawn before the first SelectFont.
    m_selected = CreateFontIndirect(stock);
}

QtPrintDevice::~QtPrintDevice()
{
    // A painter still active here means a document was begun but not ended; it is dropped, not
    // printed.
    if (m_painter.isActive())
        AbortDoc();
}

int QtPrintDevice::GetDeviceCaps(Cap cap) const
{
    switch (cap) {
    case Cap::HorzRes:
        return m_printer.width();
    case Cap::VertRes:
        return m_printer.height();
    case Cap::LogPixelsX:
        return m_printer.logicalDpiX();
    case Cap::LogPixelsY:
        return m_printer.logicalDpiY();
    }
    return 0;
}

void QtPrintDevice::SetMapModeText()
{
    // Device pixels from the top-left corner of the printable area is what
    // QPainter on a printer uses already.
}

void QtPrintDevice::SetBkModeTransparent()
{
    if (m_painter.isActive())
        m_painter.setBackgroundMode(Qt::TransparentMode);
}

FontHandle QtPrintDevice::CreateFontIndirect(const LogFont &description)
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
        const int cell = QFontMetrics(font, &m_printer).height();
        // Scales the size by wanted over measured height: for 40 with a cell of 48, 40 * 40 / 48
        // gives 33. The division rounds down, and std::max keeps the size above 0, which QFont
        // does not accept.
        if (cell > 0)
            font.setPixelSize(std::max(1, height * height / cell));
    }
    const FontHandle handle = m_nextFont++;
    m_fonts.emplace(handle, Font{description, font});
    return handle;
}

bool QtPrintDevice::GetFontDescription(FontHandle font, LogFont &description) const
{
    const auto found = m_fonts.find(font);
    if (found == m_fonts.end())
        return false;
    description = found->second.description;
    return true;
}

FontHandle QtPrintDevice::SelectFont(FontHandle font)
{
    // An unknown handle leaves the selection as it was.
    if (!m_fonts.count(font))
        return 0;
    return std::exchange(m_selected, font);
}

bool QtPrintDevice::DeleteFont(FontHandle font)
{
    return m_fonts.erase(font) > 0;
}

const QFont &QtPrintDevice::SelectedFont() const
{
    static const QFont fallback;
    const auto found = m_fonts.find(m_selected);
    // DeleteFont leaves m_selected alone, so the handle may no longer be in the table; a default
    // QFont then stands in.
    return found == m_fonts.end() ? fallback : found->second.font;
}

std::optional<QSize> QtPrintDevice::GetTextExtent(const QString &text)
{
    const QFontMetrics metrics(SelectedFont(), &m_printer);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

bool QtPrintDevice::TextOut(int x, int y, const QString &text)
{
    if (!m_painter.isActive())
        return false;
    m_painter.setFont(SelectedFont());
    // drawText takes the baseline, so the ascent is added: a top of 100 with an ascent of 30 draws
    // at 130.
    m_painter.drawText(QPoint(x, y + QFontMetrics(SelectedFont(), &m_printer).ascent()), text);
    return m_printer.printerState() != QPrinter::Error;
}

void QtPrintDevice::MoveTo(int x, int y)
{
    m_penPosition = {x, y};
}

bool QtPrintDevice::LineTo(int x, int y)
{
    if (!m_painter.isActive())
        return false;
    // Width 0 makes a cosmetic pen, one pixel wide under any transform.
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.drawLine(m_penPosition, QPoint(x, y));
    // The end becomes the next start, so successive LineTo calls join up.
    m_penPosition = {x, y};
    return true;
}

int QtPrintDevice::StartDoc(const QString &documentName)
{
    // Opening the file gives it its unique name; it is closed again because the printer writes to
    // it by that name.
    if (!m_document.open())
        return -1;
    m_document.close();
    m_documentName = documentName;
    m_printer.setDocName(documentName);
    m_printer.setCreator(QStringLiteral("Velvorn Chord & Scale Finder"));
    m_printer.setOutputFileName(m_document.fileName());
    return m_painter.begin(&m_printer) ? 1 : -1;
}

int QtPrintDevice::StartPage()
{
    // The first page starts with the document.
    return m_painter.isActive() ? 1 : 0;
}

int QtPrintDevice::EndPage()
{
    return m_painter.isActive() ? 1 : 0;
}

int QtPrintDevice::EndDoc()
{
    // Ending the painter completes the PDF, so it must succeed before CUPS reads the file.
    if (!m_painter.isActive() || !m_painter.end())
        return -1;
    const QByteArray printer = m_printerName.toUtf8();
    const QByteArray file = QFile::encodeName(m_document.fileName());
    const QByteArray title = m_documentName.toUtf8();
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.constData(), file.constData(), title.constData(), 0,
                                   nullptr);
    // cupsPrintFile2 answers 0 on failure, turned into -1 here.
    return job > 0 ? job : -1;
}

void QtPrintDevice::AbortDoc()
{
    if (m_painter.isActive())
        m_painter.end();
    // The file is never handed to the printer, and goes with this device.
    m_document.remove();
}
