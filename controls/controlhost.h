// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <optional>

class QWidget;

// What a control reports when the user, not the program, acts on it.
enum class Notification {
    Clicked,        // a push button or radio button was clicked
    ListSelChange,  // the user changed a list box's selection
    ComboSelChange, // the user chose an item of a drop-down list
    DeltaPos,       // an up-down control proposes to move by a delta
    EditChange,     // an edit box's text changed (also when the program set it)
    Accelerator,    // a key of the dialog's accelerator table was pressed
};

// The dialog side of the controls: user actions come in as notifications,
// and each label asks for its text colour every time it paints.
class ControlHost {
public:
    // Answers the notification's result word; for DeltaPos, 0 lets the
    // control move its own position.
    virtual int Notify(Notification code, int controlId, int delta) = 0;
    virtual std::optional<QColor> LabelColour(const QWidget *label) = 0;

protected:
    ~ControlHost() = default;
};

// The link every control keeps to its dialog.
class ControlLink {
public:
    ControlLink(ControlHost *host, int id) : m_host(host), m_id(id) {}

protected:
    int Report(Notification code, int delta = 0) const
    {
        return m_host ? m_host->Notify(code, m_id, delta) : 0;
    }
    ControlHost *Host() const { return m_host; }

private:
    ControlHost *m_host = nullptr;
    int m_id = 0;
};
