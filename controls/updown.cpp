// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/updown.h"

#include "controls/screenreader.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace {
// The first wait is longer, so that a short click makes one step only.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
}

UpDownControl::UpDownControl(ControlHost *host, int id, QWidget *parent)
    : QWidget(parent), ControlLink(host, id), m_repeat(this)
{
    setFocusPolicy(Qt::StrongFocus);
    // The first timeout shortens the interval: an arrow held down steps at once, then after about
    // 400, 500 and 600 ms, until the release stops the timer.
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(kRepeatMs);
        Step(m_pressedDelta);
    });
}

void UpDownControl::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    // The limits may come in either order, but std::clamp needs the smaller first. SetRange(10, 0)
    // with the position at 12 leaves it at 10, and the dialog is not told.
    m_position = std::clamp(m_position, std::min(lower, upper), std::max(lower, upper));
}

QSize UpDownControl::sizeHint() const
{
    return {16, 24};
}

void UpDownControl::Step(int delta)
{
    // The repeat timer can still fire after the control is disabled under a held arrow; nothing is
    // proposed then.
    if (delta == 0 || !isEnabled())
        return;
    // The dialog is asked before the position moves, and any answer but 0 keeps it where it is.
    if (Report(Notification::DeltaPos, delta) != 0)
        return;
    // The upper arrow moves the position towards the upper limit.
    const int direction = m_upper >= m_lower ? 1 : -1;
    // With a lower limit of 10 and an upper of 0, direction is -1, so a step of +1 takes position
    // 4 to 3. At a limit the clamp holds the position, though the step was proposed.
    m_position = std::clamp(m_position + delta * direction, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

void UpDownControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 25 gives 12 and 13.
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorSpinUp, QStyle::PE_IndicatorSpinDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        // With no arrow held the delta is 0, which matches neither half, so both are drawn raised.
        const bool pressed = m_pressedDelta == (i == 0 ? 1 : -1);
        button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void UpDownControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus rectangle is drawn by paintEvent(), so a change of focus needs a repaint.
    update();
}

void UpDownControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void UpDownControl::SetValue(int number, const QString &spoken)
{
    // Writing the same pair again raises no event, so the value is not spoken twice.
    if (number == m_valueNumber && spoken == m_spokenValue)
        return;
    m_valueNumber = number;
    // Both fields are stored before the events go out, so whoever asks back on hearing them finds
    // the new value; the old text is kept for the first event.
    const QString old = std::exchange(m_spokenValue, spoken);
    if (ScreenReaderListens()) {
        QAccessibleTextUpdateEvent changed(this, 0, old, spoken);
        QAccessible::updateAccessibility(&changed);
        // Screen readers speak a spin button's value from this event.
        QAccessibleValueChangeEvent valueChanged(this, number);
        QAccessible::updateAccessibility(&valueChanged);
    }
}

void UpDownControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Set before the timer starts, as each timeout repeats this delta; paintEvent() reads it too.
    m_pressedDelta = event->position().y() < height() / 2.0 ? 1 : -1;
    update();
    Step(m_pressedDelta);
    m_repeat.start(kFirstRepeatMs);
}

void UpDownControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_repeat.stop();
    m_pressedDelta = 0;
    update();
}

void UpDownControl::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        Step(1);
        break;
    case Qt::Key_Down:
        Step(-1);
        break;
    default:
        // Other keys go to QWidget, which ignores them, so that they can reach the parent.
        QWidget::keyPressEvent(event);
    }
}
