// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"
#include "model/shapesheet.h"
#include "print/chartpage.h"
#include "print/pagemeasures.h"
#include "print/printdevice.h"

#include <QString>

// A sheet of chord boxes: the title, a line with the key, the tuning and
// how many shapes the chord has, then the boxes in rows, four across,
// easiest first. A box is the common diagram: the strings upright, the nut
// or the top fret's number, a dot on each fretted string with its finger
// under the box, a barre as a bar, x and o above muted and open strings,
// and under them the notes or degrees that sound; a song's box has its
// chord's name over it, and over a capo its nut stands for the capo, whose
// fret is beside it. Each box is a figure that
// a reader hears as its description; left-handed, the boxes are mirrored.
// The line over the boxes is the model's `words.shapesLine`. False when the
// device fails to draw the title or a box.
bool DrawShapePage(PrintDevice &device, const model::ShapeSheet &sheet, const model::ChartPageWords &words,
                   const QString &title, const PageMeasures &page, FontHandle printFont, PageFonts &fonts,
                   bool leftHanded);
