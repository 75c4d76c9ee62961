// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"
#include "model/positionsheet.h"
#include "print/chartpage.h"
#include "print/pagemeasures.h"
#include "print/printdevice.h"

#include <QRect>
#include <QString>

// The board alone, and its table for a reader, within `area` of the page:
// its strings as far apart as its height leaves room for. `below`, where
// given, is where the page may go on under it. A scale position's board
// reads as its chart does, a row a string.
bool DrawFretboard(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                   const QRect &area, FontHandle printFont, PageFonts &fonts, const PageLook &look,
                   int *below = nullptr, const model::PositionBox *position = nullptr);

// The chart as a method book draws the neck: the strings as lines, the low
// string at the bottom, the frets as lines with a heavier nut at fret 0,
// inlay dots at 3, 5, 7, 9 and 12 (two) and an octave up, each included note
// a grey circle with its name or degree inside, the root's darker, the open
// strings' notes left of the nut and the string names before them; the
// fret numbers under the board. Left-handed, the nut is on the right. It
// reads as the chart does: the key, the tuning, then a table of frets with
// each string's note or "no note", in the words the model gave for the
// view. False when the device fails to draw a text.
bool DrawFretboardPage(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                       const QString &title, const PageMeasures &page, FontHandle printFont, PageFonts &fonts,
                       const PageLook &look);
