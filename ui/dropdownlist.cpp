// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dropdownlist.h"

#include <QSignalBlocker>

// A list whose selection changes silently when the program makes them, through SelectString or
// SetCurSel, and is reported to the host when the user picks a row or ChooseItem stands in for
// one.
DropDownList::DropDownList(ControlHost *host, int id, QWidget *parent)
    : QComboBox(parent), ControlLink(host, id)
{
    setEditable(false);
    setInsertPolicy(NoInsert);
    // `activated` comes from the user only, never from the program's changes.
    connect(this, &QComboBox::activated, this, [this] { Report(Notification::ComboSelChange); });
}

int DropDownList::AddString(const QString &text)
{
    // Qt selects the first item added to an empty box, which would otherwise emit
    // currentIndexChanged.
    const QSignalBlocker quiet(this);
    addItem(text);
    return count() - 1;
}

int DropDownList::SelectString(const QString &prefix)
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            SetCurSel(i);
            return i;
        }
    }
    // No match leaves the selection as it was.
    return -1;
}

int DropDownList::GetCurSel() const
{
    return currentIndex();
}

void DropDownList::SetCurSel(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

void DropDownList::ChooseItem(int index)
{
    if (!isEnabled() || index < 0 || index >= count())
        return;
    SetCurSel(index);
    // Sent after the selection moves, so a handler calling GetCurSel gets the new row; choosing
    // the current row again still reports.
    Report(Notification::ComboSelChange);
}
