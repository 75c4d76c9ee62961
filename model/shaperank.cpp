// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shaperank.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>

namespace model {

namespace {

// What a teacher shows first, then next.
enum class Tier { Open, Barre, Other, Awkward };

bool sounds(const StringFrets &frets, int string)
{
    return frets[size_t(string)] != kMuted;
}

int lowestSounding(const StringFrets &frets, int strings)
{
    int string = 0;
    while (string < strings && !sounds(frets, string))
        ++string;
    return string;
}

bool mutedBetween(const StringFrets &frets, int strings)
{
    int highest = strings - 1;
    while (highest >= 0 && !sounds(frets, highest))
        --highest;
    for (int string = lowestSounding(frets, strings) + 1; string < highest; ++string) {
        if (!sounds(frets, string))
            return true;
    }
    return false;
}

// Two fingers on one fret with two strings or more between them, one of
// which is stopped higher: the fingers cross out of the order of their
// frets ("x 2 0 4 0 2"). A barre's index is one finger.
bool twisted(const ChordShape &shape)
{
    const StringFrets &frets = shape.frets;
    for (int low = 0; low < shape.strings; ++low) {
        for (int high = low + 3; high < shape.strings; ++high) {
            const int fret = frets[size_t(low)];
            if (fret <= 0 || frets[size_t(high)] != fret)
                continue;
            const bool barred = shape.fingering.barre.fret == fret && shape.fingering.fingers[size_t(low)] == 1
                                && shape.fingering.fingers[size_t(high)] == 1;
            if (barred)
                continue;
            for (int between = low + 1; between < high; ++between) {
                if (frets[size_t(between)] > fret)
                    return true;
            }
        }
    }
    return false;
}

// The index on the lowest fretted string at the lowest fret, the string
// beside it open, a higher fret beyond: the index must arch clear of the
// open string under it ("1 0 3 2 1 x").
bool archedOverOpen(const StringFrets &frets, int strings)
{
    int lowestFretted = 0;
    while (lowestFretted < strings && frets[size_t(lowestFretted)] <= 0)
        ++lowestFretted;
    if (lowestFretted + 1 >= strings || frets[size_t(lowestFretted + 1)] != 0)
        return false;
    const int indexFret = *std::min_element(frets.begin(), frets.end(), [](int a, int b) {
        return (a > 0 ? a : kHighestFret + 1) < (b > 0 ? b : kHighestFret + 1);
    });
    if (frets[size_t(lowestFretted)] != indexFret)
        return false;
    return std::any_of(frets.begin() + lowestFretted + 2, frets.end(), [indexFret](int fret) { return fret > indexFret; });
}

// The barre of an E or an A shape: the root on the lowest string (string 6
// of a guitar), or on the next with the lowest muted, the index across
// every string from it (a power chord needs none), at the lowest fret where
// that string sounds the root.
bool lowestBarre(const ChordShape &shape, const TunedStrings &strings, FretRange frets, bool powerChord)
{
    const int bassString = lowestSounding(shape.frets, shape.strings);
    const Barre &barre = shape.fingering.barre;
    const bool barred = barre.fret != 0 && barre.from == bassString && barre.to == shape.strings - 1;
    if (!shape.rootInBass || bassString > 1 || !(barred || powerChord) || mutedBetween(shape.frets, shape.strings))
        return false;
    if (std::find(shape.frets.begin(), shape.frets.end(), 0) != shape.frets.end())
        return false;
    const PitchClass root = strings.noteAt(bassString, shape.frets[size_t(bassString)]);
    int lowest = std::max(frets.first, 1);
    while (lowest <= frets.last && (!strings.playable(bassString, lowest) || strings.noteAt(bassString, lowest) != root))
        ++lowest;
    return shape.frets[size_t(bassString)] == lowest;
}

Tier tierOf(const ChordShape &shape, const TunedStrings &strings, FretRange frets, bool powerChord)
{
    if (twisted(shape) || archedOverOpen(shape.frets, shape.strings))
        return Tier::Awkward;
    // A barre across more than three strings is the barre shapes', not the
    // open position's, whose hand lies within three frets.
    const Barre &barre = shape.fingering.barre;
    const bool smallOrNoBarre = barre.fret == 0 || barre.to - barre.from < 3;
    const int highest = *std::max_element(shape.frets.begin(), shape.frets.end());
    const bool compact = shape.position() == 0 || highest - shape.position() < 3;
    if (shape.openPosition() && shape.rootInBass && !mutedBetween(shape.frets, shape.strings) && smallOrNoBarre
        && compact)
        return Tier::Open;
    // The movable barres are a guitar's, from its bass strings.
    return bassCounts(strings) && lowestBarre(shape, strings, frets, powerChord) ? Tier::Barre : Tier::Other;
}

// A shape packed five bits a string (its fret plus one, 0 when muted), and
// the bits of its sounding strings: a shape is part of another when they
// differ on none of its sounding strings.
struct PackedShape {
    std::uint64_t frets = 0;
    std::uint64_t sounding = 0;

    explicit PackedShape(const StringFrets &shape)
    {
        for (int fret : shape) {
            frets = frets << 5 | std::uint64_t(fret + 1);
            sounding = sounding << 5 | (fret == kMuted ? 0u : 0x1fu);
        }
    }
    bool partOf(const PackedShape &whole) const { return ((frets ^ whole.frets) & sounding) == 0; }
};

} // namespace

std::vector<ChordShape> teachersOrder(const std::vector<ChordShape> &found, const TunedStrings &strings,
                                      FretRange frets, bool powerChord, size_t wholeShapes)
{
    // Each shape's rank worked out once, then sorted: the shapes are many.
    using Rank = std::tuple<Tier, int, int, int, bool, int, size_t>;
    const bool moreStringsFirst = !bassCounts(strings);
    std::vector<Rank> ranks;
    ranks.reserve(found.size());
    for (size_t index = 0; index < found.size(); ++index) {
        const ChordShape &shape = found[index];
        const Tier tier = tierOf(shape, strings, frets, powerChord);
        // A banjo's short string, mostly left open, may as well be left out.
        int sounding = 0;
        for (int string = 0; string < strings.count; ++string)
            sounding += shape.frets[size_t(string)] != kMuted && strings.nuts[size_t(string)] == 0 ? 1 : 0;
        ranks.emplace_back(tier, tier == Tier::Barre ? shape.position() : 0,
                           moreStringsFirst ? -sounding : shape.effort, moreStringsFirst ? shape.effort : -sounding,
                           !shape.rootInBass, shape.position(), index);
    }
    // Taken best first from a heap: a sheet stops at its twelfth whole
    // shape, long before the last of the shapes.
    std::make_heap(ranks.begin(), ranks.end(), std::greater<>());

    // In that order, a shape that is a whole shape before it with strings
    // left out or added is its variant; the others are whole shapes.
    std::vector<PackedShape> wholes;
    std::vector<std::vector<size_t>> families; // each whole shape, then its variants
    for (auto end = ranks.end(); end != ranks.begin(); --end) {
        std::pop_heap(ranks.begin(), end, std::greater<>());
        const size_t index = std::get<size_t>(*(end - 1));
        const PackedShape shape(found[index].frets);
        const auto related = std::find_if(wholes.begin(), wholes.end(), [&shape](const PackedShape &whole) {
            return shape.partOf(whole) || whole.partOf(shape);
        });
        if (related != wholes.end()) {
            families[size_t(related - wholes.begin())].push_back(index);
            continue;
        }
        if (wholes.size() == wholeShapes)
            break;
        wholes.push_back(shape);
        families.push_back({index});
    }
    std::vector<ChordShape> shapes;
    shapes.reserve(found.size());
    for (const std::vector<size_t> &family : families) {
        for (const size_t index : family) {
            shapes.push_back(found[index]);
            shapes.back().variant = index != family.front();
        }
    }
    return shapes;
}

} // namespace model
