// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dialog.h"

#include "controls/controlaccessible.h"
#include "controls/dialogbuilder.h"
#include "controls/pushbutton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

Dialog::Dialog(DialogTemplate dialogTemplate, QWidget *parent) : QDialog(parent), m_template(std::move(dialogTemplate))
{
    InstallControlAccessibility();
    setWindowTitle(DialogBuilder::TemplateText(m_template.caption));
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

QString Dialog::AcceleratorText(int command) const
{
    for (const AcceleratorRow &accelerator : m_template.accelerators) {
        if (accelerator.id == command)
            return QKeySequence(QString::fromStdString(accelerator.keys)).toString(QKeySequence::NativeText);
    }
    return {};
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

void Dialog::keyPressEvent(QKeyEvent *event)
{
    if ((event->isAutoRepeat() && IsActivationKey(event->key())) || IsScreenReadersKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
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

namespace {

// Swallows the repeats of a key held down over a window, until a key is let
// go; then it goes.
class HeldKeyGuard final : public QObject {
public:
    explicit HeldKeyGuard(QWidget *window) : QObject(window), m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
            deleteLater();
            return false;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        return event->type() == QEvent::KeyPress && key->isAutoRepeat() && widget && m_window->isAncestorOf(widget);
    }

private:
    QWidget *m_window;
};

} // namespace

DisabledOwner::~DisabledOwner()
{
    if (!m_owner)
        return;
    // What was typed or clicked while the window was disabled reaches it now,
    // while it still refuses it, and is dropped.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!m_owner)
        return;
    new HeldKeyGuard(m_owner);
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
