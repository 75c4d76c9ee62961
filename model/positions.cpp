// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/positions.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace model {
namespace {

// The strings' open notes in semitones above the low string's.
using StringPitches = std::array<int, kMostStrings>;

StringPitches stringPitches(const FinderState &state)
{
    StringPitches pitches{};
    const OpenNotes &notes = state.strings.notes;
    for (size_t string = 1; string < size_t(state.strings.count); ++string) {
        const int step = ((notes[string] - notes[string - 1]) % kPitchCount + kPitchCount) % kPitchCount;
        pitches[string] = pitches[string - 1] + (step == 0 ? kPitchCount : step);
    }
    return pitches;
}

// The scale's notes above its root, rising: 0 first.
std::vector<int> scaleSteps(const FinderState &state)
{
    std::vector<int> steps;
    const NoteSet notes = derivedNotes(state);
    for (int offset = 0; offset < kPitchCount; ++offset) {
        if (notes.test(size_t(offset)))
            steps.push_back(offset);
    }
    return steps;
}

// Whether `steps`, counted from its note `from`, are `wanted`.
bool sameNotesFrom(const std::vector<int> &steps, size_t from, std::initializer_list<int> wanted)
{
    std::vector<int> rotated;
    for (int step : steps)
        rotated.push_back(((step - steps[from]) % kPitchCount + kPitchCount) % kPitchCount);
    std::sort(rotated.begin(), rotated.end());
    return std::equal(rotated.begin(), rotated.end(), wanted.begin(), wanted.end());
}

// The neck as the scale lies on it, its pitches counted in semitones from
// the low string's open note.
class Neck {
public:
    Neck(const FinderState &state, const std::vector<int> &steps)
        : m_strings(stringPitches(state)), m_count(state.strings.count), m_steps(steps),
          m_root(((state.key - state.strings.notes[0]) % kPitchCount + kPitchCount) % kPitchCount)
    {
    }
    // The low string's fret of the root, 0 to 11.
    int root() const { return m_root; }
    // The fret of degree `index` (from 0) on the low string, 0 to 11.
    int fretOf(size_t index) const { return (m_root + m_steps[index % m_steps.size()]) % kPitchCount; }
    bool inScale(int pitch) const
    {
        const int offset = ((pitch - m_root) % kPitchCount + kPitchCount) % kPitchCount;
        return std::find(m_steps.begin(), m_steps.end(), offset) != m_steps.end();
    }
    int open(int string) const { return m_strings[size_t(string)]; }

    // From the note at `fret` on the low string, each string takes the
    // next `each` notes of the scale going up.
    ScalePosition takeInTurn(int fret, int each) const
    {
        ScalePosition position;
        position.held.resize(size_t(m_count));
        int pitch = fret;
        for (int string = 0; string < m_count; ++string) {
            for (int taken = 0; taken < each; ++taken) {
                position.held[size_t(string)].push_back(pitch - open(string));
                pitch = next(pitch);
            }
        }
        return position;
    }
    // Every note of the scale between `low` and `high` on each string; a
    // note between two strings' frets is reached for a fret out by the one
    // with fewer notes, and a note on both is dropped by the one with more
    // (by the upper of two alike).
    ScalePosition withinFrets(int low, int high) const
    {
        ScalePosition position;
        position.held.resize(size_t(m_count));
        for (int string = 0; string < m_count; ++string) {
            for (int fret = low; fret <= high; ++fret) {
                if (inScale(open(string) + fret))
                    position.held[size_t(string)].push_back(fret);
            }
        }
        for (int string = 0; string + 1 < m_count; ++string) {
            std::vector<int> &below = position.held[size_t(string)];
            std::vector<int> &above = position.held[size_t(string + 1)];
            if (below.empty() || above.empty())
                continue;
            const int top = open(string) + below.back();
            const int bottom = open(string + 1) + above.front();
            for (int pitch = top + 1; pitch < bottom; ++pitch) {
                if (!inScale(pitch))
                    continue;
                if (below.size() <= above.size())
                    below.push_back(pitch - open(string));
                else
                    above.insert(above.begin(), pitch - open(string + 1));
            }
            while (below.size() > 1 && above.size() > 1
                   && open(string) + below.back() >= open(string + 1) + above.front()) {
                if (below.size() > above.size())
                    below.pop_back();
                else
                    above.erase(above.begin());
            }
        }
        return position;
    }

private:
    int next(int pitch) const
    {
        do
            ++pitch;
        while (!inScale(pitch));
        return pitch;
    }

    StringPitches m_strings;
    int m_count;
    std::vector<int> m_steps;
    int m_root;
};

// Moves a position by octaves to the lowest place where it fits, its
// lowest fret 0 to 11, and notes its frets. False for one that holds no
// note on a string, or that no hand could reach: wider than an octave of
// frets, or past the last fret, as in a tuning of strings an octave apart.
bool placeLowest(ScalePosition &position)
{
    int lowest = std::numeric_limits<int>::max(), highest = std::numeric_limits<int>::min();
    for (const std::vector<int> &frets : position.held) {
        if (frets.empty())
            return false;
        lowest = std::min(lowest, frets.front());
        highest = std::max(highest, frets.back());
    }
    const int octaves = lowest >= 0 ? -(lowest / kPitchCount) : (kPitchCount - 1 - lowest) / kPitchCount;
    const int shift = octaves * kPitchCount;
    for (std::vector<int> &frets : position.held) {
        for (int &fret : frets)
            fret += shift;
    }
    position.frets = {lowest + shift, highest + shift};
    return position.frets.count() <= kPitchCount && position.frets.last <= kHighestFret;
}

// The CAGED shapes in their order, each named by its open chord's root,
// with the frets of its table around the low string's root.
struct CagedShape {
    std::string_view root;
    int low, high;
};
// In C major, the root on the low string at fret 8: C shape 0-3 (12-15),
// A shape 2-6, G shape 4-8, E shape 7-10, D shape 9-13.
constexpr std::array<CagedShape, 5> kCagedShapes = {{
    {"C", 4, 7},
    {"A", 6, 10},
    {"G", -4, 0},
    {"E", -1, 2},
    {"D", 1, 5},
}};

bool isStandardTuning(const FinderState &state)
{
    if (state.strings.count != kGuitarStrings)
        return false;
    for (int string = 0; string < kGuitarStrings; ++string) {
        if (state.strings.notes[size_t(string)] != findPitchClass(CommonTuning[0].openNotes[size_t(string)]))
            return false;
    }
    return true;
}

} // namespace

bool readPositionSystem(std::string_view text, PositionSystem &system)
{
    std::string lower;
    for (char c : text)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "caged")
        system = PositionSystem::Caged;
    else if (lower == "boxes")
        system = PositionSystem::Boxes;
    else if (lower == "3nps")
        system = PositionSystem::ThreeNotesAString;
    else
        return false;
    return true;
}

ScalePositions scalePositions(const FinderState &state, PositionSystem system)
{
    ScalePositions found;
    const std::vector<int> steps = scaleSteps(state);
    if (state.source != Source::Scales || !chosenEntry(state) || !isPitchClass(state.key)
        || !std::all_of(state.strings.notes.begin(), state.strings.notes.begin() + state.strings.count, isPitchClass)) {
        found.problem = PositionsProblem::NotForThisScale;
        return found;
    }
    const Neck neck(state, steps);
    const auto offTheNeck = [] { return ScalePositions{{}, PositionsProblem::OffTheNeck}; };
    switch (system) {
    case PositionSystem::Caged: {
        bool mode = false;
        for (size_t from = 0; from < steps.size(); ++from)
            mode = mode || sameNotesFrom(steps, from, {0, 2, 4, 5, 7, 9, 11});
        if (!mode) {
            found.problem = PositionsProblem::NotForThisScale;
            return found;
        }
        if (!isStandardTuning(state)) {
            found.problem = PositionsProblem::NotInThisTuning;
            return found;
        }
        for (size_t shape = 0; shape < kCagedShapes.size(); ++shape) {
            const CagedShape &caged = kCagedShapes[shape];
            ScalePosition position = neck.withinFrets(neck.root() + caged.low, neck.root() + caged.high);
            position.number = int(shape) + 1;
            position.shape = findPitchClass(caged.root);
            if (!placeLowest(position))
                return offTheNeck();
            found.positions.push_back(std::move(position));
        }
        // Up the neck from the lowest, which keeps C A G E D in turn.
        std::stable_sort(found.positions.begin(), found.positions.end(),
                         [](const ScalePosition &a, const ScalePosition &b) { return a.frets.first < b.frets.first; });
        break;
    }
    case PositionSystem::Boxes: {
        // Box 1 starts on the root of the minor pentatonic: the scale's
        // own, or a major pentatonic's relative minor.
        size_t minorRoot = steps.size();
        for (size_t from = 0; from < steps.size() && minorRoot == steps.size(); ++from) {
            if (sameNotesFrom(steps, from, {0, 3, 5, 7, 10}))
                minorRoot = from;
        }
        if (minorRoot == steps.size()) {
            found.problem = PositionsProblem::NotForThisScale;
            return found;
        }
        for (size_t box = 0; box < steps.size(); ++box) {
            ScalePosition position = neck.takeInTurn(neck.fretOf(minorRoot + box), 2);
            position.number = int(box) + 1;
            if (!placeLowest(position))
                return offTheNeck();
            found.positions.push_back(std::move(position));
        }
        break;
    }
    case PositionSystem::ThreeNotesAString:
        if (steps.size() != 7) {
            found.problem = PositionsProblem::NotForThisScale;
            return found;
        }
        for (size_t degree = 0; degree < steps.size(); ++degree) {
            ScalePosition position = neck.takeInTurn(neck.fretOf(degree), 3);
            position.number = int(degree) + 1;
            if (!placeLowest(position))
                return offTheNeck();
            found.positions.push_back(std::move(position));
        }
        break;
    }
    return found;
}

} // namespace model
