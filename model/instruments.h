// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pitch.h"
#include "model/translatable.h"
#include "model/tuning.h"

#include <span>
#include <string_view>

namespace model {

// A tuning an instrument's players name, its strings' pitches low string
// first: "E1 A1 D2 G2".
struct NamedTuning {
    std::string_view name;
    std::string_view pitches;
};

// A fretted instrument the sheets are drawn for.
struct Instrument {
    std::string_view id;   // as the command line takes it: "bass-5"
    std::string_view name; // "Five-String Bass"
    std::span<const NamedTuning> tunings; // its own first
    int shortString = -1;  // a banjo's fifth string, which starts at `shortNut`
    int shortNut = 0;
    bool chordShapes = true; // a bass plays single notes and no chord boxes

    int strings() const;
};

// Every instrument, the six-string guitar first.
std::span<const Instrument> instruments();
const Instrument &sixStringGuitar();
// By its id, in any case; nullptr for none.
const Instrument *findInstrument(std::string_view typed);

// An instrument's strings in one of its named tunings.
TunedStrings tunedStrings(const Instrument &instrument, const NamedTuning &tuning);
// The row of one of its tunings' names as people type it (see matchTuning);
// -1 for none.
int matchInstrumentTuning(const Instrument &instrument, std::string_view typed);

// The octaves a note may be written with, C0 to B8.
inline constexpr int kLowestOctave = 0;
inline constexpr int kHighestOctave = 8;

// What a typed tuning was read as on an instrument.
enum class TuningProblem { None, NotNotes, WrongCount, OctaveOutOfRange };
struct InstrumentTuning {
    TunedStrings strings;
    TuningProblem problem = TuningProblem::None;
    int row = -1;          // the named tuning, -1 for notes given one by one
    TuningReading reading; // the notes given one by one
};
// The pitch of each string's open note nearest the instrument's own string
// in its first tuning, the lower of two as near: what a note written
// without its octave sounds.
void pitchNearest(TunedStrings &strings, const Instrument &instrument);

// A tuning as people type it on `instrument`: one of its tunings' names, or
// a note a string, low string first, each with its octave where it matters
// ("G4 C4 E4 A4"). A note without one sounds nearest the instrument's own
// string in its first tuning, the lower of two as near.
InstrumentTuning readInstrumentTuning(const Instrument &instrument, std::string_view typed,
                                      NameSystem system = NameSystem::Letters);

} // namespace model
