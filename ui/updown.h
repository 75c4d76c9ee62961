// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controlhost.h"

#include <QTimer>
#include <QWidget>

// An up-down (spin) control with no buddy: two arrows and nothing else.
// Every press proposes a step of +1 (upper arrow, Up key) or -1 (lower
// arrow, Down key) to the dialog; an answer of 0 lets the position move.
// The step is proposed at the ends of the range too, so the user can keep
// stepping a string whatever the position says.
class UpDownControl : public QWidget, public ControlLink {
    Q_OBJECT
public:
    UpDownControl(ControlHost *host, int id, QWidget *parent);

    void SetRange(int lower, int upper);
    int Position() const { return m_position; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Step(int delta);

    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    int m_pressedDelta = 0; // the arrow held down, for auto-repeat and drawing
    QTimer m_repeat;
};
