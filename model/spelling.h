// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pitch.h"
#include "model/translatable.h"

#include <array>
#include <string_view>

namespace model {

struct CatalogueEntry;

// Notes as musicians write them in a key: each by a letter from C to B and
// its sharps or flats, so that D major is D E F# G A B C# and Bb7 is
// Bb D F Ab. The window keeps its twelve sharp names; the printed sheets
// spell so.


// A note as written: its letter, 0 for C to 6 for B, and its sharps
// (positive) or flats (negative).
struct SpelledNote {
    int letter = 0;
    int accidental = 0;

    bool operator==(const SpelledNote &) const = default;
};

// An interval above a root as chord charts write it: its number, 1 to 7,
// and the sharps or flats that make it differ from the major scale's
// ("b3", "#4", "bb7").
struct SpelledDegree {
    int number = 1;
    int accidental = 0;

    bool operator==(const SpelledDegree &) const = default;
};

PitchClass pitchOf(SpelledNote note);
// Semitones of a degree above its root, 0..11.
int semitonesOf(SpelledDegree degree);

// The note that letter makes of that pitch, the accidental between -6 and
// +5 (check it with isWritable).
SpelledNote spelledWith(PitchClass pitch, int letter);
constexpr bool isWritable(SpelledNote note)
{
    return note.letter >= 0 && note.letter < kLetterCount && note.accidental >= -kMostAccidentals
           && note.accidental <= kMostAccidentals;
}
constexpr bool isWritable(SpelledDegree degree)
{
    return degree.number >= 1 && degree.number <= kLetterCount && degree.accidental >= -kMostAccidentals
           && degree.accidental <= kMostAccidentals;
}

// A pitch as its natural, or with one sharp or, for `flats`, one flat.
SpelledNote plainSpelling(PitchClass pitch, bool flats);

// The degree that `note` is above `root`, counted by letters first.
SpelledDegree degreeAbove(SpelledNote root, SpelledNote note);

// The letter a typed note name starts with, in `system`'s names ("Bb" and
// German "H" and "B" are B, "sol#" G), or -1.
int letterOfName(std::string_view typed, NameSystem system = NameSystem::Letters);


// As shown and, marked for the translators, as said.
const SpelledNameTable &spelledNames(NameSystem system);
const SpelledNameTable &spokenSpelledNames(NameSystem system);
const SpelledNameTable &spelledDegreeNames();
const SpelledNameTable &spokenSpelledDegreeNames();

// The notes of a key, each offset above it with its written name and
// degree: the chord's or scale's own by their degrees, the others as the
// key signature leans, sharps or flats.
struct KeySpelling {
    SpelledNote key;
    std::array<SpelledNote, kPitchCount> notes{};
    std::array<SpelledDegree, kPitchCount> degrees{};
    int signature = 0; // sharps (positive) or flats of the key signature the notes are heard in
};

// How `key` is written with a chord or scale (`spelling` nullptr for the
// root alone). The key keeps the letter the user typed (`typedLetter`, -1
// for none) where its notes then need no more than seven sharps or flats in
// the key signature and, for a chord, no double sharp or flat beyond its
// intervals' own (Bbb in C diminished 7th is its own) that the other name of
// the key avoids; otherwise, and where nothing was typed, the name
// with the fewer sharps or flats, sharps where they tie (F# major, D# minor).
KeySpelling spellKey(PitchClass key, int typedLetter, const CatalogueEntry *spelling, bool chord);
// The same with the key written as `key`, whatever its key signature.
KeySpelling spellFrom(SpelledNote key, const CatalogueEntry *spelling, bool chord);

} // namespace model
