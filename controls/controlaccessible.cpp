// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/controlaccessible.h"

#include "controls/dropdownlist.h"
#include "controls/editbox.h"
#include "controls/editboxaccessible.h"
#include "controls/pushbutton.h"
#include "controls/radiobutton.h"
#include "controls/updown.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace {

// A push button or a radio button: pressing or toggling it is a click, which
// the button reports as the user's; a disabled button ignores it.
class ButtonAccessible final : public QAccessibleWidget {
public:
    ButtonAccessible(QAbstractButton *button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const auto *button = static_cast<const QAbstractButton *>(widget());
        state.checkable = button->isCheckable();
        state.checked = button->isChecked();
        // Only a QPushButton can be the default; for a radio button the cast gives null and the
        // state stays false.
        state.defaultButton = qobject_cast<const QPushButton *>(button) && static_cast<const QPushButton *>(button)->isDefault();
        return state;
    }
    QStringList actionNames() const override
    {
        // A radio button lists toggle before press, a push button press alone. The names the base
        // class knows follow in both cases.
        QStringList names{pressAction()};
        if (role() == QAccessible::RadioButton)
            names.prepend(toggleAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Both names lead to the same click(), which does nothing on a disabled button, so no
        // check is needed here.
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
        if (role() != QAccessible::RadioButton || !(match & QAccessible::Label) || !widget()->parentWidget())
            return found;
        // Only direct children of the button's parent are looked at: their geometries are in the
        // same coordinates as the button's, so the rectangles can be compared as they are. A group
        // at (10, 10) sized 100 by 50 holds a button at (20, 25) sized 80 by 12. Each group box
        // that contains the button is added, so nested frames give several labels.
        for (QGroupBox *group : widget()->parentWidget()->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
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
    // The one thing a derived class supplies. The text, its length and its attributes are worked
    // out from it at each call, so nothing has to be kept up to date when the control changes.
    virtual QString ShownText() const = 0;

    // There is no caret and no selection in such a text: the range is empty, the cursor stays at 0
    // and the setters do nothing.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // `end` is the position after the last character: text(1, 3) of "C#m7" is mid(1, 2), which
    // gives "#m".
    QString text(int start, int end) const override { return ShownText().mid(start, end - start); }
    int characterCount() const override { return int(ShownText().size()); }
    QRect characterRect(int) const override { return {}; }
    // Characters have no known place on the screen, so no point hits one and characterRect() is
    // empty.
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes, from 0 to its length, whatever offset is asked
    // about.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// An up-down control as a spin button: its value is the one the dialog gave
// it, as a number and as it is said as text, and increasing or decreasing
// it steps the control as the upper or lower arrow does.
class SpinAccessible final : public QAccessibleWidget, public ShownTextInterface, public QAccessibleValueInterface {
public:
    explicit SpinAccessible(UpDownControl *spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, and each base class sits at its own address within the
        // object. Casting to the exact interface first is what makes the pointer usable by the
        // caller; returning plain `this` would not.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value moves only by steps, as the user moves it.
    QVariant currentValue() const override { return Spin()->ValueNumber(); }
    void setCurrentValue(const QVariant &) override {}
    // ValueBounds() holds the lower bound first and the upper one second.
    QVariant maximumValue() const override { return Spin()->ValueBounds().second; }
    QVariant minimumValue() const override { return Spin()->ValueBounds().first; }
    // Agrees with doAction(), which steps by 1 or -1.
    QVariant minimumStepSize() const override { return 1; }
    QString text(QAccessible::Text type) const override
    {
        // The value is said in the control's own words, the same that ShownText() gives, so both
        // ways of asking agree.
        if (type == QAccessible::Value)
            return Spin()->SpokenValue();
        return QAccessibleWidget::text(type);
    }
    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == increaseAction())
            Spin()->Step(1);
        else if (action == decreaseAction())
            Spin()->Step(-1);
        else
            QAccessibleWidget::doAction(action);
    }

    // The using line below keeps the text(int, int) of the text interface visible, which the
    // text(QAccessible::Text) declared in this class would otherwise hide.
    QString ShownText() const override { return Spin()->SpokenValue(); }
    using ShownTextInterface::text;

private:
    UpDownControl *Spin() const { return static_cast<UpDownControl *>(widget()); }
};

// One item of a drop-down list; pressing it chooses it, as the user's
// choice in the popup would.
class DropDownItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // An item is just a list and a position in it, with no copy of the text, so it speaks for
    // whatever the list holds at that position now.
    DropDownItemAccessible(DropDownList *list, int index) : m_list(list), m_index(index) {}

    // Turns false when the list is destroyed or becomes shorter than this position, and true again
    // if the list grows back. text() and state() ask it before they look into the list.
    bool isValid() const override { return m_list && m_index < m_list->count(); }
    // There is no QObject behind an item, so Qt cannot find its interface by object;
    // DropDownAccessible registers it and finds it by id.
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
    // The rectangle of the whole list, not of a row of its own.
    QRect rect() const override { return Parent()->rect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isValid() && m_list->currentIndex() == m_index;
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
        if (action == pressAction() && m_list)
            m_list->ChooseItem(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAccessibleInterface *Parent() const { return QAccessible::queryAccessibleInterface(m_list.data()); }

    // Becomes null when the list goes, as the registered interface may still be held for a while
    // after that.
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
    ~DropDownAccessible() override
    {
        // The items belong to Qt's accessibility cache and have no QObject whose end would remove
        // them, so they are taken out and deleted here.
        for (QAccessible::Id id : m_items)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return ShownText();
        return QAccessibleWidget::text(type);
    }
    int childCount() const override { return List()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= List()->count())
            return nullptr;
        // Items are made when first asked for, always in order, so that m_items[i] stands for
        // position i. If none exists yet, child(2) makes 0, 1 and 2. Nothing is removed when the
        // list shrinks: the surplus items turn invalid and serve again if it grows.
        while (int(m_items.size()) <= index) {
            auto *item = new DropDownItemAccessible(List(), int(m_items.size()));
            m_items.push_back(QAccessible::registerAccessibleInterface(item));
        }
        // Looked up by id, so that the same position gives the same interface each time;
        // indexOfChild() compares pointers and depends on it.
        return QAccessible::accessibleInterface(m_items[size_t(index)]);
    }
    // Searches only the items made so far; an interface that did not come from child() gives -1.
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
            // Checked here so that the action does nothing on a list the user could not open.
            if (List()->isEnabled())
                List()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    DropDownList *List() const { return static_cast<DropDownList *>(widget()); }

    // Mutable because child() is const in Qt's interface but fills it on demand.
    mutable std::vector<QAccessible::Id> m_items;
};

// Qt calls this for objects that have no interface yet and takes over the one returned. The casts
// go by type rather than by the class name passed in, so subclasses match too. Null leaves the
// object to Qt's other factories.
QAccessibleInterface *MakeInterface(const QString &, QObject *object)
{
    if (auto *radio = qobject_cast<RadioButton *>(object))
        return new ButtonAccessible(radio, QAccessible::RadioButton);
    if (auto *button = qobject_cast<PushButton *>(object))
        return new ButtonAccessible(button, QAccessible::Button);
    if (auto *spin = qobject_cast<UpDownControl *>(object))
        return new SpinAccessible(spin);
    if (auto *list = qobject_cast<DropDownList *>(object))
        return new DropDownAccessible(list);
    if (auto *edit = qobject_cast<EditBox *>(object))
        return MakeEditBoxAccessible(edit);
    return nullptr;
}

} // namespace

void InstallControlAccessibility()
{
    // The initialiser of a local static runs at the first call only, so each dialog can call this
    // from its constructor.
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
