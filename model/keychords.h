// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/catalogue.h"
#include "model/pitch.h"
#include "model/spelling.h"

#include <string>
#include <vector>

namespace model {

// A chord that belongs to a key: on a note of the scale, every note of the
// chord as its intervals spell it one of the scale's as the scale spells
// them (A harmonic minor, with G#, has no F minor, which needs Ab).
struct KeyChord {
    int degree = 1; // which note of the scale, 1 for the key
    PitchClass root = kNoPitch;
    int chord = -1;        // row of the chord catalogue
    SpelledNote rootName;   // as the scale writes it
    SpelledDegree interval; // the root above the key, "b3" for bIII

    bool operator==(const KeyChord &) const = default;
};

// The key's chords as harmony: its triads, then its sevenths, then the
// other chords made of its notes, each by degree. A scale whose notes
// repeat letters (whole tone, diminished) takes its chords by sound.
std::vector<KeyChord> chordsOfKey(PitchClass key, int keyLetter, const CatalogueEntry &scale);

// The chord's Roman numeral: the root's interval from the key, its case
// the chord's third, then what the chord adds: "bIII", "ii7", "vii°", "V7".
std::string romanNumeral(const KeyChord &chord);
// Its symbol, the root in `system`'s names: "Dm7", "G#dim".
std::string keyChordSymbol(const KeyChord &chord, NameSystem system);

} // namespace model
