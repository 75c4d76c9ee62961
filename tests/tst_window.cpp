// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's events through real input: the event table and its
// chains, the colours, the About box, the keyboard and the application.
#include "app/finderapp.h"
#include "controls/pushbutton.h"

#include "support/finderwindow.h"
#include "support/windowdriver.h"

#include <QLabel>
#include <QTimer>

using namespace WindowDriver;

namespace {

// Overwrites all 90 cells, 6 strings by 15 columns, with a text the chart never writes itself. An
// x still there after some input shows that its cell was not written again.
void MarkEveryCell(CFinderDlg &window)
{
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 15; ++fret)
            window.Chart().Cell(string, fret)->setText(QStringLiteral("x"));
    }
}

// The colour a control is painted in, as the window answers it through its
// event table.
std::optional<QColor> PaintColour(CFinderDlg &window, const QWidget *control)
{
    // The query travels in the event and the answer comes back in it: Dispatch fills textColour
    // before it returns. An empty optional means the table chose no colour for this control.
    Dialog::Event query(Dialog::Message::CtlColor);
    query.control = control;
    window.Dispatch(query);
    return query.textColour;
}

// Counts strings that still hold at least one x, not single cells. A half redrawn string therefore
// still counts, and a result of 0 means that no cell on the whole chart kept its mark.
int MarkedStrings(const CFinderDlg &window)
{
    int marked = 0;
    for (int string = 0; string < 6; ++string)
        marked += StringCells(window, string).contains(QStringLiteral("x")) ? 1 : 0;
    return marked;
}

// How many pixels of a control are drawn in (about) the given colour.
int PixelsOf(QWidget &control, QColor colour)
{
    const QImage image = control.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel must lie within 60, so softened glyph edges count too. For kRed a pixel
            // needs red above 195 and green and blue below 60, which rules out black text as well
            // as a white background.
            if (std::abs(pixel.red() - colour.red()) < 60 && std::abs(pixel.green() - colour.green()) < 60
                && std::abs(pixel.blue() - colour.blue()) < 60)
                ++count;
        }
    }
    return count;
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. The tests build their own windows, so no chart state
// passes from one to the next.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void eventTableHasThirtySixEntries();
    void spinRefreshesItsOwnStringOnly();
    void eventsThatRedrawTheWholeChart_data();
    void eventsThatRedrawTheWholeChart();
    void clickingTheButtonThatIsOnDerivesAgain_data();
    void clickingTheButtonThatIsOnDerivesAgain();
    void scalesLeaveTheChordSelectionAlone();
    void cellColourFollowsItsText();
    void colourDecisions_data();
    void colourDecisions();
    void coloursReadableOnADarkPalette();
    void aboutBoxFromMoreInfo();
    void focusReturnsWhenABoxCloses_data();
    void focusReturnsWhenABoxCloses();
    void windowMenuAboutCommand_data();
    void windowMenuAboutCommand();
    void keysEndTheProgram_data();
    void keysEndTheProgram();
    void minimisedIconPosition_data();
    void minimisedIconPosition();
    void applicationEndsWithItsWindow();
    void germanNamesThroughout();
    void typingInIncludedNotesMovesOnly_data();
    void typingInIncludedNotesMovesOnly();
};

void WindowTest::eventTableHasThirtySixEntries()
{
    // Pins the size of the table, so adding or removing an entry means changing this number and
    // the slot's name with it.
    QCOMPARE(CFinderDlg::EventTableSize(), 36);

    // The two entries this desktop never delivers still answer as listed.
    VELVORN_SHOW_WINDOW(f);
    Dialog::Event dragIcon(Dialog::Message::QueryDragIcon);
    f.window.Dispatch(dragIcon);
    // Equal cache keys mean that the answer shares the window's own icon data, which is stricter
    // than two icons that merely look alike.
    QCOMPARE(dragIcon.dragIcon.cacheKey(), f.window.AppIcon.cacheKey());
    const QStringList before = StringCells(f.window, 0);
    Dialog::Event paint(Dialog::Message::Paint);
    f.window.Dispatch(paint);
    QCOMPARE(StringCells(f.window, 0), before);
}

void WindowTest::spinRefreshesItsOwnStringOnly()
{
    VELVORN_SHOW_WINDOW(f);
    MarkEveryCell(f.window);
    ClickSpin(f.Spin(2), true);
    // String 2 is the open D, which one step up makes D#. Its row is rewritten while the other
    // five keep their marks, and the chord's notes G B D stay as they were because tuning does not
    // alter them.
    QCOMPARE(MarkedStrings(f.window), 5);
    QVERIFY(!StringCells(f.window, 2).contains(QStringLiteral("x")));
    QCOMPARE(OpenNotes(f.window)[2], QStringLiteral("D#"));
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("G B D"));
}

void WindowTest::eventsThatRedrawTheWholeChart_data()
{
    QTest::addColumn<int>("control");
    // The row to choose in a list or drop-down list. It is -1 for the buttons, which have no rows
    // and are simply clicked.
    QTest::addColumn<int>("row");
    QTest::newRow("chord list") << int(Id::ChordList) << 6;
    QTest::newRow("key list") << int(Id::KeyList) << 4;
    QTest::newRow("included notes") << int(Id::IncludedNotes) << 1;
    QTest::newRow("Numbers") << int(Id::Numbers) << -1;
    QTest::newRow("Scales") << int(Id::Scales) << -1;
    QTest::newRow("common tunings") << int(Id::CommonTunings) << 8;
}

void WindowTest::eventsThatRedrawTheWholeChart()
{
    QFETCH(int, control);
    QFETCH(int, row);
    VELVORN_SHOW_WINDOW(f);
    MarkEveryCell(f.window);
    // Item gives null when the control is not of the type asked for, so the chain finds the right
    // kind of input for each row of the table: a list click, a drop-down choice or a plain click.
    if (auto *list = f.window.Item<ListBox>(control))
        ClickItem(*list, row);
    else if (auto *dropDown = f.window.Item<DropDownList>(control))
        ChooseItem(*dropDown, row);
    else
        Click(*f.window.GetDlgItem(control));
    QCOMPARE(MarkedStrings(f.window), 0);
}

void WindowTest::clickingTheButtonThatIsOnDerivesAgain_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("Notes") << int(Id::Notes);
    QTest::newRow("Numbers") << int(Id::Numbers);
    QTest::newRow("Chords") << int(Id::Chords);
    QTest::newRow("Scales") << int(Id::Scales);
}

void WindowTest::clickingTheButtonThatIsOnDerivesAgain()
{
    QFETCH(int, button);
    VELVORN_SHOW_WINDOW(f);
    Click(f.Radio(button));
    // Taken after the first click, so this is what the button itself derives, whichever view the
    // window opened in.
    const QStringList derived = SelectedItems(f.Included());
    ClickItem(f.Included(), 0);
    ClickItem(f.Included(), 1);
    // Two different items were flipped, so the selection has to differ by now. Without this check
    // the last comparison would also pass if the second click on the button did nothing.
    QVERIFY(SelectedItems(f.Included()) != derived);
    Click(f.Radio(button));
    QVERIFY(f.Radio(button).isChecked());
    QCOMPARE(SelectedItems(f.Included()), derived);
}

void WindowTest::scalesLeaveTheChordSelectionAlone()
{
    VELVORN_SHOW_WINDOW(f);
    ClickItem(f.Chords(), 6); // Minor
    Click(f.Radio(Id::Scales));
    QVERIFY(!f.Chords().isEnabled() && f.Scales().isEnabled());
    // The disabled chord list keeps its row while the scale is shown. That is why going back to
    // Chords gives G minor, G A# D, without choosing Minor again.
    QCOMPARE(f.Chords().GetCurSel(), 6);
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("G A B C D E F#"));
    Click(f.Radio(Id::Chords));
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("G A# D"));
}

void WindowTest::cellColourFollowsItsText()
{
    VELVORN_SHOW_WINDOW(f);
    // Column 0 is the open string itself, so this cell stands for E. The opening chord G B D does
    // not contain it, and the cell shows a bar instead of a name.
    TextLabel &cell = *f.window.Chart().Cell(0, 0); // E, not in G major
    QCOMPARE(cell.text(), QStringLiteral("|"));
    QCOMPARE(PixelsOf(cell, kRed), 0);
    // Row 0 of this list is G, and E lies nine semitones above it, hence row 9. The first click
    // adds E to the chord and the second takes it out again.
    ClickItem(f.Included(), 9); // E
    QCOMPARE(cell.text(), QStringLiteral("E"));
    QVERIFY(PixelsOf(cell, kRed) > 5);
    ClickItem(f.Included(), 9);
    QCOMPARE(PixelsOf(cell, kRed), 0);

    QVERIFY(PixelsOf(*f.window.Chart().OpenString(0), kBlue) > 5);
    QVERIFY(PixelsOf(*f.window.GetDlgItem(Id::TuningHeader), kBlue) > 5);
    for (QLabel *label : f.window.findChildren<QLabel *>()) {
        // Requiring an empty object name keeps the check to unnamed labels, so a control that
        // happens to show a 7 is passed over.
        if (label->text() == QLatin1String("7") && label->objectName().isEmpty()) {
            QCOMPARE(PixelsOf(*label, kBlue), 0); // a fret number
            QCOMPARE(PixelsOf(*label, kRed), 0);
        }
    }
}

void WindowTest::colourDecisions_data()
{
    // The colour follows what the chart shows: the view, not a label's text.
    QTest::addColumn<int>("control");
    // Whether to switch to the Numbers view before asking for the colour.
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("colour");
    // One fret above the open A is A#, which is not in G B D. The empty text stands for no colour
    // chosen.
    QTest::newRow("empty fret") << Id::Cell(1, 1) << false << "";
    // Two frets above A is B, the third of the chord, so the cell is marked.
    QTest::newRow("note") << Id::Cell(1, 2) << false << "#ff0000";
    // Ten frets above E is D, the fifth of G. In this view the mark is a digit, and it must be as
    // red as a note name.
    QTest::newRow("degree") << Id::Cell(5, 10) << true << "#ff0000";
    // Twelve frets above the open G is G again, so this cell is marked like any other chord note.
    QTest::newRow("the cell after the missing id") << Id::Cell(3, 12) << false << "#ff0000";
    QTest::newRow("open string") << Id::FirstOpenString + 4 << false << "#0000ff";
    QTest::newRow("Tuning header") << Id::TuningHeader << false << "#0000ff";
    QTest::newRow("any other control") << int(Id::KeyList) << false << "";
}

void WindowTest::colourDecisions()
{
    QFETCH(int, control);
    QFETCH(bool, numbers);
    QFETCH(QString, colour);
    VELVORN_SHOW_WINDOW(f);
    if (numbers)
        Click(f.Radio(Id::Numbers));
    const std::optional<QColor> decided = PaintColour(f.window, f.window.GetDlgItem(control));
    // An undecided colour becomes a null QString, which compares equal to the empty text in the
    // table.
    QCOMPARE(decided ? decided->name() : QString(), colour);
}

// On a dark desktop palette the tuning row and the marks are lightened
// until they stand out 4.5:1 against the window, as text must; on the
// light palette above they stay exactly as they are.
void WindowTest::coloursReadableOnADarkPalette()
{
    VELVORN_SHOW_WINDOW(f);
    QPalette dark = f.window.palette();
    const QColor background(0x22, 0x20, 0x20);
    dark.setColor(QPalette::Window, background);
    dark.setColor(QPalette::WindowText, Qt::white);
    // The palette has to be set before the colours are asked for, since the answers below are
    // judged against this background.
    f.window.setPalette(dark);
    const auto contrast = [&background](const QColor &colour) {
        const auto luminance = [](const QColor &c) {
            // Turns an sRGB channel into linear light; the weights below then combine the three
            // channels into the relative luminance of WCAG.
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        // The lighter of the two goes on top, so the ratio is at least 1 whichever colour is
        // passed. Against this background plain blue reaches only about 1.9 and plain red about
        // 4.1, so both fail the 4.5 limit unless they are lightened.
        return (std::max(luminance(colour), luminance(background)) + 0.05)
               / (std::min(luminance(colour), luminance(background)) + 0.05);
    };
    const std::optional<QColor> tuning = PaintColour(f.window, f.window.GetDlgItem(Id::TuningHeader));
    const std::optional<QColor> mark = PaintColour(f.window, f.window.Chart().Cell(1, 2));
    QVERIFY(tuning && mark);
    QVERIFY2(contrast(*tuning) >= 4.5, qPrintable(tuning->name()));
    QVERIFY2(contrast(*mark) >= 4.5, qPrintable(mark->name()));
    // Still blue and still red.
    QVERIFY(tuning->blue() > tuning->red() && tuning->blue() > tuning->green());
    // White would pass the contrast check as well, so the strongest channel is compared too:
    // lightening may pale the colour but must not lose its hue.
    QVERIFY(mark->red() > mark->green() && mark->red() > mark->blue());
}

void WindowTest::aboutBoxFromMoreInfo()
{
    VELVORN_SHOW_WINDOW(f);
    const QStringList before = StringCells(f.window, 1) + SelectedItems(f.Included());
    // A failed check inside the callback leaves only the callback, not the test. This flag shows
    // that the box opened and that the callback ran to its end.
    bool checked = false;
    // The callback has to be set up before the click on More Info, because that click does not
    // return until the box has closed.
    WhenModalOpens([&](QDialog &about) {
        QCOMPARE(about.windowTitle(), QStringLiteral("About the Velvorn Chord & Scale Finder"));
        QVERIFY(!f.window.isEnabled());
        QVERIFY(about.isEnabled());
        // A click on the disabled main window changes nothing.
        ClickItem(f.Keys(), 3);
        // Controls carry their id as object name, and 1 is the button that closes this box.
        Click(*about.findChild<PushButton *>(QStringLiteral("1")));
        checked = true;
    });
    Click(*f.window.GetDlgItem(Id::MoreInfo));
    QVERIFY(checked);
    QVERIFY(f.window.isEnabled());
    QCOMPARE(StringCells(f.window, 1) + SelectedItems(f.Included()), before);
    QCOMPARE(f.Keys().GetCurSel(), 0);

    // Closes the box the other way, by Escape, to see that the main window is enabled again after
    // that too.
    WhenModalOpens([](QDialog &about) { QTest::keyClick(&about, Qt::Key_Escape); });
    Click(*f.window.GetDlgItem(Id::MoreInfo));
    QVERIFY(f.window.isEnabled());
}

// A box opened from a button by keyboard gives the focus back to that
// button when it closes, so the next Enter does not end the program.
void WindowTest::focusReturnsWhenABoxCloses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("printerAvailable");
    QTest::addColumn<int>("closingKey");
    QTest::newRow("About box, Enter") << Id::MoreInfo << true << int(Qt::Key_Return);
    QTest::newRow("print message, Enter") << Id::Print << false << int(Qt::Key_Return);
    QTest::newRow("title prompt, Escape") << Id::Print << true << int(Qt::Key_Escape);
}

void WindowTest::focusReturnsWhenABoxCloses()
{
    QFETCH(int, button);
    QFETCH(bool, printerAvailable);
    QFETCH(int, closingKey);
    VELVORN_SHOW_WINDOW(f);
    // Decides which box Print opens: the message when no printer is available, the title prompt
    // when there is one. It must be set before the button is pressed.
    f.printers.available = printerAvailable;
    f.window.activateWindow();
    // QApplication reports a focus widget only while one of its windows is active, so the focus
    // check below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget *pressed = f.window.GetDlgItem(button);
    pressed->setFocus();
    QCOMPARE(QApplication::focusWidget(), pressed);
    bool closed = false;
    WhenModalOpens([&](QDialog &box) {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // To the box's own focus: on a loaded machine the application's
        // focus may still be the window's button, which the key would press
        // again.
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key(closingKey));
        closed = true;
    });
    // Space presses the focused button, and the call returns only after the box has been opened
    // and closed again.
    QTest::keyClick(pressed, Qt::Key_Space);
    QVERIFY(closed);
    QVERIFY(f.window.isEnabled());
    // The focus comes back when the window is activated again, which may take a few turns of the
    // event loop, so the comparison is retried instead of made once.
    QTRY_COMPARE(QApplication::focusWidget(), pressed);
}

void WindowTest::windowMenuAboutCommand_data()
{
    QTest::addColumn<uint>("command");
    QTest::addColumn<bool>("opensAbout");
    QTest::newRow("16") << 16u << true;
    // The low four bits of a system command do not count: 31 is 0x1F, which becomes 0x10, or 16.
    // 32 is 0x20 and remains a different command.
    QTest::newRow("31, low bits set") << 31u << true;
    QTest::newRow("32") << 32u << false;
    QTest::newRow("close, 0xF060") << 0xF060u << false;
}

void WindowTest::windowMenuAboutCommand()
{
    QFETCH(uint, command);
    QFETCH(bool, opensAbout);
    VELVORN_SHOW_WINDOW(f);
    bool opened = false;
    QTimer closer;
    closer.setInterval(20);
    // While a box is open, its own event loop keeps this timer running, so the box is noticed and
    // closed from within Dispatch. For commands that open none, the timer finds nothing and opened
    // stays false.
    connect(&closer, &QTimer::timeout, [&opened] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = true;
            box->reject();
        }
    });
    closer.start();
    // The command is handled to its end, a box's whole life included,
    // before it returns.
    Dialog::Event sysCommand(Dialog::Message::SysCommand);
    sysCommand.command = unsigned(command);
    f.window.Dispatch(sysCommand);
    QCOMPARE(opened, opensAbout);
    QVERIFY(f.window.isEnabled());
}

void WindowTest::keysEndTheProgram_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter: Exit is the default button") << int(Qt::Key_Return) << 1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 2;
    // Key 0 stands for no key at all: the test closes the window instead, which must end like
    // Escape, with 2.
    QTest::newRow("close box") << 0 << 2;
}

void WindowTest::keysEndTheProgram()
{
    QFETCH(int, key);
    QFETCH(int, result);
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    // DoModal shows the window and blocks until it ends, so all input has to come from this
    // callback, set up beforehand.
    WhenModalOpens([&](QDialog &box) {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), window.GetDlgItem(Id::Ok));
        // Numbers on, to see confirm read the radio groups back.
        QTest::mouseClick(window.GetDlgItem(Id::Numbers), Qt::LeftButton, {}, QPoint(6, 6));
        // The click on Numbers may have taken the focus, so it goes back to the default button
        // before the key is sent.
        window.GetDlgItem(Id::Ok)->setFocus();
        if (key)
            QTest::keyClick(&box, Qt::Key(key));
        else
            box.close();
    });
    QCOMPARE(window.DoModal(), result);
    // Only a confirmed window reads the groups back; the first view's
    // exchange put Notes in.
    QCOMPARE(window.ExchangedModes().first, result == 1 ? 1 : 0);
}

void WindowTest::minimisedIconPosition_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("corner");
    // The rows fit (client - icon + 1) / 2 in each direction: (160 - 32 + 1) / 2 gives 64 and (100
    // - 32 + 1) / 2 gives 34.
    QTest::newRow("160 x 100") << QSize(160, 100) << QPoint(64, 34);
    // (30 - 32 + 1) / 2 is -1 / 2, which integer division makes 0; rounding down would give -1.
    QTest::newRow("30 x 30 truncates toward zero") << QSize(30, 30) << QPoint(0, 0);
    // (20 - 32 + 1) / 2 is -11 / 2, which gives -5, so an icon larger than the client area starts
    // outside it.
    QTest::newRow("20 x 20") << QSize(20, 20) << QPoint(-5, -5);
}

void WindowTest::minimisedIconPosition()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, corner);
    QCOMPARE(CFinderDlg::MinimisedIconPosition(client, QSize(32, 32)), corner);
}

void WindowTest::applicationEndsWithItsWindow()
{
    CFinderApp application;
    QString firstChord;
    WhenModalOpens([&](QDialog &window) {
        // The text is copied out while the window is still open, because the comparison comes
        // after it has ended.
        firstChord = window.findChild<ListBox *>(QStringLiteral("1112"))->GetText(0);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    // InitApplication runs the window to its end and then returns false, so there is no further
    // event loop to enter.
    QVERIFY(!application.InitApplication());
    QCOMPARE(firstChord, QStringLiteral("Major"));
}

void WindowTest::typingInIncludedNotesMovesOnly_data()
{
    QTest::addColumn<QString>("keys"); // letters typed, then the keys named
    QTest::addColumn<QList<int>>("moves");
    QTest::newRow("letters") << "gdd" << QList<int>{};
    QTest::newRow("arrows") << "" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up};
    QTest::newRow("Home, End and the page keys")
        << "" << QList<int>{Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp};
}

// In the list where a click flips an item, the keys that move move the
// focus only; Space flips the item the focus is on.
void WindowTest::typingInIncludedNotesMovesOnly()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, moves);
    VELVORN_SHOW_WINDOW(f);
    ListBox &included = f.Included();
    included.setFocus();
    // The selection before any key is the measure for both checks: moving must leave it alone, and
    // Space must change the focused row.
    const std::vector<int> before = included.GetSelItems();
    QTest::keyClicks(&included, keys);
    for (const int key : moves)
        QTest::keyClick(&included, Qt::Key(key));
    QCOMPARE(included.GetSelItems(), before);
    const int focused = included.currentRow();
    QVERIFY(focused >= 0);
    QTest::keyClick(&included, Qt::Key_Space);
    // The row must now be selected exactly if it was not before. If the focus ended on a chord
    // note, Space has to take that note out.
    QCOMPARE(included.item(focused)->isSelected(),
             std::find(before.begin(), before.end(), focused) == before.end());
}

// The macro needs only the class declaration, so the slot defined below it still runs in its
// declared place.
QTEST_MAIN(WindowTest)
// A window opened with German names writes B as H and reads its own
// labels back: a tuning key steps from H and back to it.
void WindowTest::germanNamesThroughout()
{
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    model::FinderState state = model::firstState();
    state.names = model::NameSystem::German;
    state.key = 4; // B natural, H in German
    // The notes are derived from the key, so this has to follow the line that sets it. B major
    // gives B D# F#.
    state.included = model::derivedNotes(state);
    // The state is handed over before Create builds the controls, so the window comes up with
    // these names and this key already in place.
    window.OpenIn(state, 0);
    window.Create();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto &keys = *window.Item<ListBox>(Id::KeyList);
    QCOMPARE(keys.GetText(keys.GetCurSel()), QStringLiteral("H"));
    QCOMPARE(SelectedItems(*window.Item<ListBox>(Id::IncludedNotes)).join(' '), QStringLiteral("H D# F#"));
    QCOMPARE(OpenNotes(window).join(' '), QStringLiteral("E A D G H E"));
    // Open B is the root and shows as H; the next two frets, C and C#, are outside the chord and
    // show bars.
    QCOMPARE(StringCells(window, 4).mid(0, 3).join(' '), QStringLiteral("H | |"));
    // ReadState builds the state from what the controls show, so equality proves that H is read
    // back as B natural and not as an unknown name.
    QCOMPARE(window.ReadState(), state);
    ClickSpin(*window.Item<UpDownControl>(Id::FirstSpin + 4), true);
    QCOMPARE(OpenNotes(window)[4], QStringLiteral("C"));
    ClickSpin(*window.Item<UpDownControl>(Id::FirstSpin + 4), false);
    QCOMPARE(OpenNotes(window)[4], QStringLiteral("H"));
    // One step up to C and one back down must restore the whole state, not just the label.
    QCOMPARE(window.ReadState(), state);
    // A# stays A#: only B natural changes its name.
    ClickSpin(*window.Item<UpDownControl>(Id::FirstSpin + 4), false);
    QCOMPARE(OpenNotes(window)[4], QStringLiteral("A#"));
}

#include "tst_window.moc"
