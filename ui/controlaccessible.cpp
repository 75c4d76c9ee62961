// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controlaccessible.h"

#include "model/finderview.h"
#include "print/modeltext.h"
#include "res/resourceids.h"
#include "ui/dropdownlist.h"
#include "ui/finderdlg.h"
#include "ui/pushbutton.h"
#include "ui/radiobutton.h"
#include "ui/textlabel.h"
#include "ui/updown.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QPushButton>

#include <optional>
#include <vector>

namespace {

// A push button or a radio button: pressing or toggling it is a click, which
// the button reports as the user's; a disabled button ignores it.
class ButtonAccessible final : public QAccessibleWidget {
public:
    // The role given here decides more than what is announced: only with RadioButton does the
    // object offer the toggle action and look for its group box.
    ButtonAccessible(QAbstractButton *button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override
    {
        // The widget's general state comes first, and what only a button knows is added to it.
        QAccessible::State state = QAccessibleWidget::state();
        const auto *button = static_cast<const QAbstractButton *>(widget());
        state.checkable = button->isCheckable();
        state.checked = button->isChecked();
        // A radio button is no QPushButton, so the cast gives null and it is not reported as a
        // default button.
        state.defaultButton = qobject_cast<const QPushButton *>(button) && static_cast<const QPushButton *>(button)->isDefault();
        return state;
    }
    QStringList actionNames() const override
    {
        // A radio button lists toggle, then press, then the widget's general actions; a push
        // button has no toggle.
        QStringList names{pressAction()};
        if (role() == QAccessible::RadioButton)
            names.prepend(toggleAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Both actions go through click(), so the button's signals are sent as for a mouse click,
        // which setting the checked state directly would not do.
        if (action == pressAction() || action == toggleAction())
            static_cast<QAbstractButton *>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
    // A radio button is labelled by the group box drawn around it, which is
    // its sibling on the screen rather than its parent: screen readers say
    // the group's name when the focus comes into the group.
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        // match is a set of flags, so a caller asking for several relations at once still gets the
        // label, while one that does not ask for labels is spared the search.
        if (role() != QAccessible::RadioButton || !(match & QAccessible::Label) || !widget()->parentWidget())
            return found;
        for (QGroupBox *group : widget()->parentWidget()->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
            // The box and the button are children of the same parent, so their geometries share
            // one coordinate system and can be compared directly. The box must hold the whole
            // button; one that only overlaps it does not count.
            if (group->geometry().contains(widget()->geometry()))
                found.append({QAccessible::queryAccessibleInterface(group), QAccessible::Label});
        }
        return found;
    }
};

// What a control shows, as read-only text: screen readers say a spin
// button's and a drop-down list's value from it.
class ShownTextInterface : public QAccessibleTextInterface {
public:
    // The single source of the text: the length, the pieces and the attribute range below are all
    // worked out from it on each call, so they follow the control with nothing to refresh.
    virtual QString ShownText() const = 0;

    // There is no selection and no caret: the range is empty, the cursor stays at 0, and requests
    // to change either are ignored.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The character at end is not included: text(2, 5) gives the three characters at 2, 3 and 4.
    // An end beyond the text gives what there is.
    QString text(int start, int end) const override { return ShownText().mid(start, end - start); }
    int characterCount() const override { return int(ShownText().size()); }
    // The places of single characters are not known here, so the rectangle is empty and no point
    // on the screen maps to a character.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes, so a reader stepping from run to run reaches
    // the end in one step.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A tuning key as a spin button: its value is the string's open note, in
// semitones above G as a number and as it is said as text, and increasing or
// decreasing it steps the string as the upper or lower arrow does.
class SpinAccessible final : public QAccessibleWidget, public ShownTextInterface, public QAccessibleValueInterface {
public:
    explicit SpinAccessible(UpDownControl *spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    // The object has several interface bases at different addresses. The cast to the exact base
    // has to come before the pointer turns into void *, or the caller would use the wrong part of
    // the object.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value moves only by steps, as the user moves it.
    QVariant currentValue() const override { return Spin()->ValueNumber(); }
    // A value set from outside is ignored; a client that wants another note uses the increase and
    // decrease actions.
    void setCurrentValue(const QVariant &) override {}
    // The range is 0 to 11, the twelve semitones of an octave, in steps of one.
    QVariant maximumValue() const override { return 11; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
    QString text(QAccessible::Text type) const override
    {
        // The value as text is the spoken note, while currentValue gives the number. Both are read
        // from the control when asked for.
        if (type == QAccessible::Value)
            return Spin()->SpokenValue();
        return QAccessibleWidget::text(type);
    }
    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    // Increase and decrease become one step up or down of the control itself; any other action is
    // left to the widget's general handling.
    void doAction(const QString &action) override
    {
        if (action == increaseAction())
            Spin()->Step(1);
        else if (action == decreaseAction())
            Spin()->Step(-1);
        else
            QAccessibleWidget::doAction(action);
    }

    // The same words as the Value text above. The using line that follows keeps text(int, int)
    // visible beside this class's own text(QAccessible::Text), which would otherwise hide it.
    QString ShownText() const override { return Spin()->SpokenValue(); }
    using ShownTextInterface::text;

private:
    // The cast holds because the constructor takes nothing but an UpDownControl.
    UpDownControl *Spin() const { return static_cast<UpDownControl *>(widget()); }
};

// One item of a drop-down list; pressing it chooses it, as the user's
// choice in the popup would.
class DropDownItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // An item is only the list and a position in it; its text and state are read from the list on
    // each call, so a change in the list shows at once.
    DropDownItemAccessible(DropDownList *list, int index) : m_list(list), m_index(index) {}

    // An item whose position the list no longer reaches becomes invalid, and valid again if the
    // list grows back; it then stands for whatever is at that position.
    bool isValid() const override { return m_list && m_index < m_list->count(); }
    // An item has no QObject behind it, so Qt can't find or delete it through one.
    // DropDownAccessible registers it and deletes it by its id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Parent()->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return Parent(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name && isValid() ? m_list->itemText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // The rectangle is the whole list's, not that of a row in the popup.
    QRect rect() const override { return Parent()->rect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        // isValid() comes first, as it also checks that the list still exists.
        state.selected = isValid() && m_list->currentIndex() == m_index;
        // An item whose list is gone counts as disabled, as does one whose list is disabled.
        state.disabled = !m_list || !m_list->isEnabled();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // ChooseItem belongs to the list itself, so the choice is made there and no state is kept
        // here.
        if (action == pressAction() && m_list)
            m_list->ChooseItem(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Asked of Qt on each call rather than kept, so the item holds no pointer to an interface that
    // may have been deleted.
    QAccessibleInterface *Parent() const { return QAccessible::queryAccessibleInterface(m_list.data()); }

    // Turns null when the list is destroyed, as a client may still hold the item then.
    QPointer<DropDownList> m_list;
    int m_index;
};

// A drop-down list whose items are its children, each of which can be
// chosen; pressing the list opens its popup. The item shown is its text.
class DropDownAccessible final : public QAccessibleWidget, public ShownTextInterface {
public:
    explicit DropDownAccessible(DropDownList *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString ShownText() const override { return List()->currentText(); }
    using ShownTextInterface::text;
    // The items are registered with Qt but have no QObject whose end would remove them, so they
    // must be deleted here by their ids.
    ~DropDownAccessible() override
    {
        for (QAccessible::Id id : m_items)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(type);
    }
    int childCount() const override { return List()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        // Checked against the list's present count, not the number of items made, as m_items is
        // not shortened when the list shrinks.
        if (index < 0 || index >= List()->count())
            return nullptr;
        // Items are made when first asked for, and without gaps, so that an item's place in
        // m_items is its index in the list: asking for item 3 first makes 0, 1, 2 and 3.
        while (int(m_items.size()) <= index) {
            auto *item = new DropDownItemAccessible(List(), int(m_items.size()));
            m_items.push_back(QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(m_items[size_t(index)]);
    }
    // Compares only with the items made so far; anything else, null included as long as those
    // items are registered, gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (QAccessible::accessibleInterface(m_items[i]) == child)
                return int(i);
        }
        return -1;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            // showPopup() would open the popup of a disabled list as well, so the state is checked
            // here.
            if (List()->isEnabled())
                List()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    DropDownList *List() const { return static_cast<DropDownList *>(widget()); }

    // Ids rather than pointers, as Qt's registry owns the items. Mutable because child() is const
    // and adds to it.
    mutable std::vector<QAccessible::Id> m_items;
};

// The chart's position of a cell label, or nothing for any other label.
struct ChartPlace {
    CFinderDlg *window;
    // Counted from 0 at the chart's left column; StringNumber turns it into the number that is
    // spoken.
    int string;
    int fret;
};

std::optional<ChartPlace> PlaceOf(QObject *object)
{
    auto *label = qobject_cast<TextLabel *>(object);
    auto *window = label ? qobject_cast<CFinderDlg *>(label->parentWidget()) : nullptr;
    // Each test feeds the next: an object that is no label, or a label without a finder window as
    // its parent, ends with nothing, as does a label whose control id gives no cell number.
    const int cell = label ? Id::CellNumber(label->ControlId()) : -1;
    if (!window || cell < 0)
        return std::nullopt;
    // Cells are numbered string by string. With 15 frets, cell 47 is string 3, fret 2: 47 / 15 is
    // 3, with 2 left over.
    return ChartPlace{window, cell / model::kFretCount, cell % model::kFretCount};
}

// Strings are numbered as guitarists number them, from the thinnest: the
// chart's leftmost column is string 6.
int StringNumber(int string)
{
    // With six strings, index 0 gives 6 and index 5 gives 1.
    return model::kStringCount - string;
}

// A header of the chart: a fret's column, or a string's row with its open note.
class ChartHeaderAccessible final : public QAccessibleInterface {
public:
    // Keeps the table's id and not its pointer, so that parent() asks Qt for the table each time
    // and gets null once it has been deleted.
    ChartHeaderAccessible(QAccessibleInterface *table, CFinderDlg *window, bool column, int index)
        : m_tableId(QAccessible::uniqueId(table)), m_window(window), m_column(column), m_index(index)
    {
    }

    bool isValid() const override { return !m_window.isNull(); }
    // Like a list item, a header has no QObject; the table registers it and deletes it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::accessibleInterface(m_tableId); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override
    {
        // A header has only a name, and none once the window is gone, whose view the string
        // headers read.
        if (type != QAccessible::Name || !isValid())
            return {};
        // The column's index is the fret itself, so the open strings' column is "Fret 0".
        if (m_column)
            return QStringLiteral("Fret %1").arg(m_index);
        // The open note is taken from the view now shown, so a header made before the tuning
        // changed still says the right note. Index 0 gives "String 6" and that string's open note.
        const std::string_view open = m_window->ShownView().openNotes[size_t(m_index)];
        return QStringLiteral("String %1, %2").arg(StringNumber(m_index)).arg(ModelText(model::spokenText(open)));
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Headers are not drawn as objects of their own, so they have no place on the screen.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return m_column ? QAccessible::ColumnHeader : QAccessible::RowHeader; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessible::Id m_tableId;
    QPointer<CFinderDlg> m_window;
    bool m_column;
    int m_index;
};

// The chart as a table whose cells are the chart's labels: a row for each
// string and a column for each fret, the screen's chart turned a quarter.
// Walking a string is then moving along a row, and screen readers say the
// one cell with its fret, rather than reading the whole row of strings at
// a fret; a move to the next string reads that string's row. The keys keep
// their meaning on the screen.
class ChartTableAccessible final : public QAccessibleObject, public QAccessibleTableInterface {
public:
    // Works only for a ChartTable whose parent is the finder window: with another parent m_window
    // is null, and isValid() is false.
    explicit ChartTableAccessible(ChartTable *table)
        : QAccessibleObject(table), m_window(qobject_cast<CFinderDlg *>(table->parent()))
    {
    }
    // The headers have no QObject whose end would remove them from Qt's registry, so they go with
    // the table.
    ~ChartTableAccessible() override
    {
        for (QAccessible::Id id : m_headers)
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }
    // Both must still exist: the ChartTable this object stands for, and the window from which the
    // cells and notes come.
    bool isValid() const override { return QAccessibleObject::isValid() && m_window; }
    QWindow *window() const override { return Parent() ? Parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return Parent(); }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Children are counted row by row. With 15 frets, child 17 is row 1, column 2, the second
        // string from the left at fret 2.
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The reverse of child(): string 1, fret 2 gives 17 again. An object that is not a chart
        // cell, such as a header, gives -1.
        const std::optional<ChartPlace> place = child ? PlaceOf(child->object()) : std::nullopt;
        return place ? place->string * columnCount() + place->fret : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The table has no widget of its own to ask for what lies at a point, so the cells'
        // rectangles are tried in turn. A point between cells gives null.
        for (int index = 0; index < childCount(); ++index) {
            if (child(index)->rect().contains(x, y))
                return child(index);
        }
        return nullptr;
    }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? QStringLiteral("Fret chart") : QString();
    }
    QRect rect() const override
    {
        // Starts empty and grows to the smallest rectangle that holds all the cells, as the table
        // has no geometry of its own.
        QRect area;
        for (int index = 0; index < childCount(); ++index)
            area = area.united(child(index)->rect());
        return area;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // isValid() is tested first, since the lookup below goes through m_window.
        if (!isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        // Row and column are string and fret here, the order in which Id::Cell takes them. The
        // result is the interface of the label itself, so the same cell is reached through the
        // table and from the focused label.
        return QAccessible::queryAccessibleInterface(m_window->GetDlgItem(Id::Cell(row, column)));
    }
    // The chart has no selection: the queries about one answer none, and the requests to change
    // one return false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    // The descriptions are the names of the header objects, so a header and its description can't
    // differ. The index must lie within the table's columns or rows.
    QString columnDescription(int column) const override { return Header(true, column)->text(QAccessible::Name); }
    QString rowDescription(int row) const override { return Header(false, row)->text(QAccessible::Name); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    // The size is fixed by the model, so there is no change of rows or columns for modelChange to
    // handle.
    int columnCount() const override { return model::kFretCount; }
    int rowCount() const override { return model::kStringCount; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // The header of a column (a fret) or of a row (a string).
    QAccessibleInterface *Header(bool column, int index) const
    {
        // All the headers are made at the first request, the frets first and then the strings; the
        // lookup below depends on that order.
        if (m_headers.empty()) {
            // Header() is const, but the headers' constructor wants a plain pointer, from which it
            // takes only the id.
            auto *self = const_cast<ChartTableAccessible *>(this);
            for (int fret = 0; fret < columnCount(); ++fret)
                m_headers.push_back(QAccessible::registerAccessibleInterface(
                    new ChartHeaderAccessible(self, m_window, true, fret)));
            for (int string = 0; string < rowCount(); ++string)
                m_headers.push_back(QAccessible::registerAccessibleInterface(
                    new ChartHeaderAccessible(self, m_window, false, string)));
        }
        // The strings' headers come after the frets': with 15 frets, the header of fret 2 is at 2
        // and that of string 2 at 17.
        return QAccessible::accessibleInterface(m_headers[size_t(column ? index : columnCount() + index)]);
    }

private:
    QAccessibleInterface *Parent() const { return QAccessible::queryAccessibleInterface(m_window.data()); }

    QPointer<CFinderDlg> m_window;
    // Filled by the const Header(), hence mutable. Holds ids, as Qt's registry owns the headers.
    mutable std::vector<QAccessible::Id> m_headers;
};

// A cell of the chart: it says the note it shows, and its place is in its
// description and in the table's headers.
class ChartCellAccessible final : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    ChartCellAccessible(TextLabel *cell, const ChartPlace &place)
        : QAccessibleWidget(cell, QAccessible::Cell), m_place(place)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The table, although the label is a child of the window as a widget. FinderAccessible leaves
    // the cells out of its children to match, so that the tree reads the same upwards and
    // downwards.
    QAccessibleInterface *parent() const override { return Table(); }
    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name:
            // Taken from the view's cell rather than the label's text, and put into its spoken
            // form.
            return ModelText(model::spokenText(m_place.window->ShownView().cells[size_t(m_place.string)]
                                                   [size_t(m_place.fret)].text));
        case QAccessible::Description:
            // The fret is said as it is counted, the string by its number for guitarists: string 0
            // at fret 3 is "String 6, fret 3".
            return QStringLiteral("String %1, fret %2").arg(StringNumber(m_place.string)).arg(m_place.fret);
        default:
            return QAccessibleWidget::text(type);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    bool isSelected() const override { return false; }
    // A screen reader says a cell's column header before the cell on every
    // move along a row; the fret is in the cell's description instead, said
    // after the note, so that walking a string says its note first.
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    // Only the string's header is given, the same object whose name the table uses for its row
    // description.
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {TableOf()->Header(false, m_place.string)}; }
    // The fret is the column and the string the row, the opposite of how they lie on the screen;
    // this must agree with cellAt().
    int columnIndex() const override { return m_place.fret; }
    int rowIndex() const override { return m_place.string; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return Table(); }

private:
    QAccessibleInterface *Table() const
    {
        // Looked up on each call, so a cell keeps no pointer to the table's interface.
        return QAccessible::queryAccessibleInterface(m_place.window->findChild<ChartTable *>());
    }
    // The cast relies on MakeInterface answering for a ChartTable with a ChartTableAccessible.
    ChartTableAccessible *TableOf() const { return static_cast<ChartTableAccessible *>(Table()); }

    ChartPlace m_place;
};

// The main window, whose chart cells are children of the chart's table
// rather than of the window.
class FinderAccessible final : public QAccessibleWidget {
public:
    explicit FinderAccessible(CFinderDlg *window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    // The count, child() and indexOfChild() all go by the list from Children(), so their indices
    // agree. The widget's own count would include the cells.
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The const_cast is only there because the list holds plain pointers; nothing is changed
        // through it. An object not in the list, such as a chart cell, gives -1.
        return int(Children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> Children() const
    {
        QList<QAccessibleInterface *> children;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface *child = QAccessibleWidget::child(index);
            // Without this test each cell would appear twice, under the window and under the
            // table.
            if (child && !PlaceOf(child->object()))
                children << child;
        }
        // The table is added last, after the window's other children, so their indices don't
        // depend on whether it exists.
        if (auto *table = widget()->findChild<ChartTable *>())
            children << QAccessible::queryAccessibleInterface(table);
        return children;
    }
};

// Qt calls this with an object's class name and, if it gets null, again with the names of its base
// classes, so a class derived from one of these is served as well. The name is also what makes
// each static_cast right.
QAccessibleInterface *MakeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("RadioButton"))
        return new ButtonAccessible(static_cast<RadioButton *>(object), QAccessible::RadioButton);
    if (className == QLatin1String("PushButton"))
        return new ButtonAccessible(static_cast<PushButton *>(object), QAccessible::Button);
    if (className == QLatin1String("UpDownControl"))
        return new SpinAccessible(static_cast<UpDownControl *>(object));
    if (className == QLatin1String("DropDownList"))
        return new DropDownAccessible(static_cast<DropDownList *>(object));
    if (className == QLatin1String("CFinderDlg"))
        return new FinderAccessible(static_cast<CFinderDlg *>(object));
    if (className == QLatin1String("ChartTable"))
        return new ChartTableAccessible(static_cast<ChartTable *>(object));
    if (className == QLatin1String("TextLabel")) {
        // Only labels in the chart get an interface of their own; other labels fall through to
        // null, which leaves them to Qt's usual one.
        if (const std::optional<ChartPlace> place = PlaceOf(object))
            return new ChartCellAccessible(static_cast<TextLabel *>(object), *place);
    }
    return nullptr;
}

} // namespace

void InstallControlAccessibility()
{
    // A local static is initialised once, so however often this is called, the factory is
    // installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
