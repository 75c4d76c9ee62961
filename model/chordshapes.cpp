// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chordshapes.h"

#include "model/chordnames.h"
#include "model/shaperank.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdint>
#include <limits>
#include <span>
#include <tuple>

namespace model {

namespace {

// Finds the ways a hand can play a chord on a tuned instrument, and reads and writes such shapes
// as text. ShapeSearch walks the strings from the low one up, tries each string muted and at its
// fitting frets, and gives up branches that can no longer sound enough strings or notes. A
// finished set of frets must then pass fingerFrets, which assigns fingers or refuses it. Accepted
// shapes get an effort score and go through teachersOrder for their final order. A shape's frets
// hold kMuted past the instrument's strings, and fret 0 is an open string, which takes no finger.
constexpr int kFingers = 4;

struct FrettedNote {
    int fret;
    int string;
};

// Fingers for notes sorted by fret, low strings first on a fret, from
// `first` on: each on its own fret above the index's where four fingers
// allow ("x 3 2 0 1 0" gives 3 2 1), one after another otherwise.
bool placeFingers(std::span<const FrettedNote> notes, int indexFret, int first, StringFrets &fingers)
{
    // The first pass leaves a gap in the fingers where there is one in the frets; if that runs
    // past the little finger, the second starts over and overwrites its fingers. Frets 1, 4, 4
    // with the index at 1 need fingers 1, 4, 5 in the first pass and get 1, 2, 3 in the second.
    for (const bool byFret : {true, false}) {
        int previous = first - 1;
        bool fits = true;
        for (const FrettedNote &note : notes) {
            const int finger = byFret ? std::max(previous + 1, 1 + note.fret - indexFret) : previous + 1;
            if (finger > kFingers) {
                fits = false;
                break;
            }
            fingers[size_t(note.string)] = finger;
            previous = finger;
        }
        if (fits)
            return true;
    }
    // `fingers` still holds what the passes wrote, so the caller must discard it.
    return false;
}

// A weighted sum, lower being easier. "x 0 2 2 1 0" with its root in the bass scores 9: three
// fingers give 6, one muted string gives 3, and position 1 with a stretch of one fret adds
// nothing. A muted string between sounding ones is in both counts and so costs 6 rather than 3.
int effortOf(const ChordShape &shape)
{
    int muted = 0, mutedBetween = 0;
    const auto sounding = [&shape](int string) { return shape.frets[size_t(string)] != kMuted; };
    int lowest = shape.strings, highest = -1;
    for (int string = 0; string < shape.strings; ++string) {
        if (sounding(string)) {
            lowest = std::min(lowest, string);
            highest = std::max(highest, string);
        } else {
            ++muted;
        }
    }
    for (int string = lowest + 1; string < highest; ++string)
        mutedBetween += sounding(string) ? 0 : 1;
    const int position = shape.position();
    const int highestFret = *std::max_element(shape.frets.begin(), shape.frets.end());
    const int stretch = position > 0 ? highestFret - position : 0;
    return 2 * shape.fingering.count() + (shape.fingering.barre.fret ? 3 : 0) + std::max(0, position - 1)
           + 2 * std::max(0, stretch - 1) + 3 * (mutedBetween + muted) + (shape.rootInBass ? 0 : 6);
}

// Notes as bits, bit k for k semitones above the root.
using Notes = std::uint16_t;

// A depth-first search that runs once for one chord. Choose writes one string's fret into m_frets
// and calls itself for the next string; Keep judges the full set and stores a shape. The members
// are initialised in the order they are declared, and m_needed is computed from m_chord, so
// m_chord must stay above it.
class ShapeSearch {
public:
    // The formula leaves the root out of its size, so a triad of two offsets needs 3 strings and a
    // power chord of one needs 2; longer formulas stop at 4, and no chord asks for more strings
    // than there are.
    ShapeSearch(const TunedStrings &strings, PitchClass root, const Formula &formula, const ShapeLimits &limits,
                PitchClass bass)
        : m_strings(strings), m_root(root), m_bass(isPitchClass(bass) ? bass : root), m_limits(limits),
          m_chord(chordOffsets(formula)), m_needed(Notes((m_chord & ~mayBeMissing(formula)).to_ulong())),
          m_leastStrings(std::min({formula.size() + 1, 4, strings.count})), m_slash(isPitchClass(bass)),
          m_bassCounts(bassCounts(strings))
    {
        m_frets.fill(kMuted);
        // The frets of each string that sound a note of the chord, or the bass.
        for (int string = 0; string < strings.count; ++string) {
            // A string without a note gets no choices and can only be muted; without a valid root
            // no string gets any.
            if (!isPitchClass(strings.notes[size_t(string)]) || !isPitchClass(root))
                continue;
            for (int fret = limits.frets.first; fret <= limits.frets.last; ++fret) {
                if (!strings.playable(string, fret))
                    continue;
                const PitchClass note = strings.noteAt(string, fret);
                const size_t offset = size_t(semitonesAbove(root, note));
                // In Am/G the G lies 10 semitones above A, outside 0, 3, 7, so it is offered with
                // no bit set: it can sound, but it stands in for no note the chord needs.
                if (m_chord.test(offset) || (m_slash && note == m_bass))
                    m_inChord[size_t(string)].push_back({fret, m_chord.test(offset) ? Notes(1u << offset) : Notes(0)});
            }
        }
    }

    // Moves the shapes out, so a search object is good for one run.
    std::vector<ChordShape> Run()
    {
        // `low` starts above the highest fret and `high` at 0, so the first fretted note sets
        // both.
        Choose(0, kHighestFret + 1, 0, {}, 0);
        return std::move(m_shapes);
    }

private:
    // Every choice for `string` and the strings above it, the fretted
    // notes so far lying from `low` to `high`, sounding `heard` (semitones
    // above the root) on `sounding` strings.
    void Choose(int string, int low, int high, Notes heard, int sounding)
    {
        const int left = m_strings.count - string;
        if (left == 0) {
            Keep(heard, sounding);
            return;
        }
        // Too few strings left for the strings or the notes the shape needs.
        if (sounding + left < m_leastStrings || std::popcount(Notes(m_needed & ~heard)) > left)
            return;
        // Nothing is restored on the way back: each string's entry is written again before Keep
        // can read it. Muting comes first, which also fixes the order in which shapes are found.
        m_frets[size_t(string)] = kMuted;
        Choose(string + 1, low, high, heard, sounding);
        for (const Choice &choice : m_inChord[size_t(string)]) {
            const int fret = choice.fret;
            // Open strings do not count towards the span, as no finger reaches for them.
            const int newLow = fret > 0 ? std::min(low, fret) : low;
            const int newHigh = std::max(high, fret);
            // Both ends count: with a span of 4, frets 3 to 6 pass (6 - 3 + 1 = 4) and frets 2 to
            // 6 do not.
            if (fret > 0 && newHigh - newLow + 1 > m_limits.span)
                continue;
            m_frets[size_t(string)] = fret;
            Choose(string + 1, newLow, newHigh, Notes(heard | choice.note), sounding + 1);
        }
    }

    void Keep(Notes heard, int sounding)
    {
        // Choose gets here before its own check once the last string is set, so the final tally is
        // tested here. It also turns away a set with every string muted, for which LowestSounding
        // returns -1, no index for m_frets.
        if (sounding < m_leastStrings || (m_needed & ~heard) != 0)
            return;
        const int lowest = LowestSounding();
        const PitchClass bass = m_strings.noteAt(lowest, m_frets[size_t(lowest)]);
        if (m_slash && (bass != m_bass || !BassOutsideOnlyLowest(lowest)))
            return;
        const std::optional<Fingering> fingering = fingerFrets(m_frets, m_strings.count);
        if (!fingering)
            return;
        // Without bass strings and without a named bass, whatever note is lowest counts as the
        // root in the bass. The effort is 0 until the shape is complete, since effortOf reads its
        // fingering, position and bass.
        ChordShape shape{m_frets, *fingering, m_strings.count, bass, bass == m_bass || (!m_bassCounts && !m_slash), 0};
        shape.effort = effortOf(shape);
        m_shapes.push_back(shape);
    }

    // The string of the lowest-sounding note, the lower string of two alike.
    int LowestSounding() const
    {
        int lowest = -1;
        for (int string = 0; string < m_strings.count; ++string) {
            const int fret = m_frets[size_t(string)];
            if (fret != kMuted
                && (lowest < 0 || m_strings.pitchAt(string, fret) < m_strings.pitchAt(lowest, m_frets[size_t(lowest)])))
                lowest = string;
        }
        return lowest;
    }

    // A bass from outside the chord ("Am/G") sounds on the lowest string only.
    bool BassOutsideOnlyLowest(int lowest) const
    {
        // A bass that belongs to the chord, as E in C/E, may sound again on higher strings.
        if (m_chord.test(size_t(semitonesAbove(m_root, m_bass))))
            return true;
        for (int string = 0; string < m_strings.count; ++string) {
            const int fret = m_frets[size_t(string)];
            if (string != lowest && fret != kMuted && m_strings.noteAt(string, fret) == m_bass)
                return false;
        }
        return true;
    }

    // Held by reference, so the tuning must outlive the search.
    const TunedStrings &m_strings;
    const PitchClass m_root;
    const PitchClass m_bass; // the root, or the bass the chord is named over
    const ShapeLimits m_limits;
    const std::bitset<kPitchCount> m_chord;
    const Notes m_needed; // the notes every shape sounds
    const int m_leastStrings;
    // Set whenever a bass is named, even one equal to the root; the lowest note must then be that
    // bass on any instrument.
    const bool m_slash;
    const bool m_bassCounts;
    // Each string's frets that sound a note of the chord, or the bass, and
    // that note as a bit of `Notes` (none for a bass outside the chord).
    struct Choice {
        int fret;
        Notes note;
    };
    std::array<std::vector<Choice>, kMostStrings> m_inChord;
    // The one working set that the whole search writes to; entries past the instrument's strings
    // keep the kMuted they got in the constructor.
    StringFrets m_frets{};
    std::vector<ChordShape> m_shapes;
};

} // namespace

// An instrument with more strings than a guitar counts as well, but a reentrant tuning does not,
// however many strings it has.
bool bassCounts(const TunedStrings &strings)
{
    return strings.count >= kGuitarStrings && !strings.reentrant();
}

int Fingering::count() const
{
    // A bit for each finger, so the strings under a barre, all held by finger 1, count once. Bit 0
    // collects open and muted strings and is cleared: 1 3 4 2 1 1 gives 4.
    std::bitset<kFingers + 1> used;
    for (int finger : fingers)
        used.set(size_t(finger));
    used.reset(0);
    return int(used.count());
}

int ChordShape::position() const
{
    // 0 also stands for "none found yet", which is why the loop passes over open strings.
    int lowest = 0;
    for (int fret : frets) {
        if (fret > 0 && (lowest == 0 || fret < lowest))
            lowest = fret;
    }
    return lowest;
}

// Sorts the fretted notes, then takes one of two ways: a finger for each note, or the index as a
// barre with the other fingers above it. A shape of open strings alone gives an empty Fingering,
// which is a success and not the same as std::nullopt.
std::optional<Fingering> fingerFrets(const StringFrets &frets, int strings)
{
    std::array<FrettedNote, kMostStrings> held{};
    size_t count = 0;
    for (int string = 0; string < strings; ++string) {
        if (frets[size_t(string)] > 0)
            held[count++] = {frets[size_t(string)], string};
    }
    // By fret, then string: an insertion sort, as there are eight at most.
    for (size_t next = 1; next < count; ++next) {
        for (size_t at = next; at > 0 && std::tie(held[at].fret, held[at].string)
                                             < std::tie(held[at - 1].fret, held[at - 1].string);
             --at)
            std::swap(held[at], held[at - 1]);
    }
    const std::span<const FrettedNote> fretted(held.data(), count);
    Fingering fingering;
    if (fretted.empty())
        return fingering;
    const int indexFret = fretted.front().fret;
    // `from` starts past the last string and `to` before the first, so that the first note at the
    // lowest fret replaces both.
    Barre barre{indexFret, strings, -1};
    int atIndexFret = 0;
    for (const FrettedNote &note : fretted) {
        if (note.fret == indexFret) {
            barre.from = std::min(barre.from, note.string);
            barre.to = std::max(barre.to, note.string);
            ++atIndexFret;
        }
    }
    // Treble strings side by side at the lowest fret, the first among them:
    // a small barre.
    const int barred = barre.to - barre.from + 1;
    // In "x x 3 2 1 1" the two notes at fret 1 span strings 4 to 5, so `barred` and `atIndexFret`
    // are both 2 and the span ends on the last string. A gap makes `barred` the larger and rules
    // the small barre out.
    const bool smallBarre = barre.to == strings - 1 && barred == atIndexFret && barred >= 2;
    if (fretted.size() <= size_t(kFingers) && !smallBarre) {
        if (placeFingers(fretted, indexFret, 1, fingering.fingers))
            return fingering;
        return std::nullopt;
    }
    // Only shapes of five or more fretted notes can get here with a single note at the lowest
    // fret, and a barre would save them no finger.
    if (barre.from == barre.to)
        return std::nullopt;
    for (int string = barre.from; string <= barre.to; ++string) {
        if (frets[size_t(string)] <= 0)
            return std::nullopt; // the barre would sound or stop an open or muted string
    }
    std::array<FrettedNote, kMostStrings> above{};
    size_t aboveCount = 0;
    // Strings under the barre that are fretted higher go to the other fingers; `above` keeps the
    // sorted order that placeFingers relies on.
    for (const FrettedNote &note : fretted) {
        if (note.fret == indexFret)
            fingering.fingers[size_t(note.string)] = 1;
        else
            above[aboveCount++] = note;
    }
    // Fingers 2 to 4 remain, so four notes above the barre fail in both passes. "1 3 3 2 1 1"
    // leaves fret 2 and two notes at fret 3, which take 2, 3 and 4.
    if (!placeFingers({above.data(), aboveCount}, indexFret, 2, fingering.fingers))
        return std::nullopt;
    // Set only on this way out, so a fingering without a barre keeps a barre fret of 0.
    fingering.barre = barre;
    return fingering;
}

bool ChordShape::openPosition() const
{
    const bool openStrings = std::find(frets.begin(), frets.end(), 0) != frets.end();
    return openStrings && *std::max_element(frets.begin(), frets.end()) <= 4;
}

std::vector<ChordShape> chordShapes(const TunedStrings &strings, PitchClass root, const Formula &formula,
                                    const ShapeLimits &limits, PitchClass bass)
{
    // A formula of one offset, a power chord, is flagged to teachersOrder, and the largest size_t
    // as the count means no limit.
    return teachersOrder(ShapeSearch(strings, root, formula, limits, bass).Run(), strings, limits.frets,
                         formula.size() == 1, std::numeric_limits<size_t>::max());
}

FirstShapes firstWholeShapes(const TunedStrings &strings, PitchClass root, const Formula &formula,
                             const ShapeLimits &limits, PitchClass bass, int count)
{
    // Kept by name because the number of voicings is taken from the whole search, before the order
    // is cut to `count` and the variants are dropped.
    const std::vector<ChordShape> found = ShapeSearch(strings, root, formula, limits, bass).Run();
    FirstShapes first{teachersOrder(found, strings, limits.frets, formula.size() == 1, size_t(count)),
                      int(found.size())};
    std::erase_if(first.shapes, [](const ChordShape &shape) { return shape.variant; });
    return first;
}

std::string shapeLine(const ChordShape &shape)
{
    // Written a character at a time: a list writes tens of thousands.
    std::string line;
    // Enough for two-digit frets on every string: six strings need at most 17 + 2 + 11 = 30
    // characters, and 38 are reserved.
    line.reserve(size_t(6 * shape.strings + 2));
    for (int string = 0; string < shape.strings; ++string) {
        const int fret = shape.frets[size_t(string)];
        if (string > 0)
            line += ' ';
        // Fret 12 is written as its tens digit 1 and its units digit 2, so this holds for frets
        // below 100.
        if (fret == kMuted)
            line += 'x';
        else if (fret >= 10)
            line.append(1, char('0' + fret / 10)).append(1, char('0' + fret % 10));
        else
            line += char('0' + fret);
    }
    line += "  ";
    for (int string = 0; string < shape.strings; ++string) {
        const int finger = shape.fingering.fingers[size_t(string)];
        if (string > 0)
            line += ' ';
        line += finger == 0 ? '-' : char('0' + finger);
    }
    return line;
}

// Checks in stages, and the first stage that fails names the problem: words that are no fret, then
// the number of words, then each string's range. `frets` is a full shape only where `problem` is
// None.
TypedFrets readFrets(std::string_view typed, const TunedStrings &strings)
{
    std::vector<std::string_view> words;
    // With a blank in the text, words run between blanks and "12" is one fret; without one, each
    // character is a word and "12" is two strings.
    const bool spaced = typed.find_first_of(" \t") != std::string_view::npos;
    size_t at = 0;
    while (at < typed.size()) {
        if (typed[at] == ' ' || typed[at] == '\t') {
            ++at;
            continue;
        }
        const size_t end = spaced ? std::min(typed.find_first_of(" \t", at), typed.size()) : at + 1;
        words.push_back(typed.substr(at, end - at));
        at = end;
    }
    TypedFrets read;
    for (const std::string_view word : words) {
        const bool muted = word == "x" || word == "X";
        // At most three digits, so std::stoi below cannot overflow; the range is judged later.
        const bool digits = !word.empty() && word.size() <= 3
                            && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!muted && !digits) {
            read.problem = FretsProblem::NotAFret;
            return read;
        }
    }
    if (words.size() != size_t(strings.count)) {
        read.problem = FretsProblem::WrongStringCount;
        return read;
    }
    // A new TypedFrets holds zeros, which would read as open strings past the instrument's own.
    read.frets.fill(kMuted);
    for (int string = 0; string < strings.count; ++string) {
        const std::string_view word = words[size_t(string)];
        if (word == "x" || word == "X") {
            read.frets[size_t(string)] = kMuted;
            continue;
        }
        const int fret = std::stoi(std::string(word));
        if (fret > kHighestFret) {
            read.problem = FretsProblem::FretTooHigh;
            return read;
        }
        if (!strings.playable(string, fret)) {
            read.problem = FretsProblem::BelowTheNut;
            return read;
        }
        read.frets[size_t(string)] = fret;
    }
    return read;
}

std::vector<PitchClass> soundingNotes(const TunedStrings &strings, const StringFrets &frets)
{
    std::vector<PitchClass> notes;
    int lowest = -1, lowestPitch = 0;
    for (int string = 0; string < strings.count; ++string) {
        const int fret = frets[size_t(string)];
        if (fret == kMuted || !isPitchClass(strings.notes[size_t(string)]))
            continue;
        notes.push_back(strings.noteAt(string, fret));
        if (lowest < 0 || strings.pitchAt(string, fret) < lowestPitch) {
            // An index into `notes`, not a string number: muted strings add no note, so the two
            // can differ.
            lowest = int(notes.size()) - 1;
            lowestPitch = strings.pitchAt(string, fret);
        }
    }
    // Brings the lowest note to the front and keeps the others in order: open strings G C E A with
    // C lowest become C G E A.
    if (lowest > 0)
        std::rotate(notes.begin(), notes.begin() + lowest, notes.begin() + lowest + 1);
    return notes;
}

} // namespace model
