// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dropdownlist.h"

#include "controls/screenreader.h"

#include <QAccessible>
#include <QSignalBlocker>

DropDownList::DropDownList(ControlHost *host, int id, QWidget *parent)
    : QComboBox(parent), ControlLink(host, id)
{
    setEditable(false);
    setInsertPolicy(NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, &DropDownList::AnnounceCurrentItem);
    // `activated` comes from the user only, never from the program's changes.
    connect(this, &QComboBox::activated, this, [this] { Report(Notification::ComboSelChange); });
}

void DropDownList::AnnounceCurrentItem()
{
    // Screen readers learn of a new item in a focused drop-down list from its
    // list's selection, which assistive technology cannot ask of this Qt; the
    // item shown takes the screen reader's focus instead, so it is said.
    if (!hasFocus() || !ScreenReaderListens() || currentIndex() < 0)
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface *item = list ? list->child(currentIndex()) : nullptr) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

int DropDownList::AddString(const QString &text)
{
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
    Report(Notification::ComboSelChange);
}
