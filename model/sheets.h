// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"
#include "model/instruments.h"
#include "model/shapesheet.h"

#include <string>
#include <utility>
#include <vector>

namespace model {

// What a practice sheet asks for: one state, or a book of states when the
// key, the chord or the scale is "all". Notes included or left out by hand
// apply to every page, after the chord or scale.
struct SheetRequest {
    FinderState state = firstState();
    const Instrument *instrument = &sixStringGuitar();
    int tuningRow = 0; // the Common Tunings row named, -1 for notes given one by one
    bool allKeys = false;
    bool allEntries = false;
    struct HandEdit {
        HandEdit(PitchClass edited, bool includes, int writtenLetter = -1)
            : note(edited), include(includes), letter(writtenLetter)
        {
        }
        PitchClass note;
        bool include;
        int letter; // as the user wrote the note, 0 for C to 6 for B; -1 for none
    };
    std::vector<HandEdit> handEdits;

    bool isBook() const { return allKeys || allEntries; }

    // The state of one page: that chord or scale and key, the notes it
    // derives, then the hand edits.
    FinderState pageState(int chosen, PitchClass key) const;
};

struct SheetPage {
    FinderState state;
    std::string title; // a book page's "<key> <name>"; empty on a single sheet, which has the work's
    // A book page's place in its contents: the chord or scale, then the
    // key, each named only where the book has more than one; empty on a
    // single sheet.
    std::vector<std::string> bookmark;
};

// The chosen chord's or scale's name in `speech`'s words, "Minor 7th";
// empty when nothing is chosen.
std::string_view entryName(const FinderState &state, const Speech &speech = englishSpeech());
// The key as the state writes it and the chord's or scale's name, "A Minor 7th".
std::string keyedEntryName(const FinderState &state, const Speech &speech = englishSpeech());
// The chord as guitarists write it, its root as the state writes it, then
// its symbol and any other bass after a slash: "Am7", "D/F#", "Bm7b5".
std::string chordSymbol(const FinderState &state, const Speech &speech = englishSpeech());
// A chord of the chord list on `root`, the root as `state`'s key, chord or
// scale writes it: "E# Diminished" in F# major.
std::string chordNameIn(const FinderState &state, PitchClass root, int chord, const Speech &speech = englishSpeech());

// The pages of a request, the chord or scale first and the key second, a
// book's titled and placed in its contents in `speech`'s words.
std::vector<SheetPage> sheetPages(const SheetRequest &request, const Speech &speech = englishSpeech());

struct SheetWords;
// A sheet's title when the user gives none: the chord or scale with its
// key, "A Minor Pentatonic"; for a book of every key the chord's or scale's
// name, and for a book of them all "Chords" or "Scales".
std::string defaultSheetTitle(const SheetRequest &request, const Speech &speech, const SheetWords &words);

// How many cells a line of a text sheet may take: a braille display's.
inline constexpr int kTextSheetWidth = 40;

// A sheet as UTF-8 text that a braille display shows line by line, no line
// longer than kTextSheetWidth characters: the title (wrapped at spaces),
// the key, the tuning, the legend's notes and degrees when asked for, then
// a line for each fret with the strings in columns, low string first or,
// left-handed, high string first; "-" where a fret holds no note. Its
// words are `words`, the fret column as wide as its heading needs.
// The words of a sheet, printed or as text, English by default; the text
// layer gives them in the user's language.
struct SheetWords {
    std::string_view key = VELVORN_NAME("Page", "Key: ");
    std::string_view tuning = VELVORN_NAME("Page", "Tuning: ");
    std::string_view withCapo = VELVORN_NAME("Page", "%1, capo %2"); // the key, then the capo's fret
    std::string_view notes = VELVORN_NAME("Page", "Notes:"); // the printed page's lines for notes
    std::string_view fret = VELVORN_NAME("Text sheet", "Fret"); // the text sheet's heading of the fret numbers
    // A book of every chord or every scale, as its title.
    std::string_view allChords = VELVORN_NAME("Sheets", "Chords");
    std::string_view allScales = VELVORN_NAME("Sheets", "Scales");
};
// The key as a sheet names it, "Key: A", with the capo where there is one,
// "Key: A, capo 3"; said, with `spoken`.
std::string keyLine(const FinderView &view, const SheetWords &words, bool spoken = false);
std::string textSheet(const FinderView &view, std::string_view title, const FretRange &frets, bool leftHanded,
                      bool legend, const SheetWords &words = {});
// Its parts: any text in its lines, each ending in a line break; the title, the key and the tuning; and the lines of the frets.
std::string textSheetLines(std::string_view text);
std::string textSheetHead(const FinderView &view, std::string_view title, const SheetWords &words);
std::string textSheetGrid(const FinderView &view, const FretRange &frets, bool leftHanded, const SheetWords &words);

// A sheet of chord boxes as text, in lines as short: the title, the key,
// the tuning and how many shapes it holds, then each box's frets and
// fingers and what a reader hears of it, a blank line before each.
std::string shapeTextSheet(const ShapeSheet &sheet, const FinderView &view, std::string_view title,
                           const SheetWords &words = {});

// A song's boxes as text, in lines as short: the title, each of `head` (the
// artist, key, tuning, capo and count) on its own, then each box's name,
// frets and fingers, and its words, a blank line before each.
std::string songTextSheet(const std::vector<ShapeSheet> &sheets, const std::vector<std::string> &head,
                          std::string_view title);

} // namespace model
