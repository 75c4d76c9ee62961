// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/readwork.h"
#include "model/songsheet.h"
#include "print/printrun.h"

#include <vector>

// The pages of a run without the window, as the page device draws them, in
// the user's words.
namespace CommandLine {

// The limits of a chord's shapes: the span asked for, on the sheet's frets.
model::ShapeLimits ShapeLimitsOf(const Work &work);

// The work's pages: the chart, the chord's boxes or the scale's positions;
// a single sheet has the work's title.
std::vector<ChartPage> ChartPages(const Work &work);

// A song's boxes, and its pages: twelve boxes a page, under the work's
// title, the line over them the song's.
model::SongSheets SongSheetsOf(const Work &work);
std::vector<ChartPage> SongPages(const Work &work, const model::SongSheets &song);

} // namespace CommandLine
