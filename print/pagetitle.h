// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printdevice.h"

#include <QString>

// The page's title as it fits the paper.

// The title as every page, document and text sheet carries it: one line,
// its line breaks and tabs spaces, with no control character (C0, DEL or C1)
// that could work a terminal or break a document, nor a noncharacter
// (U+FFFE, U+FFFF ...) that XML refuses.
QString PrintableTitle(const QString &title);

// A title too wide for the page, in a font made smaller, a step at a time
// down to the print font's size, and then cut short with an ellipsis; the
// font it fits in is left selected and held by `shrunk`. A title that fits
// is left as it is, in the title font.
QString FitTitle(PrintDevice &device, const QString &title, int room, const LogFont &printDescription,
                 FontObject &shrunk);

// Draws the title as a heading in twice the print font, made once into
// `titleFont` and kept for the document's next pages, centred on `centerX`
// and kept on the printable area; the print font is selected after it.
// False when the device fails to draw it.
bool DrawPageTitle(PrintDevice &device, const QString &title, int centerX, int top, FontHandle printFont,
                   FontObject &titleFont);
