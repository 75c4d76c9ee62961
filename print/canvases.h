// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/pagecanvas.h"

#include <memory>

// A grey picture of the whole sheet, as PNG.
std::unique_ptr<PageCanvas> MakePictureCanvas(const Paper &paper);
// A tagged PDF: the structure that the page is drawn with, the texts as a
// reader should read them, and the bookmarks.
std::unique_ptr<PageCanvas> MakePdfCanvas(const Paper &paper);
// One page as SVG, its texts as text.
std::unique_ptr<PageCanvas> MakeSvgCanvas(const Paper &paper);
