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

using StringFrets = std::array<int, kStringCount>; // low string first, kMuted for a string not played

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
// between them is open or muted. Nothing when a hand cannot hold them.
std::optional<Fingering> fingerFrets(const StringFrets &frets);

// A voicing of a chord: what each string plays and how it is held.
struct ChordShape {
    StringFrets frets{};
    Fingering fingering;
    PitchClass bass = kNoPitch; // the lowest string's note
    bool rootInBass = false;    // otherwise an inversion, named with a slash
    int effort = 0;             // lower is easier

    // The lowest fretted fret, 0 for a shape of open strings only.
    int position() const;
};

// Every voicing of the chord with that root and formula that a hand can
// hold in the tuning, easiest first: every sounding note is one of the
// chord's and every note of the chord sounds (a four-note chord may leave
// out its fifth), on at least four strings (three for a three-note chord),
// the fretted notes within the span. Easier is fewer fingers, no barre, a
// lower position, no muted string between sounding strings, fewer muted
// strings and the root in the bass, weighed together.
std::vector<ChordShape> chordShapes(const std::array<PitchClass, kStringCount> &openNotes, PitchClass root,
                                    const Formula &formula, const ShapeLimits &limits = {});

// A shape as a line: its frets from the low string, "x" for a muted one,
// then two spaces and its fingers in the same order, "-" for an open or
// muted string: "x 0 2 2 1 0  - - 2 3 1 -".
std::string shapeLine(const ChordShape &shape);

// What a typed shape was: six frets, or what is wrong with it.
enum class FretsProblem { None, NotSixStrings, FretTooHigh, NotAFret };
struct TypedFrets {
    StringFrets frets{};
    FretsProblem problem = FretsProblem::None;
};
// Frets as people write a shape, low string first: "x 0 2 2 1 0", or run
// together where every fret is one digit, "x02210"; "x" or "X" for a muted
// string, frets 0 to kHighestFret.
TypedFrets readFrets(std::string_view typed);

// The notes that sound, lowest string first.
std::vector<PitchClass> soundingNotes(const std::array<PitchClass, kStringCount> &openNotes,
                                      const StringFrets &frets);

} // namespace model
