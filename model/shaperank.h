// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/chordshapes.h"

#include <vector>

namespace model {

// The order in which chordShapes lists the shapes it found: a teacher's,
// each whole shape followed by its variants. `strings` and `frets` say
// where the barres of the E and A shapes lie lowest; a power chord's need
// no barre. Only the first `wholeShapes` whole shapes are ranked, with
// the variants found before the next.
std::vector<ChordShape> teachersOrder(const std::vector<ChordShape> &found, const TunedStrings &strings,
                                      FretRange frets, bool powerChord, size_t wholeShapes);

} // namespace model
