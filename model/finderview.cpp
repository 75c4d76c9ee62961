// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/finderview.h"

namespace model {

std::span<const CatalogueEntry> catalogueOf(Source source)
{
    if (source == Source::Chords)
        return ChordCatalogue;
    return ScaleCatalogue;
}

namespace {

StringCells stringCells(PitchClass openNote, const FinderState &state)
{
    StringCells cells;
    if (!isPitchClass(openNote) || !isPitchClass(state.key)) {
        cells.fill({kEmptyFret, kSpokenEmptyFret, false});
        return cells;
    }
    const bool names = state.naming == Naming::NoteNames;
    const auto &noteNames = pitchNames(state.spelling, state.names);
    const auto &spokenNames = spokenPitchNames(state.spelling, state.names);
    int offset = semitonesAbove(state.key, openNote);
    PitchClass note = openNote;
    for (ChartCell &cell : cells) {
        if (!state.included[size_t(offset)])
            cell = {kEmptyFret, kSpokenEmptyFret, false};
        else if (names)
            cell = {noteNames[note], spokenNames[note], true, offset == 0};
        else
            cell = {DegreeLabel[offset], SpokenDegreeLabel[offset], true, offset == 0};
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

FinderView computeView(const FinderState &state, StringSet strings)
{
    FinderView view;
    const auto &noteNames = pitchNames(state.spelling, state.names);
    const auto &spokenNames = spokenPitchNames(state.spelling, state.names);
    for (int string = 0; string < kStringCount; ++string) {
        const PitchClass open = state.openNotes[string];
        view.openNotes[string] = isPitchClass(open) ? noteNames[open] : std::string_view();
        view.spokenOpenNotes[string] = isPitchClass(open) ? spokenNames[open] : std::string_view();
        if (strings.test(size_t(string)))
            view.cells[string] = stringCells(open, state);
    }
    const PitchClass first = isPitchClass(state.key) ? state.key : 0;
    for (int k = 0; k < kPitchCount; ++k) {
        const bool degrees = state.naming == Naming::Degrees;
        const int note = (first + k) % kPitchCount;
        view.includedItems[k] = degrees ? DegreeLabel[k] : noteNames[note];
        view.spokenItems[k] = degrees ? SpokenDegreeLabel[k] : spokenNames[note];
    }
    view.derived = derivedNotes(state);
    view.spelling = state.spelling;
    view.names = state.names;
    view.key = state.key;
    view.included = state.included;
    view.keyName = isPitchClass(state.key) ? noteNames[state.key] : std::string_view();
    view.spokenKeyName = isPitchClass(state.key) ? spokenNames[state.key] : std::string_view();
    if (const CatalogueEntry *entry = chosenEntry(state))
        view.chosenName = entry->name;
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

std::string spokenIncludedNotes(const FinderView &view)
{
    std::string said;
    for (int offset = 0; offset < kPitchCount; ++offset) {
        if (view.included.test(size_t(offset)))
            said += (said.empty() ? "" : ", ") + std::string(view.spokenItems[size_t(offset)]);
    }
    return said.empty() ? "none" : said;
}

std::string spokenToggle(const FinderView &view, int offset)
{
    return std::string(view.spokenItems[size_t(offset)])
           + (view.included.test(size_t(offset)) ? ", included" : ", left out");
}

std::string spokenSummary(const FinderView &view)
{
    std::string named(view.spokenKeyName);
    if (!view.chosenName.empty())
        named += (named.empty() ? "" : " ") + std::string(view.chosenName);
    return (named.empty() ? named : named + ": ") + spokenIncludedNotes(view);
}

std::string spokenStringHeader(int string, std::string_view spokenOpenNote)
{
    std::string header = "String " + std::to_string(kStringCount - string);
    if (!spokenOpenNote.empty())
        header += ", " + std::string(spokenOpenNote);
    return header;
}

std::string spokenFretHeader(int fret)
{
    return "Fret " + std::to_string(fret);
}

std::string spokenStringLine(const FinderView &view, int string)
{
    std::string notes;
    const StringCells &cells = view.cells[size_t(string)];
    for (int fret = 0; fret < kFretCount; ++fret) {
        if (cells[size_t(fret)].marked)
            notes += (notes.empty() ? "" : ", ") + std::string(cells[size_t(fret)].spoken) + ' ' + std::to_string(fret);
    }
    return spokenStringHeader(string, view.spokenOpenNotes[size_t(string)]) + ": " + (notes.empty() ? "no notes" : notes);
}

std::string spokenFretLine(const FinderView &view, int fret)
{
    std::string line = spokenFretHeader(fret) + ":";
    for (int string = 0; string < kStringCount; ++string)
        line += (string == 0 ? " " : ", ") + std::string(view.cells[size_t(string)][size_t(fret)].spoken);
    return line;
}

} // namespace model
