#pragma once

#include "model/pitch.h"

#include <array>
#include <bitset>
#include <string_view>

namespace model {

inline constexpr int kFretCount = 15; // the open string and frets 1 to 14
inline constexpr std::string_view kEmptyFret = "|";

// The included notes: bit k set means the note k semitones above the key.
using NoteSet = std::bitset<kPitchCount>;

// How included notes are named: by note name, or by degree above the key.
enum class Naming { NoteNames, Degrees };

// What one cell holds: the note at that fret, and whether it is included.
struct CellNote {
    bool included = false;
    PitchClass pitch = 0; // the note at the fret
    int offset = 0;       // semitones above the key
};
using StringNotes = std::array<CellNote, kFretCount>;
using StringCells = std::array<std::string_view, kFretCount>;

// The notes of the fifteen cells of one string, fret 0 first. An open note
// or key that is not a pitch class includes nothing.
StringNotes stringNotes(PitchClass openNote, PitchClass key, const NoteSet &included);

// The text a cell shows: the name or degree of an included note, else
// kEmptyFret.
std::string_view cellText(const CellNote &cell, Naming naming);

// The texts of the fifteen cells of one string.
StringCells stringCells(PitchClass openNote, PitchClass key, Naming naming, const NoteSet &included);

// The texts of the Included Notes list, item k standing for offset k above
// the key: note names from the key upwards (from G for a key that is no
// note name), or the degree labels.
std::array<std::string_view, kPitchCount> includedNoteItems(PitchClass key, Naming naming);

} // namespace model
