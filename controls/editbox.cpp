// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/editbox.h"

// Passes each textChanged signal, which setText raises too, to Report as EditChange.
EditBox::EditBox(ControlHost *host, int id, QWidget *parent) : QLineEdit(parent), ControlLink(host, id)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Report(Notification::EditChange); });
}
