// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printdevice.h"

#include <QLine>
#include <QRect>

#include <cairo.h>

#include <span>

// What the PDF canvas draws besides texts, in cairo: lines, filled shapes,
// and the names of the tagged structure.

// The structure names a tagged PDF uses.
const char *TagName(PrintDevice::Structure structure);

// Lines as one path, stroked once: each drawing operation costs cairo far
// more than each line of a path.
void StrokeLines(cairo_t *context, std::span<const QLine> lines);

// Rectangles or the ellipses inside them, filled in a grey from 0 (black) to
// 255 (white) as one path; circles of one size as the round ends of lines of
// no length, a few numbers each rather than four curves. The source is
// black again after.
void FillShapes(cairo_t *context, PrintDevice::Shape shape, std::span<const QRect> boxes, int grey);
