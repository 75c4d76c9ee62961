#include "model/fretchart.h"

#include "model/catalogue.h"

namespace model {

StringCells stringCells(PitchClass openNote, PitchClass key, Naming naming, const NoteSet &included)
{
    StringCells cells;
    cells.fill(kEmptyFret);
    if (!isPitchClass(openNote) || !isPitchClass(key))
        return cells;
    const int openOffset = semitonesAbove(key, openNote);
    for (int fret = 0; fret < kFretCount; ++fret) {
        const int offset = (openOffset + fret) % kPitchCount;
        if (!included.test(offset))
            continue;
        cells[fret] = naming == Naming::NoteNames ? PitchNames[(openNote + fret) % kPitchCount]
                                                  : DegreeLabel[offset];
    }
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
