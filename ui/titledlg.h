// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/dialog.h"

// The title prompt of a print run. It opens with the chosen chord's or
// scale's name, and OK is usable exactly while the title is not empty.
class CTitleDlg final : public Dialog {
    Q_OBJECT
public:
    explicit CTitleDlg(QWidget *parent);

    QString TitleText;

    void OnTitleChange();

protected:
    bool OnEvent(Event &event) override;
    bool OnInitDialog() override;
    void DoDataExchange(bool toMembers) override;
};
