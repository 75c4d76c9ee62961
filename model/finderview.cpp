// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/finderview.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>
#include <vector>

namespace model {

// Turns the state of the finder, its key, chosen chord or scale, tuning and spelling, into the
// view that a page draws and a reader hears. updateView first has noteWriting choose the texts for
// the notes, either spelled by the key or from a table of twelve, and then fills the cells of the
// requested strings from one table indexed by semitones above the key. That offset also indexes
// the included notes, the names and the degrees. The remaining functions parse typed numbers and
// ranges or read a finished view.
std::span<const CatalogueEntry> catalogueOf(Source source)
{
    if (source == Source::Chords)
        return ChordCatalogue;
    return ScaleCatalogue;
}

namespace {

// The cell of each note by its semitones above the key: every string's
// cells are these, from its open note up.
using CellsByOffset = std::array<ChartCell, kPitchCount>;

// An unmarked note gets a cell too, blank and heard as `noNote`, that still carries its offset.
// The flag for the key itself needs the note at offset 0 to be marked.
CellsByOffset cellsByOffset(const FinderState &state, const NoteWriting &writing, const Speech &speech)
{
    const bool names = state.naming == Naming::NoteNames;
    const auto &shown = names ? writing.names : writing.degrees;
    const auto &said = names ? writing.spokenNames : writing.spokenDegrees;
    CellsByOffset cells;
    for (size_t offset = 0; offset < cells.size(); ++offset) {
        const bool marked = state.included[offset];
        cells[offset] = {marked ? shown[offset] : kEmptyFret, marked ? said[offset] : speech.noNote, marked,
                         marked && offset == 0, int(offset)};
    }
    return cells;
}

// A short string's cells below its nut hold the notes the string would
// have there, for a fret twelve above to find its note.
void fillStringCells(StringCells &cells, PitchClass openNote, int nut, const FinderState &state,
                     const CellsByOffset &byOffset, const Speech &speech)
{
    // Without a key or an open note there is no offset to count, so the whole string is blanked,
    // replacing what an earlier update left there.
    if (!isPitchClass(openNote) || !isPitchClass(state.key)) {
        cells.fill({kEmptyFret, speech.noNote, false});
        return;
    }
    // The open note sounds at the nut, so cell 0 lies `nut` semitones below it; the added octave
    // keeps the difference from going negative. In the key of G, an open E is 9 above, and with
    // the nut at 0 fret 3 gives (9 + 12 + 3) % 12 = 0, the key. A G string with its nut at 5
    // starts at 7 and reaches 0 at fret 5.
    const int open = semitonesAbove(state.key, openNote) + kPitchCount - nut;
    for (size_t fret = 0; fret < cells.size(); ++fret)
        cells[fret] = byOffset[(size_t(open) + fret) % kPitchCount];
}

// The notes as the key, its chord or its scale spells them.
void spellByKey(const FinderState &state, const Speech &speech, NoteWriting &writing)
{
    // The key's own spelling comes first; the loop then replaces single notes, and what follows
    // reads the result.
    KeySpelling spelled = spellKey(state.key, state.keyLetter, chosenEntry(state), state.source == Source::Chords);
    const NoteSet derived = derivedNotes(state);
    for (size_t offset = 0; offset < kPitchCount; ++offset) {
        const int letter = state.noteLetters[offset];
        // A negative letter means none was typed. It is raised to 0 only so that the call gets a
        // valid letter, and the test below discards the result.
        const SpelledNote typed = spelledWith((state.key + int(offset)) % kPitchCount, std::max(letter, 0));
        // Typed letters count only for notes outside the chosen chord or scale, whose spelling
        // stays with the key. The degree is worked out again from the typed letter, so that name
        // and degree agree.
        if (letter >= 0 && !derived.test(offset) && isWritable(typed)) {
            spelled.notes[offset] = typed;
            spelled.degrees[offset] = degreeAbove(spelled.key, typed);
        }
    }
    const SpelledNameTable &shown = spelledNames(state.names);
    const SpelledNameTable &said = *speech.spelledNotes[size_t(state.names)];
    // Looks up the printed and the spoken name with one index, so the two cannot differ in letter
    // or accidental.
    const auto write = [&](SpelledNote note, std::string_view &name, std::string_view &spoken) {
        if (!isWritable(note)) // past a double sharp or flat: the sharps' name
            note = spelledWith(pitchOf(note), letterOfName(PitchNames[size_t(pitchOf(note))]));
        name = shown[spelledIndex(note.letter, note.accidental)];
        spoken = said[spelledIndex(note.letter, note.accidental)];
    };
    for (size_t offset = 0; offset < kPitchCount; ++offset) {
        write(spelled.notes[offset], writing.names[offset], writing.spokenNames[offset]);
        const SpelledDegree degree = spelled.degrees[offset];
        // Degrees count from 1 and the table's rows from 0, so a third is looked up at 2.
        const size_t index =
            isWritable(degree) ? spelledIndex(degree.number - 1, degree.accidental) : spelledIndex(0, 0);
        writing.degrees[offset] = spelledDegreeNames()[index];
        writing.spokenDegrees[offset] = (*speech.spelledDegrees)[index];
    }
    // Offset 0 is the key, so its name is already written.
    writing.keyName = writing.names[0];
    writing.spokenKeyName = writing.spokenNames[0];
    if (isPitchClass(state.bass)) {
        SpelledNote bass = spelled.notes[size_t(semitonesAbove(state.key, state.bass))];
        // A bass is written with one accidental at most: a Bbb becomes A. A negative signature
        // makes plainSpelling choose flats for the black keys.
        if (std::abs(bass.accidental) > 1)
            bass = plainSpelling(state.bass, spelled.signature < 0);
        write(bass, writing.bassName, writing.spokenBassName);
    }
    for (size_t string = 0; string < size_t(state.strings.count); ++string) {
        const PitchClass open = state.strings.notes[string];
        if (!isPitchClass(open))
            continue;
        const int letter = state.openLetters[string];
        // A letter chosen for the open string wins over the key's spelling, as long as the note
        // can be written with it.
        if (letter >= 0 && isWritable(spelledWith(open, letter))) {
            write(spelledWith(open, letter), writing.openNotes[string], writing.spokenOpenNotes[string]);
        } else {
            // A string tuned to a natural keeps its name ("B", not "Cb");
            // a black key is written as the key writes it.
            SpelledNote note = spelled.notes[size_t(semitonesAbove(state.key, open))];
            if (std::abs(note.accidental) > 1 || plainSpelling(open, false).accidental == 0)
                note = plainSpelling(open, spelled.signature < 0);
            write(note, writing.openNotes[string], writing.spokenOpenNotes[string]);
        }
    }
}

} // namespace

// The notes of CommonTuning's first entry, the key of G and the first row of the catalogue.
// `included` comes last, as derivedNotes reads the row chosen before it.
FinderState firstState()
{
    FinderState state;
    for (int string = 0; string < kGuitarStrings; ++string)
        state.strings.notes[size_t(string)] = findPitchClass(CommonTuning[0].openNotes[size_t(string)]);
    state.key = findPitchClass("G");
    state.chosen = 0;
    state.included = derivedNotes(state);
    return state;
}

// Null when `chosen` is out of range, as -1 is, so callers test the result before they read it.
const CatalogueEntry *chosenEntry(const FinderState &state)
{
    const std::span<const CatalogueEntry> catalogue = catalogueOf(state.source);
    if (state.chosen < 0 || state.chosen >= int(catalogue.size()))
        return nullptr;
    return &catalogue[state.chosen];
}

// The key is always in the set; with nothing chosen it is the only note.
NoteSet derivedNotes(const FinderState &state)
{
    NoteSet notes;
    notes.set(0);
    if (const CatalogueEntry *entry = chosenEntry(state)) {
        for (int offset : entry->formula)
            notes.set(offset);
    }
    return notes;
}

// Spelling by key needs a key. Without one, that setting falls through to the table of twelve and
// comes out in sharps.
NoteWriting noteWriting(const FinderState &state, const Speech &speech)
{
    const bool hasKey = isPitchClass(state.key);
    if (state.spelling == Spelling::ByKey && hasKey) {
        NoteWriting writing;
        spellByKey(state, speech, writing);
        return writing;
    }
    // The window's names: twelve in a spelling, the degrees by semitone.
    const Spelling twelve = state.spelling == Spelling::Flats ? Spelling::Flats : Spelling::Sharps;
    const PitchNameTable &noteNames = pitchNames(twelve, state.names);
    const PitchNameTable &spokenNames = speech.noteNames(twelve, state.names);
    const PitchClass first = hasKey ? state.key : 0;
    // Rotates a table that starts at pitch 0 so that the key comes first, wrapping at the end:
    // entry k is the note k semitones above the key. Without a key the table keeps its own order.
    const auto fromFirst = [first](const PitchNameTable &names) {
        std::array<std::string_view, kPitchCount> fromKey;
        for (size_t k = 0; k < fromKey.size(); ++k)
            fromKey[k] = names[(size_t(first) + k) % kPitchCount];
        return fromKey;
    };
    const auto ofOpenStrings = [&state](const PitchNameTable &names) {
        std::array<std::string_view, kMostStrings> open{};
        for (size_t string = 0; string < size_t(state.strings.count); ++string) {
            const PitchClass note = state.strings.notes[string];
            open[string] = isPitchClass(note) ? names[size_t(note)] : std::string_view();
        }
        return open;
    };
    const bool overBass = isPitchClass(state.bass);
    // The values follow the order of NoteWriting's members. Shown and spoken lists have the same
    // type, so swapping two of them would still compile.
    return NoteWriting{fromFirst(noteNames),
                       fromFirst(spokenNames),
                       DegreeLabel,
                       *speech.degrees,
                       ofOpenStrings(noteNames),
                       ofOpenStrings(spokenNames),
                       hasKey ? noteNames[size_t(first)] : std::string_view(),
                       hasKey ? spokenNames[size_t(first)] : std::string_view(),
                       overBass ? noteNames[size_t(state.bass)] : std::string_view(),
                       overBass ? spokenNames[size_t(state.bass)] : std::string_view()};
}

FinderView computeView(const FinderState &state, StringSet strings, const Speech &speech)
{
    // Strings outside the set keep the cells of a new view.
    FinderView view;
    updateView(view, state, strings, speech);
    return view;
}

// Refreshes everything in the view but the cells of strings outside `strings`, which keep their
// old contents. A change to the key, the naming or the included notes touches the cells of all
// strings, so the caller must then pass them all. The view stores the address of `speech`, which
// must outlive it.
void updateView(FinderView &view, const FinderState &state, StringSet strings, const Speech &speech)
{
    view.speech = &speech;
    view.strings = state.strings;
    const NoteWriting writing = noteWriting(state, speech);
    view.openNotes = writing.openNotes;
    view.spokenOpenNotes = writing.spokenOpenNotes;
    // The table of cells is built only when some string will use it.
    if (strings.any()) {
        const CellsByOffset byOffset = cellsByOffset(state, writing, speech);
        for (int string = 0; string < state.strings.count; ++string) {
            if (strings.test(size_t(string)))
                fillStringCells(view.cells[size_t(string)], state.strings.notes[size_t(string)],
                                state.strings.nuts[size_t(string)], state, byOffset, speech);
        }
    }
    const bool degrees = state.naming == Naming::Degrees;
    view.includedItems = degrees ? writing.degrees : writing.names;
    view.spokenItems = degrees ? writing.spokenDegrees : writing.spokenNames;
    view.noteNames = writing.names;
    view.degreeNames = writing.degrees;
    view.derived = derivedNotes(state);
    view.spelling = state.spelling;
    view.names = state.names;
    view.key = state.key;
    view.capo = state.capo;
    view.included = state.included;
    view.keyName = writing.keyName;
    view.spokenKeyName = writing.spokenKeyName;
    // An updated view still holds the earlier names, which would remain if nothing is chosen now.
    view.chosenName = {};
    view.spokenChosenName = {};
    if (const CatalogueEntry *entry = chosenEntry(state)) {
        view.chosenName = entry->name;
        const auto saidNames = state.source == Source::Chords ? speech.chordNames : speech.scaleNames;
        // The spoken list may be shorter than the catalogue; rows past its end are heard as they
        // are written.
        view.spokenChosenName = size_t(state.chosen) < saidNames.size() ? saidNames[size_t(state.chosen)] : entry->name;
    }
}

// Blanks count only around the number: " 7 " is 7, while "1 2" is refused. `value` is written on
// success alone.
bool parseWholeNumber(std::string_view text, int most, int &value)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return false;
    int read = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return false;
        read = read * 10 + (digit - '0');
        // With `most` at 24, "250" is refused at its second digit 5, when `read` is 25, but "0250"
        // one digit later.
        if (read > most) // before it could overflow
            return false;
    }
    value = read;
    return true;
}

// Splits at the first dash, so "3 - 7" is read and "3-5-7" fails on "5-7". A range must span two
// frets or more: "5-5" is refused. `range` changes only when the whole text is accepted.
bool parseFretRange(std::string_view text, FretRange &range)
{
    const size_t dash = text.find('-');
    FretRange read;
    if (dash == std::string_view::npos || !parseWholeNumber(text.substr(0, dash), kHighestFret, read.first)
        || !parseWholeNumber(text.substr(dash + 1), kHighestFret, read.last) || read.first >= read.last)
        return false;
    range = read;
    return true;
}

const ChartCell &cellAt(const FinderView &view, int string, int fret)
{
    // Notes repeat every twelve frets, so a fret past the stored ones takes the cell an octave or
    // more below. `fret` must not be negative.
    while (fret >= kFretCount)
        fret -= kPitchCount;
    return view.cells[size_t(string)][size_t(fret)];
}

// Walks up from the key, so notes and degrees pair off in the same order. The line is empty
// without a key or with no note included.
std::string legendLine(const FinderView &view)
{
    if (!isPitchClass(view.key))
        return {};
    std::string notes, degrees;
    for (int offset = 0; offset < kPitchCount; ++offset) {
        if (!view.included.test(size_t(offset)))
            continue;
        if (!notes.empty()) {
            notes += ' ';
            degrees += ' ';
        }
        notes += view.noteNames[size_t(offset)];
        degrees += view.degreeNames[size_t(offset)];
    }
    return notes.empty() ? notes : notes + ", " + degrees;
}

// The names a layout must have room for: the twelve of a fixed spelling, or, by key, each letter
// flat, natural and sharp, and after these the present names that are not among them, such as a
// double sharp.
std::vector<std::string_view> namesToFit(const FinderView &view)
{
    if (view.spelling != Spelling::ByKey) {
        const PitchNameTable &twelve = pitchNames(view.spelling, view.names);
        return {twelve.begin(), twelve.end()};
    }
    const SpelledNameTable &spelled = spelledNames(view.names);
    std::vector<std::string_view> names;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        for (int accidental = -1; accidental <= 1; ++accidental)
            names.push_back(spelled[spelledIndex(letter, accidental)]);
    }
    const size_t singles = names.size();
    for (std::string_view name : view.noteNames) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    // Sorts only the added names, so two keys that need the same extra names give the same list.
    std::sort(names.begin() + std::ptrdiff_t(singles), names.end());
    return names;
}

} // namespace model
