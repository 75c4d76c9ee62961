// The print run: one page of the chart on the system's default printer,
// under a title the user confirms.
#include "ui/finderdlg.h"

#include "print/printeraccess.h"
#include "print/titledlg.h"
#include "res/resourceids.h"
#include "ui/listbox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

constexpr float kPageWidthInches = 8.5f;
constexpr float kPageHeightInches = 11.0f;
constexpr int kJobNameLength = 32;
constexpr char kFailedToPrint[] = "Failed to print.  Make sure the printer is on and has paper.";

// The first `count` characters of a text, never splitting one in two.
QString FirstCharacters(const QString &text, int count)
{
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= count)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), count);
}

// Disables the main window for the rest of the run and enables it again
// however the run ends.
class DisabledWhileAlive {
public:
    explicit DisabledWhileAlive(QWidget &window) : m_window(window) { m_window.setEnabled(false); }
    DisabledWhileAlive(const DisabledWhileAlive &) = delete;
    DisabledWhileAlive &operator=(const DisabledWhileAlive &) = delete;
    ~DisabledWhileAlive() { m_window.setEnabled(true); }

private:
    QWidget &m_window;
};

// Releases the print font before the printer it was made on goes.
class ReleaseOnExit {
public:
    explicit ReleaseOnExit(FontObject &font) : m_font(font) {}
    ReleaseOnExit(const ReleaseOnExit &) = delete;
    ReleaseOnExit &operator=(const ReleaseOnExit &) = delete;
    ~ReleaseOnExit() { m_font.DeleteObject(); }

private:
    FontObject &m_font;
};

} // namespace

void CFinderDlg::PrintChart()
{
    const std::unique_ptr<PrintDevice> printer = m_printers.CreateDefaultPrinterDevice();
    if (!printer) {
        ShowPrintMessage(QStringLiteral("Can not set up default printer."));
        return;
    }
    if (!CheckPageSize(*printer, kPageWidthInches, kPageHeightInches)) {
        ShowPrintMessage(QString::asprintf("The printer page must be at least %f x %f.", double(kPageWidthInches),
                                           double(kPageHeightInches)));
        return;
    }
    printer->SetMapModeText();
    ComputePageLayout(*printer, kPageWidthInches);
    const ReleaseOnExit releaseFont(PrintFont);
    if (!CreatePrintFont(*printer)) {
        ShowPrintMessage(QStringLiteral("Failed to set up the printer font."));
        return;
    }

    const DisabledWhileAlive disabled(*this);
    CTitleDlg prompt(this);
    ExchangeModes(true);
    if (const ListBox *source = Item<ListBox>(ShowMode == 0 ? Id::ChordList : Id::ScaleList)) {
        if (const int selected = source->GetCurSel(); selected >= 0)
            prompt.TitleText = source->GetText(selected);
    }
    if (prompt.DoModal() != Dialog::Confirmed)
        return;
    PrintTitle = prompt.TitleText;

    if (printer->StartDoc(FirstCharacters(PrintTitle, kJobNameLength)) == -1)
        return;
    if (printer->StartPage() <= 0) {
        printer->EndPage();
        printer->EndDoc();
        return;
    }
    if (!DrawChartPage(*printer)) {
        // Nothing of a half-drawn page may come out of the printer.
        printer->AbortDoc();
        ShowPrintMessage(QString::fromLatin1(kFailedToPrint));
        return;
    }
    printer->EndPage();
    if (printer->EndDoc() <= 0)
        ShowPrintMessage(QString::fromLatin1(kFailedToPrint));
}

bool CFinderDlg::CheckPageSize(const PrintDevice &device, float widthInches, float heightInches) const
{
    const int pixelsX = device.GetDeviceCaps(PrintDevice::Cap::LogPixelsX);
    const int pixelsY = device.GetDeviceCaps(PrintDevice::Cap::LogPixelsY);
    if (pixelsX <= 0 || pixelsY <= 0)
        return false;
    const int wholeInchesAcross = device.GetDeviceCaps(PrintDevice::Cap::HorzRes) / pixelsX;
    const int wholeInchesDown = device.GetDeviceCaps(PrintDevice::Cap::VertRes) / pixelsY;
    // The printable area of a letter, legal or A4 page loses up to an inch
    // and a half across and an inch down to margins and to counting whole
    // inches; anything smaller cannot hold the chart.
    return wholeInchesAcross + 1.5 >= double(widthInches) && wholeInchesDown + 1.0 >= double(heightInches);
}

bool CFinderDlg::CreatePrintFont(PrintDevice &device)
{
    // The window's own font at the same size on paper.
    const QFontInfo windowFont(font());
    LogFont description;
    description.faceName = windowFont.family();
    description.height = -windowFont.pixelSize();
    description.weight = windowFont.bold() ? 700 : 400;
    description.italic = windowFont.italic();
    description.height = MulDiv(description.height, device.GetDeviceCaps(PrintDevice::Cap::LogPixelsY), logicalDpiY());
    description.width = MulDiv(description.width, device.GetDeviceCaps(PrintDevice::Cap::LogPixelsX), logicalDpiX());
    const FontHandle printFont = device.CreateFontIndirect(description);
    if (!printFont)
        return false;
    PrintFont.Attach(device, printFont);
    return true;
}

void CFinderDlg::ShowPrintMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    RunModalOver(box, this);
}
