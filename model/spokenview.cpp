// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a view besides its cells, composed in the
// words of the view's speech.
#include "model/spokenview.h"

namespace model {

namespace {

// Strings are numbered as players number them, from the one nearest the
// floor.
std::string stringNumber(int string, int strings = kGuitarStrings)
{
    return std::to_string(strings - string);
}

// The items of a list as a reader says them, between the speech's
// separators.
template <typename Items>
std::string joined(const Speech &speech, const Items &items)
{
    std::string said;
    for (const auto &item : items) {
        if (!said.empty())
            said += speech.separator;
        said += item;
    }
    return said;
}

} // namespace

std::string spokenIncludedNotes(const FinderView &view)
{
    std::vector<std::string_view> items;
    for (int offset = 0; offset < kPitchCount; ++offset) {
        if (view.included.test(size_t(offset)))
            items.push_back(view.spokenItems[size_t(offset)]);
    }
    return items.empty() ? std::string(view.speech->noneIncluded) : joined(*view.speech, items);
}

std::string spokenToggle(const FinderView &view, int offset)
{
    const Speech &speech = *view.speech;
    return fillIn(view.included.test(size_t(offset)) ? speech.included : speech.leftOut,
                  view.spokenItems[size_t(offset)]);
}

std::string spokenSummary(const FinderView &view)
{
    const Speech &speech = *view.speech;
    std::string named(view.spokenKeyName);
    if (named.empty())
        named = view.spokenChosenName;
    else if (!view.spokenChosenName.empty())
        named = fillIn(speech.keyWithName, view.spokenKeyName, view.spokenChosenName);
    const std::string notes = spokenIncludedNotes(view);
    return named.empty() ? notes : fillIn(speech.heading, named, notes);
}

std::string spokenStringHeader(int string, std::string_view spokenOpenNote, const Speech &speech, int strings)
{
    const std::string number = stringNumber(string, strings);
    return spokenOpenNote.empty() ? fillIn(speech.stringNumber, number)
                                  : fillIn(speech.stringWithOpenNote, number, spokenOpenNote);
}

std::string spokenFretHeader(int fret, const Speech &speech)
{
    return fillIn(speech.fretNumber, std::to_string(fret));
}

std::string spokenCellPlace(int string, int fret, const Speech &speech)
{
    return fillIn(speech.cellPlace, stringNumber(string), std::to_string(fret));
}

std::string spokenTuning(std::span<const std::string_view> spokenOpenNotes, const Speech &speech)
{
    std::string tuning(speech.tuningHeading);
    for (std::string_view open : spokenOpenNotes)
        (tuning += ' ') += open;
    return tuning;
}

std::string spokenOpenNoteKey(int string, const Speech &speech)
{
    return fillIn(speech.openNoteKey, stringNumber(string));
}

std::string spokenStringLine(const FinderView &view, int string)
{
    const Speech &speech = *view.speech;
    std::vector<std::string> notes;
    const StringCells &cells = view.cells[size_t(string)];
    for (int fret = 0; fret < kFretCount; ++fret) {
        if (cells[size_t(fret)].marked)
            notes.push_back(fillIn(speech.noteAtFret, cells[size_t(fret)].spoken, std::to_string(fret)));
    }
    return fillIn(speech.heading, spokenStringHeader(string, view.spokenOpenNotes[size_t(string)], speech),
                  notes.empty() ? std::string(speech.noNotesOnLine) : joined(speech, notes));
}

std::string spokenFretLine(const FinderView &view, int fret)
{
    const Speech &speech = *view.speech;
    std::vector<std::string_view> cells;
    bool marked = false;
    for (int string = 0; string < view.strings.count; ++string) {
        const ChartCell &cell = view.cells[size_t(string)][size_t(fret)];
        cells.push_back(cell.spoken);
        marked = marked || cell.marked;
    }
    // Six times "no note" says less than once "no notes".
    return fillIn(speech.heading, spokenFretHeader(fret, speech),
                  marked ? joined(speech, cells) : std::string(speech.noNotesOnLine));
}

} // namespace model
