// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/chartpage.h"

#include "model/finderview.h"
#include "model/sheets.h"
#include "model/spokenview.h"
#include "print/pagetitle.h"
#include "text/modeltext.h"
#include "text/userspeech.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QList>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

QSize Extent(PrintDevice &device, const QString &text)
{
    return device.GetTextExtent(text).value_or(QSize());
}

// A reader that takes a page's words in the order they stand on it (a PDF
// viewer, pdftotext) would hear the side column among the chart's rows.
// For such a reader the key, the tuning and the notes of the chord or scale
// stand as one line of text for readers only under the title, where
// nothing is drawn, in a smaller font where the print font would run off
// the page; the side column is then drawn for the eye only.
void DrawOpening(PrintDevice &device, const model::FinderView &view, const PageMeasures &page, FontHandle printFont)
{
    std::vector<QString> shown, spoken;
    for (const model::PageText &sentence : model::chartOpening(view, UsersSheetWords())) {
        shown.push_back(ComposedText(sentence.shown));
        spoken.push_back(ComposedText(sentence.spoken));
    }
    const QString space = QStringLiteral(" ");
    const int room = device.GetDeviceCaps(PrintDevice::Cap::HorzRes) - page.FretNumberX;
    const int width = Extent(device, shown.front() + space + shown[1] + space + shown.back()).width();
    FontObject smaller;
    LogFont description;
    if (width > room && device.GetFontDescription(printFont, description)) {
        description.height = MulDiv(description.height, room, width);
        description.width = 0;
        smaller.Attach(device, device.CreateFontIndirect(description));
        device.SelectFont(smaller.Handle());
    }
    const int band = Extent(device, shown.front()).height();
    // Under the title, which is twice the print font, and clear of the
    // string names above the columns.
    LogFont print;
    device.GetFontDescription(printFont, print);
    const int titleBottom = page.TitleTop + 2 * std::abs(print.height);
    const int namesTop = page.FirstRowTop - page.RowPitch / 2 - std::abs(print.height);
    int x = page.FretNumberX;
    const int y = std::max(titleBottom, namesTop - band);
    for (size_t sentence = 0; sentence < shown.size(); ++sentence) {
        device.BeginStructure(PrintDevice::Structure::Paragraph);
        device.TextOutReadAs(x, y, shown[sentence], spoken[sentence], true);
        device.EndStructure();
        x += Extent(device, shown[sentence] + space).width();
    }
    device.SelectFont(printFont);
}

// Draws the side column beside the fifteen rows: the key and the tuning,
// each a paragraph for a reader unless the opening has their words; what it
// draws is not checked.
void DrawSideColumn(PrintDevice &device, const model::FinderView &view, const PageMeasures &page, bool heard)
{
    const auto rowTop = [&page](int row) { return page.FirstRowTop + row * page.RowPitch; };
    const auto readAs = [heard](const QString &words) { return heard ? words : QString(); };
    const auto beginParagraph = [&device, heard] {
        if (heard)
            device.BeginStructure(PrintDevice::Structure::Paragraph);
    };
    const auto endParagraph = [&device, heard] {
        if (heard)
            device.EndStructure();
    };
    // The page's own words in the user's language.
    const model::SheetWords &words = UsersSheetWords();
    const QString key = ModelText(words.key);
    beginParagraph();
    device.TextOutReadAs(page.SideColumnX, rowTop(0), key + ModelText(view.keyName),
                         readAs(key + ModelText(view.spokenKeyName)), false);
    endParagraph();

    beginParagraph();
    const QString heading = ModelText(words.tuning);
    device.TextOutReadAs(page.SideColumnX, rowTop(1), heading, readAs(heading), false);
    const int headingWidth = Extent(device, heading).width();
    const int slot = (page.SideColumnWidth - headingWidth) / 6;
    const int widest = WidestNoteName(device, model::namesToFit(view));
    for (int string = 0; string < model::kStringCount; ++string)
        device.TextOutReadAs(page.SideColumnX + headingWidth + (string + 1) * slot - widest, rowTop(1),
                             ModelText(view.openNotes[string]), readAs(ModelText(view.spokenOpenNotes[string])),
                             false);
    endParagraph();
}

// The heading and lines for notes in the side column, after the chart for
// a reader.
void DrawNotesLines(PrintDevice &device, const PageMeasures &page)
{
    const auto rowTop = [&page](int row) { return page.FirstRowTop + row * page.RowPitch; };
    device.BeginStructure(PrintDevice::Structure::Paragraph);
    device.TextOut(page.SideColumnX, rowTop(3), ModelText(UsersSheetWords().notes));
    const int below = Extent(device, QStringLiteral("just a test")).height();
    for (int row = 4; row < model::kFretCount; ++row) {
        device.MoveTo(page.SideColumnX, rowTop(row) + below);
        device.LineTo(page.SideColumnX + page.SideColumnWidth, rowTop(row) + below);
    }
    device.EndStructure();
}

// The row of string names above the columns, the table's header row: seen
// with the legend, else there for a reader only.
template <typename StringInColumn>
void DrawStringHeaders(PrintDevice &device, const model::FinderView &view, const PageMeasures &page,
                       bool shown, const StringInColumn &stringInColumn)
{
    device.BeginStructure(PrintDevice::Structure::Row);
    for (int column = 0; column < model::kStringCount; ++column) {
        const int string = stringInColumn(column);
        const QString name = ModelText(view.openNotes[size_t(string)]);
        // Clear of the cells' big letters, which stand up to half a row high.
        const QSize extent = Extent(device, name);
        device.BeginStructure(PrintDevice::Structure::HeaderCell);
        device.TextOutReadAs(page.FirstStringX + column * page.StringPitch - extent.width() / 2,
                             page.FirstRowTop - page.RowPitch / 2 - extent.height(), name,
                             ComposedText(model::spokenStringHeader(string, view.spokenOpenNotes[size_t(string)],
                                                                 *view.speech)),
                             !shown);
        device.EndStructure();
    }
    device.EndStructure();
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

// A box round the root's cells, seen in black and white.
void DrawBox(PrintDevice &device, const QRect &text, int margin)
{
    const QRect box = text.adjusted(-margin, -margin / 2, margin, margin / 2);
    device.MoveTo(box.left(), box.top());
    device.LineTo(box.right(), box.top());
    device.LineTo(box.right(), box.bottom());
    device.LineTo(box.left(), box.bottom());
    device.LineTo(box.left(), box.top());
}

} // namespace

bool CheckPageSize(const PrintDevice &device, float widthInches, float heightInches)
{
    const int pixelsX = device.GetDeviceCaps(PrintDevice::Cap::LogPixelsX);
    const int pixelsY = device.GetDeviceCaps(PrintDevice::Cap::LogPixelsY);
    if (pixelsX <= 0 || pixelsY <= 0)
        return false;
    const int wholeInchesAcross = device.GetDeviceCaps(PrintDevice::Cap::HorzRes) / pixelsX;
    const int wholeInchesDown = device.GetDeviceCaps(PrintDevice::Cap::VertRes) / pixelsY;
    // The printable area of a letter, legal or A4 page loses up to an inch
    // and a half across and an inch down to margins and to counting whole
    // inches; anything smaller cannot hold the chart.
    if (wholeInchesAcross + 1.5 < double(widthInches) || wholeInchesDown + 1.0 < double(heightInches))
        return false;
    // Nor can a sheet smaller than Letter or A4 (Executive, B5), whose
    // printable area may pass with narrow margins: the chart would run off
    // it. A millimetre is given for sizes a printer states slightly off.
    const double millimetresAcross = device.GetDeviceCaps(PrintDevice::Cap::PhysicalWidth) * 25.4 / pixelsX + 1.0;
    const double millimetresDown = device.GetDeviceCaps(PrintDevice::Cap::PhysicalHeight) * 25.4 / pixelsY + 1.0;
    const bool letter = millimetresAcross >= 215.9 && millimetresDown >= 279.4;
    const bool a4 = millimetresAcross >= 210.0 && millimetresDown >= 297.0;
    return letter || a4;
}

PageMeasures ComputePageLayout(const PrintDevice &device, float pageWidthInches)
{
    return ComputeMeasures(device.GetDeviceCaps(PrintDevice::Cap::HorzRes),
                           device.GetDeviceCaps(PrintDevice::Cap::VertRes),
                           device.GetDeviceCaps(PrintDevice::Cap::LogPixelsX), pageWidthInches);
}

ScreenFont ScreenFontOf(const QFont &font, int dpiX, int dpiY)
{
    const QFontInfo shown(font);
    ScreenFont screen;
    screen.family = shown.family();
    screen.pixelSize = shown.pixelSize();
    screen.bold = shown.bold();
    screen.italic = shown.italic();
    screen.dpiX = dpiX;
    screen.dpiY = dpiY;
    return screen;
}

FontHandle CreatePrintFont(PrintDevice &device, const ScreenFont &screen)
{
    LogFont description;
    description.faceName = screen.family;
    description.weight = screen.bold ? 700 : 400;
    description.italic = screen.italic;
    description.height = MulDiv(-screen.pixelSize, device.GetDeviceCaps(PrintDevice::Cap::LogPixelsY), screen.dpiY);
    description.width = MulDiv(0, device.GetDeviceCaps(PrintDevice::Cap::LogPixelsX), screen.dpiX);
    return device.CreateFontIndirect(description);
}

int WidestNoteName(PrintDevice &device, std::span<const std::string_view> names)
{
    int widest = 0;
    for (std::string_view name : names)
        widest = std::max(widest, Extent(device, ModelText(name)).width());
    return widest;
}

bool FitCellFont(FontObject &cellFont, PrintDevice &device, const PageMeasures &page, FontHandle printFont,
                 std::span<const std::string_view> names)
{
    const int step = CellFontStep(page.RowPitch);
    LogFont description;
    if (!device.GetFontDescription(printFont, description))
        return false;
    description.weight = 700;
    // Only the note names are measured, also when the cells show degrees,
    // so every marked cell of a page gets the same height.
    for (int height = page.RowPitch; height >= step; height -= step) {
        description.height = height;
        description.width = 0;
        const FontHandle candidate = device.CreateFontIndirect(description);
        if (!candidate)
            return false;
        cellFont.Attach(device, candidate);
        const FontHandle replaced = device.SelectFont(candidate);
        if (5 * WidestNoteName(device, names) <= 3 * page.StringPitch)
            return true;
        device.SelectFont(replaced);
        cellFont.DeleteObject();
    }
    return false;
}

bool DrawChartPage(PrintDevice &device, const model::FinderView &view, const QString &title,
                   const PageMeasures &page, FontHandle printFont)
{
    PageFonts fonts;
    return DrawChartPage(device, view, title, page, printFont, fonts);
}

bool DrawChartPage(PrintDevice &device, const model::FinderView &view, const QString &title,
                   const PageMeasures &page, FontHandle printFont, PageFonts &fonts, const PageLook &look)
{
    device.SetBkModeTransparent();
    const FontHandle initialFont = device.SelectFont(printFont);
    LogFont printDescription;
    device.GetFontDescription(printFont, printDescription);
    const int bandHeight = std::abs(printDescription.height);

    const bool byPlace = device.ReadByPlace();
    if (!DrawPageTitle(device, title, page.TitleCenterX, page.TitleTop, printFont, fonts.title))
        return false;
    if (byPlace)
        DrawOpening(device, view, page, printFont);
    // The side column first, so that a reader has it before the chart
    // rather than among its rows.
    DrawSideColumn(device, view, page, !byPlace);

    // More frets than fifteen share the height of fifteen rows; fewer keep
    // the rows' height, a compact box under the title.
    PageMeasures grid = page;
    if (look.frets.count() > model::kFretCount)
        grid.RowPitch = MulDiv(page.RowPitch, model::kFretCount, look.frets.count());
    // Every marked cell gets the same fitted bold font, made at the first
    // one and kept.
    std::vector<std::string_view> names = model::namesToFit(view);
    if (fonts.cellNames != names || fonts.cellRowPitch != grid.RowPitch)
        fonts.cell.DeleteObject();
    fonts.cellNames = std::move(names);
    fonts.cellRowPitch = grid.RowPitch;
    FontObject &cellFont = fonts.cell;
    // The columns from left to right: string 1 leftmost when left-handed.
    const auto stringInColumn = [&look](int column) {
        return look.leftHanded ? model::kStringCount - 1 - column : column;
    };
    device.BeginStructure(PrintDevice::Structure::Table);
    DrawStringHeaders(device, view, page, look.legend, stringInColumn);
    // Boxed once the texts are drawn: a line among them makes the writer
    // set the text's state again.
    std::vector<QRect> rootCells;
    int y = page.FirstRowTop;
    for (int fret = look.frets.first; fret <= look.frets.last; ++fret) {
        device.BeginStructure(PrintDevice::Structure::Row);
        device.BeginStructure(PrintDevice::Structure::HeaderCell);
        if (!device.TextOutReadAs(page.FretNumberX, y, QString::number(fret),
                                  ComposedText(model::spokenFretHeader(fret, *view.speech)), false))
            return false;
        if (look.legend)
            DrawPositionDot(device, page, fret, y);
        device.EndStructure();
        for (int column = 0; column < model::kStringCount; ++column) {
            const int centre = page.FirstStringX + column * page.StringPitch;
            const model::ChartCell &cell = model::cellAt(view, stringInColumn(column), fret);
            const QString &text = ModelText(cell.text);
            if (!cell.marked)
                device.SelectFont(printFont);
            else if (cellFont.IsEmpty()
                     && !FitCellFont(cellFont, device, grid, printFont, fonts.cellNames))
                return false;
            else
                device.SelectFont(cellFont.Handle());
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
    if (look.legend) {
        device.BeginStructure(PrintDevice::Structure::Paragraph);
        device.TextOut(page.FretNumberX,
                       page.FirstRowTop + std::min(look.frets.count(), model::kFretCount) * page.RowPitch,
                       ComposedText(model::legendLine(view)));
        device.EndStructure();
    }
    DrawNotesLines(device, page);
    for (const QRect &cell : rootCells)
        DrawBox(device, cell, bandHeight / 4);
    if (initialFont)
        device.SelectFont(initialFont);
    return true;
}

QString JobName(const QString &title)
{
    constexpr int kJobNameLength = 32;
    QList<uint> characters = title.toUcs4();
    if (characters.size() > kJobNameLength)
        characters.resize(kJobNameLength);
    for (uint &character : characters) {
        if (QChar::category(char32_t(character)) == QChar::Other_Control)
            character = ' ';
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), characters.size());
}
