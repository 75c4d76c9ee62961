// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dialog.h"

#include "controls/controlaccessible.h"
#include "controls/dialogbuilder.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

Dialog::Dialog(DialogTemplate dialogTemplate, QWidget *parent) : QDialog(parent), m_template(std::move(dialogTemplate))
{
    InstallControlAccessibility();
    setWindowTitle(QString::fromStdString(m_template.caption));
    Qt::WindowFlags frame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (m_template.minimiseButton)
        frame = (frame & ~Qt::Dialog) | Qt::Window | Qt::WindowMinimizeButtonHint;
    setWindowFlags(frame);
}

bool Dialog::Create()
{
    if (m_created)
        return true;
    m_created = true;
    BuildControls();
    if (OnInitDialog()) {
        // Focus goes to the first tab stop in template order.
        for (const ControlRow &row : m_template.controls) {
            QWidget *control = GetDlgItem(row.id);
            if ((row.style & ControlStyle::TabStop) && control && control->isEnabled()) {
                control->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    return true;
}

void Dialog::BuildControls()
{
    const QFont font = DialogBuilder::DialogFont(m_template);
    setFont(font);
    m_baseUnits = DialogBuilder::BaseUnits(font);
    m_controls = DialogBuilder::Build(m_template, m_baseUnits, *this, this);
    const QRect client = DialogBuilder::ToPixels(m_baseUnits, 0, 0, m_template.width, m_template.height);
    setFixedSize(client.size());
    for (const AcceleratorRow &accelerator : m_template.accelerators) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromStdString(accelerator.keys)), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, id = accelerator.id] { Notify(Notification::Accelerator, id, 0); });
    }
}

int Dialog::DoModal()
{
    Create();
    const int result = RunModalOver(*this, parentWidget());
    return result == Confirmed ? Confirmed : Cancelled;
}

QWidget *Dialog::GetDlgItem(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

int Dialog::Notify(Notification code, int controlId, int delta)
{
    emit Notified(code, controlId);
    Event event(code == Notification::DeltaPos ? Message::Notify : Message::Command, code, controlId, delta);
    return Dispatch(event);
}

std::optional<QColor> Dialog::LabelColour(const QWidget *label)
{
    Event event(Message::CtlColor);
    event.control = label;
    Dispatch(event);
    return event.textColour;
}

int Dialog::Dispatch(Event &event)
{
    if (OnEvent(event))
        return event.result;
    if (event.message == Message::Command && event.code == Notification::Clicked) {
        if (event.controlId == Confirmed)
            OnOK();
        else if (event.controlId == Cancelled)
            OnCancel();
    }
    return event.result;
}

void Dialog::paintEvent(QPaintEvent *event)
{
    Event paint(Message::Paint);
    if (!OnEvent(paint))
        QDialog::paintEvent(event);
}

void Dialog::accept()
{
    OnOK();
}

void Dialog::reject()
{
    OnCancel();
}

bool Dialog::OnEvent(Event &)
{
    return false;
}

bool Dialog::OnInitDialog()
{
    DoDataExchange(false);
    return true;
}

void Dialog::DoDataExchange(bool) {}

void Dialog::OnOK()
{
    DoDataExchange(true);
    done(Confirmed);
}

void Dialog::OnCancel()
{
    done(Cancelled);
}

DisabledOwner::DisabledOwner(QWidget *owner)
    : m_owner(owner), m_wasEnabled(owner && owner->isEnabled()), m_focus(owner ? owner->focusWidget() : nullptr)
{
    if (owner)
        owner->setEnabled(false);
}

DisabledOwner::~DisabledOwner()
{
    if (!m_owner)
        return;
    m_owner->setEnabled(m_wasEnabled);
    // Disabling the window took the focus from its control; a keyboard user
    // goes on from where they were, as when a box closes over any window.
    if (m_wasEnabled && m_focus && m_focus->isEnabled() && m_focus->isVisible()) {
        m_owner->activateWindow();
        m_focus->setFocus(Qt::OtherFocusReason);
    }
}

int RunModalOver(QDialog &box, QWidget *owner)
{
    const DisabledOwner disabled(owner);
    // A window keeps its own enabled state when its owner is disabled.
    box.setEnabled(true);
    return box.exec();
}
