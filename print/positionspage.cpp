// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/positionspage.h"

#include "print/chartparts.h"
#include "print/fretboardpage.h"
#include "print/pagetitle.h"
#include "text/modeltext.h"

#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool DrawParagraph(PrintDevice &device, int x, int y, const model::PageText &text,
                   PrintDevice::Structure structure = PrintDevice::Structure::Paragraph)
{
    device.BeginStructure(structure);
    const bool drawn = device.TextOutReadAs(x, y, ComposedText(text.shown), ComposedText(text.spoken), false);
    device.EndStructure();
    return drawn;
}

// One position as a compact chart of its frets, each string's name over
// its column and a cell left blank where a string holds no note. The fret
// numbers are for the eye alone: a reader has them from the heading and the
// table, a row a string, low string first, its name and then each note it
// holds with its fret, the notes drawn in their cells.
bool DrawPositionChart(PrintDevice &device, const model::PositionBox &box, const PageMeasures &place,
                       FontHandle printFont, PageFonts &fonts, const PageLook &look, std::vector<QRect> &rootCells)
{
    LogFont printDescription;
    device.GetFontDescription(printFont, printDescription);
    const int bandHeight = std::abs(printDescription.height);
    KeepCellFontFor(box.view, place, fonts);
    const int strings = box.view.strings.count;
    const auto centre = [&](int string) {
        return place.FirstStringX + (look.leftHanded ? strings - 1 - string : string) * place.StringPitch;
    };
    const auto rowTop = [&](int fret) { return place.FirstRowTop + (fret - box.frets.first) * place.RowPitch; };
    const auto extent = [&device](const QString &text) { return device.GetTextExtent(text).value_or(QSize()); };

    device.SelectFont(printFont);
    for (int fret = box.frets.first; fret <= box.frets.last; ++fret) {
        if (!device.TextOutReadAs(place.FretNumberX, rowTop(fret), QString::number(fret), QString(), false))
            return false;
    }
    const int namesTop = place.FirstRowTop - place.RowPitch / 2 - bandHeight;

    device.BeginStructure(PrintDevice::Structure::Table);
    for (int string = 0; string < strings; ++string) {
        device.BeginStructure(PrintDevice::Structure::Row);
        const model::PageText &header = box.words.stringHeaders[size_t(string)];
        const QString name = ComposedText(header.shown);
        device.BeginStructure(PrintDevice::Structure::HeaderCell);
        device.TextOutReadAs(centre(string) - extent(name).width() / 2, namesTop, name, ComposedText(header.spoken),
                             false);
        device.EndStructure();
        for (const model::PositionNote &note : box.notes[size_t(string)]) {
            const FontHandle cellFont = CellFont(device, place, printFont, fonts);
            if (!cellFont)
                return false;
            device.SelectFont(cellFont);
            const QString text = ComposedText(note.text.shown);
            const QSize size = extent(text);
            const QPoint at(centre(string) - size.width() / 2, rowTop(note.fret) + (bandHeight - size.height()) / 2);
            device.BeginStructure(PrintDevice::Structure::Cell);
            const bool drawn = device.TextOutReadAs(at.x(), at.y(), text, ComposedText(note.text.spoken), false);
            device.EndStructure();
            if (!drawn)
                return false;
            if (look.legend && note.root)
                rootCells.emplace_back(at, size);
        }
        device.SelectFont(printFont);
        device.EndStructure();
    }
    device.EndStructure();
    return true;
}

} // namespace

bool DrawPositionsPage(PrintDevice &device, const model::PositionSheet &sheet, const model::ChartPageWords &words,
                       const QString &title, const PageMeasures &page, FontHandle printFont, PageFonts &fonts,
                       const PageLook &look)
{
    device.SetBkModeTransparent();
    const FontHandle initialFont = device.SelectFont(printFont);
    const int band = device.GetTextExtent(QStringLiteral("Xg")).value_or(QSize()).height();
    const int width = device.GetDeviceCaps(PrintDevice::Cap::HorzRes);
    const int height = device.GetDeviceCaps(PrintDevice::Cap::VertRes);
    if (!DrawPageTitle(device, title, page.TitleCenterX, page.TitleTop, printFont, fonts.title))
        return false;
    const int infoTop = page.TitleTop + 3 * band;
    const int left = page.FretNumberX / 2;
    if (!DrawParagraph(device, left, infoTop, words.key))
        return false;
    const int keyWidth = device.GetTextExtent(ComposedText(words.key.shown)).value_or(QSize()).width();
    DrawParagraph(device, left + keyWidth + 2 * band, infoTop, words.tuningLine);
    if (!sheet.missing.empty()) {
        DrawParagraph(device, left, infoTop + 3 * band, {sheet.missing, sheet.missing});
        if (initialFont)
            device.SelectFont(initialFont);
        return true;
    }
    if (look.legend)
        DrawParagraph(device, left, infoTop + 3 * band / 2, {words.legend, words.legend});

    // Four charts across the page, each laid out as the chart is in its
    // width, with two units between one's last string and the next's fret
    // numbers; or three fretboards.
    const int across = model::positionsAcross(look.fretboard);
    const int columnWidth = (width - 2 * left) / across;
    const int unit = columnWidth / 15;
    int bandTop = height - model::kPositionHalfRowsPerPage * page.RowPitch / 2;
    LogFont printDescription;
    device.GetFontDescription(printFont, printDescription);
    std::vector<QRect> rootCells;
    for (size_t first = 0; first < sheet.boxes.size(); first += size_t(across)) {
        const size_t end = std::min(sheet.boxes.size(), first + size_t(across));
        int bandRows = 0;
        for (size_t at = first; at < end; ++at) {
            const model::PositionBox &box = sheet.boxes[at];
            const int boxLeft = left + int(at - first) * columnWidth;
            const int boxRows = model::positionBoxHalfRows(box.frets, look.fretboard);
            PageLook boxLook = look;
            boxLook.frets = box.frets;
            if (!DrawParagraph(device, boxLeft, bandTop, box.heading, PrintDevice::Structure::SectionHeading))
                return false;
            if (look.fretboard) {
                const QRect area(boxLeft, bandTop + page.RowPitch, columnWidth - band,
                                 (boxRows - 2) * page.RowPitch / 2);
                if (!DrawFretboard(device, box.view, box.words, area, printFont, fonts, boxLook, nullptr, &box))
                    return false;
            } else {
                PageMeasures place = page;
                place.FretNumberX = boxLeft;
                // More strings than six share the width of six.
                const int gaps = std::max(box.view.strings.count, model::kGuitarStrings) - 1;
                place.StringPitch = 2 * unit * (model::kGuitarStrings - 1) / gaps;
                place.FirstStringX = place.FretNumberX + 3 * unit;
                place.FirstRowTop = bandTop + page.RowPitch;
                if (!DrawPositionChart(device, box, place, printFont, fonts, boxLook, rootCells))
                    return false;
            }
            bandRows = std::max(bandRows, boxRows);
        }
        bandTop += (bandRows + 1) * page.RowPitch / 2;
    }
    for (const QRect &cell : rootCells)
        DrawBox(device, cell, std::abs(printDescription.height) / 4);
    if (initialFont)
        device.SelectFont(initialFont);
    return true;
}
