// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"
#include "controls/dialogtemplate.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>

#include <unordered_map>

// A modal dialog built from a template, with controls addressed by id.
// User actions on its controls, and the keys of its accelerator table,
// arrive through Notify(); the program's own changes to them raise nothing.
// Command 1 confirms (reading the data exchange back into the members) and
// command 2 cancels, as do Enter, Escape and the close box.
class Dialog : public QDialog, public ControlHost {
    Q_OBJECT
public:
    enum Result { Confirmed = 1, Cancelled = 2 };

    Dialog(DialogTemplate dialogTemplate, QWidget *parent);
    Dialog(const Dialog &) = delete;
    Dialog &operator=(const Dialog &) = delete;

    // Builds the controls and runs the initialisation; a second call does
    // nothing. Shows no window.
    bool Create();
    // Creates the dialog if needed and runs it modally, its owner disabled
    // meanwhile; answers Confirmed or Cancelled.
    int DoModal();

    QWidget *GetDlgItem(int id) const;
    template <typename Control>
    Control *Item(int id) const
    {
        return qobject_cast<Control *>(GetDlgItem(id));
    }
    // The key of the accelerator that sends `command`, as Qt writes it for
    // the user ("Alt+S"); empty if there is none.
    QString AcceleratorText(int command) const;
    // The base units of the dialog's font: pixels per 4 horizontal and per
    // 8 vertical dialog units.
    QSize BaseUnits() const { return m_baseUnits; }

    int Notify(Notification code, int controlId, int delta) override;
    std::optional<QColor> LabelColour(const QWidget *label) override;

    void accept() override;
    void reject() override;

    // What reaches the dialog: a control's notification (Command, or Notify
    // for an up-down control), a window-menu command, a paint, the query for
    // the icon of a dragged minimised window, or a control's colour query.
    enum class Message { Command, Notify, SysCommand, Paint, QueryDragIcon, CtlColor };
    struct Event {
        explicit Event(Message kind, Notification notification = Notification::Clicked, int id = 0, int step = 0)
            : message(kind), code(notification), controlId(id), delta(step)
        {
        }
        Message message;
        Notification code = Notification::Clicked;
        int controlId = 0;
        int delta = 0;                    // Notify: the proposed step
        unsigned command = 0;             // SysCommand
        const QWidget *control = nullptr; // CtlColor: the control about to paint
        int result = 0;                   // the notification's result word
        std::optional<QColor> textColour; // CtlColor: the answer
        QIcon dragIcon;                   // QueryDragIcon: the answer
    };
    // Hands the event to OnEvent, else to the default handling; answers the
    // result word.
    int Dispatch(Event &event);

signals:
    // Every notification that reaches the dialog, before it is handled: a
    // way for automation to see the user's actions arrive.
    void Notified(Notification code, int controlId);

protected:
    // Answers false when the dialog has no handler for the event, which then
    // gets the default handling (commands 1 and 2, the default painting).
    virtual bool OnEvent(Event &event);
    virtual bool OnInitDialog();
    virtual void DoDataExchange(bool toMembers);
    virtual void OnOK();
    virtual void OnCancel();
    void paintEvent(QPaintEvent *event) override;
    // A key held down acts once: its repeats neither confirm nor cancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();

    DialogTemplate m_template;
    std::unordered_map<int, QWidget *> m_controls;
    QSize m_baseUnits;
    bool m_created = false;
};

// Runs `box` modally with `owner` disabled meanwhile, as an owned modal box
// does; the owner's enabled state and focus are restored afterwards.
int RunModalOver(QDialog &box, QWidget *owner);

// Keeps a window disabled while alive; then enables it again as it was and
// gives the focus back to the control that had it. Input typed ahead while
// it was disabled is not replayed on it, and a key still held down acts on
// it only once it has been let go and pressed again: one press, one action.
class DisabledOwner {
public:
    explicit DisabledOwner(QWidget *owner);
    DisabledOwner(const DisabledOwner &) = delete;
    DisabledOwner &operator=(const DisabledOwner &) = delete;
    ~DisabledOwner();

private:
    QPointer<QWidget> m_owner;
    bool m_wasEnabled;
    QPointer<QWidget> m_focus;
};
