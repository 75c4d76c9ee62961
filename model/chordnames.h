// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/catalogue.h"
#include "model/pitch.h"

#include <bitset>
#include <vector>

namespace model {

// The notes of a chord of the list as semitones above its root, the root
// too; and which of them a voicing may leave out, as its formula says.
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
// first, then those with the root in the bass, then in the list's order. A
// chord the same on several roots is named from its bass where it can be
// (E G Bb Db is E diminished 7th, not G diminished 7th over Fb). Without
// `bass`, on strings with no bass string, each chord is named on its root.
std::vector<ChordName> namesOfNotes(const std::vector<PitchClass> &sounding, bool bass = true);

} // namespace model
