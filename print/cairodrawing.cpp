// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cairodrawing.h"

#include <algorithm>
#include <numbers>

const char *TagName(PrintDevice::Structure structure)
{
    switch (structure) {
    case PrintDevice::Structure::Heading:
        return "H1";
    case PrintDevice::Structure::SectionHeading:
        return "H2";
    case PrintDevice::Structure::Paragraph:
        return "P";
    case PrintDevice::Structure::Table:
        return "Table";
    case PrintDevice::Structure::Row:
        return "TR";
    case PrintDevice::Structure::HeaderCell:
        return "TH";
    case PrintDevice::Structure::Cell:
        return "TD";
    case PrintDevice::Structure::Figure:
        return "Figure";
    }
    return "Span";
}

void StrokeLines(cairo_t *context, std::span<const QLine> lines)
{
    for (const QLine &line : lines) {
        cairo_move_to(context, line.x1(), line.y1());
        cairo_line_to(context, line.x2(), line.y2());
    }
    cairo_stroke(context);
}

namespace {

bool FillDots(cairo_t *context, std::span<const QRect> boxes)
{
    if (boxes.empty() || std::any_of(boxes.begin(), boxes.end(), [&boxes](const QRect &box) {
            return box.width() != box.height() || box.size() != boxes.front().size();
        }))
        return false;
    cairo_save(context);
    cairo_set_line_width(context, boxes.front().width());
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    for (const QRect &box : boxes) {
        const double x = box.x() + box.width() / 2.0, y = box.y() + box.height() / 2.0;
        cairo_move_to(context, x, y);
        cairo_line_to(context, x, y);
    }
    cairo_stroke(context);
    cairo_restore(context);
    return true;
}

void FillPath(cairo_t *context, PrintDevice::Shape shape, std::span<const QRect> boxes)
{
    for (const QRect &box : boxes) {
        if (shape == PrintDevice::Shape::Rectangle) {
            cairo_rectangle(context, box.x(), box.y(), box.width(), box.height());
            continue;
        }
        cairo_new_sub_path(context);
        cairo_save(context);
        cairo_translate(context, box.x() + box.width() / 2.0, box.y() + box.height() / 2.0);
        cairo_scale(context, box.width() / 2.0, box.height() / 2.0);
        cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(context);
    }
    cairo_fill(context);
}

} // namespace

void FillShapes(cairo_t *context, PrintDevice::Shape shape, std::span<const QRect> boxes, int grey)
{
    const double level = grey / 255.0;
    cairo_set_source_rgb(context, level, level, level);
    if (!(shape == PrintDevice::Shape::Ellipse && FillDots(context, boxes)))
        FillPath(context, shape, boxes);
    cairo_set_source_rgb(context, 0, 0, 0);
}
