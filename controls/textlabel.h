// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QLabel>

// A static text label. It asks its dialog for the text colour each time it
// paints, so the colour always follows the current text and is never stored.
class TextLabel : public QLabel, public ControlLink {
    Q_OBJECT
public:
    TextLabel(ControlHost *host, int id, const QString &text, Qt::Alignment alignment, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
