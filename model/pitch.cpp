// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch.h"

namespace model {

namespace {
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
} // namespace

PitchClass findPitchClass(std::string_view name)
{
    for (PitchClass p = 0; p < kPitchCount; ++p) {
        if (PitchNames[p] == name)
            return p;
    }
    return kNoPitch;
}

PitchClass parseNoteName(std::string_view text)
{
    if (text.empty() || text.size() > 2 || lower(text[0]) < 'a' || lower(text[0]) > 'g')
        return kNoPitch;
    const char letter = char(lower(text[0]) - 'a' + 'A');
    const PitchClass natural = findPitchClass(std::string_view(&letter, 1));
    if (text.size() == 1)
        return natural;
    if (text[1] == '#')
        return stepPitch(natural, true);
    if (lower(text[1]) == 'b')
        return stepPitch(natural, false);
    return kNoPitch;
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

} // namespace model
