// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/radiobutton.h"

#include <QButtonGroup>

RadioButton::RadioButton(ControlHost *host, int id, const QString &text, QWidget *parent)
    : QRadioButton(text, parent), ControlLink(host, id)
{
    // `clicked` comes from the user only; setChecked() raises nothing.
    connect(this, &QRadioButton::clicked, this, [this] { Report(Notification::Clicked); });
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            TakeGroupTabStop();
    });
}

void RadioButton::TakeGroupTabStop()
{
    if (!group())
        return;
    // Click focus keeps a button reachable by the arrows and the mouse.
    for (QAbstractButton *button : group()->buttons())
        button->setFocusPolicy(button == this ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioButton::SetCheck(bool checked)
{
    QButtonGroup *buttons = group();
    const bool exclusive = buttons && buttons->exclusive();
    if (exclusive && !checked)
        buttons->setExclusive(false);
    setChecked(checked);
    if (exclusive && !checked)
        buttons->setExclusive(true);
}
