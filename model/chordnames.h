// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/catalogue.h"
#include "model/pitch.h"

#include <bitset>
#include <vector>

namespace model {

// The notes of a chord of the list as semitones above its root, the root
// too; and which of them a voicing may leave out: none, or the fifth of a
// four-note chord.
std::bitset<kPitchCount> chordOffsets(const Formula &formula);
std::bitset<kPitchCount> mayBeMissing(const Formula &formula);

// A name of the catalogue that fits sounding notes: a chord on a root,
// with the bass note, which names an inversion where it is not the root.
struct ChordName {
    PitchClass root = kNoPitch;
    int chord = -1; // row of the chord list
    PitchClass bass = kNoPitch;
    bool whole = true; // every note of the chord sounds, the fifth too

    bool operator==(const ChordName &) const = default;
};
// Every chord of the list whose notes the sounding notes are, with none
// foreign (a four-note chord may lack its fifth), best first: whole chords
// first, then those with the root in the bass, then in the list's order.
std::vector<ChordName> namesOfNotes(const std::vector<PitchClass> &sounding);

// A chord that belongs to a key: on a degree of the scale (1 for its root),
// every note of the chord in the scale.
struct KeyChord {
    int degree = 1;
    PitchClass root = kNoPitch;
    int chord = -1; // row of the chord list

    bool operator==(const KeyChord &) const = default;
};
// For each degree of the scale from the key, the chords of the list on it
// whose every note is in the scale, in the list's order.
std::vector<KeyChord> chordsOfKey(PitchClass key, const Formula &scale);

} // namespace model
