// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/dialogtemplate.h"

#include <QFont>

// The main window (template 102).
DialogTemplate MainWindowTemplate();
// The main window's font, which its printed page is printed in, with or
// without the window.
QFont MainWindowFont();
// The About box (template 100).
DialogTemplate AboutBoxTemplate();
// The title prompt of a print run (template 131).
DialogTemplate TitlePromptTemplate();
DialogTemplate PasswordPromptTemplate();
