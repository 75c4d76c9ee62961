// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/listbox.h"

#include "controls/screenreader.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// An item that a screen reader hears as its list says it: what it stands
// for, and whether it is selected where that means more than a highlight.
// Worked out when asked, so that the list keeps no second set of texts up
// to date while nobody listens.
class SpokenItem final : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleTextRole) {
            if (const auto *list = qobject_cast<const ListBox *>(listWidget())) {
                const QString said = list->SpokenText(list->row(this));
                if (!said.isNull())
                    return said;
            }
        }
        return QListWidgetItem::data(role);
    }
};

} // namespace

ListBox::ListBox(ControlHost *host, int id, bool multipleSelection, QWidget *parent)
    : QListWidget(parent), ControlLink(host, id), m_multiple(multipleSelection)
{
    setSelectionMode(multipleSelection ? MultiSelection : SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::OnSelectionChanged);
    // Items that come or go change the selection without a word.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model(), signal, this, [this] { m_selectedKnown = false; });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_selectedKnown = false; });
}

ListBox::~ListBox()
{
    // The model goes with the widget's children, after this part of the list
    // is gone, and says so on its way.
    disconnect(model(), nullptr, this, nullptr);
}

int ListBox::AddString(const QString &text)
{
    QScopedValueRollback guard(m_programChange, true);
    addItem(new SpokenItem(text));
    return count() - 1;
}

void ListBox::ResetContent()
{
    QScopedValueRollback guard(m_programChange, true);
    clear();
}

void ListBox::ReplaceContent(const QStringList &texts)
{
    QScopedValueRollback guard(m_programChange, true);
    if (count() != texts.size()) {
        clear();
        for (const QString &text : texts)
            addItem(new SpokenItem(text));
        return;
    }
    // An item given its own text again changes nothing.
    for (int row = 0; row < count(); ++row)
        item(row)->setText(texts[row]);
}

void ListBox::SetSpokenTexts(const QStringList &spoken, const QString &selectedForm,
                             const QString &unselectedForm)
{
    m_spoken = spoken;
    m_selectedForm = selectedForm;
    m_unselectedForm = unselectedForm;
    AnnounceSpokenTexts();
}

QString ListBox::SpokenText(int row) const
{
    if (row < 0 || row >= m_spoken.size())
        return {};
    const QListWidgetItem *shown = item(row);
    const QString &form = shown && shown->isSelected() ? m_selectedForm : m_unselectedForm;
    return form.isEmpty() ? m_spoken[row] : form.arg(m_spoken[row]);
}

void ListBox::AnnounceSpokenTexts()
{
    // Only a screen reader that listens needs to hear that they changed.
    if (m_spoken.isEmpty() || count() == 0 || !ScreenReaderListens())
        return;
    emit model()->dataChanged(model()->index(0, 0), model()->index(count() - 1, 0), {Qt::AccessibleTextRole});
}

int ListBox::GetCount() const
{
    return count();
}

int ListBox::GetCurSel() const
{
    if (m_multiple)
        return currentRow();
    const std::vector<int> &selected = GetSelItems();
    return selected.empty() ? -1 : selected.front();
}

int ListBox::SelectString(const QString &prefix)
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().startsWith(prefix, Qt::CaseInsensitive)) {
            QScopedValueRollback guard(m_programChange, true);
            setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
            return i;
        }
    }
    return -1;
}

QString ListBox::GetText(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->text() : QString();
}

int ListBox::GetTextLen(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? int(entry->text().size()) : -1;
}

int ListBox::SetSel(bool select, int index)
{
    QListWidgetItem *entry = item(index);
    if (!entry)
        return -1;
    QScopedValueRollback guard(m_programChange, true);
    entry->setSelected(select);
    return 0;
}

namespace {

void RowsOf(const QItemSelection &selection, std::vector<int> &rows)
{
    rows.clear();
    for (const QItemSelectionRange &range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
}

} // namespace

const std::vector<int> &ListBox::GetSelItems() const
{
    // Read once a change: most reads find the selection as it was.
    if (!m_selectedKnown) {
        RowsOf(selectionModel()->selection(), m_selectedRows);
        m_selectedKnown = true;
    }
    return m_selectedRows;
}

void ListBox::Accept()
{
    m_accepted = selectionModel()->selection();
    RowsOf(m_accepted, m_selectedRows);
    m_selectedKnown = true;
}

void ListBox::SetSelection(const std::vector<int> &rows)
{
    QItemSelection selection;
    for (int row : rows) {
        const QModelIndex index = model()->index(row, 0);
        if (index.isValid())
            selection.select(index, index);
    }
    QScopedValueRollback guard(m_programChange, true);
    // One repaint of the list afterwards costs less than working out the
    // area of every row whose state changed.
    setUpdatesEnabled(false);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The item chosen is the current one too, where the focus lands.
    if (!m_multiple && !rows.empty() && model()->index(rows.front(), 0).isValid())
        selectionModel()->setCurrentIndex(model()->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
    setUpdatesEnabled(true);
}

int ListBox::GetSelCount() const
{
    return int(selectedItems().size());
}

int ListBox::FindStringExact(const QString &text) const
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // In a list where a click flips an item, the keys that move (letters
    // typed ahead, arrows, Home, End, the page keys) move the focus only;
    // Space flips the item the focus is on.
    if (m_multiple && (!event || event->type() == QEvent::KeyPress)) {
        const int key = event ? static_cast<const QKeyEvent *>(event)->key() : 0;
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return QItemSelectionModel::NoUpdate;
    }
    // A single-selection list always keeps an item once one is chosen:
    // Ctrl+click must not leave it empty.
    if (!m_multiple && index.isValid() && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const QScopedValueRollback userInput(m_userInput, true);
    m_reported = false;
    QListWidget::mousePressEvent(event);
    // A click on the item that is already chosen is still a choice: the
    // program applies it again.
    if (!m_multiple && !m_reported && event->button() == Qt::LeftButton && isEnabled()) {
        const QModelIndex clicked = indexAt(event->position().toPoint());
        if (clicked.isValid() && clicked.row() == GetCurSel())
            Report(Notification::ListSelChange);
    }
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QScopedValueRollback userInput(m_userInput, true);
    QListWidget::mouseReleaseEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const QScopedValueRollback userInput(m_userInput, true);
    QListWidget::keyPressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // The list's own focus event follows this one and would leave a screen
    // reader on the list; the item is named as the focus after it.
    if (ScreenReaderListens())
        QMetaObject::invokeMethod(this, &ListBox::AnnounceCurrentItem, Qt::QueuedConnection);
}

void ListBox::AnnounceCurrentItem()
{
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentIndex().row());
    QAccessible::updateAccessibility(&focus);
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with a button held would sweep the selection over several
    // items; each click acts on one item only.
    if (event->buttons() != Qt::NoButton)
        return;
    QListWidget::mouseMoveEvent(event);
}

void ListBox::OnSelectionChanged()
{
    m_selectedKnown = false;
    if (!m_selectedForm.isEmpty() || !m_unselectedForm.isEmpty())
        AnnounceSpokenTexts();
    if (m_programChange) {
        Accept();
        return;
    }
    // A disabled list takes no input from any channel.
    if (!isEnabled()) {
        RestoreAccepted();
        return;
    }
    if (!m_userInput) {
        // An assistive tool's request may change the selection in several
        // steps (clear, then select); the list reports once it is done.
        if (!std::exchange(m_toolChangePending, true))
            QMetaObject::invokeMethod(this, &ListBox::ReportToolChange, Qt::QueuedConnection);
        return;
    }
    Accept();
    m_reported = true;
    Report(Notification::ListSelChange);
}

void ListBox::ReportToolChange()
{
    m_toolChangePending = false;
    if (!isEnabled() || (!m_multiple && !selectionModel()->hasSelection())) {
        RestoreAccepted();
        return;
    }
    Accept();
    Report(Notification::ListSelChange);
}

void ListBox::RestoreAccepted()
{
    const QScopedValueRollback guard(m_programChange, true);
    selectionModel()->select(m_accepted, QItemSelectionModel::ClearAndSelect);
}
