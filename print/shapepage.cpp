// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/shapepage.h"

#include "print/pagetitle.h"
#include "text/modeltext.h"

#include <QLine>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kBoxColumns = 3;
constexpr int kBoxRows = model::kBoxesPerSheet / kBoxColumns;

QSize Extent(PrintDevice &device, const QString &text)
{
    return device.GetTextExtent(text).value_or(QSize());
}

// Where a box's parts go, in device pixels.
struct BoxPlace {
    int left = 0;        // the leftmost string
    int stringPitch = 0; // from one string to the next
    int marksTop = 0;    // the top of the x and o row
    int nutY = 0;        // the top line of the grid
    int fretPitch = 0;   // from one fret line to the next
    int band = 0;        // the print font's height
    int nut = 0;         // the nut's thickness
};

// The box's texts: the first read as the box's whole description, the
// rest silent, since the description says all they show.
class BoxTexts {
public:
    BoxTexts(PrintDevice &device, const QString &description) : m_device(device), m_readAs(description) {}

    bool Draw(int x, int y, const QString &text) { return m_device.TextOutReadAs(x, y, text, Next(), false); }
    // A text centred on (x, y).
    bool DrawCentred(int x, int y, const QString &text)
    {
        const QSize extent = Extent(m_device, text);
        return Draw(x - extent.width() / 2, y - extent.height() / 2, text);
    }

private:
    QString Next() { return std::exchange(m_readAs, QString()); }

    PrintDevice &m_device;
    QString m_readAs;
};

// The lines and filled shapes of a page's boxes, drawn together: a device
// draws a path of many at about the cost of one.
struct BoxGraphics {
    std::vector<QLine> lines;
    std::vector<QRect> bars; // nuts and barres
    std::vector<QRect> dots;
};

// A box: its grid, nut, barre and dots into `graphics`, its texts drawn.
bool DrawBox(PrintDevice &device, const model::ShapeBox &box, int frets, const BoxPlace &at, bool leftHanded,
             BoxGraphics &graphics)
{
    BoxTexts texts(device, ComposedText(box.description));
    const int strings = box.shape.strings;
    const auto stringX = [&at, leftHanded, strings](int string) {
        return at.left + (leftHanded ? strings - 1 - string : string) * at.stringPitch;
    };
    const int right = at.left + (strings - 1) * at.stringPitch;
    const int bottom = at.nutY + frets * at.fretPitch;
    for (int string = 0; string < strings; ++string)
        graphics.lines.emplace_back(stringX(string), at.nutY, stringX(string), bottom);
    for (int fret = 0; fret <= frets; ++fret)
        graphics.lines.emplace_back(at.left, at.nutY + fret * at.fretPitch, right, at.nutY + fret * at.fretPitch);
    // A song's chord is named over its box.
    if (!box.name.empty() && !texts.DrawCentred((at.left + right) / 2, at.marksTop - at.band / 2 - at.band / 4,
                                                ComposedText(box.name)))
        return false;
    // Higher up the neck, the top fret's number beside it, counted from the
    // nut or the capo; over a capo, the nut is the capo, its fret beside it.
    const QString firstFret = QString::number(box.firstFret);
    const QString capoFret = QString::number(box.capo);
    if (box.firstFret == 1)
        graphics.bars.emplace_back(at.left, at.nutY - at.nut, right - at.left + 1, at.nut);
    if (box.firstFret > 1
        && !texts.Draw(at.left - at.stringPitch / 2 - Extent(device, firstFret).width(),
                       at.nutY + at.fretPitch / 2 - at.band / 2, firstFret))
        return false;
    if (box.firstFret == 1 && box.capo > 0
        && !texts.Draw(at.left - at.stringPitch / 2 - Extent(device, capoFret).width(), at.nutY - at.band / 2,
                       capoFret))
        return false;
    const model::ChordShape &shape = box.shape;
    const auto fretCentre = [&](int fret) {
        return at.nutY + (fret - box.firstFret) * at.fretPitch + at.fretPitch / 2;
    };
    const int dot = at.stringPitch * 3 / 5;
    if (const model::Barre &barre = shape.fingering.barre; barre.fret) {
        // A bar between the barre's outer dots, which round its ends.
        const int from = std::min(stringX(barre.from), stringX(barre.to));
        const int to = std::max(stringX(barre.from), stringX(barre.to));
        graphics.bars.emplace_back(from, fretCentre(barre.fret) - dot * 3 / 8, to - from, dot * 3 / 4);
    }
    const int fingersY = bottom + at.band;
    const int notesY = fingersY + at.band + at.band / 4;
    for (int string = 0; string < strings; ++string) {
        const int fret = shape.frets[size_t(string)];
        const int x = stringX(string);
        bool drawn = true;
        if (fret <= 0) {
            drawn = texts.DrawCentred(x, at.marksTop + at.band / 2,
                                      fret == 0 ? QStringLiteral("o") : QStringLiteral("x"));
        } else {
            graphics.dots.emplace_back(x - dot / 2, fretCentre(fret) - dot / 2, dot, dot);
            drawn = texts.DrawCentred(x, fingersY, QString::number(shape.fingering.fingers[size_t(string)]));
        }
        if (drawn && !box.notes[size_t(string)].empty())
            drawn = texts.DrawCentred(x, notesY, ModelText(box.notes[size_t(string)]));
        if (!drawn)
            return false;
    }
    return true;
}

} // namespace

bool DrawShapePage(PrintDevice &device, const model::ShapeSheet &sheet, const model::ChartPageWords &words,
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
    const QString shown = ComposedText(words.shapesLine.shown);
    const int infoTop = page.TitleTop + 3 * band;
    device.BeginStructure(PrintDevice::Structure::Paragraph);
    const int infoWidth = Extent(device, shown).width();
    device.TextOutReadAs(width / 2 - infoWidth / 2, infoTop, shown, ComposedText(words.shapesLine.spoken), false);
    device.EndStructure();

    const int gridTop = infoTop + 2 * band;
    const int cellWidth = width / kBoxColumns;
    const int cellHeight = (device.GetDeviceCaps(PrintDevice::Cap::VertRes) - gridTop) / kBoxRows;
    BoxPlace at;
    at.band = band;
    at.stringPitch = cellWidth * 11 / 100;
    // A song's boxes have their names over them.
    const bool named = std::any_of(sheet.boxes.begin(), sheet.boxes.end(),
                                   [](const model::ShapeBox &box) { return !box.name.empty(); });
    const int nameBand = named ? band + band / 2 : 0;
    at.fretPitch = std::min(at.stringPitch * 5 / 4, (cellHeight - 5 * band - nameBand) / sheet.frets);
    at.nut = std::max(2, device.GetDeviceCaps(PrintDevice::Cap::LogPixelsY) / 48);
    BoxGraphics graphics;
    for (size_t index = 0; index < sheet.boxes.size(); ++index) {
        const int column = int(index) % kBoxColumns, row = int(index) / kBoxColumns;
        const model::ShapeBox &box = sheet.boxes[index];
        // More strings than six share a six-string box's width.
        const int gaps = box.shape.strings - 1;
        BoxPlace here = at;
        if (gaps > model::kGuitarStrings - 1)
            here.stringPitch = at.stringPitch * (model::kGuitarStrings - 1) / gaps;
        here.left = column * cellWidth + (cellWidth - gaps * here.stringPitch) / 2;
        here.marksTop = gridTop + row * cellHeight + nameBand;
        here.nutY = here.marksTop + band + band / 2;
        device.BeginFigure(ComposedText(box.description));
        const bool drawn = DrawBox(device, box, sheet.frets, here, leftHanded, graphics);
        device.EndStructure();
        if (!drawn)
            return false;
    }
    if (!device.DrawLines(graphics.lines) || !device.Fill(PrintDevice::Shape::Rectangle, graphics.bars)
        || !device.Fill(PrintDevice::Shape::Ellipse, graphics.dots))
        return false;
    if (initialFont)
        device.SelectFont(initialFont);
    return true;
}
