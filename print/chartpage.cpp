// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/chartpage.h"

#include "print/chartparts.h"

#include "model/finderview.h"
#include "print/pagetitle.h"
#include "text/modeltext.h"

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

bool DrawChartPage(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                   const QString &title, const PageMeasures &page, FontHandle printFont, PageFonts &fonts,
                   const PageLook &look)
{
    device.SetBkModeTransparent();
    const FontHandle initialFont = device.SelectFont(printFont);
    const bool byPlace = device.ReadByPlace();
    if (!DrawPageTitle(device, title, page.TitleCenterX, page.TitleTop, printFont, fonts.title))
        return false;
    if (byPlace)
        DrawOpening(device, words.opening, page, printFont);
    // The side column first, so that a reader has it before the chart
    // rather than among its rows.
    DrawSideColumn(device, words, view, page, !byPlace);
    // Boxed once the texts are drawn: a line among them makes the writer
    // set the text's state again.
    std::vector<QRect> rootCells;
    if (!DrawChart(device, view, words, page, printFont, fonts, look, rootCells))
        return false;
    if (look.legend) {
        device.BeginStructure(PrintDevice::Structure::Paragraph);
        device.TextOut(page.FretNumberX,
                       page.FirstRowTop + std::min(look.frets.count(), model::kFretCount) * page.RowPitch,
                       ComposedText(words.legend));
        device.EndStructure();
    }
    DrawNotesLines(device, words.notesHeading, page);
    LogFont printDescription;
    device.GetFontDescription(printFont, printDescription);
    for (const QRect &cell : rootCells)
        DrawBox(device, cell, std::abs(printDescription.height) / 4);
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
