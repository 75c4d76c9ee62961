#include "model/finderview.h"

namespace model {

namespace {

std::span<const CatalogueEntry> catalogueOf(Source source)
{
    if (source == Source::Chords)
        return ChordCatalogue;
    return ScaleCatalogue;
}

StringCells stringCells(PitchClass openNote, const FinderState &state)
{
    StringCells cells;
    cells.fill({kEmptyFret, false});
    if (!isPitchClass(openNote) || !isPitchClass(state.key))
        return cells;
    const int openOffset = semitonesAbove(state.key, openNote);
    for (int fret = 0; fret < kFretCount; ++fret) {
        const int offset = (openOffset + fret) % kPitchCount;
        if (!state.included.test(offset))
            continue;
        const std::string_view text = state.naming == Naming::NoteNames
                                          ? PitchNames[(openNote + fret) % kPitchCount]
                                          : DegreeLabel[offset];
        cells[fret] = {text, true};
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

FinderView computeView(const FinderState &state)
{
    FinderView view;
    for (int string = 0; string < kStringCount; ++string) {
        const PitchClass open = state.openNotes[string];
        view.openNotes[string] = isPitchClass(open) ? PitchNames[open] : std::string_view();
        view.cells[string] = stringCells(open, state);
    }
    const PitchClass first = isPitchClass(state.key) ? state.key : 0;
    for (int k = 0; k < kPitchCount; ++k)
        view.includedItems[k] = state.naming == Naming::Degrees ? DegreeLabel[k] : PitchNames[(first + k) % kPitchCount];
    view.derived = derivedNotes(state);
    view.keyName = isPitchClass(state.key) ? PitchNames[state.key] : std::string_view();
    if (const CatalogueEntry *entry = chosenEntry(state))
        view.chosenName = entry->name;
    return view;
}

} // namespace model
