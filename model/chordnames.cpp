// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chordnames.h"

#include <algorithm>
#include <tuple>

namespace model {

// Matches sounding notes against the chord catalogue by comparing bit sets of semitones above a
// root. namesOfNotes tries the twelve pitch classes as the root, measures the notes from each, and
// keeps a row when no note is foreign to it and no required note is absent; chordOffsets and
// mayBeMissing supply the two masks. The matches are then thinned and sorted.
std::bitset<kPitchCount> chordOffsets(const Formula &formula)
{
    std::bitset<kPitchCount> offsets;
    offsets.set(0);
    for (int offset : formula)
        offsets.set(size_t(offset));
    return offsets;
}

std::bitset<kPitchCount> mayBeMissing(const Formula &formula)
{
    std::bitset<kPitchCount> optional;
    for (int offset : formula)
        optional.set(size_t(offset), formula.mayLeaveOut(offset));
    return optional;
}

std::vector<ChordName> namesOfNotes(const std::vector<PitchClass> &sounding, bool bass)
{
    std::vector<ChordName> names;
    if (sounding.empty())
        return names;
    for (PitchClass root = 0; root < kPitchCount; ++root) {
        std::bitset<kPitchCount> heard;
        for (PitchClass note : sounding)
            heard.set(size_t(semitonesAbove(root, note)));
        for (size_t row = 0; row < ChordCatalogue.size(); ++row) {
            const Formula &formula = ChordCatalogue[row].formula;
            const std::bitset<kPitchCount> chord = chordOffsets(formula);
            const std::bitset<kPitchCount> missing = chord & ~heard;
            // C E G Bb measured from C is 0, 4, 7, 10, so a formula of 0, 4, 7 is refused for the
            // foreign 10.
            if ((heard & ~chord).any() || (missing & ~mayBeMissing(formula)).any())
                continue;
            names.push_back({root, int(row), bass ? sounding.front() : root, missing.none()});
        }
    }
    // A chord that is the same on other roots (a diminished 7th, an
    // augmented) is named from its bass alone, where its bass is one of them.
    std::erase_if(names, [&names](const ChordName &name) {
        return name.bass != name.root && std::any_of(names.begin(), names.end(), [&name](const ChordName &other) {
                   return other.chord == name.chord && other.root == other.bass && other.whole == name.whole;
               });
    });
    // False sorts before true, hence the negated `whole`. Equal keys stay in the order of their
    // roots, as the sort is stable.
    std::stable_sort(names.begin(), names.end(), [](const ChordName &a, const ChordName &b) {
        return std::make_tuple(!a.whole, a.bass != a.root, a.chord)
               < std::make_tuple(!b.whole, b.bass != b.root, b.chord);
    });
    return names;
}

} // namespace model
