// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"

#include <array>
#include <string_view>
#include <vector>

namespace model {

// The places on the neck a learner practises a scale in, one at a time.
enum class PositionSystem {
    Caged,             // five, named for the open chord shapes C, A, G, E and D
    Boxes,             // a pentatonic's five boxes, two notes a string
    ThreeNotesAString, // seven, one from each degree on the low string
};
// "caged", "boxes" or "3nps", in any case.
bool readPositionSystem(std::string_view text, PositionSystem &system);

struct ScalePosition {
    int number = 0; // the box's or the position's, from 1; CAGED's place in C A G E D
    PitchClass shape = kNoPitch; // CAGED's open chord shape: its root
    FretRange frets;             // from its lowest fret to its highest
    std::vector<std::vector<int>> held; // each string's frets, low string first, rising
};

enum class PositionsProblem {
    None,
    NotForThisScale,   // the system has no positions for the chosen scale
    NotInThisTuning,   // CAGED is the standard tuning's shapes
    OffTheNeck,        // the tuning's strings lie too far apart for a hand
};

struct ScalePositions {
    std::vector<ScalePosition> positions; // CAGED's in their order up the neck, the others by number
    PositionsProblem problem = PositionsProblem::None;
};

// The positions of the state's scale and key. Each stands at the lowest
// place on the neck it fits, its lowest fret 0 to 11; one reaching past the
// chart's fourteenth fret keeps its place and its box runs on. The strings
// are taken as each sounding above the one below, by up to an octave (a
// string of the same name as the one below, an octave above it).
ScalePositions scalePositions(const FinderState &state, PositionSystem system);

} // namespace model
