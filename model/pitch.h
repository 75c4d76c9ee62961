// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace model {

// A note name as a number of semitones above G, 0..11.
using PitchClass = int;

inline constexpr int kPitchCount = 12;
// What a name lookup answers when no note has that name.
inline constexpr PitchClass kNoPitch = 12;

// The twelve note names, sharps only, ascending by semitone from G.
// The Key list and every note-name list built from a key follow this order.
inline constexpr std::array<std::string_view, kPitchCount> PitchNames = {
    "G", "G#", "A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#"};

// The same notes with flats, as a guitarist reads flat keys.
inline constexpr std::array<std::string_view, kPitchCount> FlatPitchNames = {
    "G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "Gb"};

// How the names of the five black keys are spelt: the window's sharps, or
// flats.
enum class Spelling { Sharps, Flats };

constexpr const std::array<std::string_view, kPitchCount> &pitchNames(Spelling spelling)
{
    return spelling == Spelling::Flats ? FlatPitchNames : PitchNames;
}

// Exact, case-sensitive match over the whole name; kNoPitch when none matches.
PitchClass findPitchClass(std::string_view name);

// A note as a person types it: a letter from A to G in either case, and a
// sharp ("#", "♯" or "s", as in file names) or a flat ("b", "B" or "♭")
// after it: "Bb", "a#", "Gb", "e", "As", "B♭". kNoPitch for anything else.
PitchClass parseNoteName(std::string_view text);

// Six notes, low string first, as people write a tuning: "D A D G A D",
// "D-A-D-G-A-D", "DADGAD", "EbAbDbGbBbEb". Notes run together are read left
// to right, the longest name first, where a lower-case "b" after a letter is
// a flat and an upper-case "B" a note of its own. False unless exactly six
// notes are read.
bool parseTuningNotes(std::string_view text, std::array<PitchClass, 6> &notes);

// Whether two ASCII texts are the same but for letter case.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// A name as it is compared when people type it: its letters, lower case,
// and its digits, nothing else ("Dad Gad" and "DADGAD" give "dadgad").
std::string looseName(std::string_view name);

constexpr bool isPitchClass(PitchClass p) { return p >= 0 && p < kPitchCount; }

// One semitone up or down, wrapping between F# and G.
constexpr PitchClass stepPitch(PitchClass p, bool up)
{
    if (up)
        return p == kPitchCount - 1 ? 0 : p + 1;
    return p == 0 ? kPitchCount - 1 : p - 1;
}

// Semitones from `from` up to `to`, 0..11.
constexpr int semitonesAbove(PitchClass from, PitchClass to)
{
    return ((to - from) % kPitchCount + kPitchCount) % kPitchCount;
}

} // namespace model
