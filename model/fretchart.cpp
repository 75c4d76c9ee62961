/*
 * Works out one string's cells in two steps: each fret becomes a note with its pitch, its offset
 * above the key and whether it is included, and that note then becomes a name, a degree or the
 * empty mark. The list of note items is built separately, from the key alone. Nothing is kept
 * between calls.
 */
#include "model/fretchart.h"

#include "model/catalogue.h"

namespace model {

StringNotes stringNotes(PitchClass openNote, PitchClass key, const NoteSet &included)
{
    StringNotes notes{};
    if (!isPitchClass(openNote) || !isPitchClass(key))
        return notes;
    const int openOffset = semitonesAbove(key, openNote);
    for (int fret = 0; fret < kFretCount; ++fret) {
        // An E string in key G opens at offset 9, so fret 3 gives 12 % 12 = 0, the key's own note.
        const int offset = (openOffset + fret) % kPitchCount;
        notes[fret] = {included.test(offset), (openNote + fret) % kPitchCount, offset};
    }
    return notes;
}

std::string_view cellText(const CellNote &cell, Naming naming)
{
    if (!cell.included)
        return kEmptyFret;
    return naming == Naming::NoteNames ? PitchNames[cell.pitch] : DegreeLabel[cell.offset];
}

StringCells stringCells(PitchClass openNote, PitchClass key, Naming naming, const NoteSet &included)
{
    const StringNotes notes = stringNotes(openNote, key, included);
    StringCells cells;
    for (int fret = 0; fret < kFretCount; ++fret)
        cells[fret] = cellText(notes[fret], naming);
    return cells;
}

std::array<std::string_view, kPitchCount> includedNoteItems(PitchClass key, Naming naming)
{
    if (naming == Naming::Degrees)
        return DegreeLabel;
    const PitchClass first = isPitchClass(key) ? key : 0;
    std::array<std::string_view, kPitchCount> items;
    for (int k = 0; k < kPitchCount; ++k)
        items[k] = PitchNames[(first + k) % kPitchCount];
    return items;
}

} // namespace model
