// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/positionsheet.h"

#include <algorithm>

namespace model {

// Turns the positions that scalePositions finds into headings, pages of boxes and two plain-text
// forms. positionSheets runs the search, computes the scale's view once and packs cut-down copies
// of it into pages in bands; positionTextSheet prints one such page. positionList runs the search
// itself and has no pages. Both texts take their headings from positionHeading, which fills one
// pattern twice, for the eye and for the ear. When the search reports a problem, positionSheets
// gives a single sheet with no boxes and the reason in its `missing`, while positionList gives an
// empty string.
PageText positionHeading(const ScalePosition &position, PositionSystem system, const FinderState &state,
                         const Speech &speech, const PositionWords &words)
{
    const std::string first = std::to_string(position.frets.first);
    const std::string last = std::to_string(position.frets.last);
    const std::string shownRange = first + "-" + last;
    const std::string spokenRange = fillInAll(words.spokenRange, {first, last});
    // Only CAGED positions have a `shape` to index the names with; the other systems leave it at
    // kNoPitch.
    if (system == PositionSystem::Caged) {
        const std::string_view name = pitchNames(Spelling::Sharps, state.names)[size_t(position.shape)];
        const std::string_view said = speech.noteNames(Spelling::Sharps, state.names)[size_t(position.shape)];
        return {fillInAll(words.caged, {name, shownRange}), fillInAll(words.caged, {said, spokenRange})};
    }
    const std::string number = std::to_string(position.number);
    const std::string_view pattern = system == PositionSystem::Boxes ? words.box : words.position;
    return {fillInAll(pattern, {number, shownRange}), fillInAll(pattern, {number, spokenRange})};
}

std::string_view positionsProblemText(PositionsProblem problem, PositionSystem system, const PositionWords &words)
{
    // These two reasons read the same for each system, so they come before the switch; what is
    // left is taken as NotForThisScale, so None must not be passed in.
    if (problem == PositionsProblem::NotInThisTuning)
        return words.standardOnly;
    if (problem == PositionsProblem::OffTheNeck)
        return words.offTheNeck;
    switch (system) {
    case PositionSystem::Caged:
        return words.noCaged;
    case PositionSystem::Boxes:
        return words.noBoxes;
    case PositionSystem::ThreeNotesAString:
        break;
    }
    return words.noThreeNotes;
}

std::vector<PositionSheet> positionSheets(const FinderState &state, PositionSystem system, const Speech &speech,
                                          const SheetWords &sheetWords, const PositionWords &words, bool fretboard)
{
    const ScalePositions found = scalePositions(state, system);
    if (found.problem != PositionsProblem::None)
        return {PositionSheet{{}, std::string(positionsProblemText(found.problem, system, words))}};
    const FinderView scale = computeView(state, StringSet().set(), speech);
    std::vector<PositionSheet> sheets;
    // Starting with a full page makes the first band open the first sheet, without which
    // sheets.back() below would have nothing to refer to.
    int used = kPositionHalfRowsPerPage;
    const size_t across = size_t(positionsAcross(fretboard));
    for (size_t first = 0; first < found.positions.size(); first += across) {
        // The last band may be short: five CAGED charts, four across, make bands of four and one.
        const size_t end = std::min(found.positions.size(), first + across);
        int band = 0;
        for (size_t at = first; at < end; ++at)
            band = std::max(band, positionBoxHalfRows(found.positions[at].frets, fretboard));
        // The 1 is the half-row gap above a band. Fretboard bands of 10 bring `used` to 10, 21 and
        // 32, so three fill a page and a fourth opens the next.
        if (used + 1 + band > kPositionHalfRowsPerPage) {
            sheets.emplace_back();
            // Cancels the gap added next, as a page's first band has none above it.
            used = -1;
        }
        used += 1 + band;
        for (size_t at = first; at < end; ++at) {
            const ScalePosition &position = found.positions[at];
            PositionBox box{scale, chartPageWords(scale, position.frets, sheetWords), position.frets,
                            positionHeading(position, system, state, speech, words), {}};
            // Only the position's cells: its frets on each string, a fret
            // past the chart's standing for its cell an octave down.
            for (int string = 0; string < state.strings.count; ++string) {
                const std::vector<int> &held = position.held[size_t(string)];
                for (int fret = position.frets.first; fret <= position.frets.last; ++fret) {
                    // A position spans at most twelve frets, so a fret and the one an octave up
                    // are never both in it, and no cell is written for two frets.
                    ChartCell &cell =
                        box.view.cells[size_t(string)][size_t(fret >= kFretCount ? fret - kPitchCount : fret)];
                    if (std::find(held.begin(), held.end(), fret) == held.end()) {
                        cell = {kEmptyFret, speech.noNote, false, false, 0};
                    } else if (cell.marked) {
                        // The real fret is spoken, not its cell's: fret 15 is heard as 15 though
                        // it borrows the cell of fret 3.
                        const std::string heard = fillIn(speech.noteAtFret, cell.spoken, std::to_string(fret));
                        box.notes[size_t(string)].push_back({fret, {std::string(cell.text), heard}, cell.root});
                    }
                }
            }
            sheets.back().boxes.push_back(std::move(box));
        }
    }
    return sheets;
}

std::string positionTextSheet(const PositionSheet &sheet, const FinderView &view, std::string_view title,
                              bool leftHanded, bool legend, const SheetWords &words)
{
    std::string text = textSheetHead(view, title, words);
    if (!sheet.missing.empty())
        return text + textSheetLines(sheet.missing);
    // The legend is made once from the caller's `view`, not from the boxes' views, whose cells
    // were blanked.
    if (legend)
        text += textSheetLines(legendLine(view));
    for (const PositionBox &box : sheet.boxes)
        text.append("\n").append(textSheetLines(box.heading.shown)).append(
            textSheetGrid(box.view, box.frets, leftHanded, words));
    return text;
}

std::string positionList(const FinderState &state, PositionSystem system, const Speech &speech,
                         const PositionWords &words)
{
    std::string list;
    // The loop binds to a member of the returned temporary, which keeps the whole result alive
    // until the loop ends.
    for (const ScalePosition &position : scalePositions(state, system).positions) {
        list += positionHeading(position, system, state, speech, words).shown + "\n";
        for (const std::vector<int> &frets : position.held) {
            std::string line;
            for (int fret : frets)
                line.append(line.empty() ? "" : " ").append(std::to_string(fret));
            list += line + "\n";
        }
        list += "\n";
    }
    return list;
}

} // namespace model
