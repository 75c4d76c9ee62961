// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/pagemeasures.h"
#include "print/printdevice.h"

#include "model/chartwords.h"
#include "model/finderview.h"
#include "model/pitch.h"

#include <span>
#include <string_view>
#include <vector>

class QFont;

// The printed chart: a page drawn from a view onto any print device, a
// printer, a PDF file or a test device alike.

inline constexpr float kPageWidthInches = 8.5f;
inline constexpr float kPageHeightInches = 11.0f;

// Whether the device's printable area can hold a chart laid out for a page
// of that size.
bool CheckPageSize(const PrintDevice &device, float widthInches, float heightInches);

PageMeasures ComputePageLayout(const PrintDevice &device, float pageWidthInches);

// The font that the page is printed in is the window's font at the same size
// on paper: its family and style, and its pixel size on a screen of dpiY.
struct ScreenFont {
    QString family;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    int dpiX = 96;
    int dpiY = 96;
};
// A font as it is shown on a screen of that resolution.
ScreenFont ScreenFontOf(const QFont &font, int dpiX, int dpiY);
// 0 when the device cannot make it.
FontHandle CreatePrintFont(PrintDevice &device, const ScreenFont &screen);

// The width of the widest note name, as written, in the device's selected
// font.
int WidestNoteName(PrintDevice &device, std::span<const std::string_view> names);

// Makes the bold cell font, shrunk from the row pitch until a note name fits
// in three fifths of a string column, and selects it.
bool FitCellFont(FontObject &cellFont, PrintDevice &device, const PageMeasures &page, FontHandle printFont,
                 std::span<const std::string_view> names);

// The page's fonts besides the print font, made where a page first needs
// them and kept for the document's next pages, which need the same: fitting
// the cell font is most of the work of drawing a page.
struct PageFonts {
    FontObject title;
    FontObject cell;
    FontObject note; // the fretboard's names in their circles, fitted to `noteCircle` and `noteNames`
    int noteCircle = 0;
    std::vector<std::string_view> noteNames;
    // What the cell font was fitted to: the names, the rows' height and the
    // columns' width.
    std::vector<std::string_view> cellNames;
    int cellRowPitch = 0;
    int cellStringPitch = 0;
};

// How a sheet is laid out besides what it shows. The default is the page
// the window prints.
struct PageLook {
    model::FretRange frets;  // the rows, in the grid's height
    bool leftHanded = false; // string 1 leftmost
    bool legend = false;     // notes and degrees, string names, position dots, roots boxed
    bool fretboard = false;  // the neck as a method book draws it, not the grid

    bool operator==(const PageLook &) const = default;
};

// Draws the page: the title, fifteen fret rows with the view's cells, and a
// side column with the key, the tuning and lines for notes, in the words
// the model gave for the view, with fonts kept from the document's earlier
// pages. False when the device fails to draw the title, a fret number or a
// cell.
bool DrawChartPage(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                   const QString &title, const PageMeasures &page, FontHandle printFont, PageFonts &fonts,
                   const PageLook &look = {});

// The page's name in the print queue: the first 32 characters of the title
// (never half a character), with control characters as spaces, which the
// print service would otherwise refuse.
QString JobName(const QString &title);
