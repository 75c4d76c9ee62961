// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"
#include "model/sheets.h"

#include <array>
#include <string>
#include <vector>

namespace model {

// A text on a page as it is printed and as a reader hears it.
struct PageText {
    std::string shown;
    std::string spoken;
};

// The words of a chart page, in either look, besides its cells, which the
// view holds: each text it draws beside what a reader hears of it. The page
// lays them out and composes none.
struct ChartPageWords {
    PageText key;                                      // "Key: Bb", heard "Key: B flat"
    PageText tuningHeading;                            // "Tuning: ", before the open notes
    PageText tuningLine;                               // the fretboard's, "Tuning: E A D G B E", heard as shown
    std::array<PageText, kMostStrings> openNotes;      // the tuning's notes, the low string first
    std::vector<PageText> opening;                     // what a reader hears between the title and the chart:
                                                       // "Key: Bb." (heard "Key: B flat."), the tuning, "A Minor: A, C, E."
    std::array<PageText, kMostStrings> stringHeaders;  // over the columns: "E", heard "String 6, E"
    std::vector<PageText> fretHeaders;                 // the rows' numbers: "5", heard "Fret 5"
    std::string legend;                                // the notes and degrees: "G B D, 1 3 5"
    std::string notesHeading;                          // over the lines for notes
    // Over a sheet of chord boxes: "Key: A    Tuning: E A D G B E    12 of
    // 536 shapes, easiest first", heard with a pause between its parts.
    PageText shapesLine;
};
// The words of a chart page of `frets`; `shapeCount` is what a sheet of
// chord boxes says of its shapes.
ChartPageWords chartPageWords(const FinderView &view, const FretRange &frets, const SheetWords &words = {},
                              std::string_view shapeCount = {});

} // namespace model
