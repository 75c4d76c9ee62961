// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shapesheet.h"

#include <algorithm>

namespace model {

namespace {

// Strings are numbered from the one nearest the floor, as players count them.
std::string stringNumber(const ChordShape &shape, int string)
{
    return std::to_string(shape.strings - string);
}

} // namespace

std::string describeShape(const ChordShape &shape, std::string_view chord, const ShapeWords &words)
{
    std::string where = shape.openPosition() ? std::string(words.openPosition)
                            : fillIn(words.atFret, std::to_string(shape.position()));
    const Barre &barre = shape.fingering.barre;
    if (barre.fret)
        where += std::string(words.separator) + fillIn(words.barre, stringNumber(shape, barre.from), stringNumber(shape, barre.to));
    std::string strings;
    for (int string = 0; string < shape.strings; ++string) {
        const int fret = shape.frets[size_t(string)];
        if (string > 0)
            strings += words.separator;
        if (fret == kMuted)
            strings += fillIn(words.muted, stringNumber(shape, string));
        else if (fret == 0)
            strings += fillIn(words.open, stringNumber(shape, string));
        else
            strings += fillInAll(words.fretted, {stringNumber(shape, string), std::to_string(fret),
                                                 std::to_string(shape.fingering.fingers[size_t(string)])});
    }
    return fillInAll(words.described, {chord, where, strings});
}

namespace {

// The chord as a reader hears it named: "A Minor 7th".
std::string spokenChordName(const FinderState &state, const CatalogueEntry &chord, const Speech &speech)
{
    const size_t row = size_t(&chord - ChordCatalogue.data());
    const NoteWriting writing = noteWriting(state, speech);
    std::string name = fillIn(speech.keyWithName, writing.spokenKeyName,
                              row < speech.chordNames.size() ? speech.chordNames[row] : chord.name);
    if (isPitchClass(state.bass))
        name.append(1, '/').append(writing.spokenBassName);
    return name;
}

} // namespace

std::vector<std::string> shapeDescriptions(const FinderState &state, const ShapeLimits &limits, const Speech &speech,
                                           const ShapeWords &words)
{
    std::vector<std::string> described;
    const CatalogueEntry *chord = state.source == Source::Chords ? chosenEntry(state) : nullptr;
    if (!chord || !isPitchClass(state.key))
        return described;
    const std::string chordName = spokenChordName(state, *chord, speech);
    for (const ChordShape &shape : chordShapes(state.strings, state.key, chord->formula, limits, state.bass))
        described.push_back(describeShape(shape, chordName, words));
    return described;
}

ShapeSheet shapeSheet(const FinderState &state, const ShapeLimits &limits, const Speech &speech,
                      const ShapeWords &words)
{
    ShapeSheet sheet;
    sheet.frets = std::max(kBoxFrets, limits.span);
    const CatalogueEntry *chord = state.source == Source::Chords ? chosenEntry(state) : nullptr;
    if (!chord || !isPitchClass(state.key))
        return sheet;
    // The sheet's shapes are different shapes: their variants stay in the list.
    const FirstShapes first =
        firstWholeShapes(state.strings, state.key, chord->formula, limits, state.bass, kBoxesPerSheet);
    const std::vector<ChordShape> &shapes = first.shapes;
    sheet.found = first.voicings;
    const NoteWriting writing = noteWriting(state, speech);
    const std::string chordName = spokenChordName(state, *chord, speech);
    const auto &names = state.naming == Naming::Degrees ? writing.degrees : writing.names;
    for (const ChordShape &shape : shapes) {
        ShapeBox box{shape, 1, {}, describeShape(shape, chordName, words), {}, 0};
        const int highest = *std::max_element(shape.frets.begin(), shape.frets.end());
        if (highest > sheet.frets)
            box.firstFret = shape.position();
        for (int string = 0; string < shape.strings; ++string) {
            const int fret = shape.frets[size_t(string)];
            if (fret == kMuted)
                continue;
            const PitchClass note = state.strings.noteAt(string, fret);
            box.notes[size_t(string)] = names[size_t(semitonesAbove(state.key, note))];
        }
        sheet.boxes.push_back(std::move(box));
    }
    sheet.count = fillIn(words.count, std::to_string(sheet.boxes.size()), std::to_string(sheet.found));
    return sheet;
}

} // namespace model
