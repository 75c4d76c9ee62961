// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "res/dialogtemplate.h"

// The main window (template 102).
DialogTemplate MainWindowTemplate();
// The About box (template 100).
DialogTemplate AboutBoxTemplate();
// The title prompt of a print run (template 131).
DialogTemplate TitlePromptTemplate();
DialogTemplate PasswordPromptTemplate();
