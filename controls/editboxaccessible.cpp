// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/editboxaccessible.h"

#include "controls/editbox.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

// Presents an edit box to assistive technology as a widget, a readable text and an editable text,
// all in one object. It keeps no copy of the text: queries read the live widget, and changes go
// through the line edit's own methods, so its usual signals follow. Both ways of reading the text
// answer an empty string for a masked box, while its length and cursor position are still given.
class EditBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit EditBoxAccessible(EditBox *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets an untyped pointer, and each base class lies at its own address within
        // the object, so the cast to the exact interface must happen here.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return Masked() ? QString() : Edit()->text();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.passwordEdit = Masked();
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so an index other than 0 gets the empty range 0
        // to 0.
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Edit()->deselect(); }
    // The interface gives an end, the line edit wants a length: 2 to 5 becomes start 2, length 3.
    void setSelection(int, int start, int end) override { Edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // The end is exclusive: 2 to 5 of "abcdef" is "cde".
        return Masked() ? QString() : Edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Measured from the cursor, whose place the box knows however far it
        // has scrolled its text.
        const QString shown = Edit()->displayText();
        const QFontMetrics metrics(Edit()->font());
        const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // With the cursor centred at x 40 before character 3 and letters 7 pixels wide, offset 5
        // lies at 40 + 35 - 21 = 54.
        const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset))
                      - metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
        // Past the last character there is nothing to measure, so the width is 1 pixel.
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
        return QRect(Edit()->mapToGlobal(QPoint(x, cursor.top())), QSize(width, cursor.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    // The line edit scrolls to keep its cursor visible, so moving the cursor does the scrolling;
    // the cursor stays there afterwards.
    void scrollToSubstring(int, int end) override { Edit()->setCursorPosition(end); }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The editable text interface: each change is the user's, as typing it.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        // Read-only stops typing but not calls from code, so it is checked here; deleteText and
        // insertText come through here as well.
        if (Edit()->isReadOnly())
            return;
        Edit()->setSelection(start, end - start);
        // insert() replaces the selection and, unlike setText(), keeps the undo history. For an
        // empty range the line above only places the cursor.
        Edit()->insert(text);
    }

private:
    // The cast holds because the constructor accepts nothing but an EditBox.
    EditBox *Edit() const { return static_cast<EditBox *>(widget()); }
    // Any echo mode but Normal counts as masked, including the one that shows nothing at all.
    bool Masked() const { return Edit()->echoMode() != QLineEdit::Normal; }
};

} // namespace

QAccessibleInterface *MakeEditBoxAccessible(EditBox *edit)
{
    return new EditBoxAccessible(edit);
}
