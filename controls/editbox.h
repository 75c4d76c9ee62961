// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QLineEdit>

// A single-line edit box. Unlike the other controls it reports a change of
// its text also when the program sets the text.
class EditBox : public QLineEdit, public ControlLink {
    Q_OBJECT
public:
    EditBox(ControlHost *host, int id, QWidget *parent);
};
