// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/finderview.h"

#include <vector>

namespace model {

std::span<const CatalogueEntry> catalogueOf(Source source)
{
    if (source == Source::Chords)
        return ChordCatalogue;
    return ScaleCatalogue;
}

namespace {

StringCells stringCells(PitchClass openNote, const FinderState &state, const Speech &speech)
{
    StringCells cells;
    if (!isPitchClass(openNote) || !isPitchClass(state.key)) {
        cells.fill({kEmptyFret, speech.noNote, false});
        return cells;
    }
    const bool names = state.naming == Naming::NoteNames;
    const auto &noteNames = pitchNames(state.spelling, state.names);
    const auto &spokenNames = speech.noteNames(state.spelling, state.names);
    int offset = semitonesAbove(state.key, openNote);
    PitchClass note = openNote;
    for (ChartCell &cell : cells) {
        if (!state.included[size_t(offset)])
            cell = {kEmptyFret, speech.noNote, false};
        else if (names)
            cell = {noteNames[note], spokenNames[note], true, offset == 0};
        else
            cell = {DegreeLabel[offset], (*speech.degrees)[offset], true, offset == 0};
        offset = offset == kPitchCount - 1 ? 0 : offset + 1;
        note = note == kPitchCount - 1 ? 0 : note + 1;
    }
    return cells;
}

} // namespace

FinderState firstState()
{
    FinderState state;
    for (int string = 0; string < kStringCount; ++string)
        state.openNotes[string] = findPitchClass(CommonTuning[0].openNotes[string]);
    state.key = findPitchClass("G");
    state.chosen = 0;
    state.included = derivedNotes(state);
    return state;
}

const CatalogueEntry *chosenEntry(const FinderState &state)
{
    const std::span<const CatalogueEntry> catalogue = catalogueOf(state.source);
    if (state.chosen < 0 || state.chosen >= int(catalogue.size()))
        return nullptr;
    return &catalogue[state.chosen];
}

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

FinderView computeView(const FinderState &state, StringSet strings, const Speech &speech)
{
    FinderView view;
    view.speech = &speech;
    const auto &noteNames = pitchNames(state.spelling, state.names);
    const auto &spokenNames = speech.noteNames(state.spelling, state.names);
    for (int string = 0; string < kStringCount; ++string) {
        const PitchClass open = state.openNotes[string];
        view.openNotes[string] = isPitchClass(open) ? noteNames[open] : std::string_view();
        view.spokenOpenNotes[string] = isPitchClass(open) ? spokenNames[open] : std::string_view();
        if (strings.test(size_t(string)))
            view.cells[string] = stringCells(open, state, speech);
    }
    const PitchClass first = isPitchClass(state.key) ? state.key : 0;
    for (int k = 0; k < kPitchCount; ++k) {
        const bool degrees = state.naming == Naming::Degrees;
        const int note = (first + k) % kPitchCount;
        view.includedItems[k] = degrees ? DegreeLabel[k] : noteNames[note];
        view.spokenItems[k] = degrees ? (*speech.degrees)[k] : spokenNames[note];
    }
    view.derived = derivedNotes(state);
    view.spelling = state.spelling;
    view.names = state.names;
    view.key = state.key;
    view.included = state.included;
    view.keyName = isPitchClass(state.key) ? noteNames[state.key] : std::string_view();
    view.spokenKeyName = isPitchClass(state.key) ? spokenNames[state.key] : std::string_view();
    if (const CatalogueEntry *entry = chosenEntry(state)) {
        view.chosenName = entry->name;
        const auto saidNames = state.source == Source::Chords ? speech.chordNames : speech.scaleNames;
        view.spokenChosenName = size_t(state.chosen) < saidNames.size() ? saidNames[size_t(state.chosen)] : entry->name;
    }
    return view;
}

bool parseFretRange(std::string_view text, FretRange &range)
{
    // Each number one or two digits, so nothing overflows.
    const auto number = [&text](int &value) {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        size_t digits = 0;
        value = 0;
        while (digits < text.size() && digits < 3 && text[digits] >= '0' && text[digits] <= '9')
            value = value * 10 + (text[digits++] - '0');
        text.remove_prefix(digits);
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        return digits > 0 && digits < 3;
    };
    FretRange read;
    if (!number(read.first) || text.empty() || text.front() != '-')
        return false;
    text.remove_prefix(1);
    if (!number(read.last) || !text.empty() || read.first >= read.last || read.last > kHighestFret)
        return false;
    range = read;
    return true;
}

const ChartCell &cellAt(const FinderView &view, int string, int fret)
{
    while (fret >= kFretCount)
        fret -= kPitchCount;
    return view.cells[size_t(string)][size_t(fret)];
}

std::string legendLine(const FinderView &view)
{
    if (!isPitchClass(view.key))
        return {};
    std::string notes, degrees;
    const auto &noteNames = pitchNames(view.spelling, view.names);
    for (int offset = 0; offset < kPitchCount; ++offset) {
        if (!view.included.test(size_t(offset)))
            continue;
        if (!notes.empty()) {
            notes += ' ';
            degrees += ' ';
        }
        notes += noteNames[size_t((view.key + offset) % kPitchCount)];
        degrees += DegreeLabel[size_t(offset)];
    }
    return notes.empty() ? notes : notes + ", " + degrees;
}

namespace {

// Strings are numbered as guitarists number them, from the thinnest.
std::string stringNumber(int string)
{
    return std::to_string(kStringCount - string);
}

// The items of a list as a reader says them, between the speech's
// separators.
template <typename Items>
std::string joined(const Speech &speech, const Items &items)
{
    std::string said;
    for (const auto &item : items) {
        if (!said.empty())
            said += speech.separator;
        said += item;
    }
    return said;
}

} // namespace

std::string spokenIncludedNotes(const FinderView &view)
{
    std::vector<std::string_view> items;
    for (int offset = 0; offset < kPitchCount; ++offset) {
        if (view.included.test(size_t(offset)))
            items.push_back(view.spokenItems[size_t(offset)]);
    }
    return items.empty() ? std::string(view.speech->noneIncluded) : joined(*view.speech, items);
}

std::string spokenToggle(const FinderView &view, int offset)
{
    const Speech &speech = *view.speech;
    return fillIn(view.included.test(size_t(offset)) ? speech.included : speech.leftOut,
                  view.spokenItems[size_t(offset)]);
}

std::string spokenSummary(const FinderView &view)
{
    const Speech &speech = *view.speech;
    std::string named(view.spokenKeyName);
    if (named.empty())
        named = view.spokenChosenName;
    else if (!view.spokenChosenName.empty())
        named = fillIn(speech.keyWithName, view.spokenKeyName, view.spokenChosenName);
    const std::string notes = spokenIncludedNotes(view);
    return named.empty() ? notes : fillIn(speech.heading, named, notes);
}

std::string spokenStringHeader(int string, std::string_view spokenOpenNote, const Speech &speech)
{
    const std::string number = stringNumber(string);
    return spokenOpenNote.empty() ? fillIn(speech.stringNumber, number)
                                  : fillIn(speech.stringWithOpenNote, number, spokenOpenNote);
}

std::string spokenFretHeader(int fret, const Speech &speech)
{
    return fillIn(speech.fretNumber, std::to_string(fret));
}

std::string spokenCellPlace(int string, int fret, const Speech &speech)
{
    return fillIn(speech.cellPlace, stringNumber(string), std::to_string(fret));
}

std::string spokenTuning(const std::array<std::string_view, kStringCount> &spokenOpenNotes, const Speech &speech)
{
    std::string tuning(speech.tuningHeading);
    for (std::string_view open : spokenOpenNotes)
        (tuning += ' ') += open;
    return tuning;
}

std::string spokenOpenNoteKey(int string, const Speech &speech)
{
    return fillIn(speech.openNoteKey, stringNumber(string));
}

std::string spokenStringLine(const FinderView &view, int string)
{
    const Speech &speech = *view.speech;
    std::vector<std::string> notes;
    const StringCells &cells = view.cells[size_t(string)];
    for (int fret = 0; fret < kFretCount; ++fret) {
        if (cells[size_t(fret)].marked)
            notes.push_back(fillIn(speech.noteAtFret, cells[size_t(fret)].spoken, std::to_string(fret)));
    }
    return fillIn(speech.heading, spokenStringHeader(string, view.spokenOpenNotes[size_t(string)], speech),
                  notes.empty() ? std::string(speech.noNotesOnLine) : joined(speech, notes));
}

std::string spokenFretLine(const FinderView &view, int fret)
{
    const Speech &speech = *view.speech;
    std::vector<std::string_view> cells;
    bool marked = false;
    for (int string = 0; string < kStringCount; ++string) {
        const ChartCell &cell = view.cells[size_t(string)][size_t(fret)];
        cells.push_back(cell.spoken);
        marked = marked || cell.marked;
    }
    // Six times "no note" says less than once "no notes".
    return fillIn(speech.heading, spokenFretHeader(fret, speech),
                  marked ? joined(speech, cells) : std::string(speech.noNotesOnLine));
}

} // namespace model
