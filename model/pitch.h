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

// Every word the program shows or speaks about a note, a degree or a chart
// cell stands in these tables, each shown text beside the words a person
// says for it.

// The twelve note names, sharps only, ascending by semitone from G.
// The Key list and every note-name list built from a key follow this order.
inline constexpr std::array<std::string_view, kPitchCount> PitchNames = {
    "G", "G#", "A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#"};
inline constexpr std::array<std::string_view, kPitchCount> SpokenPitchNames = {
    "G", "G sharp", "A", "A sharp", "B", "C", "C sharp", "D", "D sharp", "E", "F", "F sharp"};

// The same notes with flats, as a guitarist reads flat keys.
inline constexpr std::array<std::string_view, kPitchCount> FlatPitchNames = {
    "G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "Gb"};
inline constexpr std::array<std::string_view, kPitchCount> SpokenFlatPitchNames = {
    "G", "A flat", "A", "B flat", "B", "C", "D flat", "D", "E flat", "E", "F", "G flat"};

// The degree of each offset above the key, as the chart and the Included
// Notes list show it in Numbers mode. Eight semitones read "5#", six "5b".
inline constexpr std::array<std::string_view, kPitchCount> DegreeLabel = {
    "1", "2b", "2", "3b", "3", "4", "5b", "5", "5#", "6", "7b", "7"};
inline constexpr std::array<std::string_view, kPitchCount> SpokenDegreeLabel = {
    "1", "flat 2", "2", "flat 3", "3", "4", "flat 5", "5", "sharp 5", "6", "flat 7", "7"};

// A chart cell that holds no included note.
inline constexpr std::string_view kEmptyFret = "|";
inline constexpr std::string_view kSpokenEmptyFret = "no note";

// How the names of the five black keys are spelt: the window's sharps, or
// flats.
enum class Spelling { Sharps, Flats };

constexpr const std::array<std::string_view, kPitchCount> &pitchNames(Spelling spelling)
{
    return spelling == Spelling::Flats ? FlatPitchNames : PitchNames;
}
constexpr const std::array<std::string_view, kPitchCount> &spokenPitchNames(Spelling spelling)
{
    return spelling == Spelling::Flats ? SpokenFlatPitchNames : SpokenPitchNames;
}

// A shown text as a person says it: "A sharp" for "A#", "B flat" for "Bb",
// "flat 3" for "3b", "no note" for kEmptyFret; any other text as it is.
std::string_view spokenText(std::string_view shown);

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
