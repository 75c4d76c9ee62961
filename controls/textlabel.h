// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QLabel>

// A static text label. It asks its dialog for the text colour each time it
// paints, so the colour always follows the current text and is never stored.
class TextLabel : public QLabel, public ControlLink {
    Q_OBJECT
public:
    TextLabel(ControlHost *host, int id, const QString &text, Qt::Alignment alignment, QWidget *parent);

    // Sets the text. A label that can take the focus gets from Qt a text
    // document of its own, laid out again on every change of its text, for
    // selecting text; this label paints its own and lets none be selected,
    // so it goes without: the document's layout costs more than the rest of
    // a change, and the first one loads another font at start-up.
    void SetText(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // Runs a step of QLabel's as for a label that takes no focus, so that
    // it makes no text document.
    template <typename Step>
    void WithoutTextDocument(Step step);
};
