// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sheets.h"

#include "model/spelling.h"
#include "model/translatable.h"

#include <algorithm>
#include <utility>

namespace model {

namespace {

int familyLetter(const FinderState &page)
{
    const CatalogueEntry *chord = chosenEntry(page);
    if (!chord)
        return -1;
    const std::bitset<kPitchCount> notes = derivedNotes(page);
    const bool minor = notes.test(3) && !notes.test(4);
    const CatalogueEntry &triad = ChordCatalogue[size_t(readEntry(ChordCatalogue, minor ? "Minor" : "Major").row)];
    return spellKey(page.key, -1, &triad, true).key.letter;
}

} // namespace

FinderState SheetRequest::pageState(int chosen, PitchClass key) const
{
    FinderState page = state;
    page.chosen = chosen;
    page.key = key;
    // A key of a book's is spelt as the key signature has it; the chords of
    // one family on it (major, dominant and the rest with a major third or
    // none; minor and diminished) take one name, the triad's.
    if (key != state.key)
        page.keyLetter = page.source == Source::Chords ? familyLetter(page) : -1;
    page.included = derivedNotes(page);
    for (const HandEdit &edit : handEdits) {
        const size_t offset = size_t(semitonesAbove(key, edit.note));
        page.included.set(offset, edit.include);
        if (edit.include)
            page.noteLetters[offset] = edit.letter;
    }
    return page;
}

std::string_view entryName(const FinderState &state, const Speech &speech)
{
    const CatalogueEntry *chosen = chosenEntry(state);
    if (!chosen)
        return {};
    const auto names = state.source == Source::Chords ? speech.chordNames : speech.scaleNames;
    return size_t(state.chosen) < names.size() ? names[size_t(state.chosen)] : chosen->name;
}

std::string keyedEntryName(const FinderState &state, const Speech &speech)
{
    const NoteWriting writing = noteWriting(state, speech);
    std::string name = fillIn(speech.keyWithName, writing.keyName, entryName(state, speech));
    if (isPitchClass(state.bass) && isPitchClass(state.key))
        name.append(1, '/').append(writing.bassName);
    return name;
}

std::string chordSymbol(const FinderState &state, const Speech &speech)
{
    const CatalogueEntry *chord = state.source == Source::Chords ? chosenEntry(state) : nullptr;
    if (!chord || !isPitchClass(state.key))
        return {};
    const NoteWriting writing = noteWriting(state, speech);
    std::string symbol = std::string(writing.keyName) + std::string(chord->symbol);
    if (isPitchClass(state.bass))
        symbol.append(1, '/').append(writing.bassName);
    return symbol;
}

std::string chordNameIn(const FinderState &state, PitchClass root, int chord, const Speech &speech)
{
    const std::string_view name = size_t(chord) < speech.chordNames.size() ? speech.chordNames[size_t(chord)]
                                                                            : ChordCatalogue[size_t(chord)].name;
    return fillIn(speech.keyWithName, noteWriting(state, speech).names[size_t(semitonesAbove(state.key, root))],
                  name);
}

std::vector<SheetPage> sheetPages(const SheetRequest &request, const Speech &speech)
{
    std::vector<SheetPage> pages;
    // A book of every chord holds the chord list's.
    const int entries = !request.allEntries                          ? 1
                        : request.state.source == Source::Chords ? int(kChordListSize)
                                                                  : int(ScaleCatalogue.size());
    const int keys = request.allKeys ? kPitchCount : 1;
    pages.reserve(size_t(entries * keys));
    for (int entry = 0; entry < entries; ++entry) {
        for (int key = 0; key < keys; ++key) {
            SheetPage page{request.pageState(request.allEntries ? entry : request.state.chosen,
                                             request.allKeys ? key : request.state.key),
                           {},
                           {}};
            if (request.isBook()) {
                page.title = keyedEntryName(page.state, speech);
                if (request.allEntries)
                    page.bookmark.emplace_back(entryName(page.state, speech));
                if (request.allKeys)
                    page.bookmark.emplace_back(noteWriting(page.state, speech).keyName);
            }
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

namespace {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> charactersOf(std::string_view text)
{
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

// A text in lines of at most `width` characters, broken at spaces where it
// can be and inside a word where it cannot; line breaks count as spaces.
std::vector<std::string> wrapped(std::string_view text, int width)
{
    std::vector<std::string> lines(1);
    int lineLength = 0;
    std::string word;
    int wordLength = 0;
    const auto place = [&] {
        if (wordLength == 0)
            return;
        if (lineLength > 0 && lineLength + 1 + wordLength > width) {
            lines.emplace_back();
            lineLength = 0;
        }
        if (lineLength > 0) {
            lines.back() += ' ';
            ++lineLength;
        }
        lines.back() += word;
        lineLength += wordLength;
        word.clear();
        wordLength = 0;
    };
    for (std::string_view character : charactersOf(text)) {
        if (character == " " || character == "\n" || character == "\r" || character == "\t") {
            place();
            continue;
        }
        if (wordLength == width)
            place();
        word += character;
        ++wordLength;
    }
    place();
    return lines;
}

// A column of the chart: the text left-aligned in `width` cells, five
// unless the fret column's heading needs more.
std::string column(std::string_view text, size_t width = 5)
{
    std::string cell(text);
    cell.append(width - std::min(width, charactersOf(text).size()), ' ');
    return cell;
}

// A text sheet's head: the title, the key and the tuning.
} // namespace

std::string textSheetLines(std::string_view text)
{
    std::string lines;
    for (const std::string &line : wrapped(text, kTextSheetWidth))
        lines += line + '\n';
    return lines;
}

std::string textSheetHead(const FinderView &view, std::string_view title, const SheetWords &words)
{
    std::string sheet;
    for (const std::string &line : wrapped(title, kTextSheetWidth))
        sheet += line + '\n';
    sheet += keyLine(view, words) + '\n';
    std::string tuning(words.tuning);
    for (int string = 0; string < view.strings.count; ++string)
        tuning += std::string(view.openNotes[size_t(string)]) + ' ';
    tuning.pop_back();
    return sheet + tuning + '\n';
}

std::string keyLine(const FinderView &view, const SheetWords &words, bool spoken)
{
    const std::string key = std::string(words.key) + std::string(spoken ? view.spokenKeyName : view.keyName);
    return view.capo > 0 ? fillIn(words.withCapo, key, std::to_string(view.capo)) : key;
}

std::string textSheet(const FinderView &view, std::string_view title, const FretRange &frets, bool leftHanded,
                      bool legend, const SheetWords &words)
{
    std::string sheet = textSheetHead(view, title, words);
    if (legend) {
        for (const std::string &line : wrapped(legendLine(view), kTextSheetWidth))
            sheet += line + '\n';
    }
    return sheet + textSheetGrid(view, frets, leftHanded, words);
}

std::string textSheetGrid(const FinderView &view, const FretRange &frets, bool leftHanded, const SheetWords &words)
{
    const size_t fretWidth = std::max<size_t>(5, charactersOf(words.fret).size() + 1);
    std::string header = column(words.fret, fretWidth);
    const int strings = view.strings.count;
    // Five characters a string; where that runs past a line (eight
    // strings), as few as the widest name and a space take.
    size_t width = 5;
    if (fretWidth + width * size_t(strings) > size_t(kTextSheetWidth)) {
        size_t widest = 1;
        for (std::string_view name : namesToFit(view))
            widest = std::max(widest, charactersOf(name).size());
        width = std::min(width, widest + 1);
    }
    for (int place = 0; place < strings; ++place) {
        const int string = leftHanded ? strings - 1 - place : place;
        header += column(view.openNotes[size_t(string)], width);
    }
    const auto trimmed = [](std::string line) {
        line.erase(line.find_last_not_of(' ') + 1);
        return line;
    };
    std::string grid = trimmed(header) + '\n';
    for (int fret = frets.first; fret <= frets.last; ++fret) {
        std::string line = column(std::to_string(fret), fretWidth);
        for (int place = 0; place < strings; ++place) {
            const int string = leftHanded ? strings - 1 - place : place;
            const ChartCell &cell = cellAt(view, string, fret);
            // Below a short string's nut there is no fret to mark.
            line += column(!onNeck(view, string, fret) ? std::string_view() : cell.marked ? cell.text : "-", width);
        }
        grid += trimmed(line) + '\n';
    }
    return grid;
}

// A text of clauses in lines of at most `width` characters, broken only
// between clauses where each fits a line, so that "string 2 fret 1 finger
// 1" is read whole; a clause longer than a line is broken as `wrapped`
// breaks it.
std::vector<std::string> wrappedAtClauses(std::string_view text, int width)
{
    // A clause ends at a comma or a colon and the space after it.
    std::vector<std::string> clauses;
    for (size_t at = 0;;) {
        const size_t end = std::min(text.find(", ", at), text.find(": ", at));
        if (end == std::string_view::npos) {
            clauses.emplace_back(text.substr(at));
            break;
        }
        clauses.emplace_back(text.substr(at, end + 1 - at));
        at = end + 2;
    }
    std::vector<std::string> lines;
    std::string line;
    int lineLength = 0;
    for (const std::string &clause : clauses) {
        const int length = int(charactersOf(clause).size());
        if (lineLength > 0 && lineLength + 1 + length <= width) {
            line += ' ' + clause;
            lineLength += 1 + length;
            continue;
        }
        if (lineLength > 0)
            lines.push_back(std::exchange(line, {}));
        lineLength = 0;
        if (length <= width) {
            line = clause;
            lineLength = length;
            continue;
        }
        for (std::string &part : wrapped(clause, width))
            lines.push_back(std::move(part));
    }
    if (lineLength > 0)
        lines.push_back(std::move(line));
    return lines;
}

std::string shapeTextSheet(const ShapeSheet &sheet, const FinderView &view, std::string_view title,
                           const SheetWords &words)
{
    std::string text = textSheetHead(view, title, words);
    for (const std::string &line : wrapped(sheet.count, kTextSheetWidth))
        text += line + '\n';
    for (const ShapeBox &box : sheet.boxes) {
        text += '\n';
        text += shapeLine(box.shape) + '\n'; // at most 30 characters
        for (const std::string &line : wrappedAtClauses(box.description, kTextSheetWidth))
            text += line + '\n';
    }
    return text;
}

std::string songTextSheet(const std::vector<ShapeSheet> &sheets, const std::vector<std::string> &head,
                          std::string_view title)
{
    std::string text;
    for (const std::string &line : wrapped(title, kTextSheetWidth))
        text += line + '\n';
    for (const std::string &part : head) {
        for (const std::string &line : wrapped(part, kTextSheetWidth))
            text += line + '\n';
    }
    for (const ShapeSheet &sheet : sheets) {
        for (const ShapeBox &box : sheet.boxes) {
            text += '\n';
            for (const std::string &line : wrapped(box.name, kTextSheetWidth))
                text += line + '\n';
            text += shapeLine(box.shape) + '\n';
            for (const std::string &line : wrappedAtClauses(box.description, kTextSheetWidth))
                text += line + '\n';
        }
    }
    return text;
}

std::string defaultSheetTitle(const SheetRequest &request, const Speech &speech, const SheetWords &words)
{
    if (request.allEntries)
        return std::string(request.state.source == Source::Chords ? words.allChords : words.allScales);
    if (request.allKeys)
        return std::string(entryName(request.state, speech));
    return chosenEntry(request.state) ? keyedEntryName(request.state, speech) : std::string();
}

} // namespace model
