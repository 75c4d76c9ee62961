// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/pushbutton.h"

PushButton::PushButton(ControlHost *host, int id, const QString &text, QWidget *parent)
    : QPushButton(text, parent), ControlLink(host, id)
{
    connect(this, &QPushButton::clicked, this, [this] { Report(Notification::Clicked); });
}
