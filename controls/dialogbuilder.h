// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/dialogtemplate.h"

#include <QFont>
#include <QRect>

#include <unordered_map>

class ControlHost;
class QWidget;

// Turns a dialog template into widgets. Dialog units are those of the
// dialog's font: a horizontal unit is a quarter of its average character
// width, a vertical unit an eighth of its height.
namespace DialogBuilder {

// The face where this machine has it, else the nearest sans-serif.
QFont DialogFont(const std::string &face, int points);
QFont DialogFont(const DialogTemplate &dialogTemplate);
// Average character width and height of `font`, in pixels.
QSize BaseUnits(const QFont &font);
QRect ToPixels(QSize baseUnits, int x, int y, int w, int h);
// The translation context of every template's texts: a template marks
// its texts with QT_TRANSLATE_NOOP("Dialogs", ...), and they are shown in
// the user's language where the program has it.
inline constexpr char kTextContext[] = "Dialogs";
// A template's text in the user's language.
QString TemplateText(const std::string &templateText);
// A static text as shown: a doubled ampersand is one ampersand, a single
// one only marks a mnemonic.
QString StaticText(const std::string &templateText);

// Creates the template's controls as children of `dialog`, in template
// order, and answers the ones that have an id.
std::unordered_map<int, QWidget *> Build(const DialogTemplate &dialogTemplate, QSize baseUnits,
                                         QWidget &dialog, ControlHost *host);

} // namespace DialogBuilder
