// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chartwords.h"

#include "model/spokenview.h"

namespace model {

namespace {

// The tuning's notes, the low string first, a space between them.
std::string joined(const std::array<std::string_view, kMostStrings> &notes, int strings)
{
    std::string line;
    for (size_t string = 0; string < size_t(strings); ++string)
        line.append(string > 0 ? " " : "").append(notes[string]);
    return line;
}

std::string headed(std::string_view heading, std::string_view text, std::string_view end = {})
{
    std::string made(heading);
    made.append(text).append(end);
    return made;
}

} // namespace

ChartPageWords chartPageWords(const FinderView &view, const FretRange &frets, const SheetWords &words,
                              std::string_view shapeCount)
{
    const Speech &speech = *view.speech;
    const int strings = view.strings.count;
    const std::string tuning = joined(view.openNotes, strings), spokenTuning = joined(view.spokenOpenNotes, strings);
    ChartPageWords page;
    page.key = {keyLine(view, words), keyLine(view, words, true)};
    page.tuningHeading = {std::string(words.tuning), std::string(words.tuning)};
    page.tuningLine = {headed(words.tuning, tuning), headed(words.tuning, tuning)};
    for (int string = 0; string < strings; ++string) {
        const std::string shown(view.openNotes[size_t(string)]);
        page.openNotes[size_t(string)] = {shown, std::string(view.spokenOpenNotes[size_t(string)])};
        page.stringHeaders[size_t(string)] = {
            shown, spokenStringHeader(string, view.spokenOpenNotes[size_t(string)], speech, strings)};
    }
    // A sentence each for a reader: the key, the tuning, the notes.
    const std::string notes = spokenSummary(view) + '.';
    page.opening = {{page.key.shown + ".", page.key.spoken + "."},
                    {headed(words.tuning, tuning, "."), headed(words.tuning, spokenTuning, ".")},
                    {notes, notes}};
    for (int fret = frets.first; fret <= frets.last; ++fret)
        page.fretHeaders.push_back({std::to_string(fret), spokenFretHeader(fret, speech)});
    page.legend = legendLine(view);
    page.notesHeading = words.notes;
    // Four spaces apart on the page, a pause between them for a reader.
    page.shapesLine.shown = page.key.shown + "    " + page.tuningLine.shown + "    " + std::string(shapeCount);
    page.shapesLine.spoken =
        page.key.spoken + ". " + headed(words.tuning, spokenTuning) + ". " + std::string(shapeCount);
    return page;
}

} // namespace model
