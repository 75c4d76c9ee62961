// SPDX-License-Identifier: GPL-3.0-or-later
// The control layer on real widgets: the program's own changes raise no
// notification, each user action raises exactly one, and the list, drop-down,
// radio and up-down semantics the window relies on.
#include "controls/controlaccessible.h"
#include "controls/dropdownlist.h"
#include "controls/editbox.h"
#include "controls/listbox.h"
#include "controls/pushbutton.h"
#include "controls/radiobutton.h"
#include "controls/textlabel.h"
#include "controls/updown.h"

#include "support/windowdriver.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QTest>

namespace {

// Drives real control widgets on a shown window and compares the notifications that reach a
// recording host with the expected ones. Each test builds its own Controls, which fills the lists
// and empties the record at the end of its setup, so that a test counts only what it causes
// itself. Tests change the controls through their methods as the program would, or through
// WindowDriver and QTest as a user would, then read back the control's state, host.reports or
// both. Accessibility is checked separately, through the interface Qt hands to a screen reader.
struct Reported {
    Notification code;
    int id;
    int delta;
};

// A dialog stand-in that records what its controls report.
class RecordingHost final : public ControlHost {
public:
    int Notify(Notification code, int controlId, int delta) override
    {
        // Reports are kept in arrival order, which the up-down range test relies on when it
        // compares them by index.
        reports.push_back({code, controlId, delta});
        return answer;
    }
    std::optional<QColor> LabelColour(const QWidget *) override { return std::nullopt; }

    std::vector<Reported> reports;
    // What Notify returns to the control. It stays 0 except where a test sets 1 to hold the
    // up-down control's position.
    int answer = 0;
};

// One of each control on a shown window.
struct Controls {
    // Members are built in declaration order, so the window and the host must stand before the
    // controls, whose initialisers take their addresses.
    QWidget window;
    RecordingHost host;
    // The ids 10 to 18 are all different, so a report tells which control sent it. The bool
    // chooses multiple selection.
    ListBox *single = new ListBox(&host, 10, false, &window);
    ListBox *multiple = new ListBox(&host, 11, true, &window);
    DropDownList *dropDown = new DropDownList(&host, 12, &window);
    UpDownControl *spin = new UpDownControl(&host, 13, &window);
    RadioButton *first = new RadioButton(&host, 14, QStringLiteral("First"), &window);
    RadioButton *second = new RadioButton(&host, 15, QStringLiteral("Second"), &window);
    PushButton *button = new PushButton(&host, 16, QStringLiteral("Press"), &window);
    EditBox *edit = new EditBox(&host, 17, &window);
    TextLabel *label = new TextLabel(&host, 18, QStringLiteral("|"), Qt::AlignHCenter, &window);
    // A QButtonGroup is exclusive by default: turning one radio button on turns the other off.
    QButtonGroup *group = new QButtonGroup(&window);

    Controls()
    {
        window.resize(600, 300);
        single->setGeometry(0, 0, 120, 200);
        multiple->setGeometry(130, 0, 120, 200);
        dropDown->setGeometry(260, 0, 120, 24);
        spin->setGeometry(260, 40, 16, 24);
        first->setGeometry(260, 80, 100, 20);
        second->setGeometry(260, 100, 100, 20);
        button->setGeometry(260, 130, 100, 24);
        edit->setGeometry(260, 160, 150, 24);
        label->setGeometry(260, 190, 30, 16);
        group->addButton(first);
        group->addButton(second);
        // The ends matter to the range test: they are 11 steps apart, so its 30 clicks reach
        // either end from any start.
        spin->SetRange(1, 12);
        // The order fixes the indices the tests use: Major 0, Minor 1, G# 2, Minor 7th 3. Minor
        // comes before Minor 7th, so a search by prefix has two candidates and must take the
        // first.
        for (const char *name : {"Major", "Minor", "G#", "Minor 7th"}) {
            single->AddString(QString::fromLatin1(name));
            multiple->AddString(QString::fromLatin1(name));
            dropDown->AddString(QString::fromLatin1(name));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Drops whatever filling and showing the controls reported, so that every test starts
        // counting from zero.
        host.reports.clear();
    }
};

enum class Action {
    ClickSingleItem,
    ClickChosenItemAgain,
    ToggleMultipleItem,
    ArrowKeyInSingleList,
    ChooseDropDownItem,
    ChooseShownDropDownItem,
    ClickRadio,
    ClickRadioAlreadyOn,
    ArrowKeyInRadioGroup,
    ClickButton,
    SpinUpperHalf,
    SpinLowerHalf,
    SpinUpKey,
    SpinDownKey,
};

} // namespace

// Lets the enum travel through a QVariant, which is how test table columns are stored and fetched.
// The macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Notification)

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in this order. One whose name ends in _data is no test
    // itself: it fills the table for the slot named without that ending.
    void programChangesRaiseNothing();
    void userActionRaisesOne_data();
    void userActionRaisesOne();
    void multipleSelectionClickTogglesOneItem();
    void singleSelectionKeepsItsItem();
    void listQueries_data();
    void listQueries();
    void disabledListKeepsStateAndTakesNoInput();
    void spinKeepsReportingAtTheEndsOfItsRange();
    void spinAnswerHoldsItsPosition();
    void radioProgramCanClearAGroup();
    void editBoxIsReadWhole_data();
    void editBoxIsReadWhole();
};

// The silent changes are counted together at the end, so a failure tells that one of them
// reported, but not which.
void ControlsTest::programChangesRaiseNothing()
{
    Controls c;
    c.single->SelectString(QStringLiteral("Min"));
    c.multiple->SetSel(true, 1);
    c.multiple->SetSel(false, 1);
    c.single->AddString(QStringLiteral("Augmented"));
    // An item is still chosen here, so this also covers losing a selection by emptying the list.
    c.single->ResetContent();
    c.dropDown->SelectString(QStringLiteral("G"));
    c.dropDown->SetCurSel(0);
    c.first->SetCheck(true);
    // Two buttons change at once, since the group turns the first one off; neither may report.
    c.second->SetCheck(true);
    c.label->setText(QStringLiteral("G#"));
    c.multiple->setEnabled(false);
    c.multiple->setEnabled(true);
    QCOMPARE(c.host.reports.size(), size_t(0));

    // The edit box is the one control that reports the program's changes.
    c.edit->setText(QStringLiteral("Major"));
    // The count was 0 just before, so this single report can only come from setText.
    QCOMPARE(c.host.reports.size(), size_t(1));
    QCOMPARE(c.host.reports[0].code, Notification::EditChange);
    QCOMPARE(c.host.reports[0].id, 17);
}

// Each row pairs an action with the one report it must raise. The delta is 0 except for the
// up-down control, where up is 1 and down is -1.
void ControlsTest::userActionRaisesOne_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Notification>("code");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("delta");
    QTest::newRow("click a list item") << Action::ClickSingleItem << Notification::ListSelChange << 10 << 0;
    QTest::newRow("click the chosen item again") << Action::ClickChosenItemAgain << Notification::ListSelChange << 10 << 0;
    QTest::newRow("toggle a multiple-selection item") << Action::ToggleMultipleItem << Notification::ListSelChange << 11 << 0;
    QTest::newRow("Down key in a list") << Action::ArrowKeyInSingleList << Notification::ListSelChange << 10 << 0;
    QTest::newRow("choose a drop-down item") << Action::ChooseDropDownItem << Notification::ComboSelChange << 12 << 0;
    QTest::newRow("choose the shown drop-down item") << Action::ChooseShownDropDownItem << Notification::ComboSelChange << 12 << 0;
    QTest::newRow("click a radio button") << Action::ClickRadio << Notification::Clicked << 15 << 0;
    QTest::newRow("click the radio button that is on") << Action::ClickRadioAlreadyOn << Notification::Clicked << 14 << 0;
    QTest::newRow("arrow key in a radio group") << Action::ArrowKeyInRadioGroup << Notification::Clicked << 15 << 0;
    QTest::newRow("click a push button") << Action::ClickButton << Notification::Clicked << 16 << 0;
    QTest::newRow("spin upper half") << Action::SpinUpperHalf << Notification::DeltaPos << 13 << 1;
    QTest::newRow("spin lower half") << Action::SpinLowerHalf << Notification::DeltaPos << 13 << -1;
    QTest::newRow("spin Up key") << Action::SpinUpKey << Notification::DeltaPos << 13 << 1;
    QTest::newRow("spin Down key") << Action::SpinDownKey << Notification::DeltaPos << 13 << -1;
}

// Starts with list item 0 chosen and the first radio button on, so that the rows which choose the
// same thing again have something to repeat. The switch performs the action and checks the
// control's state; the shared lines after it check the report.
void ControlsTest::userActionRaisesOne()
{
    QFETCH(Action, action);
    QFETCH(Notification, code);
    QFETCH(int, id);
    QFETCH(int, delta);
    Controls c;
    c.single->SelectString(QStringLiteral("Major"));
    c.first->SetCheck(true);

    switch (action) {
    case Action::ClickSingleItem:
        WindowDriver::ClickItem(*c.single, 2);
        QCOMPARE(c.single->GetCurSel(), 2);
        break;
    case Action::ClickChosenItemAgain:
        WindowDriver::ClickItem(*c.single, 0);
        QCOMPARE(c.single->GetCurSel(), 0);
        break;
    case Action::ToggleMultipleItem:
        WindowDriver::ClickItem(*c.multiple, 3);
        // Nothing was chosen in this list before, so toggling item 3 leaves exactly that one.
        QCOMPARE(c.multiple->GetSelItems(), std::vector<int>{3});
        break;
    case Action::ArrowKeyInSingleList:
        c.single->setFocus();
        // The selection moves from item 0, chosen above, to item 1.
        QTest::keyClick(c.single, Qt::Key_Down);
        QCOMPARE(c.single->GetCurSel(), 1);
        break;
    case Action::ChooseDropDownItem:
        WindowDriver::ChooseItem(*c.dropDown, 2);
        QCOMPARE(c.dropDown->GetCurSel(), 2);
        break;
    case Action::ChooseShownDropDownItem:
        WindowDriver::ChooseItem(*c.dropDown, 0);
        QCOMPARE(c.dropDown->GetCurSel(), 0);
        break;
    case Action::ClickRadio:
        WindowDriver::Click(*c.second);
        QVERIFY(c.second->isChecked() && !c.first->isChecked());
        break;
    case Action::ClickRadioAlreadyOn:
        WindowDriver::Click(*c.first);
        QVERIFY(c.first->isChecked() && !c.second->isChecked());
        break;
    case Action::ArrowKeyInRadioGroup:
        c.first->setFocus();
        QTest::keyClick(c.first, Qt::Key_Down);
        QVERIFY(c.second->isChecked() && !c.first->isChecked());
        break;
    case Action::ClickButton:
        WindowDriver::Click(*c.button);
        break;
    case Action::SpinUpperHalf:
    case Action::SpinLowerHalf:
        WindowDriver::ClickSpin(*c.spin, action == Action::SpinUpperHalf);
        break;
    case Action::SpinUpKey:
    case Action::SpinDownKey:
        WindowDriver::Click(*c.spin); // the click gives it focus, and steps it once
        // Forgets the step made by the focusing click; otherwise the key's report would be the
        // second and the count below would fail.
        c.host.reports.clear();
        QTest::keyClick(c.spin, action == Action::SpinUpKey ? Qt::Key_Up : Qt::Key_Down);
        break;
    }
    // Must come before the element checks: QCOMPARE leaves the function on failure, so reports[0]
    // is not read from an empty vector.
    QCOMPARE(c.host.reports.size(), size_t(1));
    QCOMPARE(c.host.reports[0].code, code);
    QCOMPARE(c.host.reports[0].id, id);
    QCOMPARE(c.host.reports[0].delta, delta);
}

// A plain click changes only its own item: from 0 and 2, clicking 1 gives 0, 1, 2, and clicking 0
// then gives 1, 2. The two SetSel calls are silent, so only the clicks make up the two reports.
void ControlsTest::multipleSelectionClickTogglesOneItem()
{
    Controls c;
    c.multiple->SetSel(true, 0);
    c.multiple->SetSel(true, 2);
    WindowDriver::ClickItem(*c.multiple, 1);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(c.multiple->GetSelItems(), (std::vector<int>{0, 1, 2}));
    WindowDriver::ClickItem(*c.multiple, 0);
    QCOMPARE(c.multiple->GetSelItems(), (std::vector<int>{1, 2}));
    QCOMPARE(c.multiple->GetSelCount(), 2);
    QCOMPARE(c.host.reports.size(), size_t(2));
}

void ControlsTest::singleSelectionKeepsItsItem()
{
    Controls c;
    c.single->SelectString(QStringLiteral("Minor"));
    const QListWidgetItem *chosen = c.single->item(1);
    // A Ctrl+click would deselect the item in an ordinary Qt single-selection list; here it must
    // stay chosen. The event goes to the viewport, whose coordinates visualItemRect uses.
    QTest::mouseClick(c.single->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      c.single->visualItemRect(chosen).center());
    QCOMPARE(c.single->GetCurSel(), 1);
    QCOMPARE(c.single->GetSelCount(), 1);
}

// A result of -1 means no match. "Min" tells the two searches apart: no item has exactly that
// name, but by prefix it finds Minor at 1.
void ControlsTest::listQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("exact");
    QTest::addColumn<int>("byPrefix");
    QTest::newRow("exact name") << "Minor" << 1 << 1;
    QTest::newRow("letter case is ignored") << "g#" << 2 << 2;
    QTest::newRow("a prefix selects the first match") << "Min" << -1 << 1;
    QTest::newRow("nothing matches") << "Dorian" << -1 << -1;
}

void ControlsTest::listQueries()
{
    QFETCH(QString, query);
    QFETCH(int, exact);
    QFETCH(int, byPrefix);
    Controls c;
    // Has to be asked before SelectString, while nothing is chosen yet. That is also why a query
    // without a match still leaves -1 afterwards.
    QCOMPARE(c.single->GetCurSel(), -1);
    QCOMPARE(c.single->FindStringExact(query), exact);
    QCOMPARE(c.single->SelectString(query), byPrefix);
    QCOMPARE(c.single->GetCurSel(), byPrefix);
    QCOMPARE(c.dropDown->SelectString(query), byPrefix);
    QCOMPARE(c.single->GetText(3), QStringLiteral("Minor 7th"));
    QCOMPARE(c.single->GetTextLen(3), 9);
    // Index 9 lies past the last item, 3. The call must answer -1, and the list must still hold
    // its four items.
    QCOMPARE(c.single->SetSel(true, 9), -1);
    QCOMPARE(c.single->GetCount(), 4);
}

// The item is chosen before the list is disabled. The click on item 0 must then neither change the
// selection nor report, while the queries go on answering.
void ControlsTest::disabledListKeepsStateAndTakesNoInput()
{
    Controls c;
    c.multiple->SetSel(true, 2);
    c.multiple->setEnabled(false);
    WindowDriver::ClickItem(*c.multiple, 0);
    QCOMPARE(c.multiple->GetSelItems(), std::vector<int>{2});
    QCOMPARE(c.multiple->GetCount(), 4);
    QCOMPARE(c.host.reports.size(), size_t(0));
}

// The position stops at 12 and at 1, yet every click still reports its direction: 30 reports of 1,
// then 30 of -1, including those that could move nothing.
void ControlsTest::spinKeepsReportingAtTheEndsOfItsRange()
{
    Controls c;
    for (int press = 0; press < 30; ++press)
        WindowDriver::ClickSpin(*c.spin, true);
    QCOMPARE(c.spin->Position(), 12);
    for (int press = 0; press < 30; ++press)
        WindowDriver::ClickSpin(*c.spin, false);
    QCOMPARE(c.spin->Position(), 1);
    QCOMPARE(c.host.reports.size(), size_t(60));
    for (size_t i = 0; i < c.host.reports.size(); ++i)
        QCOMPARE(c.host.reports[i].delta, i < 30 ? 1 : -1);
}

void ControlsTest::spinAnswerHoldsItsPosition()
{
    Controls c;
    WindowDriver::ClickSpin(*c.spin, true);
    // The position after a click answered with 0 is the baseline. The next click is answered with
    // 1, and the position must not leave it.
    const int moved = c.spin->Position();
    c.host.answer = 1;
    WindowDriver::ClickSpin(*c.spin, true);
    QCOMPARE(c.spin->Position(), moved);
}

void ControlsTest::radioProgramCanClearAGroup()
{
    Controls c;
    c.second->SetCheck(true);
    QVERIFY(!c.first->isChecked());
    // An exclusive QButtonGroup does not normally let its checked button be turned off, so this
    // checks that SetCheck can leave the group with none on. The clicks after it check that the
    // group is still exclusive.
    c.second->SetCheck(false);
    QVERIFY(!c.first->isChecked() && !c.second->isChecked());
    WindowDriver::Click(*c.first);
    QVERIFY(c.first->isChecked());
    // Still one group: choosing one clears the other.
    WindowDriver::Click(*c.second);
    QVERIFY(!c.first->isChecked());
}

void ControlsTest::editBoxIsReadWhole_data()
{
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("read"); // the line a screen reader reads, the caret at its end
    QTest::newRow("a title") << false << "Major";
    QTest::newRow("a password") << true << "";
}

// A screen reader reads the line by its runs of text attributes: the whole
// text is one run wherever it asks, so that the last letter is read too. A
// masked box gives its length and never its text.
void ControlsTest::editBoxIsReadWhole()
{
    QFETCH(bool, masked);
    QFETCH(QString, read);
    // Comes before the box is first queried, because Qt keeps the accessible interface it makes
    // for an object and would go on returning that one.
    InstallControlAccessibility();
    Controls c;
    c.edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    c.edit->setText(QStringLiteral("Major"));
    c.edit->selectAll();
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(c.edit);
    QAccessibleTextInterface *text = edit->textInterface();
    QVERIFY(text && edit->editableTextInterface());
    // The length is given for the masked row too, although its text is withheld.
    QCOMPARE(text->characterCount(), 5);
    // The first letter, the last letter and the position after it, where the caret stands. Each
    // must give the whole run, 0 to 5; the -1 start values show that the call really filled both
    // in.
    for (int offset : {0, 4, 5}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 5));
    }
    int start = -1;
    int end = -1;
    // Asks for the line around the last letter, offset 4. The two checks below ask for the same
    // text by range and as the control's value, so a masked box is tested on all three ways.
    QCOMPARE(text->textAtOffset(4, QAccessible::LineBoundary, &start, &end), read);
    QCOMPARE(text->text(0, 5), read);
    QCOMPARE(edit->text(QAccessible::Value), read);
    QCOMPARE(edit->state().passwordEdit, masked);
    int selectionStart = -1;
    int selectionEnd = -1;
    // The selection made by selectAll is reported as positions, 0 to 5, in both rows.
    text->selection(0, &selectionStart, &selectionEnd);
    QCOMPARE(std::pair(selectionStart, selectionEnd), std::pair(0, 5));
}

// Supplies main with a QApplication, which widgets need. The moc include follows because the
// Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
