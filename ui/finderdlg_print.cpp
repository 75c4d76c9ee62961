// The print run: one page of the chart on the system's default printer,
// under a title the user confirms.
#include "ui/finderdlg.h"

#include "print/chartpage.h"
#include "print/printeraccess.h"
#include "ui/titledlg.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

constexpr char kFailedToPrint[] = "Failed to print.  Make sure the printer is on and has paper.";

// Keeps the main window disabled for the rest of the run and enables it
// again however the run ends.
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

// Marks the window as printing while alive.
class PrintingWhileAlive {
public:
    explicit PrintingWhileAlive(bool &printing) : m_printing(printing) { m_printing = true; }
    PrintingWhileAlive(const PrintingWhileAlive &) = delete;
    PrintingWhileAlive &operator=(const PrintingWhileAlive &) = delete;
    ~PrintingWhileAlive() { m_printing = false; }

private:
    bool &m_printing;
};

} // namespace

void CFinderDlg::PrintChart()
{
    {
        const PrintingWhileAlive printing(m_printing);
        // Nothing in the window may change while the run asks the print
        // service, prompts for the title or prints.
        const DisabledWhileAlive disabled(*this);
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

        CTitleDlg prompt(this);
        prompt.TitleText = QString::fromLatin1(m_shown.chosenName.data(), qsizetype(m_shown.chosenName.size()));
        if (prompt.DoModal() != Dialog::Confirmed)
            return;
        PrintTitle = prompt.TitleText;

        if (printer->StartDoc(JobName(PrintTitle)) == -1)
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
    // A close asked for while the page went to the printer is carried out now.
    if (std::exchange(m_closeAfterPrinting, false))
        OnCancel();
}

void CFinderDlg::OnCancel()
{
    if (m_printing) {
        m_closeAfterPrinting = true;
        return;
    }
    Dialog::OnCancel();
}

bool CFinderDlg::CreatePrintFont(PrintDevice &device)
{
    // The window's own font at the same size on paper.
    const QFontInfo windowFont(font());
    ScreenFont screen;
    screen.family = windowFont.family();
    screen.pixelSize = windowFont.pixelSize();
    screen.bold = windowFont.bold();
    screen.italic = windowFont.italic();
    screen.dpiX = logicalDpiX();
    screen.dpiY = logicalDpiY();
    const FontHandle printFont = ::CreatePrintFont(device, screen);
    if (!printFont)
        return false;
    PrintFont.Attach(device, printFont);
    return true;
}

void CFinderDlg::ComputePageLayout(const PrintDevice &device, float pageWidthInches)
{
    PageLayout = ::ComputePageLayout(device, pageWidthInches);
}

bool CFinderDlg::DrawChartPage(PrintDevice &device)
{
    return ::DrawChartPage(device, m_shown, PrintTitle, PageLayout, PrintFont.Handle());
}

void CFinderDlg::ShowPrintMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    RunModalOver(box, this);
}
