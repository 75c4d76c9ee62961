// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printdevice.h"

#include <QString>

// The page's title as it fits the paper.

// The title as one line: line breaks are spaces on a page.
QString OneLine(QString title);

// A title too wide for the page, in a font made smaller, a step at a time
// down to the print font's size, and then cut short with an ellipsis; the
// font it fits in is left selected and held by `shrunk`. A title that fits
// is left as it is, in the title font.
QString FitTitle(PrintDevice &device, const QString &title, int room, const LogFont &printDescription,
                 FontObject &shrunk);
