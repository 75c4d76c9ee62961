// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/spelling.h"

#include "model/catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace model {

namespace {

// The seven natural notes from C, as pitch classes counted from G.
constexpr std::array<PitchClass, kLetterCount> kNaturals = {5, 7, 9, 10, 0, 2, 4};
// Semitones of the major scale's degrees above its root.
constexpr std::array<int, kLetterCount> kMajorSteps = {0, 2, 4, 5, 7, 9, 11};
// The sharps (positive) or flats of the major key on each natural: C G D A
// E B have 0 to 5 sharps, F one flat. A sharp on the root adds seven.
constexpr std::array<int, kLetterCount> kNaturalMajorSignature = {0, 2, 4, -1, 1, 3, 5};

// A difference of semitones as the smallest step up or down, -6..+5.
int nearest(int semitones)
{
    // In C++ the remainder of a negative number is negative or zero, hence the second addition and
    // remainder. 11 semitones up become -1, and -11 become 1; a tritone, 6 either way, comes out
    // as -6.
    const int up = ((semitones % kPitchCount) + kPitchCount) % kPitchCount;
    return up >= 6 ? up - kPitchCount : up;
}

// A degree's number takes the place of the letter, degree 1 in the first row. "b3" is at 5 * 2 + 1
// = 11.
constexpr SpelledNameTable kDegreeNames = {
    "bb1", "b1", "1", "#1", "##1",
    "bb2", "b2", "2", "#2", "##2",
    "bb3", "b3", "3", "#3", "##3",
    "bb4", "b4", "4", "#4", "##4",
    "bb5", "b5", "5", "#5", "##5",
    "bb6", "b6", "6", "#6", "##6",
    "bb7", "b7", "7", "#7", "##7",
};
// The same positions as kDegreeNames, with the accidental said before the number.
constexpr SpelledNameTable kSpokenDegreeNames = {
    VELVORN_NAME("Degrees, as said", "double flat 1"), VELVORN_NAME("Degrees, as said", "flat 1"),
    VELVORN_NAME("Degrees, as said", "1"), VELVORN_NAME("Degrees, as said", "sharp 1"),
    VELVORN_NAME("Degrees, as said", "double sharp 1"),
    VELVORN_NAME("Degrees, as said", "double flat 2"), VELVORN_NAME("Degrees, as said", "flat 2"),
    VELVORN_NAME("Degrees, as said", "2"), VELVORN_NAME("Degrees, as said", "sharp 2"),
    VELVORN_NAME("Degrees, as said", "double sharp 2"),
    VELVORN_NAME("Degrees, as said", "double flat 3"), VELVORN_NAME("Degrees, as said", "flat 3"),
    VELVORN_NAME("Degrees, as said", "3"), VELVORN_NAME("Degrees, as said", "sharp 3"),
    VELVORN_NAME("Degrees, as said", "double sharp 3"),
    VELVORN_NAME("Degrees, as said", "double flat 4"), VELVORN_NAME("Degrees, as said", "flat 4"),
    VELVORN_NAME("Degrees, as said", "4"), VELVORN_NAME("Degrees, as said", "sharp 4"),
    VELVORN_NAME("Degrees, as said", "double sharp 4"),
    VELVORN_NAME("Degrees, as said", "double flat 5"), VELVORN_NAME("Degrees, as said", "flat 5"),
    VELVORN_NAME("Degrees, as said", "5"), VELVORN_NAME("Degrees, as said", "sharp 5"),
    VELVORN_NAME("Degrees, as said", "double sharp 5"),
    VELVORN_NAME("Degrees, as said", "double flat 6"), VELVORN_NAME("Degrees, as said", "flat 6"),
    VELVORN_NAME("Degrees, as said", "6"), VELVORN_NAME("Degrees, as said", "sharp 6"),
    VELVORN_NAME("Degrees, as said", "double sharp 6"),
    VELVORN_NAME("Degrees, as said", "double flat 7"), VELVORN_NAME("Degrees, as said", "flat 7"),
    VELVORN_NAME("Degrees, as said", "7"), VELVORN_NAME("Degrees, as said", "sharp 7"),
    VELVORN_NAME("Degrees, as said", "double sharp 7"),
};

// "b3" read as a degree, "(5)" and "b9" too (the ninth written as the
// second it is an octave above); nothing for any other text.
std::optional<SpelledDegree> readDegree(std::string_view text)
{
    if (text.size() > 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    SpelledDegree degree;
    while (!text.empty() && (text.front() == 'b' || text.front() == '#')) {
        degree.accidental += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (text.empty() || number < 1 || number > 13)
        return std::nullopt;
    degree.number = (number - 1) % kLetterCount + 1;
    return degree;
}

std::vector<SpelledDegree> degreesOf(const CatalogueEntry *spelling)
{
    std::vector<SpelledDegree> degrees;
    if (!spelling)
        return {SpelledDegree{}};
    std::string_view text = spelling->degrees;
    while (!text.empty()) {
        const size_t end = std::min(text.find(' '), text.size());
        if (const std::optional<SpelledDegree> degree = readDegree(text.substr(0, end)))
            degrees.push_back(*degree);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return degrees;
}

// The key written with one letter, and how well that reads.
struct Candidate {
    // Its notes and degrees are indexed by semitones above the key, not by pitch class.
    KeySpelling spelling;
    // The two parts add up, so the cost runs from 0 to 3 and an overlong signature always
    // outweighs a double accidental.
    int cost = 0; // 2 for a key signature past seven, 1 for a chord's needless double accidental
};

// Spells all twelve pitches from one way of writing the key. The degrees of the chord or scale
// come first and settle their letters; the pitches left over then get plain names. spellKey calls
// it once for each possible name of the key and compares the costs.
Candidate spelledFrom(SpelledNote key, const std::vector<SpelledDegree> &degrees, int shift, bool chord)
{
    Candidate candidate;
    KeySpelling &spelling = candidate.spelling;
    spelling.key = key;
    // Seven for each accidental on the root, since raising a key by a semitone on the same letter
    // sharpens all seven notes. Eb minor is 4 - 7 - 3 = -6, six flats; C# major is 0 + 7 + 0 = 7
    // sharps.
    spelling.signature = kNaturalMajorSignature[size_t(key.letter)] + 7 * key.accidental + shift;
    // Marks the offsets the degrees have taken, so that the second loop leaves them alone.
    std::array<bool, kPitchCount> spelled{};
    bool doubled = false;
    const PitchClass root = pitchOf(key);
    for (const SpelledDegree &degree : degrees) {
        const int offset = semitonesOf(degree);
        // The degree's number chooses the letter and its semitones the pitch, and the accidental
        // follows from the two. For b3 in A the letter is (5 + 3 - 1) % 7 = 0, C, and the pitch (2
        // + 3) % 12 = 5, which is C natural.
        const SpelledNote note =
            spelledWith((root + offset) % kPitchCount, (key.letter + degree.number - 1) % kLetterCount);
        // If two degrees fall on the same pitch, the one listed first keeps it.
        if (spelled[size_t(offset)])
            continue;
        spelled[size_t(offset)] = true;
        spelling.notes[size_t(offset)] = note;
        spelling.degrees[size_t(offset)] = degree;
        // A double sharp or flat that the interval itself does not ask for,
        // as Abb in Db diminished (but not in Bb diminished 7th).
        doubled = doubled || std::abs(note.accidental) > std::max(1, std::abs(degree.accidental));
    }
    // The notes outside the chord or scale lean as its key signature does.
    const bool flats = spelling.signature < 0;
    // Here the note is chosen first and the degree read from it. In F major the pitch one semitone
    // up is Gb, as the signature is -1, and so b2; in C major, with a signature of 0, the same
    // step is C# and #1.
    for (int offset = 0; offset < kPitchCount; ++offset) {
        if (spelled[size_t(offset)])
            continue;
        const SpelledNote note = plainSpelling((root + offset) % kPitchCount, flats);
        spelling.notes[size_t(offset)] = note;
        // Taken from the written note so that name and degree agree: a note written on the next
        // letter is a kind of 2, never a kind of 1.
        spelling.degrees[size_t(offset)] = degreeAbove(key, note);
    }
    // Seven is the most sharps or flats a key signature can show. Db Diminished has 2 - 7 - 5 =
    // -10 and needs Abb, so it costs 3; C# Diminished has 0 + 7 - 5 = 2 and costs 0. In a scale
    // double accidentals add nothing.
    candidate.cost = (std::abs(spelling.signature) > 7 ? 2 : 0) + (chord && doubled ? 1 : 0);
    return candidate;
}

} // namespace

// The inverse of spelledWith for a given letter. Cb is 5 - 1 = 4, the same pitch as B; Gb is 0 -
// 1, brought round to 11. The letter must be 0 to 6, as it indexes kNaturals.
PitchClass pitchOf(SpelledNote note)
{
    return ((kNaturals[size_t(note.letter)] + note.accidental) % kPitchCount + kPitchCount) % kPitchCount;
}

// The result is 0 to 11 even for a flattened root: b3 is 4 - 1 = 3, bb7 is 11 - 2 = 9 and b1 comes
// round to 11. The number must be 1 to 7.
int semitonesOf(SpelledDegree degree)
{
    return ((kMajorSteps[size_t(degree.number - 1)] + degree.accidental) % kPitchCount + kPitchCount) % kPitchCount;
}

// Any pitch can be put on any letter, so the accidental may be as large as -6..+5 and have no name
// in the tables. Pitch 8 on D gives 8 - 7 = 1, D#; on E it gives 8 - 9 = -1, Eb.
SpelledNote spelledWith(PitchClass pitch, int letter)
{
    return {letter, nearest(pitch - kNaturals[size_t(letter)])};
}

// A natural wins whichever way the key leans. A pitch without one has exactly one sharp and one
// flat name, so plain is set by the end of the loop.
SpelledNote plainSpelling(PitchClass pitch, bool flats)
{
    SpelledNote plain;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const SpelledNote note = spelledWith(pitch, letter);
        if (note.accidental == 0)
            return note;
        // Only remembered, as a later letter may still be the natural: with flats, pitch 4 meets
        // Cb at the first letter but must come out as B.
        if (note.accidental == (flats ? -1 : 1))
            plain = note;
    }
    return plain;
}

// The letters alone decide the number and the pitches only the accidental. Above C, F# is #4 and
// Gb is b5, though both are 6 semitones up.
SpelledDegree degreeAbove(SpelledNote root, SpelledNote note)
{
    // Adding kLetterCount keeps the remainder from going negative when the note's letter comes
    // before the root's: C above A is (0 - 5 + 7) % 7 + 1 = 3.
    const int number = (note.letter - root.letter + kLetterCount) % kLetterCount + 1;
    const int semitones = semitonesAbove(pitchOf(root), pitchOf(note));
    // nearest is needed where the note crosses the octave: B# above C is 0 semitones up on the
    // seventh degree, and 0 - 11 becomes 1, so #7.
    return {number, nearest(semitones - kMajorSteps[size_t(number - 1)])};
}

// Reads only the start of the text, so an accidental or anything else after the letter is ignored:
// "Sol#" gives 4, as "Sol" does. The result is 0 for C to 6 for B, or -1 when no letter is
// recognised.
int letterOfName(std::string_view typed, NameSystem system)
{
    // Has to come before front(), which is undefined on an empty view.
    if (typed.empty())
        return -1;
    if (system == NameSystem::Solfege) {
        static constexpr std::string_view syllables[] = {"do", "re", "mi", "fa", "sol", "la", "si"};
        // No syllable is the beginning of another, so the order of the tests does not affect the
        // result; it only has to be the order of the letter numbers.
        for (int letter = 0; letter < kLetterCount; ++letter) {
            const std::string_view syllable = syllables[letter];
            if (typed.size() >= syllable.size() && equalIgnoringCase(typed.substr(0, syllable.size()), syllable))
                return letter;
        }
        // "Ré" and "RÉ", as accented by hand.
        return typed.size() >= 3 && (typed[0] == 'r' || typed[0] == 'R') && typed[1] == '\xC3' ? 1 : -1;
    }
    char first = typed.front();
    if (first >= 'a' && first <= 'z')
        first = char(first - 'a' + 'A');
    // H and B are the same letter in two states, natural and flat, so both give 6; the pitch
    // passed to spellKey tells them apart. In the letter system H is not found and gives -1.
    if (system == NameSystem::German && first == 'H')
        first = 'B';
    // The position in this string is the letter number, so it must run from C and not from A.
    static constexpr std::string_view letters = "CDEFGAB";
    const size_t letter = letters.find(first);
    return letter == std::string_view::npos ? -1 : int(letter);
}

// By name system, in the order NameSystem lists them.
constexpr std::array<const SpelledNameTable *, 3> kShownNames = {&LetterNames, &GermanNames, &SolfegeNames};
constexpr std::array<const SpelledNameTable *, 3> kSpokenNames = {&SpokenLetterNames, &SpokenGermanNames,
                                                                  &SpokenSolfegeNames};

// The tables are constants that last as long as the program, so the reference can be kept.
const SpelledNameTable &spelledNames(NameSystem system)
{
    return *kShownNames[size_t(system)];
}

const SpelledNameTable &spokenSpelledNames(NameSystem system)
{
    return *kSpokenNames[size_t(system)];
}

// Degrees are written alike in every name system, so no system is asked for.
const SpelledNameTable &spelledDegreeNames()
{
    return kDegreeNames;
}

const SpelledNameTable &spokenSpelledDegreeNames()
{
    return kSpokenDegreeNames;
}

KeySpelling spellFrom(SpelledNote key, const CatalogueEntry *spelling, bool chord)
{
    return spelledFrom(key, degreesOf(spelling), spelling ? spelling->signatureShift : 0, chord).spelling;
}

KeySpelling spellKey(PitchClass key, int typedLetter, const CatalogueEntry *spelling, bool chord)
{
    const std::vector<SpelledDegree> degrees = degreesOf(spelling);
    const int shift = spelling ? spelling->signatureShift : 0;
    // The name typed first; then the natural, or the names with a sharp and
    // with a flat, as the key list and its flats name the note.
    std::vector<Candidate> candidates;
    const bool typed = typedLetter >= 0 && isWritable(spelledWith(key, typedLetter));
    if (typed)
        candidates.push_back(spelledFrom(spelledWith(key, typedLetter), degrees, shift, chord));
    for (int most : {0, 1}) {
        for (int letter = 0; letter < kLetterCount; ++letter) {
            const SpelledNote note = spelledWith(key, letter);
            if (std::abs(note.accidental) == most)
                candidates.push_back(spelledFrom(note, degrees, shift, chord));
        }
        if (candidates.size() > size_t(typed ? 1 : 0))
            break;
    }
    // Fewer needless accidentals; then the typed name; then the fewer sharps
    // or flats in the key signature, sharps where they tie.
    const auto rank = [&candidates, typed](const Candidate &candidate) {
        const bool typedName = typed && &candidate == &candidates.front();
        return std::array<int, 4>{candidate.cost, typedName ? 0 : 1, std::abs(candidate.spelling.signature),
                                  -candidate.spelling.key.accidental};
    };
    const Candidate *best = &candidates.front();
    for (const Candidate &candidate : candidates) {
        if (rank(candidate) < rank(*best))
            best = &candidate;
    }
    return best->spelling;
}

} // namespace model
