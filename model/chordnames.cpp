// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chordnames.h"

#include <algorithm>
#include <tuple>

namespace model {

namespace {

// Treats a chord as a set of semitones above a root, so that naming notes and fitting chords to a
// scale become set comparisons. Naming measures the sounding notes from each possible root in
// turn, and the key search moves each chord to a degree and looks for its notes in the scale. Both
// walk ChordCatalogue in order and report its row numbers.
constexpr int kPerfectFifth = 7;

} // namespace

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
    // The formula omits the root, so three offsets mean four notes. Half Diminished 7th {3, 6, 10}
    // has no 7 and may lose nothing.
    if (formula.size() == 3 && std::find(formula.begin(), formula.end(), kPerfectFifth) != formula.end())
        optional.set(kPerfectFifth);
    return optional;
}

std::vector<ChordName> namesOfNotes(const std::vector<PitchClass> &sounding)
{
    std::vector<ChordName> names;
    if (sounding.empty())
        return names;
    // A root that is not sounding fails below, as offset 0 is in every chord and is never
    // optional.
    for (PitchClass root = 0; root < kPitchCount; ++root) {
        std::bitset<kPitchCount> heard;
        for (PitchClass note : sounding)
            heard.set(size_t(semitonesAbove(root, note)));
        for (size_t row = 0; row < ChordCatalogue.size(); ++row) {
            const Formula &formula = ChordCatalogue[row].formula;
            const std::bitset<kPitchCount> chord = chordOffsets(formula);
            const std::bitset<kPitchCount> missing = chord & ~heard;
            if ((heard & ~chord).any() || (missing & ~mayBeMissing(formula)).any())
                continue;
            names.push_back({root, int(row), sounding.front(), missing.none()});
        }
    }
    // Ties keep ascending roots: 0, 4, 8 is augmented on all three, and with 0 in the bass the
    // order is 0, 4, 8.
    std::stable_sort(names.begin(), names.end(), [](const ChordName &a, const ChordName &b) {
        return std::make_tuple(!a.whole, a.bass != a.root, a.chord)
               < std::make_tuple(!b.whole, b.bass != b.root, b.chord);
    });
    return names;
}

std::vector<KeyChord> chordsOfKey(PitchClass key, const Formula &scale)
{
    std::vector<KeyChord> chords;
    if (!isPitchClass(key))
        return chords;
    const std::bitset<kPitchCount> inScale = chordOffsets(scale);
    std::vector<int> degrees{0};
    degrees.insert(degrees.end(), scale.begin(), scale.end());
    for (size_t degree = 0; degree < degrees.size(); ++degree) {
        for (size_t row = 0; row < ChordCatalogue.size(); ++row) {
            bool fits = true;
            for (int offset = 0; offset < kPitchCount; ++offset) {
                // On offset 5 of a major scale, {4, 7} lands on 5, 9 and 12 % 12 = 0, all in the
                // scale.
                if (chordOffsets(ChordCatalogue[row].formula).test(size_t(offset))
                    && !inScale.test(size_t((degrees[degree] + offset) % kPitchCount)))
                    fits = false;
            }
            if (fits)
                chords.push_back({int(degree) + 1, (key + degrees[degree]) % kPitchCount, int(row)});
        }
    }
    return chords;
}

} // namespace model
