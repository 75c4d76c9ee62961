// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/catalogue.h"
#include "model/pitch.h"
#include "model/speech.h"
#include "model/tuning.h"

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

inline constexpr int kFretCount = 15; // the open string and frets 1 to 14

// The included notes: bit k set means the note k semitones above the key.
using NoteSet = std::bitset<kPitchCount>;

// How included notes are named: by note name, or by degree above the key.
enum class Naming { NoteNames, Degrees };
// Which list the included notes are derived from.
enum class Source { Chords, Scales };

// Everything the user has chosen. The window keeps it in its controls and
// reads it in one place; a practice sheet is made from one too.
struct FinderState {
    // The strings, string 0 (low E in "Standard") first; an open note of
    // kNoPitch for a label that holds no note name.
    TunedStrings strings;
    PitchClass key = kNoPitch;
    Naming naming = Naming::NoteNames;
    Source source = Source::Chords;
    int chosen = -1; // row of the chord or scale list, -1 for none
    PitchClass bass = kNoPitch; // a chord's over another bass ("Am/G"); kNoPitch for its root
    // A capo's fret, 0 for none: the open notes are then the strings' at the
    // capo, and a sheet's frets count from it.
    int capo = 0;
    NoteSet included;
    Spelling spelling = Spelling::Sharps; // of every note name shown
    NameSystem names = NameSystem::Letters; // of every note name shown
    // Spelt by the key: the letters the user wrote the key and the open
    // strings with, -1 where the key's own spelling chooses.
    int keyLetter = -1;
    std::array<int, kMostStrings> openLetters{-1, -1, -1, -1, -1, -1, -1, -1};
    // The same of notes included by hand, by offset above the key: a note
    // outside the chord or scale is written as the user wrote it.
    std::array<int, kPitchCount> noteLetters{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    bool operator==(const FinderState &) const = default;
};

// The chord list or the scale list.
std::span<const CatalogueEntry> catalogueOf(Source source);

// What the window's first view shows: "Standard", key G, the Major chord.
FinderState firstState();

// The chosen chord or scale, or nullptr.
const CatalogueEntry *chosenEntry(const FinderState &state);

// The root and the chosen entry's offsets: what choosing it includes. The
// root alone when nothing is chosen.
NoteSet derivedNotes(const FinderState &state);

// How a state writes its notes, shown and said: each note from the key up
// (from G without a key) by name and by degree, the key and the open
// strings. Spelt by the key, a chord or scale's notes take its letters and
// its degrees their intervals; otherwise the twelve names of the spelling
// and the window's degree labels.
struct NoteWriting {
    std::array<std::string_view, kPitchCount> names{}, spokenNames{};
    std::array<std::string_view, kPitchCount> degrees{}, spokenDegrees{};
    std::array<std::string_view, kMostStrings> openNotes{}, spokenOpenNotes{};
    std::string_view keyName, spokenKeyName; // empty without a key
    // A chord's over another bass: as the chord writes it, or plainly where
    // that takes a double sharp or flat (G, not F## in B7#5/G); empty for none.
    std::string_view bassName, spokenBassName;
};
NoteWriting noteWriting(const FinderState &state, const Speech &speech = englishSpeech());

struct ChartCell {
    std::string_view text;   // a note name, a degree label or kEmptyFret
    std::string_view spoken; // the same as a person says it
    bool marked = false;     // an included note
    bool root = false;       // the key's own note, included
    int offset = 0;          // its note's semitones above the key: a marked cell's text is item `offset` of the
                             // Included Notes list

    bool operator==(const ChartCell &) const = default;
};
using StringCells = std::array<ChartCell, kFretCount>;

// Everything that is shown of a state: on the window, the printed page and
// to a screen reader.
struct FinderView {
    TunedStrings strings; // the state's
    std::array<std::string_view, kMostStrings> openNotes{};
    std::array<std::string_view, kMostStrings> spokenOpenNotes{};
    // A string's cells from its fret 0, those below its nut too: a sheet
    // shows the cells where onNeck() holds.
    std::array<StringCells, kMostStrings> cells{};
    // Item k stands for the note k semitones above the key: note names from
    // the key upwards (from G for a key that is no note name), or degrees.
    std::array<std::string_view, kPitchCount> includedItems{};
    // The same items as a person says them.
    std::array<std::string_view, kPitchCount> spokenItems{};
    // Each note from the key up as written, and its degree, as the cells
    // and a sheet's legend write them.
    std::array<std::string_view, kPitchCount> noteNames{};
    std::array<std::string_view, kPitchCount> degreeNames{};
    NoteSet derived;             // derivedNotes() of the state
    std::string_view keyName;    // empty without a key
    std::string_view spokenKeyName;
    std::string_view chosenName; // empty when nothing is chosen
    std::string_view spokenChosenName;
    Spelling spelling = Spelling::Sharps;
    NameSystem names = NameSystem::Letters;
    PitchClass key = kNoPitch;
    NoteSet included;
    int capo = 0; // the state's, for a sheet to name
    // The words its spoken texts are in, and the phrases below use.
    const Speech *speech = &englishSpeech();
};

using StringSet = std::bitset<kMostStrings>;

// The frets a practice sheet shows, the open string being fret 0.
inline constexpr int kHighestFret = 24;
struct FretRange {
    int first = 0;
    int last = kFretCount - 1;

    int count() const { return last - first + 1; }
    bool operator==(const FretRange &) const = default;
};
// A number as every option takes one: decimal digits alone, leading zeros
// allowed ("04"), spaces allowed around it, no sign; at most `most`.
bool parseWholeNumber(std::string_view text, int most, int &value);
// "A-B" with 0 <= A < B <= 24, each a number as parseWholeNumber reads it.
bool parseFretRange(std::string_view text, FretRange &range);

// A view's cell at any fret up to kHighestFret: twelve frets up, a string's
// notes come round again.
const ChartCell &cellAt(const FinderView &view, int string, int fret);
// Whether the string has that fret: not below a banjo's short string's nut.
inline bool onNeck(const FinderView &view, int string, int fret)
{
    return fret >= view.strings.nuts[size_t(string)];
}

// The included notes from the key up and their degrees, for a sheet's
// legend: "G B D, 1 3 5"; empty without a key.
std::string legendLine(const FinderView &view);

// The names a view's cells may be written with, for a page to fit its
// font to once: the spelling's twelve; spelt by the key, every name with at
// most one sharp or flat, and then the view's own double sharps and flats.
std::vector<std::string_view> namesToFit(const FinderView &view);

// The one computation of what a state shows. An open note or key that is
// not a pitch class marks nothing on its string. Only the cells of
// `strings` are worked out, the others left empty, for a caller that shows
// only those. Its spoken texts are in the words of `speech`.
FinderView computeView(const FinderState &state, StringSet strings = StringSet().set(),
                       const Speech &speech = englishSpeech());
// The same into a view shown before: the cells of the strings outside
// `strings` keep what they hold.
void updateView(FinderView &view, const FinderState &state, StringSet strings, const Speech &speech);

} // namespace model
