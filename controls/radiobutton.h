// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QRadioButton>

// An auto radio button: a click selects it, clears the others of its group,
// and is reported also when the button was selected already. A group is one
// Tab stop, at its selected button however it came to be selected; the
// arrow keys move within the group.
class RadioButton : public QRadioButton, public ControlLink {
    Q_OBJECT
public:
    RadioButton(ControlHost *host, int id, const QString &text, QWidget *parent);

    // The program's own setting; clearing the selected button of a group
    // leaves the group with none.
    void SetCheck(bool checked);

private:
    void TakeGroupTabStop();
};
