// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QComboBox>

// A drop-down list without an edit field, not sorted. Reports the user's
// choice of an item, also of the item already shown.
class DropDownList : public QComboBox, public ControlLink {
    Q_OBJECT
public:
    DropDownList(ControlHost *host, int id, QWidget *parent);

    int AddString(const QString &text);
    // Selects the first item whose text begins with `prefix` (ignoring case);
    // answers its index or -1.
    int SelectString(const QString &prefix);
    int GetCurSel() const;
    // The program's own choice of an item, or -1 for none.
    void SetCurSel(int index);
    // The user's choice of an item made without the popup, as an assistive
    // tool makes it: reported like a choice in the popup; refused while the
    // list is disabled.
    void ChooseItem(int index);

private:
    void AnnounceCurrentItem();
};
