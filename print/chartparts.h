// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/chartpage.h"

#include "model/chartwords.h"

#include <QRect>

#include <vector>

// The parts of a chart page, each drawn from the words the model gave it.

// The key, the tuning and the notes as a reader hears them before the
// chart, for a device whose reader takes words where they stand.
void DrawOpening(PrintDevice &device, const std::vector<model::PageText> &opening, const PageMeasures &page,
                 FontHandle printFont);
// The key and the tuning beside the chart; `heard` unless the opening
// already says them.
void DrawSideColumn(PrintDevice &device, const model::ChartPageWords &words, const model::FinderView &view,
                    const PageMeasures &page, bool heard);
// Every marked cell of a grid gets the same fitted bold font, `fonts.cell`:
// kept while the names and the grid's pitches stay, else dropped here, and
// fitted again at its first use by CellFont, which answers 0 when it cannot
// be made.
void KeepCellFontFor(const model::FinderView &view, const PageMeasures &grid, PageFonts &fonts);
FontHandle CellFont(PrintDevice &device, const PageMeasures &grid, FontHandle printFont, PageFonts &fonts);
// The table of strings by frets: its header row and a row for each fret.
// The places of the root's cells are added to `rootCells` for the legend's
// boxes. False when the device fails to draw a fret number or a cell.
bool DrawChart(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
               const PageMeasures &page, FontHandle printFont, PageFonts &fonts, const PageLook &look,
               std::vector<QRect> &rootCells);
// The heading and the lines for notes, after the chart for a reader.
void DrawNotesLines(PrintDevice &device, const std::string &heading, const PageMeasures &page);
// A box round a root's cell, seen in black and white.
void DrawBox(PrintDevice &device, const QRect &text, int margin);
