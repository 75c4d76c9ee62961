// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/chartparts.h"

#include "text/modeltext.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

QSize Extent(PrintDevice &device, const QString &text)
{
    return device.GetTextExtent(text).value_or(QSize());
}

// A page's text as the device draws it and a reader hears it, or, not
// `heard`, for the eye only.
bool DrawPageText(PrintDevice &device, int x, int y, const model::PageText &text, bool heard = true,
                  bool hidden = false)
{
    return device.TextOutReadAs(x, y, ComposedText(text.shown), heard ? ComposedText(text.spoken) : QString(),
                                hidden);
}

// The dots of a fretboard's inlays, beside the fret number: one at 3, 5, 7,
// 9, 15, 17, 19 and 21, two at 12 and 24.
void DrawPositionDot(PrintDevice &device, const PageMeasures &page, int fret, int y)
{
    const int withinOctave = fret % 12;
    if (fret == 0)
        return;
    const bool two = withinOctave == 0;
    if (!two && withinOctave != 3 && withinOctave != 5 && withinOctave != 7 && withinOctave != 9)
        return;
    const QString dots = two ? QStringLiteral("\u25CF\u25CF") : QStringLiteral("\u25CF");
    // Between the widest fret number and the first string's column; a
    // reader has the fret's number already.
    const int numberRight = page.FretNumberX + Extent(device, QStringLiteral("24")).width();
    const int columnLeft = page.FirstStringX - page.StringPitch / 2;
    device.TextOutReadAs((numberRight + columnLeft - Extent(device, dots).width()) / 2, y, dots, QString(), false);
}

// The row of string names above the columns, the table's header row: seen
// with the legend, else there for a reader only.
template <typename StringInColumn>
void DrawStringHeaders(PrintDevice &device, const model::ChartPageWords &words, const PageMeasures &page,
                       bool shown, int strings, const StringInColumn &stringInColumn)
{
    device.BeginStructure(PrintDevice::Structure::Row);
    for (int column = 0; column < strings; ++column) {
        const model::PageText &header = words.stringHeaders[size_t(stringInColumn(column))];
        // Clear of the cells' big letters, which stand up to half a row high.
        const QSize extent = Extent(device, ComposedText(header.shown));
        device.BeginStructure(PrintDevice::Structure::HeaderCell);
        DrawPageText(device, page.FirstStringX + column * page.StringPitch - extent.width() / 2,
                     page.FirstRowTop - page.RowPitch / 2 - extent.height(), header, true, !shown);
        device.EndStructure();
    }
    device.EndStructure();
}

} // namespace

// A reader that takes a page's words in the order they stand on it (a PDF
// viewer, pdftotext) would hear the side column among the chart's rows.
// For such a reader the key, the tuning and the notes of the chord or scale
// stand as one line of text for readers only under the title, where
// nothing is drawn, in a smaller font where the print font would run off
// the page; the side column is then drawn for the eye only.
void DrawOpening(PrintDevice &device, const std::vector<model::PageText> &opening, const PageMeasures &page,
                 FontHandle printFont)
{
    QStringList shown;
    for (const model::PageText &sentence : opening)
        shown << ComposedText(sentence.shown);
    const int room = device.GetDeviceCaps(PrintDevice::Cap::HorzRes) - page.FretNumberX;
    const int width = Extent(device, shown.join(QLatin1Char(' '))).width();
    FontObject smaller;
    LogFont description;
    if (width > room && device.GetFontDescription(printFont, description)) {
        description.height = MulDiv(description.height, room, width);
        description.width = 0;
        smaller.Attach(device, device.CreateFontIndirect(description));
        device.SelectFont(smaller.Handle());
    }
    const int band = Extent(device, shown.value(0)).height();
    // Under the title, which is twice the print font, and clear of the
    // string names above the columns.
    LogFont print;
    device.GetFontDescription(printFont, print);
    const int titleBottom = page.TitleTop + 2 * std::abs(print.height);
    const int namesTop = page.FirstRowTop - page.RowPitch / 2 - std::abs(print.height);
    int x = page.FretNumberX;
    const int y = std::max(titleBottom, namesTop - band);
    for (size_t sentence = 0; sentence < opening.size(); ++sentence) {
        device.BeginStructure(PrintDevice::Structure::Paragraph);
        DrawPageText(device, x, y, opening[sentence], true, true);
        device.EndStructure();
        x += Extent(device, shown[qsizetype(sentence)] + QLatin1Char(' ')).width();
    }
    device.SelectFont(printFont);
}

// Each a paragraph for a reader, unless the opening has their words; what
// it draws is not checked.
void DrawSideColumn(PrintDevice &device, const model::ChartPageWords &words, const model::FinderView &view,
                    const PageMeasures &page, bool heard)
{
    const auto rowTop = [&page](int row) { return page.FirstRowTop + row * page.RowPitch; };
    const auto paragraph = [&device, heard](const auto &draw) {
        if (heard)
            device.BeginStructure(PrintDevice::Structure::Paragraph);
        draw();
        if (heard)
            device.EndStructure();
    };
    paragraph([&] { DrawPageText(device, page.SideColumnX, rowTop(0), words.key, heard); });
    paragraph([&] {
        DrawPageText(device, page.SideColumnX, rowTop(1), words.tuningHeading, heard);
        const int headingWidth = Extent(device, ComposedText(words.tuningHeading.shown)).width();
        const int strings = view.strings.count;
        const int slot = (page.SideColumnWidth - headingWidth) / std::max(strings, model::kGuitarStrings);
        const int widest = WidestNoteName(device, model::namesToFit(view));
        for (int string = 0; string < strings; ++string)
            DrawPageText(device, page.SideColumnX + headingWidth + (string + 1) * slot - widest, rowTop(1),
                         words.openNotes[size_t(string)], heard);
    });
}

void DrawNotesLines(PrintDevice &device, const std::string &heading, const PageMeasures &page)
{
    const auto rowTop = [&page](int row) { return page.FirstRowTop + row * page.RowPitch; };
    device.BeginStructure(PrintDevice::Structure::Paragraph);
    device.TextOut(page.SideColumnX, rowTop(3), ComposedText(heading));
    const int below = Extent(device, QStringLiteral("just a test")).height();
    for (int row = 4; row < model::kFretCount; ++row) {
        device.MoveTo(page.SideColumnX, rowTop(row) + below);
        device.LineTo(page.SideColumnX + page.SideColumnWidth, rowTop(row) + below);
    }
    device.EndStructure();
}

void KeepCellFontFor(const model::FinderView &view, const PageMeasures &grid, PageFonts &fonts)
{
    std::vector<std::string_view> names = model::namesToFit(view);
    if (fonts.cellNames != names || fonts.cellRowPitch != grid.RowPitch || fonts.cellStringPitch != grid.StringPitch)
        fonts.cell.DeleteObject();
    fonts.cellNames = std::move(names);
    fonts.cellRowPitch = grid.RowPitch;
    fonts.cellStringPitch = grid.StringPitch;
}

FontHandle CellFont(PrintDevice &device, const PageMeasures &grid, FontHandle printFont, PageFonts &fonts)
{
    if (fonts.cell.IsEmpty() && !FitCellFont(fonts.cell, device, grid, printFont, fonts.cellNames))
        return 0;
    return fonts.cell.Handle();
}

bool DrawChart(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
               const PageMeasures &page, FontHandle printFont, PageFonts &fonts, const PageLook &look,
               std::vector<QRect> &rootCells)
{
    LogFont printDescription;
    device.GetFontDescription(printFont, printDescription);
    const int bandHeight = std::abs(printDescription.height);
    // More frets than fifteen share the height of fifteen rows; fewer keep
    // the rows' height, a compact box under the title.
    PageMeasures grid = page;
    if (look.frets.count() > model::kFretCount)
        grid.RowPitch = MulDiv(page.RowPitch, model::kFretCount, look.frets.count());
    // More strings than six share the width of six; fewer keep theirs.
    const int strings = view.strings.count;
    if (strings > model::kGuitarStrings)
        grid.StringPitch = MulDiv(page.StringPitch, model::kGuitarStrings - 1, strings - 1);
    KeepCellFontFor(view, grid, fonts);
    // The columns from left to right: string 1 leftmost when left-handed.
    const auto stringInColumn = [&look, strings](int column) {
        return look.leftHanded ? strings - 1 - column : column;
    };
    device.BeginStructure(PrintDevice::Structure::Table);
    PageMeasures headers = page;
    headers.StringPitch = grid.StringPitch;
    DrawStringHeaders(device, words, headers, look.legend, strings, stringInColumn);
    int y = page.FirstRowTop;
    for (int fret = look.frets.first; fret <= look.frets.last; ++fret) {
        device.BeginStructure(PrintDevice::Structure::Row);
        device.BeginStructure(PrintDevice::Structure::HeaderCell);
        if (!DrawPageText(device, page.FretNumberX, y, words.fretHeaders[size_t(fret - look.frets.first)]))
            return false;
        if (look.legend)
            DrawPositionDot(device, page, fret, y);
        device.EndStructure();
        for (int column = 0; column < strings; ++column) {
            const int centre = grid.FirstStringX + column * grid.StringPitch;
            // Below a short string's nut: a cell with nothing in it.
            if (!model::onNeck(view, stringInColumn(column), fret)) {
                device.BeginStructure(PrintDevice::Structure::Cell);
                device.EndStructure();
                continue;
            }
            const model::ChartCell &cell = model::cellAt(view, stringInColumn(column), fret);
            const QString text = ModelText(cell.text);
            if (!cell.marked)
                device.SelectFont(printFont);
            else if (const FontHandle cellFont = CellFont(device, grid, printFont, fonts); cellFont)
                device.SelectFont(cellFont);
            else
                return false;
            const QSize extent = Extent(device, text);
            const QPoint at(centre - extent.width() / 2, y + (bandHeight - extent.height()) / 2);
            device.BeginStructure(PrintDevice::Structure::Cell);
            const bool drawn = device.TextOutReadAs(at.x(), at.y(), text, ModelText(cell.spoken), false);
            device.EndStructure();
            if (!drawn)
                return false;
            if (look.legend && cell.root)
                rootCells.emplace_back(at, extent);
        }
        device.EndStructure();
        device.SelectFont(printFont);
        y += grid.RowPitch;
    }
    device.EndStructure();
    return true;
}

void DrawBox(PrintDevice &device, const QRect &text, int margin)
{
    const QRect box = text.adjusted(-margin, -margin / 2, margin, margin / 2);
    device.MoveTo(box.left(), box.top());
    device.LineTo(box.right(), box.top());
    device.LineTo(box.right(), box.bottom());
    device.LineTo(box.left(), box.bottom());
    device.LineTo(box.left(), box.top());
}

