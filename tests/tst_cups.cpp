// SPDX-License-Identifier: GPL-3.0-or-later
// Printing end to end through a real print scheduler of the tests' own:
// the page that comes out, the job's name, and the print service's faults.
#include "controls/editbox.h"
#include "print/defaultprinter.h"
#include "res/resourceids.h"
#include "ui/passworddlg.h"
#include "ui/titledlg.h"

#include "support/finderwindow.h"
#include "support/printrun.h"
#include "support/privatecups.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>

#include <csignal>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("letterpdf");

// Whether the process has loaded the print service's client library, which
// the program does only when it starts to print.
bool HasLoadedPrintService(const QProcess &process)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcups.so");
}

QString PdfInfo(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(20000);
    return QString::fromUtf8(info.readAllStandardOutput());
}

// The page rendered at 72 dpi in grey, one pixel a point.
QImage Render(const QString &pdf)
{
    const QString stem = PrivateCups::Folder() + QStringLiteral("/page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, stem});
    render.waitForFinished(20000);
    return QImage(stem + QStringLiteral(".png"));
}

int DarkPixels(const QImage &page, const QRect &area)
{
    int dark = 0;
    const QRect inside = area.intersected(page.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

const QString kFailedToPrint = QStringLiteral("Failed to print.  Make sure the printer is on and has paper.");
// How long the print service is given by the tests that wait a silent one
// out, in milliseconds; one row waits out the real bound.
constexpr int kShortBound = 5000;

// The print service's bound shortened for as long as this lives, in this
// process and in the runs it starts. Only where a silent service is waited
// out: a real exchange on a busy machine may need the whole bound.
class ShortBound {
public:
    ShortBound() { qputenv("VELVORN_PRINT_SERVICE_MSECS", QByteArray::number(kShortBound)); }
    ShortBound(const ShortBound &) = delete;
    ShortBound &operator=(const ShortBound &) = delete;
    ~ShortBound() { qunsetenv("VELVORN_PRINT_SERVICE_MSECS"); }
};

// Whether the window went on answering: a timer asks it to repaint every
// 50 ms and counts the paints that follow, and the longest wait between two
// ticks is kept.
class Heartbeat : public QObject {
public:
    explicit Heartbeat(QWidget &window) : m_window(window)
    {
        m_window.installEventFilter(this);
        m_sinceTick.start();
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            longestGap = std::max(longestGap, m_sinceTick.restart());
            m_window.update();
            if (onTick)
                onTick();
        });
        m_timer.start();
    }

    qint64 longestGap = 0;
    int paints = 0;
    std::function<void()> onTick;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget &m_window;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
};

// Files the program left in its temporary folder.
QStringList LeftInTemporaryFolder()
{
    return QDir::temp().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class CupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void printsTheChartOnOnePage();
    void cancelledPromptPrintsNothing();
    void noDefaultPrinter();
    void pageTooSmall();
    void defaultPrinterChangeTakesEffect();
    void stoppedQueueHoldsTheJob();
    void queueRejectingJobs();
    void twentyRunsEndCleanly();
    void jobNameWithControlCharacters();
    void serviceSilentAfterOk();
    void serviceSilentWhenPrintIsPressed();
    void schedulerGoneWhilePromptOpen();
    void commandLinePrints();
    void commandLinePrintsABookInOneJob();
    void commandLineJobRefused();
    void commandLineUnderMemoryLimits();
    void paperOfTheDefaultPrinter_data();
    void paperOfTheDefaultPrinter();
    void driverlessPrinters_data();
    void driverlessPrinters();
    void commandLineNeverAsksForAPassword();
    void windowAsksForAPassword_data();
    void windowAsksForAPassword();
    void silentServerBoundsTheRun_data();
    void silentServerBoundsTheRun();
    void terminatedWhileTheServiceIsSilent();
    void interruptLeavesNoJob_data();
    void interruptLeavesNoJob();
    void schedulerGoneBetweenRuns();
    void cleanup();

private:
    int JobCount() const { return int(m_cups.Jobs().size()); }
    void PrintsOnPaper(const QString &queue, const QString &paperLocale, QSize sent);
    PrivateCups::Job NewestJob() const
    {
        const std::vector<PrivateCups::Job> jobs = m_cups.Jobs();
        const auto newest = std::max_element(jobs.begin(), jobs.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
        return newest == jobs.end() ? PrivateCups::Job{0, {}, {}, false, false} : *newest;
    }
    PrivateCups m_cups;
    DefaultPrinter m_printer;
};

void CupsTest::initTestCase()
{
    QVERIFY(m_cups.Start());
    QVERIFY(m_cups.AddQueue(kQueue, QStringLiteral("Letter")));
    QVERIFY(m_cups.SetDefault(kQueue));
}

void CupsTest::init()
{
    // Each test starts from the Letter queue as the default, accepting jobs.
    if (m_cups.IsRunning())
        QVERIFY(m_cups.SetDefault(kQueue));
}

void CupsTest::printsTheChartOnOnePage()
{
    VELVORN_SHOW_WINDOW(f, &m_printer);
    WindowDriver::ClickItem(f.Chords(), 8); // Minor 7th
    PrintRun run;
    run.Run(f);
    QVERIFY(run.messages.isEmpty());
    QVERIFY(m_cups.WaitForCompletedJobs(1));
    const std::vector<PrivateCups::Job> jobs = m_cups.Jobs();
    QCOMPARE(jobs.size(), size_t(1));
    QCOMPARE(jobs[0].title, QStringLiteral("Minor 7th"));
    QCOMPARE(jobs[0].printer, kQueue);

    const QString pdf = m_cups.OutputFile(kQueue);
    const QString info = PdfInfo(pdf);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("612 x 792 pts")), qPrintable(info));

    // Kept beside the test for a person to look at.
    QFile::remove(QStringLiteral("printed-page.pdf"));
    QFile::copy(pdf, QStringLiteral("printed-page.pdf"));

    // Where the page's rule puts things, in points from the sheet's corner.
    // The printable area is 576 x 756 points, 18 points in: the title's
    // centre 4.25 inches across it and its top at a tenth of its height; the
    // unit u a fortieth of its height, fret rows 2u apart from 3u below the
    // title; the fret numbers at a tenth of its width and the side column
    // at five eighths, as wide as 0.325 of it.
    const QImage page = Render(pdf);
    QCOMPARE(page.size(), QSize(612, 792));
    const double width = 576, height = 756;
    const double titleTop = height / 10, unit = height / 40, rowPitch = 2 * unit;
    const double firstRowTop = titleTop + 3 * unit;
    const auto point = [](double fromPrintable) { return 18 + int(fromPrintable); };
    const int row = int(rowPitch);
    QVERIFY(DarkPixels(page, QRect(point(4.25 * 72) - 20, point(titleTop), 40, 2 * row)) > 20);
    for (int fret : {0, 14}) {
        const int top = point(firstRowTop + fret * rowPitch);
        QVERIFY(DarkPixels(page, QRect(point(width / 10), top, row, row)) > 5);
    }
    // The eleven ruled lines cross the side column; above them, the space
    // beside "Notes:" is blank.
    int ruled = 0;
    for (int y = point(firstRowTop + 4 * rowPitch); y < 792; ++y) {
        const QRect line(point(width * 5 / 8), y, int(width * 0.325), 1);
        ruled += DarkPixels(page, line) > line.width() * 9 / 10 ? 1 : 0;
    }
    QCOMPARE(ruled, 11);
    const int notesRow = point(firstRowTop + 3 * rowPitch);
    QCOMPARE(DarkPixels(page, QRect(point(width * 5 / 8) + 60, notesRow, 60, row)), 0);
    QVERIFY(f.window.isEnabled());
}

void CupsTest::cancelledPromptPrintsNothing()
{
    const int before = JobCount();
    VELVORN_SHOW_WINDOW(f, &m_printer);
    PrintRun run;
    run.atPrompt = [](CTitleDlg &box) { QTest::keyClick(&box, Qt::Key_Escape); };
    run.Run(f);
    QVERIFY(run.promptOpened);
    QVERIFY(run.messages.isEmpty());
    // The run has ended: a job it had made would be there by now.
    QCOMPARE(JobCount(), before);
}

void CupsTest::noDefaultPrinter()
{
    QVERIFY(m_cups.RemoveQueue(kQueue));
    VELVORN_SHOW_WINDOW(f, &m_printer);
    PrintRun run;
    run.Run(f);
    QVERIFY(!run.promptOpened);
    QCOMPARE(run.messages, QStringList{QStringLiteral("Can not set up default printer.")});
    QVERIFY(f.window.isEnabled());
    QVERIFY(m_cups.AddQueue(kQueue, QStringLiteral("Letter")));
    QVERIFY(m_cups.SetDefault(kQueue));
}

void CupsTest::pageTooSmall()
{
    QVERIFY(m_cups.AddQueue(QStringLiteral("a6pdf"), QStringLiteral("A6")));
    QVERIFY(m_cups.SetDefault(QStringLiteral("a6pdf")));
    const int before = JobCount();
    VELVORN_SHOW_WINDOW(f, &m_printer);
    PrintRun run;
    run.Run(f);
    QCOMPARE(run.messages, QStringList{QStringLiteral("The printer page must be at least 8.500000 x 11.000000.")});
    QCOMPARE(JobCount(), before);
}

void CupsTest::defaultPrinterChangeTakesEffect()
{
    QVERIFY(m_cups.AddQueue(QStringLiteral("a4pdf"), QStringLiteral("A4")));
    const int before = JobCount();
    VELVORN_SHOW_WINDOW(f, &m_printer);
    PrintRun first;
    first.Run(f);
    QVERIFY(m_cups.SetDefault(QStringLiteral("a4pdf")));
    PrintRun second;
    second.Run(f);
    QVERIFY(first.messages.isEmpty() && second.messages.isEmpty());
    QVERIFY(m_cups.WaitForCompletedJobs(before + 2));
    std::vector<PrivateCups::Job> jobs = m_cups.Jobs();
    std::sort(jobs.begin(), jobs.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
    QCOMPARE(jobs.size(), size_t(before + 2));
    QCOMPARE(jobs[jobs.size() - 2].printer, kQueue);
    QCOMPARE(jobs.back().printer, QStringLiteral("a4pdf"));
    QVERIFY2(PdfInfo(m_cups.OutputFile(QStringLiteral("a4pdf"))).contains(QStringLiteral("595 x 842 pts")),
             "the second page is A4");
}

void CupsTest::stoppedQueueHoldsTheJob()
{
    QVERIFY(m_cups.Admin(QStringLiteral("cupsdisable"), {kQueue}));
    const int before = JobCount();
    VELVORN_SHOW_WINDOW(f, &m_printer);
    PrintRun run;
    run.Run(f);
    // The print service takes the job and keeps it until the queue starts.
    QVERIFY(run.messages.isEmpty());
    QCOMPARE(JobCount(), before + 1);
    QVERIFY(f.window.isEnabled());
    QVERIFY(m_cups.Admin(QStringLiteral("cupsenable"), {kQueue}));
    QVERIFY(m_cups.WaitForCompletedJobs(before + 1));
}

void CupsTest::queueRejectingJobs()
{
    QVERIFY(m_cups.Admin(QStringLiteral("cupsreject"), {kQueue}));
    const int before = JobCount();
    VELVORN_SHOW_WINDOW(f, &m_printer);
    const QStringList chart = WindowDriver::StringCells(f.window, 2);
    PrintRun run;
    run.Run(f);
    QCOMPARE(run.messages, QStringList{QStringLiteral("Failed to print.  Make sure the printer is on and has paper.")});
    // Beneath it, the service's own reason.
    QCOMPARE(run.reasons, QStringList{QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(kQueue)});
    QCOMPARE(JobCount(), before);
    QVERIFY(f.window.isEnabled());
    QCOMPARE(WindowDriver::StringCells(f.window, 2), chart);
    QVERIFY(m_cups.Admin(QStringLiteral("cupsaccept"), {kQueue}));
}

void CupsTest::twentyRunsEndCleanly()
{
    const int before = JobCount();
    int accepted = 0;
    VELVORN_SHOW_WINDOW(f, &m_printer);
    for (int runNumber = 0; runNumber < 20; ++runNumber) {
        const int path = runNumber % 4;
        PrintRun run;
        if (path == 1)
            run.atPrompt = [](CTitleDlg &box) { QTest::keyClick(&box, Qt::Key_Escape); };
        if (path == 2)
            QVERIFY(m_cups.Admin(QStringLiteral("cupsreject"), {kQueue}));
        if (path == 3)
            QVERIFY(m_cups.Admin(QStringLiteral("cupsdisable"), {kQueue}));
        run.Run(f);
        QVERIFY(f.window.isEnabled());
        QVERIFY(!f.window.HoldsPrintFont());
        QCOMPARE(run.messages.size(), path == 2 ? 1 : 0);
        accepted += path == 0 || path == 3 ? 1 : 0;
        QVERIFY(m_cups.Admin(QStringLiteral("cupsaccept"), {kQueue}));
        QVERIFY(m_cups.Admin(QStringLiteral("cupsenable"), {kQueue}));
    }
    QVERIFY(m_cups.WaitForCompletedJobs(before + accepted));
    QCOMPARE(JobCount(), before + accepted);
    // That no document outlives its run, cleanup() checks: the temporary
    // folder is empty after every test.
}

void CupsTest::jobNameWithControlCharacters()
{
    const int before = JobCount();
    VELVORN_SHOW_WINDOW(f, &m_printer);
    PrintRun run;
    run.atPrompt = [](CTitleDlg &box) {
        box.Item<EditBox>(Id::TitleEdit)->setText(QStringLiteral("tab\there\a\nbell"));
        QTest::keyClick(&box, Qt::Key_Return);
    };
    run.Run(f);
    QVERIFY(run.messages.isEmpty());
    QVERIFY(m_cups.WaitForCompletedJobs(before + 1));
    std::vector<PrivateCups::Job> jobs = m_cups.Jobs();
    std::sort(jobs.begin(), jobs.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
    // The title is printable before it is used: a tab and a line break are
    // spaces, a bell goes, in the job's name as on the page.
    QCOMPARE(jobs.back().title, QStringLiteral("tab here bell"));
    QCOMPARE(f.window.LastPrintTitle(), QStringLiteral("tab here bell"));
}

void CupsTest::serviceSilentAfterOk()
{
    const ShortBound bound;
    VELVORN_SHOW_WINDOW(f, &m_printer);
    Heartbeat heartbeat(f.window);
    QElapsedTimer sinceOk;
    bool visibleAfterClose = false;
    heartbeat.onTick = [&] {
        // A close asked for while the page goes out waits for the run.
        if (sinceOk.isValid() && sinceOk.elapsed() > 2000 && !visibleAfterClose) {
            f.window.close();
            visibleAfterClose = f.window.isVisible();
        }
    };
    std::optional<PausedScheduler> paused;
    PrintRun run;
    run.atPrompt = [&](CTitleDlg &box) {
        paused.emplace(m_cups);
        sinceOk.start();
        QTest::keyClick(&box, Qt::Key_Return);
    };
    const int paintsBefore = heartbeat.paints;
    run.Run(f);
    const qint64 took = sinceOk.elapsed();
    paused.reset();

    QCOMPARE(run.messages, QStringList{kFailedToPrint});
    QCOMPARE(run.reasons, QStringList{QStringLiteral("The print service did not answer in time.")});
    // The last two seconds of the bound are kept for cancelling the job.
    QVERIFY2(took >= kShortBound - 2500 && took < kShortBound + 3000,
             qPrintable(QStringLiteral("the run took %1 ms").arg(took)));
    QVERIFY2(heartbeat.longestGap < 1000, qPrintable(QStringLiteral("the window did not answer for %1 ms")
                                                         .arg(heartbeat.longestGap)));
    // The window went on painting for at least half of the heartbeats.
    QVERIFY(heartbeat.paints - paintsBefore > took / 100);
    QVERIFY(visibleAfterClose);
    QVERIFY(!f.window.isVisible());
    QVERIFY(f.window.isEnabled());
}

void CupsTest::serviceSilentWhenPrintIsPressed()
{
    const ShortBound bound;
    VELVORN_SHOW_WINDOW(f, &m_printer);
    Heartbeat heartbeat(f.window);
    // A close asked for while the run waits is carried out when it fails.
    bool visibleAfterClose = false;
    QTimer::singleShot(2000, &f.window, [&] {
        f.window.close();
        visibleAfterClose = f.window.isVisible();
    });
    std::optional<PausedScheduler> paused(std::in_place, m_cups);
    QElapsedTimer took;
    took.start();
    PrintRun run;
    run.Run(f);
    const qint64 elapsed = took.elapsed();
    paused.reset();
    QVERIFY(!run.promptOpened);
    QCOMPARE(run.messages, QStringList{QStringLiteral("Can not set up default printer.")});
    QCOMPARE(run.reasons, QStringList{QStringLiteral("The print service did not answer in time.")});
    QVERIFY2(elapsed < kShortBound + 3000, qPrintable(QStringLiteral("the run took %1 ms").arg(elapsed)));
    QVERIFY(heartbeat.longestGap < 1000);
    QVERIFY(f.window.isEnabled());
    QVERIFY(visibleAfterClose);
    QVERIFY(!f.window.isVisible());
}

void CupsTest::schedulerGoneWhilePromptOpen()
{
    VELVORN_SHOW_WINDOW(f, &m_printer);
    QElapsedTimer sinceOk;
    PrintRun run;
    run.atPrompt = [&](CTitleDlg &box) {
        m_cups.Stop();
        sinceOk.start();
        QTest::keyClick(&box, Qt::Key_Return);
    };
    run.Run(f);
    const qint64 took = sinceOk.elapsed();
    QCOMPARE(run.messages, QStringList{kFailedToPrint});
    QVERIFY2(took < 3000, qPrintable(QStringLiteral("the run took %1 ms").arg(took)));
    QVERIFY(f.window.isEnabled());
    QVERIFY(m_cups.Start());
}

namespace {
// The program from the command line, as a shell starts it; the print
// scheduler is the tests' own, through the environment.
struct CommandLineRun {
    int status = -1;
    QString err;
};

CommandLineRun PrintFromCommandLine(const QStringList &arguments,
                                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess velvorn;
    velvorn.setProcessEnvironment(environment);
    velvorn.start(QStringLiteral(VELVORN_EXECUTABLE), QStringList{QStringLiteral("--print")} + arguments);
    if (!velvorn.waitForFinished(30000))
        return {};
    return {velvorn.exitStatus() == QProcess::NormalExit ? velvorn.exitCode() : -1,
            QString::fromUtf8(velvorn.readAllStandardError())};
}

// The size of a PDF's first page in whole points, as pdfinfo gives it.
QSize PageSizeOf(const QString &pdf)
{
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(PdfInfo(pdf));
    return size.hasMatch() ? QSize(qRound(size.captured(1).toDouble()), qRound(size.captured(2).toDouble())) : QSize();
}
} // namespace

void CupsTest::commandLinePrints()
{
    const int before = JobCount();
    const CommandLineRun run = PrintFromCommandLine({"--tuning", "drop d", "--chord", "Dominant 7th", "--key", "D",
                                                     "--title", "Drop D practice"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(m_cups.WaitForCompletedJobs(before + 1));
    std::vector<PrivateCups::Job> jobs = m_cups.Jobs();
    std::sort(jobs.begin(), jobs.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
    QCOMPARE(jobs.back().title, QStringLiteral("Drop D practice"));
    QCOMPARE(jobs.back().printer, kQueue);
    QVERIFY(PdfInfo(m_cups.OutputFile(kQueue)).contains(QStringLiteral("612 x 792 pts")));
}

void CupsTest::commandLinePrintsABookInOneJob()
{
    const int before = JobCount();
    const CommandLineRun run = PrintFromCommandLine({"--scale", "blues", "--key", "all", "--title", "Blues book"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(m_cups.WaitForCompletedJobs(before + 1));
    QCOMPARE(JobCount(), before + 1);
    std::vector<PrivateCups::Job> jobs = m_cups.Jobs();
    std::sort(jobs.begin(), jobs.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
    QCOMPARE(jobs.back().title, QStringLiteral("Blues book"));
    QVERIFY(PdfInfo(m_cups.OutputFile(kQueue)).contains(QRegularExpression(QStringLiteral("Pages:\\s+12\\n"))));
}

void CupsTest::commandLineJobRefused()
{
    QVERIFY(m_cups.Admin(QStringLiteral("cupsreject"), {kQueue}));
    const CommandLineRun run = PrintFromCommandLine({});
    QVERIFY(m_cups.Admin(QStringLiteral("cupsaccept"), {kQueue}));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QStringLiteral("velvorn: %1  Destination \"%2\" is not accepting jobs.\n").arg(kFailedToPrint, kQueue));
}

// A book whose document grows past 2 and 4 MiB, printed under limits on the
// program's memory from where it fails at once to where it prints: a run
// that ends well has sent the whole document, one that fails says why in a
// line and sends nothing, and none crashes or hangs.
void CupsTest::commandLineUnderMemoryLimits()
{
#if defined(VELVORN_ADDRESS_SANITIZER)
    QSKIP("the address sanitizer needs more address space than any limit tried");
#endif
    const QStringList book = {"--scale", "all", "--key", "all", "--frets", "0-24", "--legend"};
    int printed = 0;
    QStringList outcomes;
    for (int limit = 100000; limit <= 136000; limit += 2000) {
        const int before = JobCount();
        QProcess velvorn;
        velvorn.start(QStringLiteral("/bin/sh"),
                      QStringList{"-c", QStringLiteral("ulimit -v %1 && exec \"$0\" --print \"$@\"").arg(limit),
                                  QStringLiteral(VELVORN_EXECUTABLE)}
                          + book);
        QVERIFY2(velvorn.waitForFinished(60000), qPrintable(QString::number(limit)));
        const QString said = QString::fromUtf8(velvorn.readAllStandardError());
        const QString at = QStringLiteral("%1 KB: %2").arg(limit).arg(said);
        QVERIFY2(velvorn.exitStatus() == QProcess::NormalExit, qPrintable(at));
        outcomes << QStringLiteral("%1:%2").arg(limit).arg(velvorn.exitCode());
        if (velvorn.exitCode() == 0) {
            ++printed;
            QVERIFY2(m_cups.WaitForCompletedJobs(before + 1), qPrintable(at));
            const QString sent = m_cups.SentDocument(NewestJob().id);
            QProcess check;
            check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), sent});
            QVERIFY2(check.waitForFinished(60000) && check.exitCode() == 0, qPrintable(at));
            QVERIFY2(PdfInfo(sent).contains(QRegularExpression(QStringLiteral("Pages:\\s+192\\n"))), qPrintable(at));
        } else {
            // The print service's own libraries may say a line of their own
            // as they fail to load; the program says one.
            QVERIFY2(velvorn.exitCode() == 1 && said.count(QStringLiteral("velvorn: ")) == 1
                         && said.section('\n', -2).startsWith(QStringLiteral("velvorn: ")),
                     qPrintable(at));
            QCOMPARE(JobCount(), before);
        }
    }
    qInfo("limit in KB:status %s", qPrintable(outcomes.join(' ')));
    // The sweep reaches limits under which the book prints.
    QVERIFY(printed > 0);
}

// `queue` as the default printer, chosen through PRINTER as a user may, in
// a locale whose paper is `paperLocale`'s: the command line prints a page
// of size `sent`, or refuses the paper and sends nothing.
void CupsTest::PrintsOnPaper(const QString &queue, const QString &paperLocale, QSize sent)
{
    const int before = JobCount();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PRINTER"), queue);
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LC_PAPER"), paperLocale + QStringLiteral(".UTF-8"));
    const CommandLineRun run = PrintFromCommandLine({}, environment);
    if (sent.isEmpty()) {
        QCOMPARE(run.err, QStringLiteral("velvorn: The printer page must be at least 8.500000 x 11.000000.\n"));
        QCOMPARE(run.status, 1);
        QCOMPARE(JobCount(), before);
        return;
    }
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(JobCount(), before + 1);
    QCOMPARE(NewestJob().printer, queue);
    QCOMPARE(PageSizeOf(m_cups.SentDocument(NewestJob().id)), sent);
    // The printer takes the job before the test goes on.
    QTRY_VERIFY_WITH_TIMEOUT(NewestJob().completed, 20000);
}

// Each queue as the default printer, chosen through PRINTER as a user may;
// a refused paper sends nothing.
void CupsTest::paperOfTheDefaultPrinter_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("paperLocale");
    QTest::addColumn<QSize>("sent");       // empty when the paper is refused
    const QSize letter(612, 792);
    QTest::newRow("Letter") << "pp_letter" << "de_DE" << letter;
    QTest::newRow("A4") << "pp_a4" << "en_US" << QSize(595, 842);
    QTest::newRow("Legal") << "pp_legal" << "de_DE" << QSize(612, 1008);
    QTest::newRow("Tabloid") << "pp_tabloid" << "de_DE" << QSize(792, 1224);
    QTest::newRow("landscape 11 x 8.5 in, upright") << "pp_wide" << "de_DE" << letter;
    QTest::newRow("landscape 297 x 210 mm, upright") << "pp_widea4" << "en_US" << QSize(595, 842);
    QTest::newRow("A5") << "pp_a5" << "en_US" << QSize();
    QTest::newRow("A5 by size") << "pp_a5custom" << "en_US" << QSize();
    QTest::newRow("Executive") << "pp_executive" << "en_US" << QSize();
    QTest::newRow("class over an A4 queue") << "pp_office" << "en_US" << QSize(595, 842);
    QTest::newRow("raw queue, United States") << "pp_raw" << "en_US" << letter;
    QTest::newRow("raw queue, Germany") << "pp_raw" << "de_DE" << QSize(595, 842);
}

void CupsTest::paperOfTheDefaultPrinter()
{
    QFETCH(QString, queue);
    QFETCH(QString, paperLocale);
    QFETCH(QSize, sent);
    static const bool queuesMade = [this] {
        const std::pair<const char *, const char *> queues[] = {
            {"pp_letter", "Letter"}, {"pp_a4", "A4"}, {"pp_legal", "Legal"}, {"pp_tabloid", "Tabloid"},
            {"pp_wide", "Custom.11x8.5in"}, {"pp_widea4", "Custom.297x210mm"}, {"pp_a5", "A5"},
            {"pp_a5custom", "Custom.148x210mm"}, {"pp_executive", "Executive"}};
        bool made = true;
        for (const auto &[name, size] : queues)
            made = made && m_cups.AddQueue(QString::fromLatin1(name), QString::fromLatin1(size));
        return made && m_cups.Admin(QStringLiteral("lpadmin"), {"-p", "pp_a4", "-c", "pp_office"})
               && m_cups.Admin(QStringLiteral("cupsenable"), {"pp_office"})
               && m_cups.Admin(QStringLiteral("cupsaccept"), {"pp_office"})
               && m_cups.Admin(QStringLiteral("lpadmin"), {"-p", "pp_raw", "-E", "-v",
                                                          "file://" + m_cups.OutputFile("pp_raw"), "-m", "raw"});
    }();
    QVERIFY(queuesMade);

    PrintsOnPaper(queue, paperLocale, sent);
}

// The attributes of a driverless printer that prints PDF, with its paper.
QByteArray DriverlessAttributes(const QByteArray &paper)
{
    return "ATTR keyword media-supported iso_a4_210x297mm,na_letter_8.5x11in,iso_a5_148x210mm\n"
           "ATTR mimeMediaType document-format-supported application/pdf,image/pwg-raster\n"
           "ATTR mimeMediaType document-format-default application/pdf\n"
           "ATTR resolution pwg-raster-document-resolution-supported 300dpi\n"
           "ATTR keyword pwg-raster-document-type-supported black_1,sgray_8\n"
           "ATTR keyword print-color-mode-supported monochrome\n"
           "ATTR keyword print-color-mode-default monochrome\n"
           "ATTR resolution printer-resolution-supported 300dpi\n"
           "ATTR resolution printer-resolution-default 300dpi\n"
           + paper;
}

QByteArray StatedPaper(const char *name, int width, int length)
{
    return QStringLiteral("ATTR keyword media-default %1\n"
                          "ATTR keyword media-ready %1\n"
                          "ATTR collection media-col-default {\n"
                          "MEMBER collection media-size {\nMEMBER integer x-dimension %2\nMEMBER integer y-dimension %3\n}\n"
                          "MEMBER integer media-bottom-margin 423\nMEMBER integer media-left-margin 423\n"
                          "MEMBER integer media-right-margin 423\nMEMBER integer media-top-margin 423\n}\n")
        .arg(QLatin1String(name))
        .arg(width)
        .arg(length)
        .toUtf8();
}

// Driverless printers, added as a user's system adds them; the locale's
// paper is the other one, so the page's size can only come from the printer.
void CupsTest::driverlessPrinters_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QByteArray>("paper");
    QTest::addColumn<QString>("paperLocale");
    QTest::addColumn<QSize>("sent"); // empty when the paper is refused
    QTest::newRow("A4") << "ipp_a4" << StatedPaper("iso_a4_210x297mm", 21000, 29700) << "en_US" << QSize(595, 842);
    QTest::newRow("Letter") << "ipp_letter" << StatedPaper("na_letter_8.5x11in", 21590, 27940) << "de_DE"
                            << QSize(612, 792);
    QTest::newRow("A5") << "ipp_a5" << StatedPaper("iso_a5_148x210mm", 14800, 21000) << "en_US" << QSize();
    QTest::newRow("loaded paper only") << "ipp_ready" << QByteArray("ATTR keyword media-ready iso_a4_210x297mm\n")
                                       << "en_US" << QSize(595, 842);
}

void CupsTest::driverlessPrinters()
{
    QFETCH(QString, queue);
    QFETCH(QByteArray, paper);
    QFETCH(QString, paperLocale);
    QFETCH(QSize, sent);
    DriverlessPrinter printer;
    QVERIFY(printer.Start(m_cups, queue, DriverlessAttributes(paper)));
    PrintsOnPaper(queue, paperLocale, sent);
    QVERIFY(m_cups.RemoveQueue(queue));
}

// A queue that asks for a password, reached over TCP, with the program run
// from a terminal whose input stays open: it must not wait there.
void CupsTest::commandLineNeverAsksForAPassword()
{
    QVERIFY(m_cups.AddQueue(QStringLiteral("pw_letter"), QStringLiteral("Letter")));
    QVERIFY(m_cups.Admin(QStringLiteral("lpadmin"), {"-p", "pw_letter", "-o", "printer-op-policy=password"}));
    const int before = JobCount();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), m_cups.TcpAddress());
    environment.insert(QStringLiteral("PRINTER"), QStringLiteral("pw_letter"));
    QProcess terminal;
    terminal.setProcessEnvironment(environment);
    QElapsedTimer took;
    took.start();
    terminal.start(QStringLiteral("script"), {QStringLiteral("-qec"),
                                              QStringLiteral("'%1' --print").arg(QStringLiteral(VELVORN_EXECUTABLE)),
                                              QStringLiteral("/dev/null")});
    const bool ended = terminal.waitForFinished(30000);
    if (!ended)
        terminal.kill();
    QVERIFY(ended);
    const QString said = QString::fromUtf8(terminal.readAllStandardOutput());
    QVERIFY2(took.elapsed() < 22000, qPrintable(QStringLiteral("the run took %1 ms").arg(took.elapsed())));
    QCOMPARE(terminal.exitCode(), 1);
    QVERIFY2(said.contains(kFailedToPrint + QStringLiteral("  The printer asks for a password that was not given.")),
             qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("Password")), qPrintable(said));
    QCOMPARE(JobCount(), before);
}

namespace {

// A system account with a password of the test's own, for as long as the
// object lives: the print service checks a password against the system's
// accounts. Only root can make one.
class TemporaryAccount {
public:
    TemporaryAccount()
    {
        if (::geteuid() != 0)
            return;
        QProcess::execute(QStringLiteral("userdel"), {name}); // left by a test that crashed
        made = QProcess::execute(QStringLiteral("useradd"),
                                 {QStringLiteral("-M"), QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"), name})
               == 0;
        QProcess setPassword;
        setPassword.start(QStringLiteral("chpasswd"));
        setPassword.write((name + QLatin1Char(':') + password + QLatin1Char('\n')).toUtf8());
        setPassword.closeWriteChannel();
        made = made && setPassword.waitForFinished(10000) && setPassword.exitCode() == 0;
    }
    TemporaryAccount(const TemporaryAccount &) = delete;
    TemporaryAccount &operator=(const TemporaryAccount &) = delete;
    ~TemporaryAccount()
    {
        if (made)
            QProcess::execute(QStringLiteral("userdel"), {name});
    }

    const QString name = QStringLiteral("velvorn-print-test");
    const QString password = QStringLiteral("right-%1").arg(QCoreApplication::applicationPid());
    bool made = false;
};

enum class Answer { Declines, RightPassword, WrongPassword };

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Held)

// The same queue printed to from the window: the user is asked, with the
// login name filled in. The right password prints, asked for once in the
// run also when the service asks already as the printer is looked up;
// declining ends the run quietly; after three refused passwords, each
// retry showing the name the user typed, the run ends saying so. Those answers take longer
// in all than the service's bound, which the prompt's time does not count
// against.
void CupsTest::windowAsksForAPassword_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("policy");
    QTest::addColumn<QString>("question");
    const QString printerAsks = QStringLiteral("Printer \"pw_letter\" asks for a password.");
    QTest::newRow("declined") << Answer::Declines << "password" << printerAsks;
    // Before the printer is found, it is the service that asks.
    QTest::newRow("declined when looking up")
        << Answer::Declines << "password-to-look-up" << QStringLiteral("The print service asks for a password.");
    QTest::newRow("right password") << Answer::RightPassword << "password" << printerAsks;
    // Given once as the printer is looked up, it serves the page too.
    QTest::newRow("right password when looking up")
        << Answer::RightPassword << "password-to-look-up" << QStringLiteral("The print service asks for a password.");
    QTest::newRow("refused three times") << Answer::WrongPassword << "password" << printerAsks;
}

void CupsTest::windowAsksForAPassword()
{
    QFETCH(Answer, answer);
    QFETCH(QString, policy);
    QFETCH(QString, question);
    const TemporaryAccount account;
    if (answer == Answer::RightPassword && !account.made)
        QSKIP("only root can make the account whose password the print service checks");
    QVERIFY(m_cups.AddQueue(QStringLiteral("pw_letter"), QStringLiteral("Letter")));
    QVERIFY(m_cups.Admin(QStringLiteral("lpadmin"), {"-p", "pw_letter", "-o", "printer-op-policy=" + policy}));
    const int before = JobCount();
    // The print run's threads read these afresh; this thread keeps the socket.
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", m_cups.TcpAddress().toUtf8());
    qputenv("PRINTER", "pw_letter");
    VELVORN_SHOW_WINDOW(f, &m_printer);
    PrintRun run;
    if (answer != Answer::Declines) {
        run.atPassword = [&](CPasswordDlg &box) {
            QTest::qWait(answer == Answer::WrongPassword ? 7000 : 0);
            box.Item<EditBox>(Id::UserEdit)->setText(account.name);
            box.Item<EditBox>(Id::PasswordEdit)
                ->setText(answer == Answer::RightPassword ? account.password : QStringLiteral("not the password"));
            QTest::keyClick(&box, Qt::Key_Return);
        };
    }
    run.Run(f);
    qputenv("CUPS_SERVER", server);
    qunsetenv("PRINTER");

    const passwd *login = ::getpwuid(::getuid());
    QVERIFY(login);
    QVERIFY(!run.passwordUsers.isEmpty());
    QCOMPARE(run.passwordUsers.first(), QString::fromLocal8Bit(login->pw_name));
    QCOMPARE(run.passwordQuestions.first(), question);
    QVERIFY(f.window.isEnabled());
    if (answer == Answer::RightPassword) {
        QCOMPARE(run.passwordQuestions.size(), 1);
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(JobCount(), before + 1);
        QCOMPARE(NewestJob().printer, QStringLiteral("pw_letter"));
        QTRY_VERIFY_WITH_TIMEOUT(NewestJob().completed, 20000);
        return;
    }
    if (answer == Answer::Declines) {
        QCOMPARE(run.passwordQuestions.size(), 1);
        QCOMPARE(run.messages, QStringList());
    } else {
        QCOMPARE(run.passwordQuestions.size(), 3);
        QCOMPARE(run.passwordQuestions.last(),
                 QStringLiteral("Printer \"pw_letter\" refused the password. Please try again."));
        // A retry starts from the account the user typed, not the login name.
        QCOMPARE(run.passwordUsers.mid(1), QStringList(2, account.name));
        QCOMPARE(run.messages, QStringList{kFailedToPrint});
        QCOMPARE(run.reasons, QStringList{QStringLiteral("The printer refused the password.")});
    }
    QCOMPARE(JobCount(), before);
}

// A server that takes the connection and never answers, in the clear and
// with TLS required, and one that answers the first connection (finding
// the printer) late and never the next (sending the page): the whole run
// ends within its bound, the real one in one row.
void CupsTest::silentServerBoundsTheRun_data()
{
    QTest::addColumn<QString>("encryption");
    QTest::addColumn<bool>("answersFirst");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("said");
    const QString late = QStringLiteral("  The print service did not answer in time.");
    const QString noPrinter = QStringLiteral("Can not set up default printer.") + late;
    QTest::newRow("in the clear, the real bound") << "IfRequested" << false << DefaultPrinter::kServiceSeconds * 1000
                                                   << noPrinter;
    QTest::newRow("TLS required") << "Required" << false << kShortBound << noPrinter;
    QTest::newRow("first answer late, then silent") << "IfRequested" << true << kShortBound << kFailedToPrint + late;
}

void CupsTest::silentServerBoundsTheRun()
{
    QFETCH(QString, encryption);
    QFETCH(bool, answersFirst);
    QFETCH(int, bound);
    QFETCH(QString, said);
    const SilentServer silent;
    const SlowThenSilentServer slow(PrivateCups::Folder() + QStringLiteral("/cups.sock"), bound * 17 / 20);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), answersFirst ? slow.Address() : silent.Address());
    environment.insert(QStringLiteral("CUPS_ENCRYPTION"), encryption);
    environment.insert(QStringLiteral("VELVORN_PRINT_SERVICE_MSECS"), QString::number(bound));
    QElapsedTimer took;
    took.start();
    const CommandLineRun run = PrintFromCommandLine({}, environment);
    QVERIFY2(took.elapsed() < bound + 3000, qPrintable(QStringLiteral("the run took %1 ms").arg(took.elapsed())));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QStringLiteral("velvorn: ") + said + QLatin1Char('\n'));
}

void CupsTest::terminatedWhileTheServiceIsSilent()
{
    const PausedScheduler paused(m_cups);
    QProcess velvorn;
    velvorn.start(QStringLiteral(VELVORN_EXECUTABLE), {QStringLiteral("--print")});
    QVERIFY(velvorn.waitForStarted(5000));
    // Terminated once the run has reached the print service.
    QTRY_VERIFY_WITH_TIMEOUT(HasLoadedPrintService(velvorn), 10000);
    QCOMPARE(velvorn.state(), QProcess::Running);
    velvorn.terminate();
    QVERIFY(velvorn.waitForFinished(5000));
    // cleanup() finds the temporary folder empty.
}

void CupsTest::interruptLeavesNoJob_data()
{
    QTest::addColumn<Held>("held");
    QTest::addColumn<bool>("printed"); // else cancelled, and the run ends as interrupted
    QTest::newRow("the job made, its document on the way") << Held::Document << false;
    QTest::newRow("the job made, its number not yet told") << Held::CreateJobAnswer << false;
    QTest::newRow("the document in, the answer not yet told") << Held::SendDocumentAnswer << true;
}

// Ctrl+C while the page is on its way leaves no job behind: a job that
// waits for its document is cancelled, also when the run never learnt its
// number, and the run ends as interrupted; a page the printer already has
// prints, and the run ends as a printed one and says so.
void CupsTest::interruptLeavesNoJob()
{
    QFETCH(Held, held);
    QFETCH(bool, printed);
    const DocumentHoldingServer holding(PrivateCups::Folder() + QStringLiteral("/cups.sock"), held);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), holding.Address());
    // The run's job is told from any other by its title.
    const QString title = QStringLiteral("Interrupted %1 %2").arg(QCoreApplication::applicationPid()).arg(int(held));
    const auto jobs = [this, &title] {
        std::vector<PrivateCups::Job> made = m_cups.Jobs();
        std::erase_if(made, [&title](const PrivateCups::Job &job) { return job.title != title; });
        return made;
    };
    QProcess velvorn;
    velvorn.setProcessEnvironment(environment);
    velvorn.start(QStringLiteral(VELVORN_EXECUTABLE), {QStringLiteral("--print"), QStringLiteral("--title"), title});
    QVERIFY(velvorn.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(holding.HoldsDocument(), 15000);
    QCOMPARE(jobs().size(), size_t(1));
    if (printed)
        QTRY_VERIFY_WITH_TIMEOUT(jobs().front().completed, 15000);
    else
        QVERIFY2(jobs().front().active, "the job ended before the interrupt");
    ::kill(pid_t(velvorn.processId()), SIGINT);
    QVERIFY(velvorn.waitForFinished(10000));
    const QString said = QString::fromUtf8(velvorn.readAllStandardError());
    const std::vector<PrivateCups::Job> ended = jobs();
    QCOMPARE(ended.size(), size_t(1));
    QVERIFY2(!ended.front().active, "the job waits for its document for ever");
    QCOMPARE(ended.front().completed, printed);
    if (printed) {
        QCOMPARE(velvorn.exitStatus(), QProcess::NormalExit);
        QCOMPARE(velvorn.exitCode(), 0);
        QVERIFY2(said.contains(QStringLiteral("already with the printer")), qPrintable(said));
    } else {
        QCOMPARE(velvorn.exitStatus(), QProcess::CrashExit);
        QCOMPARE(said, QString());
    }
}

void CupsTest::cleanup()
{
    // No run leaves a document or anything else behind.
    QCOMPARE(LeftInTemporaryFolder(), QStringList());
}

void CupsTest::schedulerGoneBetweenRuns()
{
    VELVORN_SHOW_WINDOW(f, &m_printer);
    PrintRun before;
    before.Run(f);
    QVERIFY(before.messages.isEmpty());
    m_cups.Stop();
    PrintRun after;
    after.Run(f);
    QCOMPARE(after.messages, QStringList{QStringLiteral("Can not set up default printer.")});
    QVERIFY(f.window.isEnabled());
}

int main(int argc, char *argv[])
{
    PrivateCups::Prepare();
    QApplication application(argc, argv);
    CupsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cups.moc"
