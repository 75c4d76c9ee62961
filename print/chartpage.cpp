// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/chartpage.h"

#include "model/finderview.h"
#include "text/modeltext.h"

#include <QFontInfo>
#include <QList>

#include <algorithm>
#include <cstdlib>

namespace {

QSize Extent(PrintDevice &device, const QString &text)
{
    return device.GetTextExtent(text).value_or(QSize());
}

// Draws the side column's line for one fret row; what it draws is not checked.
void DrawSideColumnRow(PrintDevice &device, const model::FinderView &view, const PageMeasures &page, int fret, int y)
{
    switch (fret) {
    case 0:
        device.TextOut(page.SideColumnX, y, QStringLiteral("Key: ") + ModelText(view.keyName));
        break;
    case 1: {
        const QString heading = QStringLiteral("Tuning: ");
        device.TextOut(page.SideColumnX, y, heading);
        const int headingWidth = Extent(device, heading).width();
        const int slot = (page.SideColumnWidth - headingWidth) / 6;
        const int widest = WidestNoteName(device, view.spelling);
        for (int string = 0; string < model::kStringCount; ++string)
            device.TextOut(page.SideColumnX + headingWidth + (string + 1) * slot - widest, y,
                           ModelText(view.openNotes[string]));
        break;
    }
    case 2:
        break;
    case 3:
        device.TextOut(page.SideColumnX, y, QStringLiteral("Notes:"));
        break;
    default: {
        const int below = Extent(device, QStringLiteral("just a test")).height();
        device.MoveTo(page.SideColumnX, y + below);
        device.LineTo(page.SideColumnX + page.SideColumnWidth, y + below);
    }
    }
}

// The title as one line: line breaks are spaces on a page.
QString OneLine(QString title)
{
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &character : title) {
        if (character == u'\n' || character == u'\r' || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator)
            character = u' ';
    }
    return title;
}

// A title too wide for the page, in a font made smaller, a step at a time
// down to the print font's size, and then cut short with an ellipsis; the
// font it fits in is left selected and held by `shrunk`. A title that fits
// is left as it is, in the title font.
QString FitTitle(PrintDevice &device, const QString &title, int room, const LogFont &printDescription,
                 FontObject &shrunk)
{
    if (Extent(device, title).width() <= room)
        return title;
    LogFont description = printDescription;
    description.width = 0;
    const int floor = std::abs(printDescription.height);
    const int sign = printDescription.height < 0 ? -1 : 1;
    for (int height = 2 * floor - 1; height >= floor; --height) {
        description.height = sign * height;
        shrunk.Attach(device, device.CreateFontIndirect(description));
        device.SelectFont(shrunk.Handle());
        if (Extent(device, title).width() <= room)
            return title;
    }
    // The longest beginning that fits with the ellipsis, never half a
    // character.
    const QList<uint> characters = title.toUcs4();
    qsizetype low = 0, high = characters.size();
    const auto cut = [&characters](qsizetype length) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), length).trimmed()
               + QChar(0x2026);
    };
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (Extent(device, cut(middle)).width() <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return cut(low);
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

int WidestNoteName(PrintDevice &device, model::Spelling spelling)
{
    int widest = 0;
    for (std::string_view name : model::pitchNames(spelling))
        widest = std::max(widest, Extent(device, ModelText(name)).width());
    return widest;
}

bool FitCellFont(FontObject &cellFont, PrintDevice &device, const PageMeasures &page, FontHandle printFont,
                 model::Spelling spelling)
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
        if (5 * WidestNoteName(device, spelling) <= 3 * page.StringPitch)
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
                   const PageMeasures &page, FontHandle printFont, PageFonts &fonts)
{
    device.SetBkModeTransparent();
    const FontHandle initialFont = device.SelectFont(printFont);
    LogFont printDescription;
    device.GetFontDescription(printFont, printDescription);
    const int bandHeight = std::abs(printDescription.height);

    if (fonts.title.IsEmpty()) {
        LogFont titleDescription = printDescription;
        titleDescription.height *= 2;
        titleDescription.width = 0;
        fonts.title.Attach(device, device.CreateFontIndirect(titleDescription));
    }
    device.SelectFont(fonts.title.Handle());
    // The title is centred where the page's rule puts it, and stays on the
    // printable area on either side of that.
    const int room = 2 * std::min(page.TitleCenterX,
                                  device.GetDeviceCaps(PrintDevice::Cap::HorzRes) - page.TitleCenterX);
    FontObject shrunkTitle;
    const QString shown = FitTitle(device, OneLine(title), room, printDescription, shrunkTitle);
    const QSize titleExtent = Extent(device, shown);
    const bool titled = device.TextOut(page.TitleCenterX - titleExtent.width() / 2, page.TitleTop, shown);
    device.SelectFont(printFont);
    if (!titled)
        return false;

    // Every marked cell gets the same fitted bold font, made at the first
    // one and kept.
    if (fonts.cellSpelling != view.spelling)
        fonts.cell.DeleteObject();
    fonts.cellSpelling = view.spelling;
    FontObject &cellFont = fonts.cell;
    int y = page.FirstRowTop;
    for (int fret = 0; fret < model::kFretCount; ++fret) {
        if (!device.TextOut(page.FretNumberX, y, QString::number(fret)))
            return false;
        for (int string = 0; string < model::kStringCount; ++string) {
            const int centre = page.FirstStringX + string * page.StringPitch;
            const model::ChartCell &cell = view.cells[string][fret];
            const QString &text = ModelText(cell.text);
            if (!cell.marked)
                device.SelectFont(printFont);
            else if (cellFont.IsEmpty() && !FitCellFont(cellFont, device, page, printFont, view.spelling))
                return false;
            else
                device.SelectFont(cellFont.Handle());
            const QSize extent = Extent(device, text);
            if (!device.TextOut(centre - extent.width() / 2, y + (bandHeight - extent.height()) / 2, text))
                return false;
        }
        device.SelectFont(printFont);
        DrawSideColumnRow(device, view, page, fret, y);
        y += page.RowPitch;
    }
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
