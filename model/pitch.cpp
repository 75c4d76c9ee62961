// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch.h"

#include <algorithm>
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

} // namespace

PitchClass findPitchClass(std::string_view name)
{
    for (PitchClass p = 0; p < kPitchCount; ++p) {
        if (PitchNames[p] == name)
            return p;
    }
    return kNoPitch;
}

std::string_view spokenText(std::string_view shown)
{
    if (shown == kEmptyFret)
        return kSpokenEmptyFret;
    for (int k = 0; k < kPitchCount; ++k) {
        if (shown == PitchNames[k])
            return SpokenPitchNames[k];
        if (shown == FlatPitchNames[k])
            return SpokenFlatPitchNames[k];
        if (shown == DegreeLabel[k])
            return SpokenDegreeLabel[k];
    }
    return shown;
}

PitchClass parseNoteName(std::string_view text)
{
    const std::string typed = withAsciiSigns(text);
    if (typed.empty() || typed.size() > 2 || !isNoteLetter(typed[0]))
        return kNoPitch;
    const PitchClass natural = naturalOf(typed[0]);
    if (typed.size() == 1)
        return natural;
    if (typed[1] == '#' || typed[1] == 's')
        return stepPitch(natural, true);
    if (lower(typed[1]) == 'b')
        return stepPitch(natural, false);
    return kNoPitch;
}

bool parseTuningNotes(std::string_view text, std::array<PitchClass, 6> &notes)
{
    const std::string typed = withAsciiSigns(text);
    size_t count = 0;
    size_t at = 0;
    while (at < typed.size()) {
        const size_t tokenEnd = std::min(typed.find_first_of(kSeparators, at), typed.size());
        const std::string_view token(typed.data() + at, tokenEnd - at);
        if (!token.empty()) {
            // A token that is one note keeps the reading of a single note
            // ("BB" is B flat); a longer one is notes run together.
            if (const PitchClass single = parseNoteName(token); isPitchClass(single)) {
                if (count == notes.size())
                    return false;
                notes[count++] = single;
            } else {
                for (size_t i = 0; i < token.size();) {
                    if (!isNoteLetter(token[i]) || count == notes.size())
                        return false;
                    PitchClass note = naturalOf(token[i++]);
                    if (i < token.size() && (token[i] == '#' || token[i] == 's'))
                        note = stepPitch(note, true), ++i;
                    else if (i < token.size() && token[i] == 'b')
                        note = stepPitch(note, false), ++i;
                    notes[count++] = note;
                }
            }
        }
        at = tokenEnd + 1;
    }
    return count == notes.size();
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
