// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"

#include <span>
#include <string>

namespace model {

// What a screen reader says of a view besides its cells.
// The included notes as a person says them, in the Included Notes list's
// order: "G, B, D", or "none".
std::string spokenIncludedNotes(const FinderView &view);
// One item of the Included Notes list with its state: "C, included" or
// "C, left out".
std::string spokenToggle(const FinderView &view, int offset);
// What the chart holds after a change: "A Minor Pentatonic: A, C, D, E, G".
std::string spokenSummary(const FinderView &view);
// A chart's headers: a string numbered from the thinnest with its open
// note, "String 6, E", and a fret, "Fret 5".
std::string spokenStringHeader(int string, std::string_view spokenOpenNote,
                               const Speech &speech = englishSpeech(), int strings = kGuitarStrings);
std::string spokenFretHeader(int fret, const Speech &speech = englishSpeech());
// Where a cell is, "String 6, fret 3"; the tuning with its open notes,
// "Tuning E A D G B E"; a tuning key, "String 6 open note".
std::string spokenCellPlace(int string, int fret, const Speech &speech = englishSpeech());
std::string spokenTuning(std::span<const std::string_view> spokenOpenNotes,
                         const Speech &speech = englishSpeech());
std::string spokenOpenNoteKey(int string, const Speech &speech = englishSpeech());
// A string's notes with their frets, the string numbered from the thinnest:
// "String 3, G: G 0, A 2, C 5", or "String 3, G: no notes".
std::string spokenStringLine(const FinderView &view, int string);
// A fret's cells across the strings, the lowest first:
// "Fret 5: A, D, G, C, no note, A".
std::string spokenFretLine(const FinderView &view, int fret);

} // namespace model
