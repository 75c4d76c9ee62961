// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pitch.h"
#include "model/spelling.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace model {

// The words a screen reader hears and the phrases the model builds from
// them, each phrase with %1 and %2 where its parts go. The model's own are
// English; the text layer makes one in the user's language, so that a
// phrase may put its parts in another order.
struct Speech {
    // The note names as said, by name system and then sharps and flats.
    std::array<std::array<const PitchNameTable *, 2>, 3> notes{};
    const PitchNameTable *degrees = nullptr;
    // The names as a key spells them, by name system, and the degrees by
    // their interval ("flat 3", "sharp 4").
    std::array<const SpelledNameTable *, 3> spelledNotes{};
    const SpelledNameTable *spelledDegrees = nullptr;
    // The chord and scale names as said, by row; empty for the
    // catalogue's own.
    std::span<const std::string_view> chordNames;
    std::span<const std::string_view> scaleNames;

    std::string_view noNote;             // a chart cell with no included note
    std::string_view noneIncluded;       // the Included Notes list, empty
    std::string_view noNotesOnLine;      // a string or a fret that marks nothing
    std::string_view separator;          // between the items of a list
    std::string_view included;           // "%1, included"
    std::string_view leftOut;            // "%1, left out"
    std::string_view keyWithName;        // "%1 %2": the key, then the chord or scale
    std::string_view heading;            // "%1: %2": what a line is about, then its items
    std::string_view stringNumber;       // "String %1"
    std::string_view stringWithOpenNote; // "String %1, %2"
    std::string_view fretNumber;         // "Fret %1"
    std::string_view noteAtFret;         // "%1 at fret %2": a note, then its fret
    std::string_view cellPlace;          // "String %1, fret %2": where a chart cell is
    std::string_view tuningHeading;      // "Tuning", before the open notes
    std::string_view openNoteKey;        // "String %1 open note": a tuning key

    const PitchNameTable &noteNames(Spelling spelling, NameSystem system) const
    {
        return *notes[size_t(system)][spelling == Spelling::Flats ? 1 : 0];
    }
};

// The model's own words.
const Speech &englishSpeech();

// `pattern` with %1 and %2 replaced by `first` and `second`; any other %
// stays as it is.
std::string fillIn(std::string_view pattern, std::string_view first, std::string_view second = {});
// The same with %1 to %9 for the parts in order.
std::string fillInAll(std::string_view pattern, std::initializer_list<std::string_view> parts);

} // namespace model
