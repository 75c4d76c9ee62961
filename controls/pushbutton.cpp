// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/pushbutton.h"

#include "controls/screenreader.h"

#include <QKeyEvent>

bool IsActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

bool IsScreenReadersKey(int key)
{
    return key == Qt::Key_Enter && ScreenReaderListens();
}

PushButton::PushButton(ControlHost *host, int id, const QString &text, QWidget *parent)
    : QPushButton(text, parent), ControlLink(host, id)
{
    connect(this, &QPushButton::clicked, this, [this] { Report(Notification::Clicked); });
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // Taken here, so that the dialog does not press its default button
    // with it either.
    if ((event->isAutoRepeat() && IsActivationKey(event->key())) || IsScreenReadersKey(event->key())) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
