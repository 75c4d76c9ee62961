// SPDX-License-Identifier: GPL-3.0-or-later
// The print run on the test printer: every path from the Print button to
// the end of the job, the title prompt and the messages.
#include "controls/editbox.h"
#include "controls/spokennotice.h"
#include "print/chartpage.h"
#include "print/printrun.h"
#include "ui/titledlg.h"

#include "support/finderwindow.h"
#include "support/printrun.h"
#include "support/resident.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

namespace {
// The exact text, two spaces included, expected when drawing a title, fret number or cell fails
// and when the job is refused at EndDoc. A StartDoc or StartPage failure expects no message.
const QString kFailedMessage = QStringLiteral("Failed to print.  Make sure the printer is on and has paper.");

// The paths a run can take. The last three values are ways to dismiss the prompt rather than
// printer faults, so Arrange carries them out through run.atPrompt and leaves the printer script
// at its defaults.
enum class Fault { None, NoPrinter, SmallPage, NoFont, StartDocFails, StartPageFails, TitleFails, FretNumberFails,
                   CellFails, JobRefused, CancelButton, EscapeKey, CloseBox };

// Sets up the printer and the answer to the prompt for one path of a run.
void Arrange(Fault fault, FinderWindow &f, PrintRun &run)
{
    // Everything is reset before the one fault is set, because repeatedRunsLeaveNothingBehind
    // calls this again and again on the same window and a fault from the run before would
    // otherwise linger. Availability is reset on its own, since it is not part of the script.
    PrintScript &script = f.printers.script;
    script = PrintScript();
    f.printers.available = true;
    // With no callback the prompt is left to PrintRun's own answer, which confirms it: the success
    // row expects a finished job without setting one.
    run.atPrompt = nullptr;
    switch (fault) {
    case Fault::NoPrinter: f.printers.available = false; break;
    case Fault::SmallPage: script.horzRes = 2480; script.vertRes = 3500; break; // A6 at 600 dpi
    case Fault::NoFont: script.failCreateFont = true; break;
    case Fault::StartDocFails: script.failStartDoc = true; break;
    case Fault::StartPageFails: script.startPageResult = 0; break;
    // The text has to be one the run draws. everyPathEndsCleanly picks item 8 of the chords, whose
    // title is "Minor 7th".
    case Fault::TitleFails: script.failTextOn = QStringLiteral("Minor 7th"); break;
    case Fault::FretNumberFails: script.failTextOn = QStringLiteral("7"); break;
    case Fault::CellFails: script.failTextOn = QStringLiteral("A#"); script.failTextOccurrence = 2; break;
    case Fault::JobRefused: script.endDocResult = -1; break;
    // Click, key press and window close reach the dialog by different routes, so each is tried
    // separately; the rows expect the same outcome from the three: no call to the printer and no
    // message.
    case Fault::CancelButton:
        run.atPrompt = [](CTitleDlg &box) { WindowDriver::Click(*box.GetDlgItem(2)); };
        break;
    case Fault::EscapeKey:
        run.atPrompt = [](CTitleDlg &box) { QTest::keyClick(&box, Qt::Key_Escape); };
        break;
    case Fault::CloseBox:
        run.atPrompt = [](CTitleDlg &box) { box.close(); };
        break;
    case Fault::None: break;
    }
}

} // namespace

// Qt Test keeps column values by meta type, so Fault needs this before addColumn and QFETCH can
// use it. The macro has to stand outside any namespace, hence after the closing brace.
Q_DECLARE_METATYPE(Fault)

class PrintJobTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here, and one with a _data partner once per row
    // of that partner's table.
    void everyPathEndsCleanly_data();
    void everyPathEndsCleanly();
    void checkPageSize_data();
    void checkPageSize();
    void titleCentredOnWiderPaper_data();
    void titleCentredOnWiderPaper();
    void promptOpensWithTheChosenEntry();
    void okNeedsAtLeastOneCharacter();
    void titlesPrintAsTyped_data();
    void titlesPrintAsTyped();
    void heldEnterActsOnce();
    void secondRunAfterACancelledOne();
    void oneConfirmationOneJob_data();
    void oneConfirmationOneJob();
    void repeatedRunsLeaveNothingBehind();
};

// An empty message means no message box may appear, and empty calls mean the printer was never
// told to start. Where something cannot be drawn, AbortDoc takes the place of EndPage and EndDoc.
void PrintJobTest::everyPathEndsCleanly_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QString>("said"); // to a screen reader afterwards
    QTest::newRow("success") << Fault::None << true << "" << "StartDoc StartPage EndPage EndDoc"
                             << "Sent to the printer: Minor 7th";
    QTest::newRow("no default printer") << Fault::NoPrinter << false << "Can not set up default printer." << "" << "";
    QTest::newRow("page too small") << Fault::SmallPage << false
                                    << "The printer page must be at least 8.500000 x 11.000000." << "" << "";
    QTest::newRow("no print font") << Fault::NoFont << false << "Failed to set up the printer font." << "" << "";
    QTest::newRow("document not started") << Fault::StartDocFails << true << "" << "StartDoc" << "";
    // A page that does not start still has its page and document ended, and the user gets no
    // message, unlike a failed drawing.
    QTest::newRow("page not started") << Fault::StartPageFails << true << "" << "StartDoc StartPage EndPage EndDoc"
                                      << "";
    QTest::newRow("title not drawn") << Fault::TitleFails << true << kFailedMessage << "StartDoc StartPage AbortDoc"
                                     << "";
    QTest::newRow("fret number not drawn") << Fault::FretNumberFails << true << kFailedMessage
                                           << "StartDoc StartPage AbortDoc" << "";
    QTest::newRow("cell not drawn") << Fault::CellFails << true << kFailedMessage << "StartDoc StartPage AbortDoc"
                                    << "";
    QTest::newRow("job refused") << Fault::JobRefused << true << kFailedMessage
                                 << "StartDoc StartPage EndPage EndDoc" << "";
    QTest::newRow("Cancel button") << Fault::CancelButton << true << "" << "" << "";
    QTest::newRow("Escape key") << Fault::EscapeKey << true << "" << "" << "";
    QTest::newRow("close box") << Fault::CloseBox << true << "" << "" << "";
}

// Runs one path from choice to end, then checks both what the user saw and what was left behind:
// the window enabled again, no font or device alive, and the chart as it was.
void PrintJobTest::everyPathEndsCleanly()
{
    QFETCH(Fault, fault);
    QFETCH(bool, prompt);
    QFETCH(QString, message);
    QFETCH(QString, calls);
    QFETCH(QString, said);
    VELVORN_SHOW_WINDOW(f);
    // Chosen before the snapshot below, as the choice itself may change the chart. The title and
    // the spoken text in the rows depend on it.
    WindowDriver::ClickItem(f.Chords(), 8);
    const QStringList chart = WindowDriver::StringCells(f.window, 0) + WindowDriver::SelectedItems(f.Included());
    PrintRun run;
    Arrange(fault, f, run);
    run.Run(f);

    QCOMPARE(run.promptOpened, prompt);
    // No message is compared with an empty list, not with a list holding one empty string, so an
    // empty message box would fail too.
    QCOMPARE(run.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(run.allMessagesWarnWithOkOnly);
    for (const QString &caption : run.captions)
        QCOMPARE(caption, QCoreApplication::applicationName());
    // The flag tells something only if a prompt opened, so the rows without one skip it.
    if (prompt)
        QVERIFY(!run.windowEnabledAtPrompt);
    QCOMPARE(f.printers.log.calls.join(' '), calls);
    QVERIFY(f.window.isEnabled());
    QVERIFY(!f.window.HoldsPrintFont());
    QCOMPARE(f.printers.log.LiveFonts(), 0);
    // Made and gone are compared with each other, not with a fixed number, so the check also fits
    // a path that makes no device.
    QCOMPARE(f.printers.log.devicesGone, f.printers.log.devicesMade);
    QCOMPARE(WindowDriver::StringCells(f.window, 0) + WindowDriver::SelectedItems(f.Included()), chart);
    // Only a page handed to the printer is said to be, and nothing is shown.
    for (const SpokenNotice *notice : f.window.findChildren<SpokenNotice *>()) {
        if (notice->Name() == QLatin1String("Printing"))
            QCOMPARE(notice->Text(), said);
    }
}

// Width and height are the printable area in pixels, not the paper size. They may fall somewhat
// short of 8.5 x 11 inches to leave room for margins: 4800 x 6300 at 600 dpi is 8.0 x 10.5 inches
// and is accepted.
void PrintJobTest::checkPageSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("worked example") << 4800 << 6360 << 600 << true;
    QTest::newRow("US Letter, quarter-inch margins") << 4800 << 6300 << 600 << true;
    QTest::newRow("US Legal") << 2400 << 4050 << 300 << true;
    QTest::newRow("A4 at 1200 dpi") << 9583 << 13699 << 1200 << true;
    // The narrowest width accepted here: 2331 / 300 is 7.77 inches, by 3357 / 300, or 11.19.
    QTest::newRow("A4 at 300 dpi, wide margins") << 2331 << 3357 << 300 << true;
    QTest::newRow("Tabloid") << 3300 << 5100 << 300 << true;
    QTest::newRow("A5") << 1740 << 2490 << 300 << false;
    // More pixels across than the US Legal row, yet refused: 2480 / 600 is 4.13 inches, against
    // 2400 / 300, or 8. The resolution must enter the sum.
    QTest::newRow("A6") << 2480 << 3500 << 600 << false;
    QTest::newRow("Executive, narrow margins") << 2100 << 3075 << 300 << false;
    // A resolution of zero gives no size in inches, so the page must be refused however many
    // pixels it has.
    QTest::newRow("no resolution") << 4800 << 6360 << 0 << false;
}

void PrintJobTest::checkPageSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dpi);
    QFETCH(bool, accepted);
    PrintScript script;
    script.horzRes = width;
    script.vertRes = height;
    script.dpiX = script.dpiY = dpi;
    // Script and log are declared before the device, so they are destroyed after it.
    PrintLog log;
    TestPrintDevice device(script, log);
    QCOMPARE(CheckPageSize(device, 8.5f, 11.0f), accepted);
}

// The title's centre is 4.25 inches into the printable area on Letter and
// A4 alike, and half the paper's width on wider paper.
void PrintJobTest::titleCentredOnWiderPaper_data()
{
    QTest::addColumn<int>("paperWidth"); // at 600 dpi
    QTest::addColumn<int>("titleCentre");
    QTest::newRow("Letter") << 5100 << 2550;
    // Half of 4961 is 2480, less than 4.25 inches at 600 dpi, which is 2550, so 2550 stands.
    // Tabloid's half, 3300, is larger and is used instead.
    QTest::newRow("A4") << 4961 << 2550;
    QTest::newRow("Tabloid") << 6600 << 3300;
    QTest::newRow("A3") << 7016 << 3508;
}

void PrintJobTest::titleCentredOnWiderPaper()
{
    QFETCH(int, paperWidth);
    QFETCH(int, titleCentre);
    PrintScript script;
    script.physicalWidth = paperWidth;
    // Leaves 300 pixels for the two side margins together, half an inch at 600 dpi. The height is
    // the same for each row, so that the paper's width alone varies.
    script.horzRes = paperWidth - 300;
    script.physicalHeight = 7200;
    script.vertRes = 6900;
    PrintLog log;
    TestPrintDevice device(script, log);
    PageMeasures layout;
    FontObject printFont;
    // An empty string means the page was prepared. The call fills in layout, which is read only
    // after this check, since a failed QCOMPARE leaves the test.
    QCOMPARE(PreparePage(device, ScreenFont{QStringLiteral("Sans"), 11}, layout, printFont), QString());
    QCOMPARE(layout.TitleCenterX, titleCentre);
}

// Opens the prompt once for a chord and once for a scale. The first run is cancelled, as only the
// proposed title matters; the second is confirmed, to follow the title into the window's last
// title and the print job's name.
void PrintJobTest::promptOpensWithTheChosenEntry()
{
    VELVORN_SHOW_WINDOW(f);
    PrintRun chord;
    chord.atPrompt = [](CTitleDlg &box) { box.reject(); };
    chord.Run(f);
    QCOMPARE(chord.promptTitle, QStringLiteral("Major"));
    QVERIFY(chord.okEnabledAtOpen);

    WindowDriver::Click(f.Radio(Id::Scales));
    WindowDriver::ClickItem(f.Scales(), 14);
    PrintRun scale;
    scale.Run(f);
    QCOMPARE(scale.promptTitle, QStringLiteral("Diminshed Whole Tone"));
    QCOMPARE(f.window.LastPrintTitle(), QStringLiteral("Diminshed Whole Tone"));
    QCOMPARE(f.printers.log.documentName, QStringLiteral("Diminshed Whole Tone"));
}

void PrintJobTest::okNeedsAtLeastOneCharacter()
{
    VELVORN_SHOW_WINDOW(f);
    // The findings are carried out in flags and checked after the run, because a failed QVERIFY
    // inside the lambda returns from the lambda alone and the test would go on.
    bool emptyDisabled = false, blankEnabled = false;
    PrintRun run;
    run.atPrompt = [&](CTitleDlg &box) {
        auto *edit = box.Item<EditBox>(Id::TitleEdit);
        QWidget *ok = box.GetDlgItem(Id::Ok);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        emptyDisabled = !ok->isEnabled();
        QTest::keyClick(edit, Qt::Key_Return); // OK is disabled: nothing happens
        QVERIFY(box.isVisible());
        // A single space counts as a character: it enables OK, and the run then prints with " " as
        // its title.
        QTest::keyClick(edit, Qt::Key_Space);
        blankEnabled = ok->isEnabled();
        QTest::keyClick(edit, Qt::Key_Return);
    };
    run.Run(f);
    QVERIFY(emptyDisabled);
    QVERIFY(blankEnabled);
    QCOMPARE(f.window.LastPrintTitle(), QStringLiteral(" "));
    // StartDoc, StartPage, EndPage and EndDoc: one complete job, so the Return pressed on the
    // empty title started none.
    QCOMPARE(f.printers.log.calls.size(), 4);
}

// The job's name is cut to 32 UTF-16 units, while the page shows the whole title as long as it
// fits.
void PrintJobTest::titlesPrintAsTyped_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<QString>("shown"); // as drawn on the page
    const QString forty = QStringLiteral("Practice sheet: G major in open G tuning");
    // Percent signs must come through unchanged, which they would not if the title were ever used
    // as a format string.
    QTest::newRow("format specifiers") << "%s%n%d%%" << "%s%n%d%%" << "%s%n%d%%";
    // The title has 40 characters. Its first 32 end in the space after "open", and that space
    // stays in the job's name.
    QTest::newRow("longer than 32 characters") << forty << forty.left(32) << forty;
    // Too wide for the page even in the print font's size, 69 pixels here:
    // cut short to what fits in the 4,500 pixels of room (twice the 2,250
    // from the title's centre to the printable area's right edge) at 0.6 of
    // 69 pixels a character, 107 and the ellipsis.
    QTest::newRow("10,000 characters") << QString(10000, 'x') << QString(32, 'x')
                                       << QString(107, 'x') + QChar(0x2026);
    // After 31 letters the clef takes units 32 and 33, so a plain cut at 32 would leave half a
    // character. The name keeps the whole pair and is 33 units long. The "b" is a literal of its
    // own because directly after \x9E it would be read as another hex digit.
    QTest::newRow("not split in a surrogate pair")
        << QString(31, 'a') + QString::fromUtf8("\xF0\x9D\x84\x9E") + "b"
        << QString(31, 'a') + QString::fromUtf8("\xF0\x9D\x84\x9E")
        << QString(31, 'a') + QString::fromUtf8("\xF0\x9D\x84\x9E") + "b";
    QTest::newRow("right to left") << QString::fromUtf8("\xD7\x90\xD7\xA7\xD7\x95\xD7\xA8\xD7\x93")
                                   << QString::fromUtf8("\xD7\x90\xD7\xA7\xD7\x95\xD7\xA8\xD7\x93")
                                   << QString::fromUtf8("\xD7\x90\xD7\xA7\xD7\x95\xD7\xA8\xD7\x93");
    // No control character reaches the page or the job's name, which the
    // print service would refuse: a tab and a line break are spaces, a bell
    // goes.
    QTest::newRow("control characters") << QStringLiteral("tab\there\a\n") << QStringLiteral("tab here ")
                                        << QStringLiteral("tab here ");
}

void PrintJobTest::titlesPrintAsTyped()
{
    QFETCH(QString, title);
    QFETCH(QString, jobName);
    QFETCH(QString, shown);
    VELVORN_SHOW_WINDOW(f);
    PrintRun run;
    run.atPrompt = [&](CTitleDlg &box) {
        // The text is set in one step rather than typed, which also brings in the tab, bell and
        // line break as they are.
        box.Item<EditBox>(Id::TitleEdit)->setText(title);
        QTest::keyClick(&box, Qt::Key_Return);
    };
    run.Run(f);
    QVERIFY(run.messages.isEmpty());
    QCOMPARE(f.printers.log.documentName, jobName);
    const PrintLog::Text *drawn = f.printers.log.Find(shown);
    QVERIFY2(drawn, qPrintable(QStringLiteral("drawn first: ") + f.printers.log.texts.front().text));
    // The title's height on the page is the same for each row, however long the title is.
    QCOMPARE(drawn->y, 636);
}

namespace {

// A press (and release) of Enter as the window system would deliver it to
// whatever has the focus: posted, to be handled when its turn comes.
// Print with the focus in the active window, as a keyboard user has it; or
// nothing when the window did not become active.
QWidget *FocusOnPrint(FinderWindow &f)
{
    QWidget *print = f.window.GetDlgItem(Id::Print);
    f.window.activateWindow();
    // Returns null if the window does not become active in time; the callers check for that before
    // they post any key.
    if (!QTest::qWaitForWindowActive(&f.window))
        return nullptr;
    print->setFocus(Qt::TabFocusReason);
    return print;
}

// With repeat set, only a press marked as auto-repeat is posted, as the key is still down.
// Otherwise a release follows the press.
void PostEnter(QWidget *to, bool repeat)
{
    // Allocated with new because the event queue takes ownership of a posted event and deletes it
    // after delivery.
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                   QStringLiteral("\r"), repeat));
    if (!repeat)
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                                                       QStringLiteral("\r")));
}

} // namespace

void PrintJobTest::oneConfirmationOneJob_data()
{
    QTest::addColumn<bool>("typedAhead"); // else held down
    QTest::newRow("Enter pressed again while the page prints") << true;
    QTest::newRow("Enter held down after the run") << false;
}

// Enter confirms the title once; presses typed ahead during the run, or a
// key still held down when the focus is back on Print, start no other run.
// A new, deliberate press does.
void PrintJobTest::oneConfirmationOneJob()
{
    QFETCH(bool, typedAhead);
    VELVORN_SHOW_WINDOW(f);
    QWidget *print = FocusOnPrint(f);
    QVERIFY(print);
    // Counts prompts answered through run.atPrompt as well as those the timer finds, so an
    // unwanted second run shows up as 2.
    int prompts = 0;
    // Any prompt that opens is confirmed, as a held or repeated Enter would.
    QTimer confirmer;
    confirmer.setInterval(10);
    // A modal prompt runs an event loop of its own, in which the timer still fires. Without it a
    // prompt opened by a stray Enter would wait for an answer and hang the test.
    QObject::connect(&confirmer, &QTimer::timeout, [&prompts] {
        if (auto *prompt = qobject_cast<CTitleDlg *>(QApplication::activeModalWidget()); prompt && prompt->isVisible()) {
            ++prompts;
            QTest::keyClick(prompt, Qt::Key_Return);
        }
    });
    confirmer.start();
    if (typedAhead) {
        // The presses are posted to Print during the job, so they wait in the queue as typed-ahead
        // keys do. The pointer is captured by value, as the callback outlives this block.
        f.printers.script.whilePrinting = [print] {
            PostEnter(print, false);
            PostEnter(print, false);
        };
    }
    PrintRun run;
    run.atPrompt = [&](CTitleDlg &prompt) {
        ++prompts;
        QTest::keyClick(&prompt, Qt::Key_Return);
    };
    run.Run(f);
    // Cleared so that the deliberate second run below does not post further presses of its own.
    f.printers.script.whilePrinting = {};
    QCOMPARE(f.window.focusWidget(), print);
    if (!typedAhead) {
        PostEnter(print, true);
        PostEnter(print, true);
    }
    // Delivers what was posted, so that any run it would start has happened before the counts are
    // compared.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(prompts, 1);
    QCOMPARE(f.printers.log.calls.count(QStringLiteral("StartDoc")), 1);

    // Let go, then pressed again: a new run.
    if (!typedAhead)
        QCoreApplication::postEvent(print, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    PostEnter(print, false);
    // The press is merely posted, so this spins the event loop until the new run has started its
    // document. The timer confirms this prompt, since run.atPrompt belonged to the first run.
    QTRY_COMPARE(f.printers.log.calls.count(QStringLiteral("StartDoc")), 2);
    QCOMPARE(prompts, 2);
}

// Enter pressed on Print and held down opens the prompt, and its repeats
// confirm nothing there: a key held down acts once.
void PrintJobTest::heldEnterActsOnce()
{
    VELVORN_SHOW_WINDOW(f);
    QWidget *print = FocusOnPrint(f);
    QVERIFY(print);
    int prompts = 0;
    bool stayedOpen = false;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto *prompt = qobject_cast<CTitleDlg *>(QApplication::activeModalWidget());
        // Acts on the first visible prompt and then no more. The count goes up before events are
        // processed below, so a later timeout cannot handle the same prompt twice.
        if (!prompt || !prompt->isVisible() || prompts > 0)
            return;
        ++prompts;
        // The repeats go both to whatever has the focus when the prompt opens and to the title
        // box, since either could pass Enter on to OK.
        for (QWidget *at : {prompt->focusWidget(), prompt->GetDlgItem(Id::TitleEdit)}) {
            at->setFocus(Qt::OtherFocusReason);
            for (int repeat = 0; repeat < 3; ++repeat)
                PostEnter(at, true);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        // Read before reject(), which closes the prompt in any case.
        stayedOpen = prompt->isVisible();
        prompt->reject();
    });
    watcher.start();
    // Posted rather than sent, because handling the press opens the prompt and would not return
    // until it closes. No release follows: the key counts as held.
    QCoreApplication::postEvent(print, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                     QStringLiteral("\r")));
    QTRY_COMPARE(prompts, 1);
    QVERIFY(stayedOpen);
    // The press is still being handled until the prompt has closed, so the log is read after that.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.printers.log.calls.count(QStringLiteral("StartDoc")), 0);
}

void PrintJobTest::secondRunAfterACancelledOne()
{
    VELVORN_SHOW_WINDOW(f);
    PrintRun cancelled;
    cancelled.atPrompt = [](CTitleDlg &box) { box.reject(); };
    cancelled.Run(f);
    // The cancelled run gave the printer no command, although it had already made a device: the
    // count of two devices below includes it.
    QVERIFY(f.printers.log.calls.isEmpty());
    PrintRun second;
    second.Run(f);
    QCOMPARE(f.printers.log.calls.join(' '), QStringLiteral("StartDoc StartPage EndPage EndDoc"));
    QCOMPARE(f.printers.log.devicesMade, 2);
    QCOMPARE(f.printers.log.devicesGone, 2);
}

// Cycles through eight outcomes on one window, so each comes up at least 62 times in 500 runs, and
// follows the process's memory along the way.
void PrintJobTest::repeatedRunsLeaveNothingBehind()
{
    VELVORN_SHOW_WINDOW(f);
    const Fault paths[] = {Fault::None, Fault::CancelButton, Fault::StartDocFails, Fault::StartPageFails,
                           Fault::TitleFails, Fault::CellFails, Fault::NoPrinter, Fault::JobRefused};
    long warmedUp = 0;
    for (int runNumber = 0; runNumber < 500; ++runNumber) {
        PrintRun run;
        Arrange(paths[runNumber % std::size(paths)], f, run);
        run.Run(f);
        QVERIFY(f.window.isEnabled());
        QVERIFY(!f.window.HoldsPrintFont());
        QCOMPARE(f.printers.log.LiveFonts(), 0);
        QCOMPARE(f.printers.log.devicesGone, f.printers.log.devicesMade);
        // The log would grow with each run and be mistaken for a leak. The device counts are kept,
        // as they are compared with each other.
        f.printers.log.texts.clear();
        f.printers.log.lines.clear();
        f.printers.log.calls.clear();
        // The baseline is taken after 100 runs, when one-time allocations should be done. The
        // other 400 may add less than 4096 kB, about 10 kB a run.
        if (runNumber == 99)
            warmedUp = ResidentKilobytes();
    }
    if (kMemoryGrowthVisible)
        QVERIFY2(ResidentKilobytes() - warmedUp < 4096,
                 qPrintable(QStringLiteral("grew from %1 to %2 kB").arg(warmedUp).arg(ResidentKilobytes())));
}

// Windows and dialogs need a QApplication, which this macro creates, unlike QTEST_GUILESS_MAIN.
QTEST_MAIN(PrintJobTest)
#include "tst_printjob.moc"
