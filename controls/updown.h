// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QTimer>
#include <QWidget>

#include <utility>

// An up-down (spin) control with no buddy: two arrows and nothing else.
// Every press proposes a step of +1 (upper arrow, Up key) or -1 (lower
// arrow, Down key) to the dialog; an answer of 0 lets the position move.
// The step is proposed at the ends of the range too, so the user can keep
// stepping whatever the position says.
class UpDownControl : public QWidget, public ControlLink {
    Q_OBJECT
public:
    UpDownControl(ControlHost *host, int id, QWidget *parent);

    void SetRange(int lower, int upper);
    int Position() const { return m_position; }
    // One step as the arrows make it: +1 up, -1 down; nothing while disabled.
    void Step(int delta);
    // What the control stands for, a number within `ValueBounds()` and how
    // a screen reader says it; the dialog writes both, and assistive
    // technology hears of every change.
    void SetValueBounds(int lowest, int highest) { m_valueBounds = {lowest, highest}; }
    std::pair<int, int> ValueBounds() const { return m_valueBounds; }
    void SetValue(int number, const QString &spoken);
    int ValueNumber() const { return m_valueNumber; }
    const QString &SpokenValue() const { return m_spokenValue; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    int m_pressedDelta = 0; // the arrow held down, for auto-repeat and drawing
    QTimer m_repeat;
    std::pair<int, int> m_valueBounds{0, 100};
    int m_valueNumber = 0;
    QString m_spokenValue;
};
