// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technology sees it, through Qt's accessibility
// interfaces: the chart as a table with spoken cells and headers, tuning
// keys as spin buttons, actions that are the user's, refused where the user
// could not act, and the keyboard's way through the window and the chart.
#include "support/finderwindow.h"
#include "support/translated.h"
#include "support/windowdriver.h"

#include "app/translations.h"

#include "controls/screenreader.h"
#include "controls/spokennotice.h"
#include "ui/fretchart.h"

#include <QAccessible>
#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>

using namespace WindowDriver;

using ToolAction = std::function<void(FinderWindow &)>;
using UserChoice = std::function<void(ChartOracle::Expected &)>;
Q_DECLARE_METATYPE(ToolAction)
Q_DECLARE_METATYPE(UserChoice)

namespace {

// Delivers what the controls queued for later, such as a list's report of
// a change made by assistive technology.
void DeliverQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QAccessibleInterface *Chart(FinderWindow &f)
{
    return QAccessible::queryAccessibleInterface(const_cast<FretChart *>(&f.window.Chart()));
}

QAccessibleTableInterface *Table(FinderWindow &f)
{
    QAccessibleInterface *chart = Chart(f);
    return chart ? chart->tableInterface() : nullptr;
}

QString CellName(FinderWindow &f, int fret, int column)
{
    return Table(f)->cellAt(column, fret)->text(QAccessible::Name);
}

// The names of a string's fifteen cells, fret 0 first.
QStringList SpokenString(FinderWindow &f, int column)
{
    // The table found once: finding it walks the whole window.
    QAccessibleTableInterface *table = Table(f);
    QStringList names;
    for (int fret = 0; fret < 15; ++fret)
        names << table->cellAt(column, fret)->text(QAccessible::Name);
    return names;
}

QAccessibleInterface *Of(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// A label's text colour as the window paints it.
std::optional<QColor> Colour(FinderWindow &f, const QWidget *label)
{
    return f.window.Chart().Colour(label, f.window.palette().color(QPalette::Window));
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // What is said only to a screen reader is said in these tests as if one
    // listened.
    void initTestCase() { ListenInPlaceOfScreenReader(true); }
    void cleanupTestCase() { ListenInPlaceOfScreenReader(false); }
    void chartIsATable();
    void keypadEnterIsTheScreenReaders();
    void tuningSaidAfterAStep();
    void chartSaysWhatItIsAndWhereItEnds();
    void cellsSayTheirNotes_data();
    void cellsSayTheirNotes();
    void namesFollowTheChart();
    void listItemsSpoken();
    void radioButtonsAreLabelledByTheirGroup_data();
    void radioButtonsAreLabelledByTheirGroup();
    void commonTuningsSaysItsValue();
    void includedNotesSayTheyAreIncluded();
    void keySpeaksTheIncludedNotes();
    void tuningKeysAreSpinButtons();
    void tuningKeysHaveValues();
    void actionsAreTheUsers_data();
    void actionsAreTheUsers();
    void nothingWhereTheUserCannotAct_data();
    void nothingWhereTheUserCannotAct();
    void keyboardReachesEveryTuningKeyAndTheChart();
    void arrowsMoveTheFocusCell_data();
    void arrowsMoveTheFocusCell();
    void focusChangesNothingShown();
    void leftHandedWindowMirrorsTheStrings();
    void listsKeepTheirChoiceCurrent();
    void changesSayWhatTheChartHolds();
    void keysSayAStringOrAFret();
    void keysJumpToAControl_data();
    void keysJumpToAControl();
    void radioGroupIsOneTabStop();
    void heardInTheUsersLanguage_data();
    void heardInTheUsersLanguage();
};

void AccessibilityTest::chartIsATable()
{
    VELVORN_SHOW_WINDOW(f);
    QAccessibleInterface *chart = Chart(f);
    QVERIFY(chart);
    QCOMPARE(chart->parent()->object(), &f.window);
    QAccessibleTableInterface *table = chart->tableInterface();
    // A row for each string, 6 at the top, and a column for each fret.
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 15);
    QCOMPARE(chart->childCount(), 90);
    QCOMPARE(table->rowDescription(0), QStringLiteral("String 6, E"));
    QCOMPARE(table->rowDescription(2), QStringLiteral("String 4, D"));
    QCOMPARE(table->rowDescription(5), QStringLiteral("String 1, E"));
    QCOMPARE(table->columnDescription(0), QStringLiteral("Fret 0"));
    QCOMPARE(table->columnDescription(14), QStringLiteral("Fret 14"));

    // The cells are the chart's labels, at their places; none is a child of
    // the window besides.
    QAccessibleInterface *cell = table->cellAt(0, 3);
    QCOMPARE(cell->object(), f.window.Chart().Cell(0, 3));
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->parent(), chart);
    QCOMPARE(chart->indexOfChild(cell), 0 * 15 + 3);
    QCOMPARE(chart->child(2 * 15 + 7)->object(), f.window.Chart().Cell(2, 7));
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    QCOMPARE(place->rowIndex(), 0);
    QCOMPARE(place->columnIndex(), 3);
    // The fret is said after the note, from the description, not before it
    // from a header.
    QVERIFY(place->columnHeaderCells().isEmpty());
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("String 6, fret 3"));
    // Nor is the string said before the note when the focus crosses to
    // another string, which a screen reader does for a table's row header
    // cells, and for a table's whole row: the chart is a grouping.
    QVERIFY(place->rowHeaderCells().isEmpty());
    QCOMPARE(chart->role(), QAccessible::Grouping);
    QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("Alt+F"));
    QCOMPARE(place->table(), chart);
    QAccessibleInterface *window = Of(&f.window);
    for (int index = 0; index < window->childCount(); ++index)
        QVERIFY(window->child(index)->role() != QAccessible::Cell);
}

void AccessibilityTest::cellsSayTheirNotes_data()
{
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("names");
    const QString none = QStringLiteral("no note");
    QTest::newRow("G major, string 6") << false << 0 << 0
                                       << "no note|no note|no note|G|no note|no note|no note|B|no note|no note|D|"
                                          "no note|no note|no note|no note";
    QTest::newRow("G major by degree, string 4") << true << 0 << 2
                                                 << "5|no note|no note|no note|no note|1|no note|no note|no note|3|"
                                                    "no note|no note|5|no note|no note";
    // A sharp major (A# D F) on the open A string: a sharp at fret 1.
    QTest::newRow("A sharp major, string 5") << false << 3 << 1
                                             << "no note|A sharp|no note|no note|no note|D|no note|no note|F|"
                                                "no note|no note|no note|no note|A sharp|no note";
}

void AccessibilityTest::cellsSayTheirNotes()
{
    QFETCH(bool, numbers);
    QFETCH(int, key);
    QFETCH(int, column);
    QFETCH(QString, names);
    VELVORN_SHOW_WINDOW(f);
    if (numbers)
        Click(f.Radio(Id::Numbers));
    if (key != 0)
        ClickItem(f.Keys(), key);
    QCOMPARE(SpokenString(f, column).join('|'), names);
    QAccessibleInterface *cell = Table(f)->cellAt(column, 7);
    QCOMPARE(cell->text(QAccessible::Description),
             QStringLiteral("String %1, fret 7").arg(6 - column));
}

// A tuning key's value is its open note in semitones above G, however it
// changes. (The screen-reader walk hears the value-change events.)
void AccessibilityTest::tuningKeysHaveValues()
{
    VELVORN_SHOW_WINDOW(f);
    QAccessibleValueInterface *low = Of(&f.Spin(0))->valueInterface();
    QVERIFY(low);
    QCOMPARE(low->currentValue().toInt(), 9); // E
    QCOMPARE(low->minimumValue().toInt(), 0);
    QCOMPARE(low->maximumValue().toInt(), 11);
    QCOMPARE(low->minimumStepSize().toInt(), 1);

    f.Spin(0).setFocus();
    QTest::keyClick(&f.Spin(0), Qt::Key_Up);
    QCOMPARE(low->currentValue().toInt(), 10); // F
    ChooseItem(f.Tunings(), 8);               // Dad Gad: D A D G A D
    QCOMPARE(low->currentValue().toInt(), 7);
    QCOMPARE(Of(&f.Spin(4))->valueInterface()->currentValue().toInt(), 2);
}

void AccessibilityTest::namesFollowTheChart()
{
    VELVORN_SHOW_WINDOW(f);
    ClickItem(f.Chords(), 8); // G minor 7th: G A# D F
    QCOMPARE(CellName(f, 1, 0), QStringLiteral("F"));
    Click(f.Radio(Id::Numbers));
    QCOMPARE(CellName(f, 1, 0), QStringLiteral("flat 7"));
    QCOMPARE(CellName(f, 6, 0), QStringLiteral("flat 3"));
    QCOMPARE(CellName(f, 0, 0), QStringLiteral("no note"));

    // Sharp 5 in an augmented chord.
    Click(f.Radio(Id::Notes));
    ClickItem(f.Chords(), 9); // Augmented: G B D#
    Click(f.Radio(Id::Numbers));
    QCOMPARE(CellName(f, 1, 2), QStringLiteral("sharp 5"));
}

void AccessibilityTest::listItemsSpoken()
{
    VELVORN_SHOW_WINDOW(f);
    QCOMPARE(f.Keys().item(1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("G sharp"));
    QCOMPARE(f.Included().item(3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("A sharp, left out"));
    Click(f.Radio(Id::Numbers));
    QCOMPARE(f.Included().item(3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("flat 3, left out"));
    QCOMPARE(f.Included().item(8)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("sharp 5, left out"));
    QCOMPARE(f.Included().item(0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("1, included"));
}

void AccessibilityTest::radioButtonsAreLabelledByTheirGroup_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("group");
    QTest::newRow("Notes") << Id::Notes << "Display";
    QTest::newRow("Numbers") << Id::Numbers << "Display";
    QTest::newRow("Chords") << Id::Chords << "Show";
    QTest::newRow("Scales") << Id::Scales << "Show";
}

// Each radio button is labelled by the group box drawn around it.
void AccessibilityTest::radioButtonsAreLabelledByTheirGroup()
{
    QFETCH(int, button);
    QFETCH(QString, group);
    VELVORN_SHOW_WINDOW(f);
    const auto labels = Of(f.window.GetDlgItem(button))->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), group);
}

// Common Tunings offers the tuning shown as its text, which screen readers
// say as a drop-down list's value.
void AccessibilityTest::commonTuningsSaysItsValue()
{
    VELVORN_SHOW_WINDOW(f);
    QAccessibleTextInterface *shown = Of(&f.Tunings())->textInterface();
    QVERIFY(shown);
    QCOMPARE(shown->text(0, shown->characterCount()), QStringLiteral("Standard"));
    ChooseItem(f.Tunings(), 8);
    QCOMPARE(shown->text(0, shown->characterCount()), QStringLiteral("Dad Gad"));
}

// What a screen reader says of each Included Notes item, G to F sharp.
QStringList SpokenIncluded(FinderWindow &f)
{
    QStringList said;
    for (int row = 0; row < f.Included().count(); ++row)
        said << f.Included().item(row)->data(Qt::AccessibleTextRole).toString();
    return said;
}

// The Included Notes items say whether each note is included, after the
// user's toggle and after a chord change alike.
void AccessibilityTest::includedNotesSayTheyAreIncluded()
{
    VELVORN_SHOW_WINDOW(f);
    const QStringList major{"G, included", "G sharp, left out", "A, left out", "A sharp, left out",
                            "B, included", "C, left out", "C sharp, left out", "D, included",
                            "D sharp, left out", "E, left out", "F, left out", "F sharp, left out"};
    QCOMPARE(SpokenIncluded(f), major);
    ClickItem(f.Included(), 4); // B left out
    QCOMPARE(SpokenIncluded(f)[4], QStringLiteral("B, left out"));
    ClickItem(f.Included(), 1); // G sharp added
    QCOMPARE(SpokenIncluded(f)[1], QStringLiteral("G sharp, included"));
    ClickItem(f.Chords(), 6); // Minor: G A# D
    QCOMPARE(SpokenIncluded(f), (QStringList{"G, included", "G sharp, left out", "A, left out", "A sharp, included",
                                             "B, left out", "C, left out", "C sharp, left out", "D, included",
                                             "D sharp, left out", "E, left out", "F, left out", "F sharp, left out"}));
}

// Ctrl+I says the included notes as they stand, wherever the focus is,
// after the user's toggles, a chord change and in Numbers mode; nothing of
// the window changes. The notice is what a screen reader is told of.
void AccessibilityTest::keySpeaksTheIncludedNotes()
{
    VELVORN_SHOW_WINDOW(f);
    // A window's keys work only while it is the active window.
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    auto *notice = f.window.findChild<SpokenNotice *>();
    QVERIFY(notice);
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(said->role(), QAccessible::Notification);
    QCOMPARE(said->parent()->role(), QAccessible::Application);
    QCOMPARE(said->text(QAccessible::Name), QStringLiteral("Included notes"));
    QStringList heard;
    const auto pressKey = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        heard << said->text(QAccessible::Description);
    };
    pressKey();
    ClickItem(f.Included(), 1); // G sharp added
    f.Included().setFocus();
    pressKey();
    ClickItem(f.Chords(), 6); // Minor: G A# D
    Click(f.Radio(Id::Numbers));
    pressKey();
    Click(f.Radio(Id::Notes));
    for (int row : {0, 3, 7})
        ClickItem(f.Included(), row); // nothing left
    pressKey();
    QCOMPARE(heard, (QStringList{"G, B, D", "G, G sharp, B, D", "1, flat 3, 5", "none"}));

    // Said, not shown: the key changes no pixel of the window.
    const QImage before = f.window.grab().toImage();
    pressKey();
    QCOMPARE(f.window.grab().toImage(), before);
}

void AccessibilityTest::tuningKeysAreSpinButtons()
{
    VELVORN_SHOW_WINDOW(f);
    QAccessibleInterface *low = Of(&f.Spin(0));
    QCOMPARE(low->role(), QAccessible::SpinBox);
    QCOMPARE(low->text(QAccessible::Name), QStringLiteral("String 6 tuning"));
    QCOMPARE(low->text(QAccessible::Value), QStringLiteral("E"));
    QCOMPARE(Of(f.window.GetDlgItem(Id::TuningHeader))->text(QAccessible::Name), QStringLiteral("Tuning E A D G B E"));
    QCOMPARE(low->textInterface()->text(0, low->textInterface()->characterCount()), QStringLiteral("E"));
    QCOMPARE(Of(&f.Spin(5))->text(QAccessible::Name), QStringLiteral("String 1 tuning"));
    QVERIFY(low->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));

    // Increase steps the string as the upper arrow does, and the chart and
    // the column header follow.
    QSignalSpy notified(&f.window, &Dialog::Notified);
    low->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(notified.count(), 1);
    QCOMPARE(f.window.Chart().OpenString(0)->text(), QStringLiteral("F"));
    QCOMPARE(low->text(QAccessible::Value), QStringLiteral("F"));
    // The tuning is said in one line, and the open-string label says the
    // new note; where it is, its description.
    QCOMPARE(Of(f.window.GetDlgItem(Id::TuningHeader))->text(QAccessible::Name), QStringLiteral("Tuning F A D G B E"));
    QCOMPARE(Of(f.window.Chart().OpenString(0))->text(QAccessible::Name), QStringLiteral("F"));
    QCOMPARE(Of(f.window.Chart().OpenString(0))->text(QAccessible::Description), QStringLiteral("String 6 open note"));
    QCOMPARE(Table(f)->rowDescription(0), QStringLiteral("String 6, F"));
    QCOMPARE(CellName(f, 2, 0), QStringLiteral("G"));
    low->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(low->text(QAccessible::Value), QStringLiteral("F sharp"));
    QCOMPARE(Of(f.window.Chart().OpenString(0))->text(QAccessible::Name), QStringLiteral("F sharp"));
    low->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    low->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(f.window.Chart().OpenString(0)->text(), QStringLiteral("E"));
    QCOMPARE(notified.count(), 4);
}

// An assistive tool's action on the window (ToolAction), and what the user
// thereby did (UserChoice), which the oracle is told.
void AccessibilityTest::actionsAreTheUsers_data()
{
    QTest::addColumn<ToolAction>("act");
    QTest::addColumn<UserChoice>("chose");
    QTest::addColumn<QString>("included");
    QTest::addColumn<QString>("tuning");
    const QString standard = QStringLiteral("E A D G B E");
    QTest::newRow("Numbers, toggled")
        << ToolAction([](FinderWindow &f) {
               Of(&f.Radio(Id::Numbers))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
           })
        << UserChoice([](ChartOracle::Expected &e) { e.ClickNotes(false); }) << "1 3 5" << standard;
    QTest::newRow("Scales, pressed")
        << ToolAction([](FinderWindow &f) {
               Of(&f.Radio(Id::Scales))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
           })
        << UserChoice([](ChartOracle::Expected &e) { e.ClickChords(false); }) << "G A B C D E F#" << standard;
    // Selecting a row as a screen reader does: one notification, once the
    // request is done.
    QTest::newRow("a key row, selected")
        << ToolAction([](FinderWindow &f) { Of(&f.Keys())->tableInterface()->selectRow(2); })
        << UserChoice([](ChartOracle::Expected &e) { e.ClickKey(2); }) << "A C# E" << standard;
    QTest::newRow("an included note, selected")
        << ToolAction([](FinderWindow &f) { Of(&f.Included())->tableInterface()->selectRow(10); })
        << UserChoice([](ChartOracle::Expected &e) { e.ToggleIncluded(10); }) << "G B D F" << standard;
    QTest::newRow("Common Tunings item, pressed")
        << ToolAction([](FinderWindow &f) {
               QAccessibleInterface *item = Of(&f.Tunings())->child(8);
               QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Dad Gad"));
               item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
           })
        << UserChoice([](ChartOracle::Expected &e) { e.ChooseTuning(8); }) << "G B D" << "D A D G A D";
}

void AccessibilityTest::actionsAreTheUsers()
{
    QFETCH(ToolAction, act);
    QFETCH(UserChoice, chose);
    QFETCH(QString, included);
    QFETCH(QString, tuning);
    VELVORN_SHOW_WINDOW(f);
    QSignalSpy notified(&f.window, &Dialog::Notified);
    act(f);
    chose(f.expected);
    QTRY_COMPARE(notified.count(), 1);
    // No second report is waiting: what the action queued has been handled.
    DeliverQueued();
    QCOMPARE(notified.count(), 1);
    QCOMPARE(SelectedItems(f.Included()).join(' '), included);
    QCOMPARE(OpenNotes(f.window).join(' '), tuning);
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 15; ++fret)
            QCOMPARE(CellText(f.window, string, fret), f.expected.Cell(string, fret));
    }
}

void AccessibilityTest::nothingWhereTheUserCannotAct_data()
{
    QTest::addColumn<bool>("windowDisabled");
    QTest::newRow("window disabled, as under the title prompt") << true;
    QTest::newRow("the disabled Scale list") << false;
}

void AccessibilityTest::nothingWhereTheUserCannotAct()
{
    QFETCH(bool, windowDisabled);
    VELVORN_SHOW_WINDOW(f);
    const QStringList before = OpenNotes(f.window) + StringCells(f.window, 0) + SelectedItems(f.Included())
                               + SelectedItems(f.Keys()) + SelectedItems(f.Scales());
    QSignalSpy notified(&f.window, &Dialog::Notified);
    if (windowDisabled) {
        f.window.setEnabled(false);
        Of(&f.Radio(Id::Numbers))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        Of(f.window.GetDlgItem(Id::MoreInfo))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        Of(&f.Spin(0))->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        Of(&f.Keys())->tableInterface()->selectRow(5);
        Of(&f.Included())->tableInterface()->selectRow(10);
        Of(&f.Tunings())->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        Of(&f.Scales())->tableInterface()->selectRow(9);
    }
    DeliverQueued();
    QCOMPARE(notified.count(), 0);
    QVERIFY(!f.Radio(Id::Numbers).isChecked());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(OpenNotes(f.window) + StringCells(f.window, 0) + SelectedItems(f.Included()) + SelectedItems(f.Keys())
                 + SelectedItems(f.Scales()),
             before);
    QCOMPARE(f.Tunings().currentText(), QStringLiteral("Standard"));
}

void AccessibilityTest::keyboardReachesEveryTuningKeyAndTheChart()
{
    VELVORN_SHOW_WINDOW(f);
    f.window.activateWindow();
    QWidget *first = f.window.GetDlgItem(Id::FirstSpin);
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int press = 0; press < 8; ++press) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited.join(' '), QStringLiteral("1001 1002 1003 1004 1005 1006 1114 1014"));

    // Up and Down step the focused tuning key.
    f.window.GetDlgItem(Id::FirstSpin + 5)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(OpenNotes(f.window)[5], QStringLiteral("F"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(OpenNotes(f.window)[5], QStringLiteral("E"));
}

void AccessibilityTest::arrowsMoveTheFocusCell_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("fret");
    QTest::addColumn<int>("column");
    const int control = int(Qt::ControlModifier);
    QTest::newRow("down twice, right once") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << 2 << 1;
    QTest::newRow("stops at the top and the left") << QList<int>{Qt::Key_Up, Qt::Key_Left} << 0 << 0;
    QTest::newRow("End: the string's last fret") << QList<int>{Qt::Key_Right, Qt::Key_End} << 14 << 1;
    QTest::newRow("Home: the string's open fret") << QList<int>{Qt::Key_Right, Qt::Key_End, Qt::Key_Home} << 0 << 1;
    QTest::newRow("Ctrl+End: the last corner") << QList<int>{Qt::Key_End | control} << 14 << 5;
    QTest::newRow("Ctrl+Home: the first corner") << QList<int>{Qt::Key_End | control, Qt::Key_Home | control}
                                                 << 0 << 0;
    QTest::newRow("stops at the bottom and the right")
        << QList<int>{Qt::Key_End | control, Qt::Key_Down, Qt::Key_Right} << 14 << 5;
}

void AccessibilityTest::arrowsMoveTheFocusCell()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, fret);
    QFETCH(int, column);
    VELVORN_SHOW_WINDOW(f);
    f.window.activateWindow();
    f.window.GetDlgItem(Id::Print)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window.Chart().Cell(0, 0));
    for (int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
    }
    QWidget *focused = f.window.Chart().Cell(column, fret);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(f.window.Chart().FocusCell().fret, fret);
    QCOMPARE(f.window.Chart().FocusCell().string, column);
    // What the screen reader is told of the focus: the cell has it.
    QVERIFY(Of(focused)->state().focused);
    QCOMPARE(Of(focused)->role(), QAccessible::Cell);
    // The chart stays one Tab stop: Tab leaves it for Exit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window.GetDlgItem(Id::Ok));
}

void AccessibilityTest::focusChangesNothingShown()
{
    VELVORN_SHOW_WINDOW(f);
    const QStringList texts = StringCells(f.window, 0) + StringCells(f.window, 1);
    QList<std::optional<QColor>> colours;
    for (int fret = 0; fret < 15; ++fret)
        colours << Colour(f, f.window.Chart().Cell(0, fret));
    f.window.activateWindow();
    f.window.GetDlgItem(Id::Print)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(StringCells(f.window, 0) + StringCells(f.window, 1), texts);
    for (int fret = 0; fret < 15; ++fret)
        QCOMPARE(Colour(f, f.window.Chart().Cell(0, fret)), colours[fret]);

    // A click on a cell takes no focus and changes nothing.
    QWidget *before = QApplication::focusWidget();
    QTest::mouseClick(f.window.Chart().Cell(3, 9), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(StringCells(f.window, 0) + StringCells(f.window, 1), texts);
}

QTEST_MAIN(AccessibilityTest)

// A left-handed window: string 1 is the leftmost column, with its open note
// and its tuning key; the keyboard, Tab and the accessibility table follow
// the columns on the screen; nothing else moves.
void AccessibilityTest::leftHandedWindowMirrorsTheStrings()
{
    VELVORN_SHOW_WINDOW(usual);
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    window.OpenIn(model::firstState(), 0, true);
    window.Create();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const FretChart &chart = window.Chart();
    const FretChart &usualChart = usual.window.Chart();
    for (int string = 0; string < 6; ++string) {
        const int mirror = 5 - string;
        QCOMPARE(chart.OpenString(string)->geometry(), usualChart.OpenString(mirror)->geometry());
        QCOMPARE(chart.OpenString(string)->text(), usualChart.OpenString(string)->text());
        QCOMPARE(window.GetDlgItem(Id::FirstSpin + string)->geometry(),
                 usual.window.GetDlgItem(Id::FirstSpin + mirror)->geometry());
        for (int fret = 0; fret < 15; ++fret) {
            QCOMPARE(chart.Cell(string, fret)->geometry(), usualChart.Cell(mirror, fret)->geometry());
            QCOMPARE(chart.Cell(string, fret)->text(), usualChart.Cell(string, fret)->text());
        }
    }
    for (int id : {int(Id::KeyList), int(Id::IncludedNotes), int(Id::CommonTunings), int(Id::Print),
                   int(Id::TuningHeader)})
        QCOMPARE(window.GetDlgItem(id)->geometry(), usual.window.GetDlgItem(id)->geometry());

    // The table's first row is string 1, the leftmost.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(const_cast<FretChart *>(&chart));
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->tableInterface()->rowDescription(0), QStringLiteral("String 1, E"));
    QCOMPARE(table->tableInterface()->rowDescription(5), QStringLiteral("String 6, E"));
    QAccessibleInterface *cell = table->tableInterface()->cellAt(1, 3);
    QCOMPARE(cell->object(), chart.Cell(4, 3));
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(table->indexOfChild(cell), 1 * 15 + 3);
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("String 2, fret 3"));

    // Tab reaches the tuning keys from left to right, then the chart at its
    // top left; Right goes to the next column on the screen.
    window.activateWindow();
    window.GetDlgItem(Id::FirstSpin + 5)->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int press = 0; press < 7; ++press) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited.join(' '), QStringLiteral("1006 1005 1004 1003 1002 1001 1114"));
    window.GetDlgItem(Id::Print)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chart.Cell(5, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), chart.Cell(4, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), chart.Cell(0, 14));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), chart.Cell(1, 14));
}

namespace {

SpokenNotice *NoticeNamed(FinderWindow &f, const QString &name)
{
    for (SpokenNotice *notice : f.window.findChildren<SpokenNotice *>()) {
        if (notice->Name() == name)
            return notice;
    }
    return nullptr;
}

} // namespace

// A list's chosen item is its current one, which a screen reader is told
// has the focus when the list takes it (heard in the Orca walk): in the
// first view, in a state the window opens in, and after a choice.
void AccessibilityTest::listsKeepTheirChoiceCurrent()
{
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    model::FinderState state = model::firstState();
    state.key = 7;
    state.source = model::Source::Scales;
    state.chosen = 8;
    state.included = model::derivedNotes(state);
    window.OpenIn(state, 0);
    window.Create();
    for (const auto &[id, row] : {std::pair{int(Id::KeyList), 7}, {int(Id::ScaleList), 8}, {int(Id::ChordList), 0}}) {
        const ListBox *list = window.Item<ListBox>(id);
        QCOMPARE(list->GetCurSel(), row);
        QCOMPARE(list->currentRow(), row);
    }
    VELVORN_SHOW_WINDOW(f);
    ClickItem(f.Chords(), 6);
    QCOMPARE(f.Chords().currentRow(), 6);
    QCOMPARE(f.Keys().currentRow(), 0);
}

// After a change of key, chord, scale, mode or tuning, what the chart holds
// is said; a toggle of one note says only that note.
void AccessibilityTest::changesSayWhatTheChartHolds()
{
    VELVORN_SHOW_WINDOW(f);
    SpokenNotice *chart = NoticeNamed(f, QStringLiteral("Chart"));
    SpokenNotice *included = NoticeNamed(f, QStringLiteral("Included notes"));
    QVERIFY(chart && included);
    QCOMPARE(chart->Text(), QString()); // not at start
    QStringList heard;
    const auto hear = [&](const std::function<void()> &action) {
        action();
        DeliverQueued();
        heard << chart->Text();
    };
    hear([&] { ClickItem(f.Keys(), 2); });
    hear([&] { Click(f.Radio(Id::Scales)); });
    hear([&] { ClickItem(f.Scales(), 8); });
    hear([&] { Click(f.Radio(Id::Numbers)); });
    hear([&] { Click(f.Radio(Id::Notes)); });
    hear([&] { ChooseItem(f.Tunings(), 8); });
    hear([&] { Click(f.Radio(Id::Chords)); });
    hear([&] { ClickItem(f.Chords(), 6); });
    QCOMPARE(heard, (QStringList{"A Major: A, C sharp, E",
                                 "A Ionian Mode (Major): A, B, C sharp, D, E, F sharp, G sharp",
                                 "A Minor Pentatonic: A, C, D, E, G", "A Minor Pentatonic: 1, flat 3, 4, 5, flat 7",
                                 "A Minor Pentatonic: A, C, D, E, G", "A Minor Pentatonic: A, C, D, E, G",
                                 "A Major: A, C sharp, E", "A Minor: A, C, E"}));
    ClickItem(f.Included(), 1); // A sharp
    QCOMPARE(included->Text(), QStringLiteral("A sharp, included"));
    ClickItem(f.Included(), 0); // A, the root
    QCOMPARE(included->Text(), QStringLiteral("A, left out"));
    // The chart's notice keeps what it said last: a toggle is no summary.
    QCOMPARE(chart->Text(), QStringLiteral("A Minor: A, C, E"));
}

// Ctrl+L says the focus cell's string with the frets of its notes,
// Ctrl+Shift+L its fret across the strings, and Ctrl+1 ... Ctrl+6 string
// 1 ... 6 in either display mode, wherever the focus is.
void AccessibilityTest::keysSayAStringOrAFret()
{
    VELVORN_SHOW_WINDOW(f);
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    SpokenNotice *chart = NoticeNamed(f, QStringLiteral("Chart"));
    ClickItem(f.Keys(), 2); // A
    Click(f.Radio(Id::Scales));
    ClickItem(f.Scales(), 8); // Minor Pentatonic
    f.window.GetDlgItem(Id::Print)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(chart->Text(), QStringLiteral("String 3, G: G at fret 0, A at fret 2, C at fret 5, D at fret 7, "
                                          "E at fret 9, G at fret 12, A at fret 14"));
    f.Keys().setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(chart->Text(), QStringLiteral("Fret 5: A, D, G, C, E, A"));
    // Nothing is shown.
    const QImage before = f.window.grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(f.window.grab().toImage(), before);
    const QString string3 = chart->Text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_6, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(chart->Text(), string3);
    Click(f.Radio(Id::Numbers));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_6, Qt::ControlModifier);
    QCOMPARE(chart->Text(), QStringLiteral("String 6, E: 5 at fret 0, flat 7 at fret 3, 1 at fret 5, "
                                           "flat 3 at fret 8, 4 at fret 10, 5 at fret 12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    QVERIFY2(chart->Text().startsWith(QStringLiteral("String 1, E: 5 at fret 0")), qPrintable(chart->Text()));
}

void AccessibilityTest::keysJumpToAControl_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("control"); // where the focus goes
    QTest::addColumn<QString>("show"); // what Show is then, as a screen reader says the button
    QTest::newRow("Alt+K: the Key list") << 'K' << Id::KeyList << "Chords";
    QTest::newRow("Alt+N: Included Notes") << 'N' << Id::IncludedNotes << "Chords";
    QTest::newRow("Alt+C: the Chord list") << 'C' << Id::ChordList << "Chords";
    QTest::newRow("Alt+S: the Scale list, Show switched") << 'S' << Id::ScaleList << "Scales";
    QTest::newRow("Alt+T: the first tuning key") << 'T' << Id::FirstSpin << "Chords";
    QTest::newRow("Alt+F: the chart") << 'F' << Id::FirstCell << "Chords";
}

// Alt and a letter take the focus to a list, the tuning keys or the chart
// from anywhere, and the control tells its key in its description, as Qt
// writes a shortcut. The Scale list switches Show to Scales first.
void AccessibilityTest::keysJumpToAControl()
{
    QFETCH(char, letter);
    QFETCH(int, control);
    QFETCH(QString, show);
    VELVORN_SHOW_WINDOW(f);
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    SpokenNotice *chart = NoticeNamed(f, QStringLiteral("Chart"));
    f.window.GetDlgItem(Id::Print)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter), Qt::AltModifier);
    DeliverQueued();
    QCOMPARE(QApplication::focusWidget(), f.window.GetDlgItem(control));
    QCOMPARE(f.Radio(show == "Chords" ? Id::Chords : Id::Scales).isChecked(), true);
    const QString keys = QStringLiteral("Alt+") + QLatin1Char(letter);
    if (control == Id::FirstCell)
        QCOMPARE(Chart(f)->text(QAccessible::Description), keys);
    else if (control == Id::FirstSpin)
        QCOMPARE(Of(QApplication::focusWidget())->text(QAccessible::Description), keys);
    else // a list, whose name a screen reader says as it takes the focus
        QVERIFY(Of(QApplication::focusWidget())->text(QAccessible::Name).endsWith(QStringLiteral(", ") + keys));
    // Switching Show is a change of what the chart holds, and is said.
    QCOMPARE(chart->Text(), show == "Scales" ? QStringLiteral("G Ionian Mode (Major): G, A, B, C, D, E, F sharp")
                                             : QString());
    // Of the six tuning keys, only the one the key reaches says it.
    if (control == Id::FirstSpin) {
        for (int string = 1; string < model::kGuitarStrings; ++string)
            QCOMPARE(Of(&f.Spin(string))->text(QAccessible::Description), QString());
    }
}

// Tab and Shift+Tab stop at a radio group once, at its chosen button,
// however it was chosen; the arrows move within the group.
void AccessibilityTest::radioGroupIsOneTabStop()
{
    VELVORN_SHOW_WINDOW(f);
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const auto backFromKeys = [&f] {
        f.Keys().setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited.join(' ');
    };
    // Notes, Numbers, Chords, Scales are 1106 to 1109; Common Tunings 1105.
    QCOMPARE(backFromKeys(), QStringLiteral("1108 1106 1105"));
    // The arrows choose within the group, which stays one stop.
    f.Radio(Id::Notes).setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.window.GetDlgItem(Id::Numbers));
    QVERIFY(f.Radio(Id::Numbers).isChecked());
    // The program's own choice, by the jump to the Scale list, moves the
    // stop too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(backFromKeys(), QStringLiteral("1109 1107 1105"));
}

void AccessibilityTest::heardInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The chart's name; in A sharp major, string 5's cells at frets 1 and 0,
    // the first's description and row header; the chart's notice with its
    // name; B included, said by the Included notes notice; then by degree,
    // the second item included, as the list says it, and string 5 with each
    // degree at its fret. German says B natural "H".
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("English") << ""
                             << QStringList{"Fret chart", "A sharp", "no note", "String 5, fret 1", "String 5, A",
                                            "Chart: A sharp Major: A sharp, D, F", "Included notes: B, included",
                                            "flat 2, included",
                                            "String 5, A: 1 at fret 1, flat 2 at fret 2, 3 at fret 5, 5 at fret 8, "
                                            "1 at fret 13, flat 2 at fret 14"};
    QTest::newRow("German") << "de"
                            << QStringList{"Griffbrett", "Ais", "kein Ton", "Saite 5, Bund 1", "Saite 5, A",
                                           "Griffbrett: Ais Dur: Ais, D, F", "Gewählte Töne: H, gewählt",
                                           "erniedrigte 2, gewählt",
                                           "Saite 5, A: 1 auf Bund 1, erniedrigte 2 auf Bund 2, 3 auf Bund 5, "
                                           "5 auf Bund 8, 1 auf Bund 13, erniedrigte 2 auf Bund 14"};
    QTest::newRow("French") << "fr"
                            << QStringList{"Diagramme du manche", "A dièse", "aucune note", "Corde 5, case 1",
                                           "Corde 5, A", "Manche: A dièse Majeur : A dièse, D, F",
                                           "Notes incluses: B, incluse", "2 bémol, incluse",
                                           "Corde 5, A : 1 à la case 1, 2 bémol à la case 2, 3 à la case 5, "
                                           "5 à la case 8, 1 à la case 13, 2 bémol à la case 14"};
    QTest::newRow("Spanish") << "es"
                             << QStringList{"Diagrama del diapasón", "A sostenido", "sin nota", "Cuerda 5, traste 1",
                                            "Cuerda 5, A", "Diapasón: A sostenido Mayor: A sostenido, D, F",
                                            "Notas elegidas: B, elegida", "2 bemol, elegida",
                                            "Cuerda 5, A: 1 en el traste 1, 2 bemol en el traste 2, 3 en el traste 5, "
                                            "5 en el traste 8, 1 en el traste 13, 2 bemol en el traste 14"};
    QTest::newRow("Italian") << "it"
                             << QStringList{"Diagramma della tastiera", "A diesis", "nessuna nota", "Corda 5, tasto 1",
                                            "Corda 5, A", "Tastiera: A diesis Maggiore: A diesis, D, F",
                                            "Note incluse: B, inclusa", "2 bemolle, inclusa",
                                            "Corda 5, A: 1 al tasto 1, 2 bemolle al tasto 2, 3 al tasto 5, "
                                            "5 al tasto 8, 1 al tasto 13, 2 bemolle al tasto 14"};
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR"
        << QStringList{"Diagrama do braço", "A sustenido", "nenhuma nota", "Corda 5, casa 1", "Corda 5, A",
                       "Braço: A sustenido Maior: A sustenido, D, F", "Notas usadas: B, usada", "2 bemol, usada",
                       "Corda 5, A: 1 na casa 1, 2 bemol na casa 2, 3 na casa 5, 5 na casa 8, 1 na casa 13, "
                       "2 bemol na casa 14"};
}

// What a screen reader hears is in the user's language, the note names
// spoken as that language says them.
void AccessibilityTest::heardInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, heard);
    const auto english = qScopeGuard(RemoveTranslations);
    if (!language.isEmpty())
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {language}), language);
    VELVORN_SHOW_WINDOW(f);
    const auto noticeSays = [&f](const QString &name) {
        SpokenNotice *notice = NoticeNamed(f, name);
        return notice ? name + QStringLiteral(": ") + notice->Text() : QString();
    };
    ClickItem(f.Keys(), 3); // A sharp
    DeliverQueued();
    QStringList said{Chart(f)->text(QAccessible::Name)};
    QAccessibleInterface *cell = Table(f)->cellAt(1, 1);
    said << cell->text(QAccessible::Name) << CellName(f, 0, 1) << cell->text(QAccessible::Description);
    said << Table(f)->rowDescription(1);
    said << noticeSays(heard.value(5).section(QLatin1Char(':'), 0, 0));
    ClickItem(f.Included(), 1); // B
    said << noticeSays(heard.value(6).section(QLatin1Char(':'), 0, 0));
    Click(f.Radio(Id::Numbers)); // which includes the chord's notes again
    ClickItem(f.Included(), 1);
    said << f.Included().item(1)->data(Qt::AccessibleTextRole).toString();
    // String 5 by degree, each degree at its fret.
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_5, Qt::ControlModifier);
    said << NoticeNamed(f, heard.value(5).section(QLatin1Char(':'), 0, 0))->Text();
    QCOMPARE(said, heard);
}

// The keypad's Enter is the screen reader's Where Am I: pressed twice
// quickly, the second reaches the window, which stays open; the main Enter
// still presses Exit, the default button.
void AccessibilityTest::keypadEnterIsTheScreenReaders()
{
    VELVORN_SHOW_WINDOW(f);
    f.Keys().setFocus();
    QTest::keyClick(&f.Keys(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&f.Keys(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(f.window.isVisible());
    f.window.GetDlgItem(Id::Ok)->setFocus();
    QTest::keyClick(f.window.GetDlgItem(Id::Ok), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(f.window.isVisible());
    QTest::keyClick(&f.Keys(), Qt::Key_Return);
    QVERIFY(!f.window.isVisible());
}

// A step of a tuning key is followed by the whole tuning; the Common
// Tunings box, which keeps showing its tuning, says when that is no longer
// the tuning, until one is chosen there again.
void AccessibilityTest::tuningSaidAfterAStep()
{
    VELVORN_SHOW_WINDOW(f);
    SpokenNotice *chart = NoticeNamed(f, QStringLiteral("Chart"));
    QTest::keyClick(&f.Spin(0), Qt::Key_Down);
    DeliverQueued();
    QCOMPARE(chart->Text(), QStringLiteral("Tuning D sharp A D G B E"));
    QCOMPARE(Of(&f.Tunings())->text(QAccessible::Description),
             QStringLiteral("Tuning D sharp A D G B E, not the tuning shown"));
    QTest::keyClick(&f.Spin(0), Qt::Key_Up);
    DeliverQueued();
    QCOMPARE(chart->Text(), QStringLiteral("Tuning E A D G B E"));
    QCOMPARE(Of(&f.Tunings())->text(QAccessible::Description), QString());
    QTest::keyClick(&f.Spin(0), Qt::Key_Down);
    DeliverQueued();
    QTest::keyClick(&f.Tunings(), Qt::Key_Down); // Open E
    DeliverQueued();
    QCOMPARE(Of(&f.Tunings())->text(QAccessible::Description), QString());
}

// Taking the focus, the chart says its size and how to read it; a move
// past its edge stays and says the edge.
void AccessibilityTest::chartSaysWhatItIsAndWhereItEnds()
{
    VELVORN_SHOW_WINDOW(f);
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    SpokenNotice *chart = NoticeNamed(f, QStringLiteral("Fret chart"));
    QVERIFY(chart);
    f.window.GetDlgItem(Id::Print)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    DeliverQueued();
    QCOMPARE(chart->Text(), QStringLiteral("6 strings by 15 frets; the arrows move, Ctrl+L says the string, "
                                           "Ctrl+Shift+L the fret, Ctrl+1 to Ctrl+6 a string by its number"));
    QWidget *origin = QApplication::focusWidget();
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        DeliverQueued();
    };
    press(Qt::Key_Up);
    QCOMPARE(chart->Text(), QStringLiteral("fret 0, the first fret"));
    press(Qt::Key_Left);
    QCOMPARE(chart->Text(), QStringLiteral("string 6, the first string"));
    QCOMPARE(QApplication::focusWidget(), origin);
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Down);
    QCOMPARE(chart->Text(), QStringLiteral("fret 14, the last fret"));
    press(Qt::Key_Right);
    QCOMPARE(chart->Text(), QStringLiteral("string 1, the last string"));
    QCOMPARE(QApplication::focusWidget(), f.window.GetDlgItem(Id::Cell(5, 14)));
    // Moving within says no edge, and the chart says nothing more.
    press(Qt::Key_Up);
    QCOMPARE(chart->Text(), QStringLiteral("string 1, the last string"));
}

#include "tst_accessibility.moc"
