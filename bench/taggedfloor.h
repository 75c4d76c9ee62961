// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/pagecanvas.h"

#include <QFont>
#include <QLine>
#include <QRect>
#include <QString>

#include <cairo.h>

#include <functional>
#include <map>
#include <span>
#include <vector>

// The tagged floor of a document: what the page device was asked to draw,
// in the order asked, written again through cairo alone: the same texts in
// the same fonts at the same places with the same words for a reader (their
// glyphs found by cairo), the same lines and shapes, the same structure and
// bookmarks. Everything but the writing is prepared while recording, so
// that writing is what cairo costs and nothing else.
class TaggedFloor {
public:
    explicit TaggedFloor(const Paper &paper);
    TaggedFloor(const TaggedFloor &) = delete;
    TaggedFloor &operator=(const TaggedFloor &) = delete;
    TaggedFloor(TaggedFloor &&) = default;
    ~TaggedFloor();

    void Text(const QFont &font, const QPointF &baseline, const QString &text, const QString &readAs, bool hidden);
    void Line(const QPoint &from, const QPoint &to);
    void Lines(std::span<const QLine> lines);
    void Fill(PrintDevice::Shape shape, std::span<const QRect> boxes, int grey);
    void BeginStructure(PrintDevice::Structure structure);
    void EndStructure();
    // `page` from 1; `parent` as the document's own bookmarks numbered it.
    void Bookmark(const QString &label, int parent, int page);
    void NewPage();

    // The whole document, or nothing when cairo failed.
    QByteArray Write(const QString &title) const;

private:
    cairo_scaled_font_t *ScaledFont(const QFont &font);

    QSizeF m_points;
    QPoint m_printable;
    double m_pointsPerPixel;
    std::vector<std::function<void(cairo_t *, cairo_surface_t *)>> m_steps;
    std::vector<PrintDevice::Structure> m_open;
    std::map<QString, cairo_scaled_font_t *> m_fonts; // by the font's key
};
