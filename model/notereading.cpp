// SPDX-License-Identifier: GPL-3.0-or-later
// Notes, tunings and names as people type them, in each name system.
#include "model/pitch.h"

#include "model/spelling.h"

#include <algorithm>
#include <optional>
#include <string>

namespace model {

namespace {
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
bool isNoteLetter(char c)
{
    return lower(c) >= 'a' && lower(c) <= 'g';
}

PitchClass naturalOf(char letter)
{
    const char upper = char(lower(letter) - 'a' + 'A');
    return findPitchClass(std::string_view(&upper, 1));
}

// The musical sharp and flat signs as people paste them, made "#" and "b".
std::string withAsciiSigns(std::string_view text)
{
    static constexpr std::string_view sharp = "\u266F", flat = "\u266D";
    std::string ascii;
    ascii.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text.substr(i, sharp.size()) == sharp) {
            ascii += '#';
            i += sharp.size();
        } else if (text.substr(i, flat.size()) == flat) {
            ascii += 'b';
            i += flat.size();
        } else {
            ascii += text[i++];
        }
    }
    return ascii;
}

constexpr const char *kSeparators = " -,\t";

// Accented vowels as people type solfege ("Ré", "RÉ"), made plain.
std::string withPlainVowels(std::string_view text)
{
    static constexpr std::pair<std::string_view, char> accented[] = {
        {"\u00E9", 'e'}, {"\u00C9", 'E'}, {"\u00E8", 'e'}, {"\u00C8", 'E'}, {"\u00ED", 'i'},
        {"\u00CD", 'I'}, {"\u00EC", 'i'}, {"\u00CC", 'I'}, {"\u00F3", 'o'}, {"\u00D3", 'O'}};
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto &[from, to] : accented) {
            if (text.substr(i, from.size()) == from) {
                plain += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            plain += text[i++];
    }
    return plain;
}

struct Syllable {
    std::string_view name;
    PitchClass pitch;
};
// Longest first, so that "sol" is tried before "si" would not match it.
constexpr Syllable kSyllables[] = {{"sol", 0}, {"do", 5}, {"re", 7}, {"mi", 9}, {"fa", 10}, {"la", 2}, {"si", 4}};

// The syllable at the start of `text`, in any case.
const Syllable *syllableAt(std::string_view text)
{
    for (const Syllable &syllable : kSyllables) {
        const std::string_view start = text.substr(0, syllable.name.size());
        if (text.size() >= syllable.name.size() && equalIgnoringCase(start, syllable.name))
            return &syllable;
    }
    return nullptr;
}

// The natural note a letter names in `system`, and whether a sign may
// follow it (German B is B flat already).
PitchClass letterNote(char letter, NameSystem system, bool &takesSign)
{
    takesSign = true;
    const char l = lower(letter);
    if (system == NameSystem::German && l == 'h')
        return naturalOf('b');
    if (system == NameSystem::German && l == 'b') {
        takesSign = false;
        return stepPitch(naturalOf('b'), false);
    }
    return isNoteLetter(l) ? naturalOf(l) : kNoPitch;
}

// A note as German writes it after its letter's `natural` note: "is" a
// sharp, "es" a flat, "s" alone a flat after A and E (As, Es); nothing for
// any other text. B is B flat already, and H takes the endings of B.
std::optional<PitchClass> germanName(std::string_view typed, PitchClass natural)
{
    const char letter = lower(typed[0]);
    const std::string ending = looseName(typed.substr(1));
    if (ending.size() != typed.size() - 1 || letter == 'b')
        return std::nullopt;
    if (ending == "is")
        return stepPitch(natural, true);
    if ((ending == "es" && letter != 'a' && letter != 'e') || (ending == "s" && (letter == 'a' || letter == 'e')))
        return stepPitch(natural, false);
    return std::nullopt;
}

// How many characters of a German ending follow the letter that starts
// `run` ("is", "es", or "s" after A and E), or 0 for none.
size_t germanEnding(std::string_view run)
{
    for (const std::string_view ending : {"is", "es", "s"}) {
        if (run.substr(1, ending.size()) == ending && germanName(run.substr(0, ending.size() + 1), 0))
            return ending.size();
    }
    return 0;
}

// A note read from a run of notes, and how many characters it took.
struct NoteRead {
    PitchClass note;
    size_t length;
    int letter; // as written, 0 for C to 6 for B
};

// The readings of the note at `at`, the longest first; more than one only
// where a lower-case "b" or an "s" may be a sign or the start of the next
// note and `shorterToo` allows it.
std::vector<NoteRead> notesAt(std::string_view token, size_t at, NameSystem system, bool shorterToo)
{
    std::vector<NoteRead> reads;
    const std::string_view rest = token.substr(at);
    PitchClass natural = kNoPitch;
    size_t length = 1;
    bool takesSign = true;
    if (system == NameSystem::Solfege) {
        const Syllable *syllable = syllableAt(rest);
        if (!syllable)
            return reads;
        natural = syllable->pitch;
        length = syllable->name.size();
        shorterToo = true;
    } else {
        natural = letterNote(rest[0], system, takesSign);
        if (!isPitchClass(natural))
            return reads;
    }
    const int letter = letterOfName(rest, system);
    if (system == NameSystem::German) {
        // German endings run on into the next note as they do before a
        // space: "Fis", "Des", and "s" alone after A and E ("EsAsDGBEs").
        if (const size_t ending = germanEnding(rest); ending > 0) {
            reads.push_back({*germanName(rest.substr(0, ending + 1), natural), ending + 1, letter});
            return reads;
        }
    }
    const char sign = takesSign && rest.size() > length ? rest[length] : '\0';
    if (sign == '#' || sign == 's' || sign == 'b') {
        reads.push_back({stepPitch(natural, sign != 'b'), length + 1, letter});
        if (!shorterToo || sign == '#')
            return reads;
    }
    reads.push_back({natural, length, letter});
    return reads;
}

bool allLowerCaseLetters(std::string_view token)
{
    return std::all_of(token.begin(), token.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The parts of a typed tuning between separators, each a single note or
// notes run together.
struct TuningToken {
    std::string_view text;
    PitchClass single = kNoPitch;
    int octave = kNoOctave; // a single note's
};

// The octave written at `at`, digits with a minus sign before them or
// none ("4", "-1"), and how many characters it takes; 0 for none.
size_t octaveAt(std::string_view token, size_t at, int &octave)
{
    size_t end = at + (at < token.size() && token[at] == '-' ? 1 : 0);
    const size_t digits = end;
    int value = 0;
    while (end < token.size() && token[end] >= '0' && token[end] <= '9' && end - digits < 3)
        value = value * 10 + (token[end++] - '0');
    if (end == digits)
        return 0;
    octave = digits > at ? -value : value;
    return end - at;
}

// A token that is one note and its octave: "F#1", "Bb0", "G4".
TuningToken singleWithOctave(std::string_view token, NameSystem system)
{
    size_t digits = token.find_first_of("-0123456789");
    if (digits == 0 || digits == std::string_view::npos)
        return {token, parseNoteName(token, system)};
    int octave = kNoOctave;
    if (octaveAt(token, digits, octave) != token.size() - digits)
        return {token};
    const PitchClass note = parseNoteName(token.substr(0, digits), system);
    return {token.substr(0, digits), note, isPitchClass(note) ? octave : kNoOctave};
}

class TuningReader {
public:
    TuningReader(const std::vector<TuningToken> &tokens, NameSystem system) : m_tokens(tokens), m_system(system) {}

    TuningReading LongestFirst() const
    {
        TuningReading reading;
        for (const TuningToken &token : m_tokens) {
            if (isPitchClass(token.single)) {
                reading.notes.push_back(token.single);
                reading.letters.push_back(letterOfName(token.text, m_system));
                reading.octaves.push_back(token.octave);
                continue;
            }
            for (size_t at = 0; at < token.text.size();) {
                const std::vector<NoteRead> reads = notesAt(token.text, at, m_system, false);
                if (reads.empty()) {
                    reading.whole = false;
                    return reading;
                }
                reading.notes.push_back(reads.front().note);
                reading.letters.push_back(reads.front().letter);
                at += reads.front().length;
                int octave = kNoOctave;
                at += octaveAt(token.text, at, octave);
                reading.octaves.push_back(octave);
            }
        }
        return reading;
    }

    // A reading of exactly `count` notes, trying shorter names where allowed.
    bool FindCount(size_t count, size_t token, size_t at, TuningReading &reading) const
    {
        std::vector<PitchClass> &notes = reading.notes;
        if (notes.size() > count)
            return false;
        if (token == m_tokens.size())
            return notes.size() == count;
        const TuningToken &current = m_tokens[token];
        if (at == current.text.size() || isPitchClass(current.single)) {
            if (isPitchClass(current.single)) {
                notes.push_back(current.single);
                reading.letters.push_back(letterOfName(current.text, m_system));
                reading.octaves.push_back(current.octave);
            }
            if (FindCount(count, token + 1, 0, reading))
                return true;
            if (isPitchClass(current.single)) {
                notes.pop_back();
                reading.letters.pop_back();
                reading.octaves.pop_back();
            }
            return false;
        }
        for (const NoteRead &read : notesAt(current.text, at, m_system, allLowerCaseLetters(current.text))) {
            int octave = kNoOctave;
            const size_t octaveLength = octaveAt(current.text, at + read.length, octave);
            notes.push_back(read.note);
            reading.letters.push_back(read.letter);
            reading.octaves.push_back(octave);
            if (FindCount(count, token, at + read.length + octaveLength, reading))
                return true;
            notes.pop_back();
            reading.letters.pop_back();
            reading.octaves.pop_back();
        }
        return false;
    }

private:
    const std::vector<TuningToken> &m_tokens;
    NameSystem m_system;
};

} // namespace

PitchClass parseNoteName(std::string_view text, NameSystem system)
{
    std::string typed = withAsciiSigns(text);
    size_t length = 1;
    PitchClass natural = kNoPitch;
    bool takesSign = true;
    if (system == NameSystem::Solfege) {
        typed = withPlainVowels(typed);
        const Syllable *syllable = syllableAt(typed);
        if (!syllable)
            return kNoPitch;
        natural = syllable->pitch;
        length = syllable->name.size();
    } else if (!typed.empty()) {
        natural = letterNote(typed[0], system, takesSign);
        if (system == NameSystem::German && isPitchClass(natural)) {
            if (const std::optional<PitchClass> german = germanName(typed, natural))
                return *german;
        }
    }
    if (!isPitchClass(natural) || typed.size() > length + 1)
        return kNoPitch;
    if (typed.size() == length)
        return natural;
    const char sign = typed[length];
    if (takesSign && (sign == '#' || sign == 's'))
        return stepPitch(natural, true);
    if (takesSign && lower(sign) == 'b')
        return stepPitch(natural, false);
    return kNoPitch;
}

TuningReading readTuningNotes(std::string_view text, NameSystem system, size_t count)
{
    std::string typed = withAsciiSigns(text);
    if (system == NameSystem::Solfege)
        typed = withPlainVowels(typed);
    const auto isDigit = [&typed](size_t at) { return at < typed.size() && typed[at] >= '0' && typed[at] <= '9'; };
    std::vector<TuningToken> tokens;
    for (size_t at = 0; at < typed.size();) {
        size_t tokenEnd = std::min(typed.find_first_of(kSeparators, at), typed.size());
        // A minus sign between a note and its octave ("C-1") is no separator.
        while (tokenEnd < typed.size() && typed[tokenEnd] == '-' && tokenEnd > at && isDigit(tokenEnd + 1)
               && !isDigit(tokenEnd - 1))
            tokenEnd = std::min(typed.find_first_of(kSeparators, tokenEnd + 1), typed.size());
        const std::string_view token(typed.data() + at, tokenEnd - at);
        // A token that is one note keeps the reading of a single note
        // ("BB" is B flat); a longer one is notes run together.
        if (!token.empty())
            tokens.push_back(singleWithOctave(token, system));
        at = tokenEnd + 1;
    }
    const TuningReader reader(tokens, system);
    TuningReading reading = reader.LongestFirst();
    if (reading.whole && reading.notes.size() == count)
        return reading;
    TuningReading counted;
    if (reader.FindCount(count, 0, 0, counted))
        return counted;
    return reading;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string looseName(std::string_view name)
{
    std::string loose;
    for (const char c : name) {
        if ((lower(c) >= 'a' && lower(c) <= 'z') || (c >= '0' && c <= '9'))
            loose += lower(c);
    }
    return loose;
}

} // namespace model
