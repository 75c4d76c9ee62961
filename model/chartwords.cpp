// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chartwords.h"

#include "model/spokenview.h"

namespace model {

ChartPageWords chartPageWords(const FinderView &view, const FretRange &frets, const SheetWords &words,
                              std::string_view shapeCount)
{
    const Speech &speech = *view.speech;
    const auto headed = [](std::string_view heading, std::string_view text) {
        std::string made(heading);
        made.append(text);
        return made;
    };
    ChartPageWords page;
    page.key = {headed(words.key, view.keyName), headed(words.key, view.spokenKeyName)};
    page.tuningHeading = {std::string(words.tuning), std::string(words.tuning)};
    std::string tuningLine(words.tuning), spokenTuningLine(words.tuning);
    for (int string = 0; string < kStringCount; ++string) {
        const std::string shown(view.openNotes[size_t(string)]);
        tuningLine.append(string > 0 ? " " : "").append(shown);
        spokenTuningLine.append(string > 0 ? " " : "").append(view.spokenOpenNotes[size_t(string)]);
        page.openNotes[size_t(string)] = {shown, std::string(view.spokenOpenNotes[size_t(string)])};
        page.stringHeaders[size_t(string)] = {
            shown, spokenStringHeader(string, view.spokenOpenNotes[size_t(string)], speech)};
    }
    page.tuningLine = {tuningLine, tuningLine};
    page.opening = chartOpening(view, words);
    for (int fret = frets.first; fret <= frets.last; ++fret)
        page.fretHeaders.push_back({std::to_string(fret), spokenFretHeader(fret, speech)});
    page.legend = legendLine(view);
    page.notesHeading = words.notes;
    // Four spaces apart on the page, a sentence each for a reader.
    page.shapesLine.shown = page.key.shown + "    " + tuningLine + "    " + std::string(shapeCount);
    page.shapesLine.spoken = page.key.spoken + ". " + spokenTuningLine + ". " + std::string(shapeCount);
    return page;
}

std::vector<PageText> chartOpening(const FinderView &view, const SheetWords &words)
{
    const auto sentence = [](std::string_view heading, std::string_view said) {
        std::string made(heading);
        made.append(said).append(".");
        return made;
    };
    std::string shownTuning, spokenTuning;
    for (int string = 0; string < kStringCount; ++string) {
        if (string > 0) {
            shownTuning += ' ';
            spokenTuning += ' ';
        }
        shownTuning += view.openNotes[size_t(string)];
        spokenTuning += view.spokenOpenNotes[size_t(string)];
    }
    const std::string notes = spokenSummary(view) + '.';
    return {{sentence(words.key, view.keyName), sentence(words.key, view.spokenKeyName)},
            {sentence(words.tuning, shownTuning), sentence(words.tuning, spokenTuning)},
            {notes, notes}};
}

} // namespace model
