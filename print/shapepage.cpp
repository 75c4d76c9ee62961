// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/shapepage.h"

#include "model/sheets.h"
#include "print/pagetitle.h"
#include "text/modeltext.h"

#include <QSize>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBoxColumns = 4;
constexpr int kBoxRows = model::kBoxesPerSheet / kBoxColumns;

QSize Extent(PrintDevice &device, const QString &text)
{
    return device.GetTextExtent(text).value_or(QSize());
}

// A bar `thickness` pixels high, centred on `y`, of lines a pixel apart: the
// devices draw hairlines only.
void DrawBar(PrintDevice &device, int left, int right, int y, int thickness)
{
    for (int line = -thickness / 2; line <= thickness / 2; ++line) {
        device.MoveTo(left, y + line);
        device.LineTo(right, y + line);
    }
}

// Where a box's parts go, in device pixels.
struct BoxPlace {
    int left = 0;        // the leftmost string
    int stringPitch = 0; // from one string to the next
    int marksTop = 0;    // the top of the x and o row
    int nutY = 0;        // the top line of the grid
    int fretPitch = 0;   // from one fret line to the next
    int band = 0;        // the print font's height
    int thickLine = 0;   // the nut's and a barre's height
};

// A text centred on (x, y), silent: the box's description says it all.
bool DrawCentred(PrintDevice &device, int x, int y, const QString &text)
{
    const QSize extent = Extent(device, text);
    return device.TextOutReadAs(x - extent.width() / 2, y - extent.height() / 2, text, QString(), false);
}

bool DrawBox(PrintDevice &device, const model::ShapeBox &box, int frets, const BoxPlace &at, FontHandle printFont,
             FontHandle dotFont, bool leftHanded)
{
    const auto stringX = [&at, leftHanded](int string) {
        return at.left + (leftHanded ? model::kStringCount - 1 - string : string) * at.stringPitch;
    };
    const int right = at.left + (model::kStringCount - 1) * at.stringPitch;
    const int bottom = at.nutY + frets * at.fretPitch;
    for (int string = 0; string < model::kStringCount; ++string) {
        device.MoveTo(stringX(string), at.nutY);
        device.LineTo(stringX(string), bottom);
    }
    for (int fret = 0; fret <= frets; ++fret) {
        device.MoveTo(at.left, at.nutY + fret * at.fretPitch);
        device.LineTo(right, at.nutY + fret * at.fretPitch);
    }
    if (box.firstFret == 1)
        DrawBar(device, at.left, right, at.nutY - at.thickLine / 2, at.thickLine);
    else if (!device.TextOutReadAs(at.left - at.stringPitch / 2 - Extent(device, QString::number(box.firstFret)).width(),
                                   at.nutY + at.fretPitch / 2 - at.band / 2, QString::number(box.firstFret),
                                   QString(), false))
        return false;
    const model::ChordShape &shape = box.shape;
    const auto fretCentre = [&](int fret) { return at.nutY + (fret - box.firstFret) * at.fretPitch + at.fretPitch / 2; };
    const model::Barre &barre = shape.fingering.barre;
    if (barre.fret) {
        const int from = std::min(stringX(barre.from), stringX(barre.to));
        const int to = std::max(stringX(barre.from), stringX(barre.to));
        DrawBar(device, from, to, fretCentre(barre.fret), at.thickLine * 2);
    }
    const int fingersY = bottom + at.band;
    const int notesY = fingersY + at.band + at.band / 4;
    for (int string = 0; string < model::kStringCount; ++string) {
        const int fret = shape.frets[size_t(string)];
        const int x = stringX(string);
        bool drawn = true;
        if (fret <= 0) {
            drawn = DrawCentred(device, x, at.marksTop + at.band / 2,
                                fret == 0 ? QStringLiteral("o") : QStringLiteral("x"));
        } else {
            device.SelectFont(dotFont);
            drawn = DrawCentred(device, x, fretCentre(fret), QStringLiteral("\u25CF"));
            device.SelectFont(printFont);
            drawn = drawn
                    && DrawCentred(device, x, fingersY,
                                   QString::number(shape.fingering.fingers[size_t(string)]));
        }
        if (drawn && !box.notes[size_t(string)].empty())
            drawn = DrawCentred(device, x, notesY, ModelText(box.notes[size_t(string)]));
        if (!drawn)
            return false;
    }
    return true;
}

// A text in lines no wider than `width`, broken at spaces.
QStringList LinesWithin(PrintDevice &device, const QString &text, int width)
{
    QStringList lines;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && Extent(device, lines.last() + QLatin1Char(' ') + word).width() <= width)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines;
}

// The dot font, made for the boxes' string pitch and kept for the next pages.
FontHandle DotFont(PrintDevice &device, FontHandle printFont, PageFonts &fonts, int stringPitch)
{
    if (fonts.dotStringPitch != stringPitch)
        fonts.dot.DeleteObject();
    if (fonts.dot.IsEmpty()) {
        LogFont description;
        device.GetFontDescription(printFont, description);
        description.height = -stringPitch;
        description.width = 0;
        fonts.dot.Attach(device, device.CreateFontIndirect(description));
        fonts.dotStringPitch = stringPitch;
    }
    return fonts.dot.Handle();
}

} // namespace

bool DrawShapePage(PrintDevice &device, const model::ShapeSheet &sheet, const model::FinderView &view,
                   const QString &title, const PageMeasures &page, FontHandle printFont, PageFonts &fonts,
                   bool leftHanded)
{
    device.SetBkModeTransparent();
    const FontHandle initialFont = device.SelectFont(printFont);
    const int band = Extent(device, QStringLiteral("Xg")).height();
    // The boxes fill the width, and the title is centred over them.
    const int width = device.GetDeviceCaps(PrintDevice::Cap::HorzRes);
    if (!DrawPageTitle(device, title, width / 2, page.TitleTop, printFont, fonts.title))
        return false;

    // The key, the tuning and how many shapes there are, as the chart's side
    // column names them.
    const model::SheetWords &words = UsersSheetWords();
    QString shown = ModelText(words.key) + ModelText(view.keyName) + QStringLiteral("    ") + ModelText(words.tuning);
    QString spoken = ModelText(words.key) + ModelText(view.spokenKeyName) + QStringLiteral(". ")
                     + ModelText(words.tuning);
    QStringList openNotes, spokenOpenNotes;
    for (int string = 0; string < model::kStringCount; ++string) {
        openNotes << ModelText(view.openNotes[size_t(string)]);
        spokenOpenNotes << ModelText(view.spokenOpenNotes[size_t(string)]);
    }
    shown += openNotes.join(QLatin1Char(' ')) + QStringLiteral("    ") + ComposedText(sheet.count);
    spoken += spokenOpenNotes.join(QLatin1Char(' ')) + QStringLiteral(". ") + ComposedText(sheet.count);
    const int infoTop = page.TitleTop + 3 * band;
    device.BeginStructure(PrintDevice::Structure::Paragraph);
    const int infoWidth = Extent(device, shown).width();
    device.TextOutReadAs(width / 2 - infoWidth / 2, infoTop, shown, spoken, false);
    device.EndStructure();

    const int gridTop = infoTop + 2 * band;
    const int cellWidth = width / kBoxColumns;
    const int cellHeight = (device.GetDeviceCaps(PrintDevice::Cap::VertRes) - gridTop) / kBoxRows;
    BoxPlace at;
    at.band = band;
    at.stringPitch = cellWidth * 11 / 100;
    at.fretPitch = std::min(at.stringPitch * 5 / 4, (cellHeight - 5 * band) / sheet.frets);
    at.thickLine = std::max(2, device.GetDeviceCaps(PrintDevice::Cap::LogPixelsY) / 48);
    const FontHandle dotFont = DotFont(device, printFont, fonts, at.stringPitch);
    if (!dotFont)
        return false;
    for (size_t index = 0; index < sheet.boxes.size(); ++index) {
        const int column = int(index) % kBoxColumns, row = int(index) / kBoxColumns;
        at.left = column * cellWidth + (cellWidth - 5 * at.stringPitch) / 2;
        at.marksTop = gridTop + row * cellHeight;
        at.nutY = at.marksTop + band + band / 2;
        const model::ShapeBox &box = sheet.boxes[index];
        // For a reader only: what the box shows, said in words.
        const QString description = ComposedText(box.description);
        device.BeginFigure(description);
        int lineTop = at.marksTop;
        for (const QString &line : LinesWithin(device, description, cellWidth * 9 / 10)) {
            device.TextOutReadAs(column * cellWidth, lineTop, line, line, true);
            lineTop += band;
        }
        const bool drawn = DrawBox(device, box, sheet.frets, at, printFont, dotFont, leftHanded);
        device.EndStructure();
        if (!drawn)
            return false;
    }
    if (initialFont)
        device.SelectFont(initialFont);
    return true;
}
