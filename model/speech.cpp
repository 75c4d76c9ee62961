// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/speech.h"

namespace model {

// The lambda builds the phrases once, on the first call, and each later call returns the same
// object. chordNames and scaleNames are not set here, so they stay empty and the catalogue's own
// names serve.
const Speech &englishSpeech()
{
    static const Speech english = [] {
        Speech speech;
        for (NameSystem system : {NameSystem::Letters, NameSystem::German, NameSystem::Solfege}) {
            // The second index must agree with Speech::noteNames, which reads 1 for flats and 0
            // otherwise.
            for (Spelling spelling : {Spelling::Sharps, Spelling::Flats})
                speech.notes[size_t(system)][spelling == Spelling::Flats ? 1 : 0] =
                    &spokenPitchNames(spelling, system);
            speech.spelledNotes[size_t(system)] = &spokenSpelledNames(system);
        }
        speech.spelledDegrees = &spokenSpelledDegreeNames();
        speech.degrees = &SpokenDegreeLabel;
        speech.noNote = kSpokenEmptyFret;
        speech.noneIncluded = VELVORN_NAME("Speech", "none");
        speech.noNotesOnLine = VELVORN_NAME("Speech", "no notes");
        speech.separator = ", ";
        speech.included = VELVORN_NAME("Speech", "%1, included");
        speech.leftOut = VELVORN_NAME("Speech", "%1, left out");
        speech.keyWithName = VELVORN_NAME("Speech, a key and its chord or scale", "%1 %2");
        speech.heading = VELVORN_NAME("Speech", "%1: %2");
        speech.stringNumber = VELVORN_NAME("Speech", "String %1");
        speech.stringWithOpenNote = VELVORN_NAME("Speech", "String %1, %2");
        speech.fretNumber = VELVORN_NAME("Speech", "Fret %1");
        speech.noteAtFret = VELVORN_NAME("Speech, a note and its fret", "%1 at fret %2");
        speech.cellPlace = VELVORN_NAME("Chart", "String %1, fret %2");
        speech.tuningHeading = VELVORN_NAME("Chart", "Tuning");
        speech.openNoteKey = VELVORN_NAME("Chart", "String %1 open note");
        return speech;
    }();
    return english;
}

// An omitted second part still counts as a part, so a %2 in the pattern is replaced by nothing
// rather than left standing.
std::string fillIn(std::string_view pattern, std::string_view first, std::string_view second)
{
    return fillInAll(pattern, {first, second});
}

std::string fillInAll(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    std::string filled;
    filled.reserve(pattern.size() + 16 * parts.size());
    // One pass over the pattern, so a % inside an inserted part is never read as a place. "%1 at
    // fret %2" with "A" and "5" gives "A at fret 5"; a %3 with two parts stays as written, and
    // "%10" is %1 followed by a 0.
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const size_t part = size_t(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && part < parts.size()) {
            filled += parts.begin()[part];
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

} // namespace model
