// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/chartwords.h"
#include "model/positions.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The words of the positions' sheets, English by default.
struct PositionWords {
    std::string_view caged = VELVORN_NAME("Positions", "%1 shape, frets %2"); // the shape's root, the frets
    std::string_view box = VELVORN_NAME("Positions", "Box %1, frets %2");
    std::string_view position = VELVORN_NAME("Positions", "Position %1, frets %2");
    std::string_view spokenRange = VELVORN_NAME("Positions", "%1 to %2"); // "frets 5-8" is heard "frets 5 to 8"
    std::string_view noCaged =
        VELVORN_NAME("Positions", "The CAGED positions are drawn for the major scale and its modes.");
    std::string_view noBoxes =
        VELVORN_NAME("Positions", "The pentatonic boxes are drawn for the major and the minor pentatonic.");
    std::string_view noThreeNotes =
        VELVORN_NAME("Positions", "Three notes a string are drawn for scales of seven notes.");
    std::string_view standardOnly = VELVORN_NAME("Positions", "The CAGED positions are drawn in standard tuning.");
    std::string_view offTheNeck =
        VELVORN_NAME("Positions", "In this tuning the positions run wider than a hand or off the neck.");
};

// A position's heading, "E shape, frets 7-10", and as it is heard.
PageText positionHeading(const ScalePosition &position, PositionSystem system, const FinderState &state,
                         const Speech &speech, const PositionWords &words);
// Why a scale has no positions, in the words of `words`.
std::string_view positionsProblemText(PositionsProblem problem, PositionSystem system, const PositionWords &words);

// A note a position holds on a string: its fret, and its name or degree
// as the chart writes it and as a reader hears it with its fret, "B at
// fret 7".
struct PositionNote {
    int fret = 0;
    PageText text;
    bool root = false;
};

// One position's box on a sheet: the scale's view with only that position's
// cells, the words of its frets, its heading and each string's notes, low
// string first.
struct PositionBox {
    FinderView view;
    ChartPageWords words;
    FretRange frets;
    PageText heading;
    std::array<std::vector<PositionNote>, kMostStrings> notes;
};
// A page of positions in a column, as many as its rows hold, or, for a
// scale that has none, the words that say so.
struct PositionSheet {
    std::vector<PositionBox> boxes;
    std::string missing;
};

// A page holds its boxes in bands across, four charts or three fretboards a
// band, and as many bands as this many half rows of the chart's pitch
// below its title and key hold; a chart takes a row for its heading over
// its strings' names and one a fret, a fretboard five rows whatever its
// frets, and half a row parts a band from the next.
inline constexpr int kPositionHalfRowsPerPage = 32;
inline int positionsAcross(bool fretboard) { return fretboard ? 3 : 4; }
inline int positionBoxHalfRows(const FretRange &frets, bool fretboard)
{
    return fretboard ? 10 : 2 * (frets.count() + 1);
}

// The sheets of a state's positions, in `speech`'s and `words`' words.
std::vector<PositionSheet> positionSheets(const FinderState &state, PositionSystem system, const Speech &speech,
                                          const SheetWords &sheetWords, const PositionWords &words,
                                          bool fretboard = false);

// A page of positions as a text sheet, in lines as short: the title, the
// key and the tuning of `view`, the legend when asked for, then each box's
// heading and the lines of its frets, a blank line before each; or what
// `missing` says.
std::string positionTextSheet(const PositionSheet &sheet, const FinderView &view, std::string_view title,
                              bool leftHanded, bool legend, const SheetWords &words = {});

// A state's positions as text, for --list positions: each heading, then a
// line a string, the low string first, of its frets, then an empty line.
std::string positionList(const FinderState &state, PositionSystem system, const Speech &speech,
                         const PositionWords &words);

} // namespace model
