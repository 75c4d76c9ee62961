// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QPushButton>

// Whether a key confirms, cancels or presses: Enter, Return and Escape. A
// key held down acts once, so their repeats act on nothing.
bool IsActivationKey(int key);
// Whether a key belongs to the screen reader while one listens: the keypad's
// Enter is its Where Am I, which, pressed twice quickly, reaches the window;
// it then presses nothing. The main Enter and Escape act as ever.
bool IsScreenReadersKey(int key);

// A push button that reports each click to its dialog. Enter held down on
// it presses it once.
class PushButton : public QPushButton, public ControlLink {
    Q_OBJECT
public:
    PushButton(ControlHost *host, int id, const QString &text, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
