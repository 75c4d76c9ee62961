// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pitch.h"
#include "model/translatable.h"

#include <array>
#include <string_view>

namespace model {

// The window is a six-string guitar; the sheets take any fretted
// instrument up to an eight-string guitar.
inline constexpr int kGuitarStrings = 6;
inline constexpr int kMostStrings = 8;

using OpenNotes = std::array<PitchClass, kMostStrings>;

// An instrument's strings as tuned, low string first as they lie: string 0
// is the one furthest from the floor when playing, whatever its pitch.
struct TunedStrings {
    int count = kGuitarStrings;
    // Each string's open note; kNoPitch for none.
    OpenNotes notes{kNoPitch, kNoPitch, kNoPitch, kNoPitch, kNoPitch, kNoPitch, kNoPitch, kNoPitch};
    // The same as they sound, as MIDI numbers (C4, middle C, is 60): a
    // chord's bass is its lowest-sounding note, not its lowest string.
    std::array<int, kMostStrings> pitches{40, 45, 50, 55, 59, 64, 0, 0};
    // The fret a string's open note stands at: a banjo's short fifth
    // string starts at the fifth, and has no frets below it.
    std::array<int, kMostStrings> nuts{};

    // The note of `fret` (0 for the open string, else above the string's nut).
    PitchClass noteAt(int string, int fret) const
    {
        const PitchClass open = notes[size_t(string)];
        if (!isPitchClass(open))
            return kNoPitch;
        return fret == 0 ? open : (open + fret - nuts[size_t(string)] + kPitchCount) % kPitchCount;
    }
    int pitchAt(int string, int fret) const
    {
        return pitches[size_t(string)] + (fret == 0 ? 0 : fret - nuts[size_t(string)]);
    }
    // Whether a finger can stop the string there: the open string, or a
    // fret past its nut.
    bool playable(int string, int fret) const { return fret == 0 || fret > nuts[size_t(string)]; }
    // Some string sounds higher than a string after it (a ukulele's high G).
    bool reentrant() const;

    bool operator==(const TunedStrings &) const = default;
};

// A named tuning: the open note of each string, string 0 (low E in
// "Standard") first.
struct TuningRow {
    std::string_view name;
    std::array<std::string_view, kGuitarStrings> openNotes;
};

// The Common Tunings list, in list order: the row number is the item index.
inline constexpr std::array<TuningRow, 9> CommonTuning = {{
    {VELVORN_NAME("Tunings", "Standard"),      {"E", "A", "D", "G",  "B",  "E"}},
    {VELVORN_NAME("Tunings", "Open E"),        {"E", "B", "E", "G#", "B",  "E"}},
    {VELVORN_NAME("Tunings", "Open A"),        {"E", "A", "E", "A",  "C#", "E"}},
    {VELVORN_NAME("Tunings", "Open D"),        {"D", "A", "D", "F#", "A",  "D"}},
    {VELVORN_NAME("Tunings", "Open G"),        {"D", "G", "D", "G",  "B",  "D"}},
    {VELVORN_NAME("Tunings", "Open C"),        {"E", "C", "E", "G",  "C",  "E"}},
    {VELVORN_NAME("Tunings", "Drop D"),        {"D", "A", "D", "G",  "B",  "E"}},
    {VELVORN_NAME("Tunings", "Double Drop D"), {"D", "A", "D", "G",  "B",  "D"}},
    {VELVORN_NAME("Tunings", "Dad Gad"),       {"D", "A", "D", "G",  "A",  "D"}},
}};

// The row of a tuning's name as people type it: any case, with or without
// its spaces ("dadgad", "DROP D", "dropd"); -1 when none matches.
int matchTuning(std::string_view typed);

} // namespace model
