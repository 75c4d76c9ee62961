// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/chartpage.h"
#include "print/pagecanvas.h"
#include "print/printrun.h"

#include "taggedfloor.h"

#include <QFont>
#include <QLine>
#include <QPoint>
#include <QString>

#include <vector>

// The pages of a book as they are drawn, recorded once for the floors the
// benchmarks compare the book with.

// What a page puts on paper, as QPainter takes it.
struct DrawnText {
    QFont font;
    QPoint baseline;
    QString text;
};
struct DrawnPage {
    std::vector<DrawnText> texts;
    std::vector<QLine> lines;
};

struct Recorded {
    std::vector<DrawnPage> pages;
    TaggedFloor tagged;
};

// Draws `pages` on `paper` in the print font made from `font`, noting what
// is drawn.
Recorded Record(const std::vector<ChartPage> &pages, const Paper &paper, const ScreenFont &font);
// The untagged floor: the recorded pages through QPdfWriter. Answers the
// size.
qsizetype WriteFloor(const std::vector<DrawnPage> &pages, const Paper &paper);
