// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pitch.h"
#include "model/translatable.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace model {

// The offsets, 1..11 semitones above the root, that a chord or scale adds
// to the root, ascending. The root itself belongs to every entry.
class Formula {
public:
    // Of degrees as chord charts write them, "1 b3 (5) b7 9": each a number
    // from 1 to 13 with its sharps or flats before it, in brackets where a
    // voicing may leave it out.
    constexpr explicit Formula(std::string_view degrees)
    {
        constexpr int majorSteps[] = {0, 2, 4, 5, 7, 9, 11};
        int accidental = 0, number = 0;
        bool optional = false;
        for (size_t at = 0; at <= degrees.size(); ++at) {
            const char c = at < degrees.size() ? degrees[at] : ' ';
            if (c >= '0' && c <= '9') {
                number = number * 10 + (c - '0');
                continue;
            }
            if (number >= 1) {
                const int offset = ((majorSteps[(number - 1) % 7] + accidental) % 12 + 12) % 12;
                if (offset != 0) {
                    m_offsets[size_t(m_size++)] = offset;
                    if (optional)
                        m_optional |= 1 << offset;
                }
                accidental = 0;
                number = 0;
            }
            if (c == 'b' || c == '#')
                accidental += c == '#' ? 1 : -1;
            else if (c == '(' || c == ')')
                optional = c == '(';
        }
        std::sort(m_offsets.begin(), m_offsets.begin() + m_size);
    }
    constexpr const int *begin() const { return m_offsets.data(); }
    constexpr const int *end() const { return m_offsets.data() + m_size; }
    constexpr int size() const { return m_size; }
    // Whether a voicing may leave out the note `offset` semitones above the root.
    constexpr bool mayLeaveOut(int offset) const { return (m_optional >> offset) & 1; }

private:
    std::array<int, 11> m_offsets{};
    int m_size = 0;
    int m_optional = 0; // bit k: the note k semitones above the root may be left out
};

// The shown name is also the key by which the entry is found. Its degrees
// say how its notes are written from its root, and its signature shift how
// many sharps (positive) or flats the key signature of the scale it is
// heard in has more than the major scale on the same root. A chord has the
// symbol guitarists write after its root ("m7" of Am7) and its numeral in
// a key's harmony.
struct CatalogueEntry {
    constexpr CatalogueEntry(std::string_view shown, std::string_view written, int shift,
                             std::string_view written_symbol = {}, std::string_view written_numeral = {})
        : name(shown), degrees(written), signatureShift(shift), symbol(written_symbol), numeral(written_numeral),
          formula(written)
    {
    }
    std::string_view name;
    std::string_view degrees;
    int signatureShift = 0;
    std::string_view symbol;
    // Its Roman numeral on the first degree, "i7": upper case for a major
    // third or none, lower case for a minor third.
    std::string_view numeral;
    Formula formula;
};

// The chords that a guitarist writes. The window's chord list, and a book
// of every chord, hold the first kChordListSize of them. A voicing may
// leave out the notes in brackets, as guitarists do: the fifth of a chord
// of four notes or more (not an altered fifth, which makes the chord), the
// third of a dominant eleventh, the ninth of a minor eleventh, and the
// ninth and the eleventh of a thirteenth.
inline constexpr size_t kChordListSize = 13;
inline constexpr std::array<CatalogueEntry, 29> ChordCatalogue = {{
    {VELVORN_NAME("Chords", "Major"),               "1 3 5", 0, "", "I"},
    {VELVORN_NAME("Chords", "Major 6th"),           "1 3 (5) 6", 0, "6", "I6"},
    {VELVORN_NAME("Chords", "Major 7th"),           "1 3 (5) 7", 0, "maj7", "Imaj7"},
    {VELVORN_NAME("Chords", "Dominant 7th"),        "1 3 (5) b7", -1, "7", "I7"},
    {VELVORN_NAME("Chords", "Suspended 2nd"),       "1 2 5", 0, "sus2", "Isus2"},
    {VELVORN_NAME("Chords", "Suspended 4th"),       "1 4 5", 0, "sus4", "Isus4"},
    {VELVORN_NAME("Chords", "Minor"),               "1 b3 5", -3, "m", "i"},
    {VELVORN_NAME("Chords", "Minor 6th"),           "1 b3 (5) 6", -2, "m6", "i6"},
    {VELVORN_NAME("Chords", "Minor 7th"),           "1 b3 (5) b7", -3, "m7", "i7"},
    {VELVORN_NAME("Chords", "Augmented"),           "1 3 #5", 0, "aug", "I+"},
    {VELVORN_NAME("Chords", "Diminished"),          "1 b3 b5", -5, "dim", "i\u00B0"},
    {VELVORN_NAME("Chords", "Diminished 7th"),      "1 b3 b5 bb7", -5, "\u00B0" "7", "i\u00B0" "7"},
    {VELVORN_NAME("Chords", "Half Diminished 7th"), "1 b3 b5 b7", -5, "m7b5", "i\u00F8" "7"},
    {VELVORN_NAME("Chords", "Power Chord"),         "1 5", 0, "5", "I5"},
    {VELVORN_NAME("Chords", "Major 6th Add 9th"),   "1 3 (5) 6 9", 0, "6/9", "I6/9"},
    {VELVORN_NAME("Chords", "Major Add 9th"),       "1 3 (5) 9", 0, "add9", "Iadd9"},
    {VELVORN_NAME("Chords", "Minor Add 9th"),       "1 b3 (5) 9", -3, "madd9", "iadd9"},
    {VELVORN_NAME("Chords", "Dominant 9th"),        "1 3 (5) b7 9", -1, "9", "I9"},
    {VELVORN_NAME("Chords", "Minor 9th"),           "1 b3 (5) b7 9", -3, "m9", "i9"},
    {VELVORN_NAME("Chords", "Major 9th"),           "1 3 (5) 7 9", 0, "maj9", "Imaj9"},
    {VELVORN_NAME("Chords", "Dominant 7th Suspended 4th"), "1 4 (5) b7", -1, "7sus4", "I7sus4"},
    {VELVORN_NAME("Chords", "Dominant 7th Flat 9th"),  "1 3 (5) b7 b9", -1, "7b9", "I7b9"},
    {VELVORN_NAME("Chords", "Dominant 7th Sharp 9th"), "1 3 (5) b7 #9", -1, "7#9", "I7#9"},
    {VELVORN_NAME("Chords", "Dominant 7th Flat 5th"),  "1 3 b5 b7", -1, "7b5", "I7b5"},
    {VELVORN_NAME("Chords", "Augmented 7th"),       "1 3 #5 b7", -1, "7#5", "I+7"},
    {VELVORN_NAME("Chords", "Dominant 11th"),       "1 (3) (5) b7 9 11", -1, "11", "I11"},
    {VELVORN_NAME("Chords", "Minor 11th"),          "1 b3 (5) b7 (9) 11", -3, "m11", "i11"},
    {VELVORN_NAME("Chords", "Dominant 13th"),       "1 3 (5) b7 (9) (11) 13", -1, "13", "I13"},
    {VELVORN_NAME("Chords", "Minor Major 7th"),     "1 b3 (5) 7", -3, "m(maj7)", "i(maj7)"},
}};

inline constexpr std::array<CatalogueEntry, 16> ScaleCatalogue = {{
    {VELVORN_NAME("Scales", "Ionian Mode (Major)"),          "1 2 3 4 5 6 7", 0},
    {VELVORN_NAME("Scales", "Dorian Mode"),                  "1 2 b3 4 5 6 b7", -2},
    {VELVORN_NAME("Scales", "Phrygian Mode"),                "1 b2 b3 4 5 b6 b7", -4},
    {VELVORN_NAME("Scales", "Lydian Mode"),                  "1 2 3 #4 5 6 7", 1},
    {VELVORN_NAME("Scales", "Mixolydian Mode"),              "1 2 3 4 5 6 b7", -1},
    {VELVORN_NAME("Scales", "Aeolian Mode (Natural Minor)"), "1 2 b3 4 5 b6 b7", -3},
    {VELVORN_NAME("Scales", "Locrian Mode"),                 "1 b2 b3 4 b5 b6 b7", -5},
    {VELVORN_NAME("Scales", "Major Pentatonic"),             "1 2 3 5 6", 0},
    {VELVORN_NAME("Scales", "Minor Pentatonic"),             "1 b3 4 5 b7", -3},
    {VELVORN_NAME("Scales", "Blues"),                        "1 b3 4 b5 5 b7", -3},
    {VELVORN_NAME("Scales", "Harmonic Minor"),               "1 2 b3 4 5 b6 7", -3},
    {VELVORN_NAME("Scales", "Melodic Minor"),                "1 2 b3 4 5 6 7", -3},
    {VELVORN_NAME("Scales", "Whole-Half Diminished"),        "1 2 b3 4 b5 b6 6 7", -3},
    {VELVORN_NAME("Scales", "Half-Whole Diminished"),        "1 b2 #2 3 #4 5 6 b7", -1},
    {VELVORN_NAME("Scales", "Diminshed Whole Tone"),         "1 b2 b3 b4 b5 b6 b7", -6},
    {VELVORN_NAME("Scales", "Whole Tone"),                   "1 2 3 #4 #5 b7", 0},
}};

// A short name people type for an entry: a chord symbol or a common name.
struct EntryAlias {
    std::string_view alias;
    std::string_view entry; // the entry's name in the list
};

// Symbols are matched letter for letter first, as "m7" is not "M7".
inline constexpr std::array<EntryAlias, 76> ChordAliases = {{
    {"M", "Major"},
    {"maj", "Major"},
    {"6", "Major 6th"},
    {"maj6", "Major 6th"},
    {"M6", "Major 6th"},
    {"maj7", "Major 7th"},
    {"M7", "Major 7th"},
    {"\u0394" "7", "Major 7th"},
    {"\u0394", "Major 7th"},
    {"7", "Dominant 7th"},
    {"dom7", "Dominant 7th"},
    {"dom", "Dominant 7th"},
    {"sus2", "Suspended 2nd"},
    {"sus4", "Suspended 4th"},
    {"sus", "Suspended 4th"},
    {"m", "Minor"},
    {"min", "Minor"},
    {"-", "Minor"},
    {"m6", "Minor 6th"},
    {"min6", "Minor 6th"},
    {"-6", "Minor 6th"},
    {"m7", "Minor 7th"},
    {"min7", "Minor 7th"},
    {"-7", "Minor 7th"},
    {"aug", "Augmented"},
    {"+", "Augmented"},
    {"dim", "Diminished"},
    {"\u00B0", "Diminished"},
    {"o", "Diminished"},
    {"dim7", "Diminished 7th"},
    {"\u00B0" "7", "Diminished 7th"},
    {"o7", "Diminished 7th"},
    {"m7b5", "Half Diminished 7th"},
    {"min7b5", "Half Diminished 7th"},
    {"-7b5", "Half Diminished 7th"},
    {"\u00F8", "Half Diminished 7th"},
    {"\u00F8" "7", "Half Diminished 7th"},
    {"half diminished", "Half Diminished 7th"},
    {"dominant", "Dominant 7th"},
    {"5", "Power Chord"},
    {"power", "Power Chord"},
    {"6/9", "Major 6th Add 9th"},
    {"69", "Major 6th Add 9th"},
    {"add9", "Major Add 9th"},
    {"add2", "Major Add 9th"},
    {"madd9", "Minor Add 9th"},
    {"m(add9)", "Minor Add 9th"},
    {"9", "Dominant 9th"},
    {"dom9", "Dominant 9th"},
    {"m9", "Minor 9th"},
    {"min9", "Minor 9th"},
    {"-9", "Minor 9th"},
    {"maj9", "Major 9th"},
    {"M9", "Major 9th"},
    {"\u0394" "9", "Major 9th"},
    {"7sus4", "Dominant 7th Suspended 4th"},
    {"7sus", "Dominant 7th Suspended 4th"},
    {"7b9", "Dominant 7th Flat 9th"},
    {"7-9", "Dominant 7th Flat 9th"},
    {"7#9", "Dominant 7th Sharp 9th"},
    {"7+9", "Dominant 7th Sharp 9th"},
    {"7b5", "Dominant 7th Flat 5th"},
    {"7-5", "Dominant 7th Flat 5th"},
    {"7#5", "Augmented 7th"},
    {"7+5", "Augmented 7th"},
    {"aug7", "Augmented 7th"},
    {"+7", "Augmented 7th"},
    {"11", "Dominant 11th"},
    {"m11", "Minor 11th"},
    {"min11", "Minor 11th"},
    {"13", "Dominant 13th"},
    {"m(maj7)", "Minor Major 7th"},
    {"mMaj7", "Minor Major 7th"},
    {"mM7", "Minor Major 7th"},
    {"m/maj7", "Minor Major 7th"},
    {"minmaj7", "Minor Major 7th"},
}};

inline constexpr std::array<EntryAlias, 12> ScaleAliases = {{
    {"major", "Ionian Mode (Major)"},
    {"ionian", "Ionian Mode (Major)"},
    {"dorian", "Dorian Mode"},
    {"phrygian", "Phrygian Mode"},
    {"lydian", "Lydian Mode"},
    {"mixolydian", "Mixolydian Mode"},
    {"minor", "Aeolian Mode (Natural Minor)"},
    {"natural minor", "Aeolian Mode (Natural Minor)"},
    {"aeolian", "Aeolian Mode (Natural Minor)"},
    {"locrian", "Locrian Mode"},
    {"whole tone", "Whole Tone"},
    {"blues", "Blues"},
}};

// The short names of the list that `catalogue` is.
std::span<const EntryAlias> aliasesOf(std::span<const CatalogueEntry> catalogue);

// The short names of one entry, in the table's order.
std::vector<std::string_view> shortNames(std::span<const CatalogueEntry> catalogue, int row);

// What a typed name matched: one row, or none with the rows it could mean.
struct EntryMatch {
    int row = -1;
    std::vector<int> candidates; // two or more when the name fits several entries
};

// The entry as people type its name: a short name (letter for letter, or
// in any case where only one entry has it so), or the list's name in any
// case, spaces, hyphens and brackets aside, spelt right where the list's
// own name is not ("diminished whole tone"); else the one entry whose name
// has every word typed ("harmonic"). Words that fit several entries
// ("pentatonic") match none and name them all.
EntryMatch readEntry(std::span<const CatalogueEntry> catalogue, std::string_view typed);

// A chord as people write it, with or without its root: "Am7", "F#m7b5",
// "Bbmaj7", "C", "minor 7th".
struct ChordSymbol {
    PitchClass root = kNoPitch; // kNoPitch for a chord named without one
    EntryMatch chord;
    bool twoReadings = false; // the whole text names a chord of its own too ("Dom7")
    PitchClass bass = kNoPitch; // after a slash, the note lowest ("Am/G"); kNoPitch for none
    int bassLetter = -1;        // as the bass was written, 0 for C to 6 for B
};
// The whole text is tried as a chord's name first, then the longest note
// name at its start with a chord name after it, nothing after it being the
// major chord. In solfege the root comes first, as "Dom7" is Do minor 7th to
// a player who names notes so; that it also names the dominant 7th is said.
// A chord with its root and a note after a slash is over that bass ("D/F#"),
// where the whole text is no chord ("C6/9" is one).
ChordSymbol readChordSymbol(std::string_view typed, NameSystem system = NameSystem::Letters);

} // namespace model
