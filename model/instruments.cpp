// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/instruments.h"

#include <algorithm>
#include <array>

namespace model {

namespace {

// The six-string guitar's tunings: the window's Common Tunings first, in
// their order, then the ones players tune down to.
constexpr NamedTuning kGuitar[] = {
    {VELVORN_NAME("Tunings", "Standard"), "E2 A2 D3 G3 B3 E4"},
    {VELVORN_NAME("Tunings", "Open E"), "E2 B2 E3 G#3 B3 E4"},
    {VELVORN_NAME("Tunings", "Open A"), "E2 A2 E3 A3 C#4 E4"},
    {VELVORN_NAME("Tunings", "Open D"), "D2 A2 D3 F#3 A3 D4"},
    {VELVORN_NAME("Tunings", "Open G"), "D2 G2 D3 G3 B3 D4"},
    {VELVORN_NAME("Tunings", "Open C"), "C2 G2 C3 G3 C4 E4"},
    {VELVORN_NAME("Tunings", "Drop D"), "D2 A2 D3 G3 B3 E4"},
    {VELVORN_NAME("Tunings", "Double Drop D"), "D2 A2 D3 G3 B3 D4"},
    {VELVORN_NAME("Tunings", "Dad Gad"), "D2 A2 D3 G3 A3 D4"},
    {VELVORN_NAME("Tunings", "Half Step Down"), "Eb2 Ab2 Db3 Gb3 Bb3 Eb4"},
    {VELVORN_NAME("Tunings", "Whole Step Down"), "D2 G2 C3 F3 A3 D4"},
    {VELVORN_NAME("Tunings", "Drop C"), "C2 G2 C3 F3 A3 D4"},
    {VELVORN_NAME("Tunings", "Drop B"), "B1 F#2 B2 E3 G#3 C#4"},
    {VELVORN_NAME("Tunings", "Open D Minor"), "D2 A2 D3 F3 A3 D4"},
};
constexpr NamedTuning kSevenString[] = {
    {VELVORN_NAME("Tunings", "Standard"), "B1 E2 A2 D3 G3 B3 E4"},
    {VELVORN_NAME("Tunings", "Drop A"), "A1 E2 A2 D3 G3 B3 E4"},
};
constexpr NamedTuning kEightString[] = {
    {VELVORN_NAME("Tunings", "Standard"), "F#1 B1 E2 A2 D3 G3 B3 E4"},
    {VELVORN_NAME("Tunings", "Drop E"), "E1 B1 E2 A2 D3 G3 B3 E4"},
};
constexpr NamedTuning kBass[] = {
    {VELVORN_NAME("Tunings", "Standard"), "E1 A1 D2 G2"},
    {VELVORN_NAME("Tunings", "Drop D"), "D1 A1 D2 G2"},
};
constexpr NamedTuning kFiveStringBass[] = {
    {VELVORN_NAME("Tunings", "Standard"), "B0 E1 A1 D2 G2"},
    {VELVORN_NAME("Tunings", "High C"), "E1 A1 D2 G2 C3"},
    {VELVORN_NAME("Tunings", "Drop A"), "A0 E1 A1 D2 G2"},
};
constexpr NamedTuning kSixStringBass[] = {
    {VELVORN_NAME("Tunings", "Standard"), "B0 E1 A1 D2 G2 C3"},
};
constexpr NamedTuning kUkulele[] = {
    {VELVORN_NAME("Tunings", "Standard"), "G4 C4 E4 A4"},
    {VELVORN_NAME("Tunings", "D Tuning"), "A4 D4 F#4 B4"},
};
constexpr NamedTuning kLowGUkulele[] = {
    {VELVORN_NAME("Tunings", "Standard"), "G3 C4 E4 A4"},
};
constexpr NamedTuning kBaritoneUkulele[] = {
    {VELVORN_NAME("Tunings", "Standard"), "D3 G3 B3 E4"},
};
constexpr NamedTuning kMandolin[] = {
    {VELVORN_NAME("Tunings", "Standard"), "G3 D4 A4 E5"},
};
constexpr NamedTuning kBanjo[] = {
    {VELVORN_NAME("Tunings", "Open G"), "G4 D3 G3 B3 D4"},
    {VELVORN_NAME("Tunings", "Double C"), "G4 C3 G3 C4 D4"},
    {VELVORN_NAME("Tunings", "Open D"), "F#4 D3 F#3 A3 D4"},
};

constexpr Instrument kInstruments[] = {
    {"guitar", VELVORN_NAME("Instruments", "Guitar"), kGuitar},
    {"guitar-7", VELVORN_NAME("Instruments", "Seven-String Guitar"), kSevenString},
    {"guitar-8", VELVORN_NAME("Instruments", "Eight-String Guitar"), kEightString},
    {"bass", VELVORN_NAME("Instruments", "Bass"), kBass, -1, 0, false},
    {"bass-5", VELVORN_NAME("Instruments", "Five-String Bass"), kFiveStringBass, -1, 0, false},
    {"bass-6", VELVORN_NAME("Instruments", "Six-String Bass"), kSixStringBass, -1, 0, false},
    {"ukulele", VELVORN_NAME("Instruments", "Ukulele"), kUkulele},
    {"ukulele-low-g", VELVORN_NAME("Instruments", "Low-G Ukulele"), kLowGUkulele},
    {"baritone-ukulele", VELVORN_NAME("Instruments", "Baritone Ukulele"), kBaritoneUkulele},
    {"mandolin", VELVORN_NAME("Instruments", "Mandolin"), kMandolin},
    {"banjo", VELVORN_NAME("Instruments", "Banjo"), kBanjo, 0, 5},
};

// A written pitch, "F#1", as a MIDI number; -1 for none.
int pitchOf(std::string_view written)
{
    const size_t digit = written.find_first_of("0123456789");
    const PitchClass note = parseNoteName(written.substr(0, digit));
    if (!isPitchClass(note) || digit == std::string_view::npos)
        return -1;
    // Octaves count from C: B#3 aside, a pitch class above G's is below C.
    const int fromC = semitonesAbove(findPitchClass("C"), note);
    return 12 * (written[digit] - '0' + 1) + fromC;
}

// The pitch class of a MIDI number: middle C, 60, is C.
PitchClass pitchClassOf(int pitch)
{
    return PitchClass((pitch + 5) % kPitchCount);
}

// A note's pitch nearest `near`, the lower of two as near.
int nearestPitch(PitchClass note, int near)
{
    const int up = semitonesAbove(pitchClassOf(near), note);
    return up < kPitchCount / 2 ? near + up : near + up - kPitchCount;
}

} // namespace

int Instrument::strings() const
{
    return int(std::count(tunings.front().pitches.begin(), tunings.front().pitches.end(), ' ')) + 1;
}

std::span<const Instrument> instruments()
{
    return kInstruments;
}

const Instrument &sixStringGuitar()
{
    return kInstruments[0];
}

const Instrument *findInstrument(std::string_view typed)
{
    for (const Instrument &instrument : kInstruments) {
        if (equalIgnoringCase(instrument.id, typed))
            return &instrument;
    }
    return nullptr;
}

TunedStrings tunedStrings(const Instrument &instrument, const NamedTuning &tuning)
{
    TunedStrings strings;
    strings.count = instrument.strings();
    strings.pitches.fill(0);
    std::string_view rest = tuning.pitches;
    for (int string = 0; string < strings.count; ++string) {
        const size_t space = std::min(rest.find(' '), rest.size());
        const int pitch = pitchOf(rest.substr(0, space));
        strings.pitches[size_t(string)] = pitch;
        strings.notes[size_t(string)] = pitchClassOf(pitch);
        rest.remove_prefix(std::min(space + 1, rest.size()));
    }
    if (instrument.shortString >= 0)
        strings.nuts[size_t(instrument.shortString)] = instrument.shortNut;
    return strings;
}

int matchInstrumentTuning(const Instrument &instrument, std::string_view typed)
{
    const std::string loose = looseName(typed);
    for (size_t row = 0; row < instrument.tunings.size(); ++row) {
        if (looseName(instrument.tunings[row].name) == loose)
            return int(row);
    }
    return -1;
}

InstrumentTuning readInstrumentTuning(const Instrument &instrument, std::string_view typed, NameSystem system)
{
    InstrumentTuning read;
    read.strings = tunedStrings(instrument, instrument.tunings.front());
    read.row = matchInstrumentTuning(instrument, typed);
    if (read.row >= 0) {
        read.strings = tunedStrings(instrument, instrument.tunings[size_t(read.row)]);
        return read;
    }
    read.reading = readTuningNotes(typed, system, size_t(read.strings.count));
    const TuningReading &notes = read.reading;
    if (!notes.whole || notes.notes.empty()) {
        read.problem = TuningProblem::NotNotes;
        return read;
    }
    if (notes.notes.size() != size_t(read.strings.count)) {
        read.problem = TuningProblem::WrongCount;
        return read;
    }
    std::copy(notes.notes.begin(), notes.notes.end(), read.strings.notes.begin());
    pitchNearest(read.strings, instrument);
    for (size_t string = 0; string < notes.notes.size(); ++string) {
        const int octave = notes.octaves[string];
        if (octave == kNoOctave)
            continue;
        if (octave < kLowestOctave || octave > kHighestOctave) {
            read.problem = TuningProblem::OctaveOutOfRange;
            return read;
        }
        read.strings.pitches[string] = 12 * (octave + 1) + semitonesAbove(findPitchClass("C"), notes.notes[string]);
    }
    return read;
}

void pitchNearest(TunedStrings &strings, const Instrument &instrument)
{
    const TunedStrings own = tunedStrings(instrument, instrument.tunings.front());
    for (size_t string = 0; string < size_t(own.count); ++string) {
        const PitchClass note = strings.notes[string];
        strings.pitches[string] = isPitchClass(note) ? nearestPitch(note, own.pitches[string]) : own.pitches[string];
    }
}

} // namespace model
