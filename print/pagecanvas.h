// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printdevice.h"

#include <QByteArray>
#include <QGlyphRun>
#include <QList>
#include <QPageLayout>
#include <QPoint>

#include <optional>

// A sheet of paper as a printer or an export takes it.
struct Paper {
    QPageLayout layout; // size and margins; the printable area is inside them
    int resolution = 600;
};

// What a page device draws on: a picture or a document, in device pixels
// from the printable area's top-left corner. Texts come shaped, so that
// every canvas puts each glyph where the page was measured.
class PageCanvas {
public:
    PageCanvas() = default;
    PageCanvas(const PageCanvas &) = delete;
    PageCanvas &operator=(const PageCanvas &) = delete;
    virtual ~PageCanvas() = default;

    // The document and its first page; false when it cannot be started.
    virtual bool Begin(const QString &title) = 0;
    virtual bool NewPage() = 0;
    // Glyphs placed from `baseline`, standing for `text` and read as
    // `readAs`; a hidden text is there for a reader only.
    virtual void DrawText(const QPointF &baseline, const QList<QGlyphRun> &runs, const QString &text,
                          const QString &readAs, bool hidden) = 0;
    virtual void DrawLine(const QPoint &from, const QPoint &to) = 0;
    virtual void DrawLines(std::span<const QLine> lines)
    {
        for (const QLine &line : lines)
            DrawLine(line.p1(), line.p2());
    }
    virtual void Fill(PrintDevice::Shape shape, std::span<const QRect> boxes, int grey) = 0;
    virtual void BeginStructure(PrintDevice::Structure) {}
    virtual void EndStructure() {}
    virtual void BeginFigure(const QString & /*description*/) { BeginStructure(PrintDevice::Structure::Figure); }
    // A contents entry for `page` (from 1) under `parent`, or 0.
    virtual int AddBookmark(const QString &, int /*parent*/, int /*page*/) { return 0; }
    // The finished document, or nothing when it could not be made whole.
    virtual std::optional<QByteArray> End() = 0;
    // Drops the document under way.
    virtual void Abort() = 0;
    virtual bool Active() const = 0;
};
