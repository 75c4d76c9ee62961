// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/textlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

TextLabel::TextLabel(ControlHost *host, int id, const QString &text, Qt::Alignment alignment, QWidget *parent)
    : QLabel(text, parent), ControlLink(host, id)
{
    setAlignment(alignment | Qt::AlignTop);
    // Markup in a text shows as typed, which agrees with paintEvent(), where the string is drawn
    // literally.
    setTextFormat(Qt::PlainText);
    // A horizontally centred label keeps to one line; with any other alignment the text wraps at
    // the label's width.
    setWordWrap(!(alignment & Qt::AlignHCenter));
}

void TextLabel::paintEvent(QPaintEvent *)
{
    // Works on a copy, so the dialog's colour lasts for this one painting and the widget's own
    // palette stays as it was.
    QPalette colours = palette();
    if (Host()) {
        if (const std::optional<QColor> colour = Host()->LabelColour(this))
            colours.setColor(QPalette::WindowText, *colour);
    }
    QPainter painter(this);
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, colours, isEnabled(), text(), QPalette::WindowText);
    // A label that takes the focus shows that it has it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

template <typename Step>
void TextLabel::WithoutTextDocument(Step step)
{
    // The policy is put back after the step, so the label can still take the focus; a label that
    // has none already just runs the step.
    const Qt::FocusPolicy policy = focusPolicy();
    if (policy != Qt::NoFocus)
        setFocusPolicy(Qt::NoFocus);
    step();
    if (policy != Qt::NoFocus)
        setFocusPolicy(policy);
}

void TextLabel::SetText(const QString &text)
{
    WithoutTextDocument([&] { setText(text); });
}

bool TextLabel::event(QEvent *event)
{
    if (event->type() != QEvent::Polish)
        return QLabel::event(event);
    bool handled = false;
    // The wrapper returns nothing, so QLabel's answer is carried out through the captured
    // variable.
    WithoutTextDocument([&] { handled = QLabel::event(event); });
    return handled;
}

void TextLabel::focusInEvent(QFocusEvent *event)
{
    // Past QLabel's, which would make the text document.
    QFrame::focusInEvent(event);
}
