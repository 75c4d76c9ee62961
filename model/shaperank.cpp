// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shaperank.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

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

// A rank's low bits: the shape's index among those found.
constexpr int kIndexBits = 24;
constexpr std::uint64_t kIndexMask = (std::uint64_t(1) << kIndexBits) - 1;

// The whole shapes found so far, in order, and where to look for a shape's
// relative among them. A sheet has twelve, tried one by one; a list may
// have thousands (an eight-string guitar's chord), looked up in buckets. A
// shape that is part of a whole one has the frets of the whole on every
// pair of its sounding strings; a whole one that is part of a shape has
// the shape's frets on two of the shape's strings, its own two lowest.
class WholeShapes {
public:
    explicit WholeShapes(int strings) : m_strings(strings) {}

    size_t size() const { return m_wholes.size(); }

    // The first whole shape that `frets` is part of, or that is part of
    // it; size() for none.
    size_t RelatedTo(const StringFrets &frets) const
    {
        const PackedShape shape(frets);
        if (m_byPair.empty()) {
            for (size_t whole = 0; whole < m_wholes.size(); ++whole) {
                if (shape.partOf(m_wholes[whole]) || m_wholes[whole].partOf(shape))
                    return whole;
            }
            return size();
        }
        size_t first = size();
        // Each bucket holds its shapes in order: the first that fits is its earliest.
        const auto firstIn = [&](const Bucket &bucket, bool partOfWhole) {
            for (const std::uint32_t whole : bucket) {
                if (whole >= first)
                    return;
                const PackedShape &other = m_wholes[whole];
                if (partOfWhole ? shape.partOf(other) : other.partOf(shape)) {
                    first = whole;
                    return;
                }
            }
        };
        // A whole shape the shape is part of is under every pair of the
        // shape's strings: the fewest are looked at.
        const Bucket *fewest = nullptr;
        const Sounding strings(frets);
        for (int low = 0; low < strings.count; ++low) {
            for (int high = low + 1; high < strings.count; ++high) {
                const size_t key = Key(frets, strings.strings[size_t(low)], strings.strings[size_t(high)]);
                if (!fewest || m_byPair[key].size() < fewest->size())
                    fewest = &m_byPair[key];
                firstIn(m_byLowestPair[key], false);
            }
        }
        if (fewest)
            firstIn(*fewest, true);
        return first;
    }

    void Add(const StringFrets &frets)
    {
        m_wholes.emplace_back(frets);
        m_frets.push_back(frets);
        if (m_byPair.empty() && m_wholes.size() == kLookedUpFrom) {
            const size_t buckets = size_t(m_strings * m_strings) * kFretPairs;
            m_byPair.resize(buckets);
            m_byLowestPair.resize(buckets);
            for (size_t whole = 0; whole < m_frets.size(); ++whole)
                File(whole);
        } else if (!m_byPair.empty()) {
            File(m_wholes.size() - 1);
        }
    }

private:
    using Bucket = std::vector<std::uint32_t>;
    static constexpr size_t kLookedUpFrom = 64;
    static constexpr size_t kFretPairs = size_t(kHighestFret + 1) * size_t(kHighestFret + 1);

    struct Sounding {
        explicit Sounding(const StringFrets &frets)
        {
            for (int string = 0; string < kMostStrings; ++string) {
                if (frets[size_t(string)] != kMuted)
                    strings[size_t(count++)] = string;
            }
        }
        std::array<int, kMostStrings> strings{};
        int count = 0;
    };

    // Two strings and their frets.
    size_t Key(const StringFrets &frets, int low, int high) const
    {
        return size_t(low * m_strings + high) * kFretPairs
               + size_t(frets[size_t(low)]) * size_t(kHighestFret + 1) + size_t(frets[size_t(high)]);
    }

    void File(size_t whole)
    {
        const StringFrets &frets = m_frets[whole];
        const Sounding strings(frets);
        for (int low = 0; low < strings.count; ++low) {
            for (int high = low + 1; high < strings.count; ++high)
                m_byPair[Key(frets, strings.strings[size_t(low)], strings.strings[size_t(high)])].push_back(
                    std::uint32_t(whole));
        }
        if (strings.count >= 2)
            m_byLowestPair[Key(frets, strings.strings[0], strings.strings[1])].push_back(std::uint32_t(whole));
    }

    const int m_strings;
    std::vector<PackedShape> m_wholes;
    std::vector<StringFrets> m_frets;
    std::vector<Bucket> m_byPair;       // each whole shape under every pair of its sounding strings
    std::vector<Bucket> m_byLowestPair; // and under its two lowest
};

} // namespace

std::vector<ChordShape> teachersOrder(const std::vector<ChordShape> &found, const TunedStrings &strings,
                                      FretRange frets, bool powerChord, size_t wholeShapes)
{
    // Each shape's rank worked out once, then sorted: the shapes are many,
    // tens of thousands on an eight-string guitar, and a rank packed in one
    // number sorts several times faster than the same fields in a tuple.
    // Most significant first: the tier, a barre's place, the effort and the
    // strings sounding (the strings first where the bass does not count),
    // the root not in the bass, the position, and the shape's own index.
    const bool moreStringsFirst = !bassCounts(strings);
    std::vector<std::uint64_t> ranks;
    ranks.reserve(found.size());
    for (size_t index = 0; index < found.size(); ++index) {
        const ChordShape &shape = found[index];
        const Tier tier = tierOf(shape, strings, frets, powerChord);
        // A banjo's short string, mostly left open, may as well be left out.
        std::uint64_t silent = 0;
        for (int string = 0; string < strings.count; ++string)
            silent += shape.frets[size_t(string)] == kMuted || strings.nuts[size_t(string)] > 0 ? 1 : 0;
        const int position = shape.position();
        const auto effort = std::uint64_t(std::clamp(shape.effort, 0, 255));
        std::uint64_t rank = std::uint64_t(tier);
        rank = rank << 5 | std::uint64_t(tier == Tier::Barre ? position : 0);
        rank = rank << 8 | (moreStringsFirst ? silent : effort);
        rank = rank << 8 | (moreStringsFirst ? effort : silent);
        rank = rank << 1 | (shape.rootInBass ? 0 : 1);
        rank = rank << 5 | std::uint64_t(position);
        ranks.push_back(rank << kIndexBits | index);
    }
    // A sheet stops at its twelfth whole shape, long before the last of
    // the shapes: it takes them best first from a heap. A list sorts them.
    const bool all = wholeShapes >= found.size();
    if (all)
        std::sort(ranks.begin(), ranks.end());
    else
        std::make_heap(ranks.begin(), ranks.end(), std::greater<>());
    auto next = [&ranks, all, end = ranks.end(), at = ranks.begin()]() mutable {
        if (all)
            return size_t(*at++ & kIndexMask);
        std::pop_heap(ranks.begin(), end, std::greater<>());
        return size_t(*--end & kIndexMask);
    };

    // In that order, a shape that is a whole shape before it with strings
    // left out or added is its variant; the others are whole shapes.
    WholeShapes wholes(strings.count);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> families; // each shape's whole shape, and the shape
    families.reserve(found.size());
    for (size_t taken = 0; taken < ranks.size(); ++taken) {
        const size_t index = next();
        size_t family = wholes.RelatedTo(found[index].frets);
        if (family == wholes.size()) {
            if (wholes.size() == wholeShapes)
                break;
            wholes.Add(found[index].frets);
        }
        families.emplace_back(std::uint32_t(family), std::uint32_t(index));
    }
    // Each whole shape, then its variants in their order: where each
    // family starts counted out, then each shape put in its family's place.
    std::vector<size_t> start(wholes.size() + 1, 0);
    for (const auto &[family, index] : families)
        ++start[family + 1];
    for (size_t family = 1; family < start.size(); ++family)
        start[family] += start[family - 1];
    std::vector<size_t> filled = start;
    std::vector<ChordShape> shapes(families.size());
    for (const auto &[family, index] : families) {
        const size_t at = filled[family]++;
        shapes[at] = found[index];
        shapes[at].variant = at != start[family];
    }
    return shapes;
}

} // namespace model
