// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/listbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

ListBox::ListBox(ControlHost *host, int id, bool multipleSelection, QWidget *parent)
    : QListWidget(parent), ControlLink(host, id), m_multiple(multipleSelection)
{
    setSelectionMode(multipleSelection ? MultiSelection : SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::OnSelectionChanged);
}

int ListBox::AddString(const QString &text)
{
    QScopedValueRollback guard(m_programChange, true);
    addItem(text);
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
        addItems(texts);
        return;
    }
    setUpdatesEnabled(false);
    for (int row = 0; row < count(); ++row) {
        if (item(row)->text() != texts[row])
            item(row)->setText(texts[row]);
    }
    setUpdatesEnabled(true);
}

void ListBox::SetSpokenTexts(const QStringList &spoken, const QString &selectedWord)
{
    m_spoken = spoken;
    m_selectedWord = selectedWord;
    SpeakSelection();
}

void ListBox::SpeakSelection()
{
    const QScopedValueRollback guard(m_programChange, true);
    for (int row = 0; row < count() && row < m_spoken.size(); ++row) {
        const QString said = item(row)->isSelected() ? m_spoken[row] + m_selectedWord : m_spoken[row];
        if (item(row)->data(Qt::AccessibleTextRole).toString() != said)
            item(row)->setData(Qt::AccessibleTextRole, said);
    }
}

int ListBox::GetCount() const
{
    return count();
}

int ListBox::GetCurSel() const
{
    if (m_multiple)
        return currentRow();
    // The chosen item is nearly always the current one; ask about it first.
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isSelected(current))
        return current.row();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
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

std::vector<int> ListBox::GetSelItems() const
{
    // The selection's ranges, read as they are: cheaper than a list of
    // every selected index.
    std::vector<int> rows;
    rows.reserve(size_t(count()));
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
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
    if (!m_selectedWord.isEmpty())
        SpeakSelection();
    if (m_programChange) {
        m_accepted = selectionModel()->selection();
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
    m_accepted = selectionModel()->selection();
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
    m_accepted = selectionModel()->selection();
    Report(Notification::ListSelChange);
}

void ListBox::RestoreAccepted()
{
    const QScopedValueRollback guard(m_programChange, true);
    selectionModel()->select(m_accepted, QItemSelectionModel::ClearAndSelect);
}
