// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/fretboardpage.h"

#include "print/pagetitle.h"
#include "text/modeltext.h"

#include <QLine>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Draws the view as a neck lying across the page, the low string at the bottom and marked notes as
// names in circles. DrawFretboardPage writes the title, key and tuning, then sizes a Board from
// the width that is left. DrawBoard puts down lines and shapes first, and the texts follow as a
// table structured for reading aloud. Board computes the neck's positions and mirrors them for a
// left-handed page. The fitted note font stays in PageFonts, so a later page with the same names
// and circle reuses it.
constexpr int kNoteGrey = 215;
constexpr int kRootGrey = 150;
constexpr int kInlayGrey = 185;

// A failed measurement gives an empty size, so a text to be centred starts at its centre point
// instead.
QSize Extent(PrintDevice &device, const QString &text)
{
    return device.GetTextExtent(text).value_or(QSize());
}

// Where the board's parts go, in device pixels, before a left-handed page
// is mirrored.
struct Board {
    int left = 0;       // of the area the board is drawn in
    int pageWidth = 0;  // the area's width
    int nutX = 0;       // the nut, or the first fret line
    int fretWidth = 0;  // from one fret line to the next
    int stringGap = 0;  // from one string to the next
    int bottom = 0;     // the low string
    int strings = model::kGuitarStrings;
    // The fret whose space begins at `nutX`; 1 when the page starts at the open strings.
    int firstFretted = 1;
    int frets = 0;      // fret spaces drawn
    bool leftHanded = false;

    int X(int x) const { return leftHanded ? 2 * left + pageWidth - x : x; }
    // The centre of a fret's space; fret 0 left of the nut.
    int FretX(int fret) const
    {
        return X(fret == 0 ? nutX - fretWidth / 2 : nutX + (fret - firstFretted) * fretWidth + fretWidth / 2);
    }
    int StringY(int string) const { return bottom - string * stringGap; }
    int TopY() const { return StringY(strings - 1); }
    int Right() const { return nutX + frets * fretWidth; }
    // Where a string starts: at the nut, or at the fret line before a
    // short string's own nut.
    int StartX(int nut) const { return nutX + std::max(0, nut - firstFretted) * fretWidth; }
};

// A text centred on (x, y), read as `readAs`.
bool DrawCentred(PrintDevice &device, int x, int y, const QString &text, const QString &readAs)
{
    const QSize extent = Extent(device, text);
    return device.TextOutReadAs(x - extent.width() / 2, y - extent.height() / 2, text, readAs, false);
}

// The bold font the names fit in their circles in, made once a document.
FontHandle NoteFont(PrintDevice &device, FontHandle printFont, PageFonts &fonts, const model::FinderView &view,
                    int circle)
{
    std::vector<std::string_view> names = model::namesToFit(view);
    // The print font is not compared, so one PageFonts belongs to one print font. The kept names
    // are views, whose text must outlive it.
    if (fonts.noteCircle == circle && fonts.noteNames == names && !fonts.note.IsEmpty())
        return fonts.note.Handle();
    LogFont description;
    device.GetFontDescription(printFont, description);
    description.weight = 700;
    description.width = 0;
    const FontHandle before = device.SelectFont(printFont);
    // A circle of 60 tries 36, 33, 30 and so on. The step is at least 1, or a circle under 20
    // would never end the loop.
    for (int height = circle * 3 / 5; height > 0; height -= std::max(1, circle / 20)) {
        description.height = -height;
        const FontHandle candidate = device.CreateFontIndirect(description);
        if (!candidate)
            break;
        fonts.note.Attach(device, candidate);
        device.SelectFont(candidate);
        // Four fifths of the circle: 48 of 60. If no height fits, the last font made stays
        // attached and is used.
        if (WidestNoteName(device, names) <= circle * 4 / 5)
            break;
    }
    device.SelectFont(before);
    fonts.noteCircle = circle;
    fonts.noteNames = std::move(names);
    return fonts.note.Handle();
}

// The lines, the inlays and the circles, under every text.
void DrawBoard(PrintDevice &device, const model::FinderView &view, const Board &board, const PageLook &look,
               int circle)
{
    std::vector<QLine> lines;
    const model::TunedStrings &strings = view.strings;
    for (int string = 0; string < strings.count; ++string)
        lines.emplace_back(board.X(board.StartX(strings.nuts[size_t(string)])), board.StringY(string),
                           board.X(board.Right()), board.StringY(string));
    for (int line = 0; line <= board.frets; ++line) {
        const int x = board.X(board.nutX + line * board.fretWidth);
        lines.emplace_back(x, board.TopY(), x, board.bottom);
    }
    device.DrawLines(lines);
    const int nut = std::max(2, board.fretWidth / 14);
    const auto nutAt = [&](int x, int top, int bottom) {
        const QRect bar(board.leftHanded ? board.X(x) : x - nut, top, nut, bottom - top);
        device.Fill(PrintDevice::Shape::Rectangle, {&bar, 1});
    };
    // The nut under the strings that start there; a short string's own
    // nut across it alone.
    int nutBottom = board.bottom;
    for (int string = 0; string < strings.count && strings.nuts[size_t(string)] > 0; ++string)
        nutBottom = board.StringY(string + 1);
    if (look.frets.first == 0)
        nutAt(board.nutX, board.TopY(), nutBottom);
    for (int string = 0; string < strings.count; ++string) {
        const int own = strings.nuts[size_t(string)];
        if (own > 0 && own >= board.firstFretted)
            nutAt(board.StartX(own), board.StringY(string) - board.stringGap / 3,
                  board.StringY(string) + board.stringGap / 3);
    }
    std::vector<QRect> inlays;
    const int inlay = board.stringGap * 2 / 5;
    const auto inlayAt = [&](int fret, int y) {
        inlays.emplace_back(board.FretX(fret) - inlay / 2, y - inlay / 2, inlay, inlay);
    };
    // Between the middle strings, the two at the octave a string further out.
    const int middle = strings.count / 2;
    const auto between = [&board](int string) { return (board.StringY(string) + board.StringY(string + 1)) / 2; };
    for (int fret = board.firstFretted; fret <= look.frets.last; ++fret) {
        const int octave = fret % 12;
        if (octave == 0) {
            inlayAt(fret, between(middle - 2));
            inlayAt(fret, between(middle));
        } else if (octave == 3 || octave == 5 || octave == 7 || octave == 9) {
            inlayAt(fret, between(middle - 1));
        }
    }
    device.Fill(PrintDevice::Shape::Ellipse, inlays, kInlayGrey);
    std::vector<QRect> notes, roots;
    for (int string = 0; string < strings.count; ++string) {
        for (int fret = look.frets.first; fret <= look.frets.last; ++fret) {
            const model::ChartCell &cell = model::cellAt(view, string, fret);
            if (cell.marked && model::onNeck(view, string, fret))
                (cell.root ? roots : notes)
                    .emplace_back(board.FretX(fret) - circle / 2, board.StringY(string) - circle / 2, circle, circle);
        }
    }
    device.Fill(PrintDevice::Shape::Ellipse, notes, kNoteGrey);
    device.Fill(PrintDevice::Shape::Ellipse, roots, kRootGrey);
}

// A string's name left of the board, as a table's header cell.
bool DrawStringName(PrintDevice &device, const Board &board, const model::PageText &name, int namesWidth, int string)
{
    device.BeginStructure(PrintDevice::Structure::HeaderCell);
    const bool drawn = DrawCentred(device, board.X(board.left + namesWidth / 2), board.StringY(string),
                                   ComposedText(name.shown), ComposedText(name.spoken));
    device.EndStructure();
    return drawn;
}

// The table for a reader: the string names, then a row for each fret,
// whose marked cells are the names in their circles; what has no note is
// there for a reader only, at `quietY`, out of the board's way.
bool DrawFretboardTable(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                        const Board &board, const PageLook &look, int namesWidth, int quietY, FontHandle noteFont,
                        FontHandle printFont)
{
    const int strings = view.strings.count;
    const auto stringInColumn = [&look, strings](int column) {
        return look.leftHanded ? strings - 1 - column : column;
    };
    device.BeginStructure(PrintDevice::Structure::Table);
    device.BeginStructure(PrintDevice::Structure::Row);
    for (int column = 0; column < strings; ++column) {
        const int string = stringInColumn(column);
        if (!DrawStringName(device, board, words.stringHeaders[size_t(string)], namesWidth, string))
            return false;
    }
    device.EndStructure();
    for (int fret = look.frets.first; fret <= look.frets.last; ++fret) {
        const model::PageText &number = words.fretHeaders[size_t(fret - look.frets.first)];
        device.BeginStructure(PrintDevice::Structure::Row);
        device.BeginStructure(PrintDevice::Structure::HeaderCell);
        if (!DrawCentred(device, board.FretX(fret), board.bottom + board.stringGap, ComposedText(number.shown),
                         ComposedText(number.spoken)))
            return false;
        device.EndStructure();
        for (int column = 0; column < strings; ++column) {
            const int string = stringInColumn(column);
            if (!model::onNeck(view, string, fret)) {
                device.BeginStructure(PrintDevice::Structure::Cell);
                device.EndStructure();
                continue;
            }
            const model::ChartCell &cell = model::cellAt(view, string, fret);
            const QString shown = ModelText(cell.text);
            const QString spoken = ModelText(cell.spoken);
            device.BeginStructure(PrintDevice::Structure::Cell);
            device.SelectFont(noteFont);
            const bool drawn = cell.marked
                                   ? DrawCentred(device, board.FretX(fret), board.StringY(string), shown, spoken)
                                   : device.TextOutReadAs(0, quietY, shown, spoken, true);
            device.SelectFont(printFont);
            device.EndStructure();
            if (!drawn)
                return false;
        }
        device.EndStructure();
    }
    device.EndStructure();
    return true;
}

// A scale position's table for a reader: a row a string, low string first,
// its name and then each note the position holds on it with its fret, the
// names in their circles; the fret numbers under the board are for the eye.
bool DrawPositionTable(PrintDevice &device, const model::PositionBox &position, const model::ChartPageWords &words,
                       const Board &board, const PageLook &look, int namesWidth, FontHandle noteFont,
                       FontHandle printFont)
{
    for (int fret = look.frets.first; fret <= look.frets.last; ++fret) {
        if (!DrawCentred(device, board.FretX(fret), board.bottom + board.stringGap,
                         ComposedText(words.fretHeaders[size_t(fret - look.frets.first)].shown), QString()))
            return false;
    }
    device.BeginStructure(PrintDevice::Structure::Table);
    for (int string = 0; string < board.strings; ++string) {
        device.BeginStructure(PrintDevice::Structure::Row);
        if (!DrawStringName(device, board, words.stringHeaders[size_t(string)], namesWidth, string))
            return false;
        device.SelectFont(noteFont);
        for (const model::PositionNote &note : position.notes[size_t(string)]) {
            device.BeginStructure(PrintDevice::Structure::Cell);
            const bool drawn = DrawCentred(device, board.FretX(note.fret), board.StringY(string),
                                           ComposedText(note.text.shown), ComposedText(note.text.spoken));
            device.EndStructure();
            if (!drawn)
                return false;
        }
        device.SelectFont(printFont);
        device.EndStructure();
    }
    device.EndStructure();
    return true;
}

} // namespace

bool DrawFretboard(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                   const QRect &area, FontHandle printFont, PageFonts &fonts, const PageLook &look, int *below,
                   const model::PositionBox *position)
{
    const int band = Extent(device, QStringLiteral("Xg")).height();
    Board board;
    board.left = area.left();
    board.pageWidth = area.width();
    board.leftHanded = look.leftHanded;
    board.strings = view.strings.count;
    board.firstFretted = std::max(1, look.frets.first);
    board.frets = look.frets.last - board.firstFretted + 1;
    int namesWidth = 0;
    for (int string = 0; string < board.strings; ++string)
        namesWidth = std::max(namesWidth, Extent(device, ModelText(view.openNotes[size_t(string)])).width());
    const int nameColumn = namesWidth + band;
    const int columns = board.frets + (look.frets.first == 0 ? 1 : 0);
    board.fretWidth = std::min((area.width() - nameColumn) / columns, area.width() / 8);
    board.nutX = area.left() + nameColumn + (look.frets.first == 0 ? board.fretWidth : 0);
    // The strings as far apart as the area's height leaves room for, with
    // the fret numbers under them.
    board.stringGap = std::min(std::clamp(board.fretWidth * 3 / 4, band * 2, band * 3),
                               (area.height() - 2 * band) / board.strings);
    board.bottom = area.top() + (board.strings - 1) * board.stringGap;
    const int circle = std::min(board.fretWidth, board.stringGap) * 17 / 20;
    DrawBoard(device, view, board, look, circle);

    const FontHandle noteFont = NoteFont(device, printFont, fonts, view, circle);
    const int quietY = device.GetDeviceCaps(PrintDevice::Cap::VertRes) - band;
    if (!noteFont
        || !(position ? DrawPositionTable(device, *position, words, board, look, namesWidth, noteFont, printFont)
                      : DrawFretboardTable(device, view, words, board, look, namesWidth, quietY, noteFont, printFont)))
        return false;
    if (below)
        *below = board.bottom + 2 * board.stringGap;
    return true;
}

bool DrawFretboardPage(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                       const QString &title, const PageMeasures &page, FontHandle printFont, PageFonts &fonts,
                       const PageLook &look)
{
    device.SetBkModeTransparent();
    const FontHandle initialFont = device.SelectFont(printFont);
    const int band = Extent(device, QStringLiteral("Xg")).height();
    const int width = device.GetDeviceCaps(PrintDevice::Cap::HorzRes);
    if (!DrawPageTitle(device, title, width / 2, page.TitleTop, printFont, fonts.title))
        return false;

    // The key and the tuning, as the chart's side column reads them.
    const int infoTop = page.TitleTop + 3 * band;
    const QString key = ComposedText(words.key.shown);
    device.BeginStructure(PrintDevice::Structure::Paragraph);
    device.TextOutReadAs(0, infoTop, key, ComposedText(words.key.spoken), false);
    device.EndStructure();
    device.BeginStructure(PrintDevice::Structure::Paragraph);
    device.TextOutReadAs(Extent(device, key).width() + 2 * band, infoTop, ComposedText(words.tuningLine.shown),
                         ComposedText(words.tuningLine.spoken), false);
    device.EndStructure();

    int boardBottom = 0;
    const int boardTop = infoTop + 3 * band;
    const QRect area(0, boardTop, width, device.GetDeviceCaps(PrintDevice::Cap::VertRes) - boardTop);
    if (!DrawFretboard(device, view, words, area, printFont, fonts, look, &boardBottom))
        return false;
    if (look.legend) {
        device.BeginStructure(PrintDevice::Structure::Paragraph);
        device.TextOut(0, boardBottom, ComposedText(words.legend));
        device.EndStructure();
    }
    if (initialFont)
        device.SelectFont(initialFont);
    return true;
}
