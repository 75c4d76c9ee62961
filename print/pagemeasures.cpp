// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pagemeasures.h"

#include <cstdlib>

// The fractions of the printable area are taken in their exact integer
// forms (9/20 for 0.45 and so on), which truncate to the same values as the
// double-precision products without depending on rounding.
PageMeasures ComputeMeasures(int width, int height, int pixelsPerInchX, float pageWidthInches)
{
    const auto fraction = [](int pixels, long long numerator, long long denominator) {
        return static_cast<int>(pixels * numerator / denominator);
    };
    PageMeasures page;
    page.GridWidth = fraction(width, 9, 20);
    page.SideColumnWidth = fraction(width, 13, 40);
    page.TitleTop = fraction(height, 1, 10);
    page.TitleCenterX = static_cast<int>(pixelsPerInchX * double(pageWidthInches) * 0.5);
    const int unit = fraction(height, 1, 40);
    page.RowPitch = 2 * unit;
    page.FirstRowTop = page.TitleTop + 3 * unit;
    page.FretNumberX = fraction(width, 1, 10);
    const int d = page.GridWidth / 14;
    page.StringPitch = 2 * d;
    page.FirstStringX = page.FretNumberX + 3 * d;
    page.SideColumnX = fraction(width, 5, 8);
    return page;
}

int CellFontStep(int rowPitch)
{
    const int step = static_cast<int>(rowPitch * (1.0 / 30.0));
    return step == 0 ? 1 : step;
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    const long long divisor = c;
    const bool negative = (product < 0) != (divisor < 0);
    const long long magnitude = (std::llabs(product) + std::llabs(divisor) / 2) / std::llabs(divisor);
    return static_cast<int>(negative ? -magnitude : magnitude);
}
