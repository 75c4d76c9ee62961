// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/chartwords.h"
#include "model/shapesheet.h"
#include "model/song.h"
#include "model/speech.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

// How a song is played: a capo, its chords as they sound or as the shapes
// played above the capo, moved up or down by semitones.
struct SongPlay {
    int capo = 0;
    bool asPlayed = false; // the chords are the shapes played, which sound `capo` semitones higher
    int transpose = 0;     // -11 to 11
};

// A song's chords as boxes, twelve a sheet, and the line over them.
struct SongSheets {
    std::vector<ShapeSheet> sheets;
    // "The Band    Key: G    Tuning: E A D G B E    Capo 2    5 chords",
    // each part on a line of its own in a text sheet.
    std::vector<PageText> lineParts;
    std::string unheld; // the first chord no hand can hold in the tuning, as written; empty for none
};

// Each chord's box: the shape given with it where it is played as written,
// else the first shape a teacher shows, in the state's tuning, named as
// played and, with a capo, as it sounds, each spelt in its own key (the
// song's key moved as the chord is, else the chord's own root).
SongSheets songSheets(const Song &song, const FinderState &base, const SongPlay &play, const ShapeLimits &limits,
                      const Speech &speech = englishSpeech(), const ShapeWords &words = {},
                      const SheetWords &sheetWords = {});

} // namespace model
