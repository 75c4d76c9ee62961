// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/dialog.h"

// The About box: a picture, the version and two lines about the program.
// Its one button, Enter, Escape and the close box all close it. A screen
// reader hears the version with the rest when the box opens.
class CAboutDlg final : public Dialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget *parent);

protected:
    bool OnInitDialog() override;
};
