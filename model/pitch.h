// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/notenames.h"
#include "model/translatable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// A note name as a number of semitones above G, 0..11.
using PitchClass = int;

inline constexpr int kPitchCount = 12;
// What a name lookup answers when no note has that name.
inline constexpr PitchClass kNoPitch = 12;

// Every word the program shows or speaks about a note, a degree or a chart
// cell stands in these tables, each shown text beside the words a person
// says for it. The spoken words are English here and marked for the
// translators: said in German, B natural is "H" and B flat "B".

using PitchNameTable = std::array<std::string_view, kPitchCount>;

// The twelve names of a name system in one spelling, ascending by semitone
// from G, taken from its spelled names: each pitch as its natural, or as the
// letter below it with a sharp or the letter above with a flat.
constexpr PitchNameTable twelveNames(const SpelledNameTable &spelled, bool flats)
{
    // Each pitch from G as a letter, 0 for C, and its sharp or flat.
    constexpr int kSharps[kPitchCount][2] = {{4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}, {0, 0},
                                             {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}};
    constexpr int kFlats[kPitchCount][2] = {{4, 0}, {5, -1}, {5, 0}, {6, -1}, {6, 0}, {0, 0},
                                            {1, -1}, {1, 0}, {2, -1}, {2, 0}, {3, 0}, {4, -1}};
    PitchNameTable names{};
    for (size_t pitch = 0; pitch < names.size(); ++pitch) {
        const int *written = flats ? kFlats[pitch] : kSharps[pitch];
        names[pitch] = spelled[spelledIndex(written[0], written[1])];
    }
    return names;
}
// The window's German names are the letters' with a sign, but for the
// notes of the letter B, written H and B as German writes them.
constexpr PitchNameTable germanTwelveNames(bool flats)
{
    PitchNameTable names = twelveNames(LetterNames, flats);
    names[4] = GermanNames[spelledIndex(6, 0)];
    if (flats)
        names[3] = GermanNames[spelledIndex(6, -1)];
    return names;
}

// The twelve note names, sharps only, ascending by semitone from G.
// The Key list and every note-name list built from a key follow this order.
inline constexpr PitchNameTable PitchNames = twelveNames(LetterNames, false);
inline constexpr PitchNameTable SpokenPitchNames = twelveNames(SpokenLetterNames, false);
// The same notes with flats, as a guitarist reads flat keys.
inline constexpr PitchNameTable FlatPitchNames = twelveNames(LetterNames, true);
inline constexpr PitchNameTable SpokenFlatPitchNames = twelveNames(SpokenLetterNames, true);

// The degree of each offset above the key, as the chart and the Included
// Notes list show it in Numbers mode. Eight semitones read "5#", six "5b".
inline constexpr std::array<std::string_view, kPitchCount> DegreeLabel = {
    "1", "2b", "2", "3b", "3", "4", "5b", "5", "5#", "6", "7b", "7"};
inline constexpr std::array<std::string_view, kPitchCount> SpokenDegreeLabel = {
    VELVORN_NAME("Degrees, as said", "1"), VELVORN_NAME("Degrees, as said", "flat 2"),
    VELVORN_NAME("Degrees, as said", "2"), VELVORN_NAME("Degrees, as said", "flat 3"),
    VELVORN_NAME("Degrees, as said", "3"), VELVORN_NAME("Degrees, as said", "4"),
    VELVORN_NAME("Degrees, as said", "flat 5"), VELVORN_NAME("Degrees, as said", "5"),
    VELVORN_NAME("Degrees, as said", "sharp 5"), VELVORN_NAME("Degrees, as said", "6"),
    VELVORN_NAME("Degrees, as said", "flat 7"), VELVORN_NAME("Degrees, as said", "7")};

// A chart cell that holds no included note.
inline constexpr std::string_view kEmptyFret = "|";
inline constexpr std::string_view kSpokenEmptyFret = VELVORN_NAME("Speech", "no note");

// German names: H is B natural and B is B flat.
inline constexpr PitchNameTable GermanPitchNames = germanTwelveNames(false);
inline constexpr PitchNameTable SpokenGermanPitchNames = twelveNames(SpokenGermanNames, false);
inline constexpr PitchNameTable GermanFlatPitchNames = germanTwelveNames(true);
inline constexpr PitchNameTable SpokenGermanFlatPitchNames = twelveNames(SpokenGermanNames, true);

// Fixed-do solfege: Do is always C.
inline constexpr PitchNameTable SolfegePitchNames = twelveNames(SolfegeNames, false);
inline constexpr PitchNameTable SpokenSolfegePitchNames = twelveNames(SpokenSolfegeNames, false);
inline constexpr PitchNameTable SolfegeFlatPitchNames = twelveNames(SolfegeNames, true);
inline constexpr PitchNameTable SpokenSolfegeFlatPitchNames = twelveNames(SpokenSolfegeNames, true);

// How notes are spelt: the window's twelve names with sharps, or with
// flats, or as a musician writes them in the key, its chord or its scale
// (see model/spelling.h; the names of the five black keys fall back to the
// sharps' where no key is known).
enum class Spelling { Sharps, Flats, ByKey };

// The names a reader writes notes in: English letters, German letters, or
// fixed-do solfege.
enum class NameSystem { Letters, German, Solfege };

// A system's names in one spelling, as shown and as said.
struct PitchNameTables {
    const PitchNameTable *shown;
    const PitchNameTable *spoken;
};
constexpr PitchNameTables pitchNameTables(Spelling spelling, NameSystem system)
{
    const bool flats = spelling == Spelling::Flats;
    switch (system) {
    case NameSystem::German:
        return flats ? PitchNameTables{&GermanFlatPitchNames, &SpokenGermanFlatPitchNames}
                     : PitchNameTables{&GermanPitchNames, &SpokenGermanPitchNames};
    case NameSystem::Solfege:
        return flats ? PitchNameTables{&SolfegeFlatPitchNames, &SpokenSolfegeFlatPitchNames}
                     : PitchNameTables{&SolfegePitchNames, &SpokenSolfegePitchNames};
    case NameSystem::Letters:
        break;
    }
    return flats ? PitchNameTables{&FlatPitchNames, &SpokenFlatPitchNames}
                 : PitchNameTables{&PitchNames, &SpokenPitchNames};
}
constexpr const PitchNameTable &pitchNames(Spelling spelling, NameSystem system = NameSystem::Letters)
{
    return *pitchNameTables(spelling, system).shown;
}
constexpr const PitchNameTable &spokenPitchNames(Spelling spelling, NameSystem system = NameSystem::Letters)
{
    return *pitchNameTables(spelling, system).spoken;
}

// A name of `system` as a file name may hold it: "s" for a sharp ("Sols",
// "As"), in German names "is" as German writes it ("Ais", "Fis"), nothing a
// shell, a URL or make reads specially.
std::string fileSafeName(std::string_view name, NameSystem system = NameSystem::Letters);

// A shown text as a person says it: "A sharp" for "A#", "B flat" for "Bb",
// "flat 3" for "3b", "no note" for kEmptyFret; any other text as it is.
std::string_view spokenText(std::string_view shown);

// Exact, case-sensitive match over the whole name among `system`'s names
// with sharps; kNoPitch when none matches.
PitchClass findPitchClass(std::string_view name, NameSystem system = NameSystem::Letters);

// A note as a person types it: a letter from A to G in either case, and a
// sharp ("#", "♯" or "s", as in file names) or a flat ("b", "B" or "♭")
// after it: "Bb", "a#", "Gb", "e", "As", "B♭". In German, H is B and B
// alone B flat ("Hb" is B flat too), and notes are also written as German
// writes them, "is" for a sharp and "es" for a flat (Cis, Fis, His; Des,
// Ges, Ces), "s" alone after A and E (As, Es); in solfege a syllable in any
// case, accents aside: "Sol#", "sib", "Ré". kNoPitch for anything else.
PitchClass parseNoteName(std::string_view text, NameSystem system = NameSystem::Letters);

// What a typed tuning was read as: its notes in order, and whether all of
// it was notes.
inline constexpr int kNoOctave = -100;
struct TuningReading {
    std::vector<PitchClass> notes;
    std::vector<int> letters; // each note's letter as written, 0 for C to 6 for B
    std::vector<int> octaves; // each note's octave as written ("G4"), kNoOctave for none
    bool whole = true;
};

// Notes as people write a tuning, low string first: "D A D G A D",
// "D-A-D-G-A-D", "DADGAD", "EbAbDbGbBbEb", "re la re sol la re". Notes run
// together are read left to right, the longest name first, where a
// lower-case "b" after a letter is a flat and an upper-case "B" a note of
// its own; in a word of lower-case letters only ("eadgbe"), or in solfege,
// a shorter name is taken where the longest leaves fewer or more than six
// notes. Where no reading gives six, the longest-first reading. Each note
// may take its octave after it ("G4 C4 E4 A4", "B0", "C-1"); `count` in
// place of six for an instrument of other strings.
TuningReading readTuningNotes(std::string_view text, NameSystem system = NameSystem::Letters, size_t count = 6);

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
