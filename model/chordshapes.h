// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/catalogue.h"
#include "model/finderview.h"
#include "model/pitch.h"
#include "model/tuning.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// A string that is not played.
inline constexpr int kMuted = -1;

// How many frets a hand reaches across, from the lowest fretted fret to the
// highest, both counted.
inline constexpr int kUsualSpan = 4;
inline constexpr int kLeastSpan = 3;
inline constexpr int kWidestSpan = 6;

struct ShapeLimits {
    int span = kUsualSpan;
    FretRange frets; // fretted notes lie within it; open strings only where it starts at 0
};

// Low string first, kMuted for a string not played and past the
// instrument's strings.
using StringFrets = std::array<int, kMostStrings>;

// One finger, the index, lying across strings `from` to `to` (low string
// first) at `fret`; a fret of 0 is no barre.
struct Barre {
    int fret = 0;
    int from = -1;
    int to = -1;

    bool operator==(const Barre &) const = default;
};

// Which finger holds each string: 1 (index) to 4 (little), 0 for an open
// or muted string.
struct Fingering {
    StringFrets fingers{};
    Barre barre;

    int count() const; // fingers on the neck, a barre being one
    bool operator==(const Fingering &) const = default;
};

// How a hand holds `frets`: fingers in the order of the frets, low strings
// first on a fret, each kept on its own fret where four fingers allow;
// where more than four strings are fretted, the index across the lowest
// fretted fret, from its lowest string to its highest, when no string
// between them is open or muted. Strings side by side at the lowest fret
// on the treble side, the first string among them, take the index as a
// small barre ("x x 3 2 1 1" is held 3 2 1 1). Nothing when a hand cannot
// hold them. `strings` is how many the instrument has.
std::optional<Fingering> fingerFrets(const StringFrets &frets, int strings = kGuitarStrings);

// A voicing of a chord: what each string plays and how it is held.
struct ChordShape {
    StringFrets frets{};
    Fingering fingering;
    int strings = kGuitarStrings; // the instrument's
    // The lowest-sounding note, by pitch: on a ukulele's high G string
    // that is not its lowest string.
    PitchClass bass = kNoPitch;
    bool rootInBass = false;    // the chord's own bass, its root or the one its symbol names
    int effort = 0;             // lower is easier
    // Listed after the shape before it that it is with strings left out or
    // added; a sheet draws only the shapes that are no variant.
    bool variant = false;

    // The lowest fretted fret, 0 for a shape of open strings only.
    int position() const;
    // Open strings, and fingers within frets 1 to 4.
    bool openPosition() const;
};

// Whether a shape's bass tells it apart: on a guitar, whose low strings are
// a bass. A ukulele (its high G above its C), a mandolin or a banjo voices
// a chord on every string it has, whatever note is lowest; there every
// shape counts as having its root in the bass, and the shapes that sound
// more strings come before the easier.
bool bassCounts(const TunedStrings &strings);

// Every voicing of the chord with that root and formula that a hand can
// hold on the strings: every sounding note is one of the chord's and every
// note of the chord sounds (but those its formula lets a voicing leave
// out), on at least four strings (three for a triad, two for a power
// chord), the fretted notes within the span; with `bass`, the lowest note
// is it, and a bass outside the chord sounds there only.
//
// They come as a teacher shows them: the open-position shapes with the
// root in the bass first, then (on a guitar) the barres of the E and A
// shapes at their lowest place (the index across every string from the
// root on string 6 or 5), then the rest; a shape that twists the fingers out of the order of
// their frets (two fingers on one fret strings apart, a higher fret
// between them) or arches the index over an open string beside it comes
// last. Within each, easier first: fewer fingers, no
// barre, a lower position, a narrower stretch, no muted string between
// sounding ones, fewer muted strings and the root in the bass, weighed
// together. Each shape is followed by its variants, the shapes that are it
// with strings left out or added.
std::vector<ChordShape> chordShapes(const TunedStrings &strings, PitchClass root,
                                    const Formula &formula, const ShapeLimits &limits = {},
                                    PitchClass bass = kNoPitch);

// The first `count` whole shapes of chordShapes, their variants left out,
// and how many voicings there are in all: what a sheet of boxes needs.
struct FirstShapes {
    std::vector<ChordShape> shapes;
    int voicings = 0;
};
FirstShapes firstWholeShapes(const TunedStrings &strings, PitchClass root,
                             const Formula &formula, const ShapeLimits &limits, PitchClass bass, int count);

// A shape as a line: its frets from the low string, "x" for a muted one,
// then two spaces and its fingers in the same order, "-" for an open or
// muted string: "x 0 2 2 1 0  - - 2 3 1 -".
std::string shapeLine(const ChordShape &shape);

// What a typed shape was: a fret a string, or what is wrong with it.
enum class FretsProblem { None, WrongStringCount, FretTooHigh, NotAFret, BelowTheNut };
struct TypedFrets {
    StringFrets frets{};
    FretsProblem problem = FretsProblem::None;
};
// Frets as people write a shape, low string first: "x 0 2 2 1 0", or run
// together where every fret is one digit, "x02210"; "x" or "X" for a muted
// string, frets 0 to kHighestFret; `strings` of them, none below a short
// string's nut but its open 0.
TypedFrets readFrets(std::string_view typed, const TunedStrings &strings = {});

// The notes that sound, the lowest-sounding first, then low string first.
std::vector<PitchClass> soundingNotes(const TunedStrings &strings, const StringFrets &frets);

} // namespace model
