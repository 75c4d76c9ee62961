// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the parts of the printed chart go, in printer pixels.
struct PageMeasures {
    int TitleCenterX = 0;    // x of the centre of the title
    int TitleTop = 0;        // y of the top of the title
    int FretNumberX = 0;     // x of the left edge of the fret numbers
    int FirstStringX = 0;    // x of the centre of string 0's column
    int FirstRowTop = 0;     // y of the top of fret row 0
    int StringPitch = 0;     // from one string column's centre to the next
    int RowPitch = 0;        // from one fret row's top to the next
    int SideColumnX = 0;     // x of the left edge of the key, tuning and notes
    int GridWidth = 0;       // width reserved for the fret grid
    int SideColumnWidth = 0; // width of the tuning line and the ruled lines

    bool operator==(const PageMeasures &) const = default;
};

// The measures of a page whose printable area is `width` x `height` pixels
// at `pixelsPerInchX`, the title centred on a page `pageWidthInches` wide.
// Every product is formed in double precision and truncated toward zero.
PageMeasures ComputeMeasures(int width, int height, int pixelsPerInchX, float pageWidthInches);

// The height step by which the cell font is shrunk until it fits.
int CellFontStep(int rowPitch);

// a * b / c rounded to the nearest integer, halves away from zero, with a
// 64-bit intermediate; -1 when c is 0.
int MulDiv(int a, int b, int c);
