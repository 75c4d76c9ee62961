// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QPushButton>

// A push button that reports each click to its dialog.
class PushButton : public QPushButton, public ControlLink {
    Q_OBJECT
public:
    PushButton(ControlHost *host, int id, const QString &text, QWidget *parent);
};
