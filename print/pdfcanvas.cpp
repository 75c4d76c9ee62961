// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/canvases.h"
#include "print/cairodrawing.h"
#include "print/cairofonts.h"
#include "print/glyphcharacters.h"
#include "print/pdfalternates.h"

#include <QRawFont>

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using ScaledFontHandle = Owned<cairo_scaled_font_t, cairo_scaled_font_destroy>;
using FontOptions = Owned<cairo_font_options_t, cairo_font_options_destroy>;

// The document as cairo writes it. Whether every byte went in is kept here:
// cairo 1.16 loses a failed write while it writes the structure, and
// reports the document finished.
struct Document {
    QByteArray bytes;
    bool whole = true;
};

cairo_status_t Append(void *closure, const unsigned char *data, unsigned int length)
{
    auto &document = *static_cast<Document *>(closure);
    // No exception may pass through cairo: memory that runs out is cairo's
    // own kind of failure.
    try {
        document.bytes.append(reinterpret_cast<const char *>(data), qsizetype(length));
    } catch (const std::bad_alloc &) {
        document.whole = false;
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

class PdfCanvas final : public PageCanvas {
public:
    explicit PdfCanvas(const Paper &paper)
        : m_points(paper.layout.fullRectPoints().size()),
          m_printable(paper.layout.paintRectPixels(paper.resolution).topLeft()),
          m_pointsPerPixel(72.0 / paper.resolution)
    {
    }
    ~PdfCanvas() override { Abort(); }

    bool Begin(const QString &title) override
    {
        m_document = {};
        m_figureAlternates.clear();
        m_surface.reset(cairo_pdf_surface_create_for_stream(Append, &m_document, m_points.width(), m_points.height()));
        const QByteArray title8 = title.toUtf8();
        cairo_pdf_surface_set_metadata(m_surface.get(), CAIRO_PDF_METADATA_TITLE, title8.constData());
        cairo_pdf_surface_set_metadata(m_surface.get(), CAIRO_PDF_METADATA_CREATOR, "Velvorn Chord & Scale Finder");
        m_context.reset(cairo_create(m_surface.get()));
        if (cairo_status(m_context.get()) != CAIRO_STATUS_SUCCESS) {
            Abort();
            return false;
        }
        cairo_tag_begin(m_context.get(), "Document", nullptr);
        SetUpPage();
        return true;
    }
    bool NewPage() override
    {
        cairo_show_page(m_context.get());
        SetUpPage();
        return cairo_status(m_context.get()) == CAIRO_STATUS_SUCCESS;
    }
    void DrawText(const QPointF &baseline, const QList<QGlyphRun> &runs, const QString &text,
                  const QString &readAs, bool hidden) override
    {
        cairo_t *context = m_context.get();
        if (hidden)
            cairo_set_source_rgb(context, 1, 1, 1);
        for (const PreparedRun &run : Prepared(runs, text, readAs)) {
            m_placed.resize(run.glyphs.size());
            for (size_t i = 0; i < run.glyphs.size(); ++i)
                m_placed[i] = {run.glyphs[i].index, baseline.x() + run.glyphs[i].x, baseline.y() + run.glyphs[i].y};
            cairo_set_scaled_font(context, run.font);
            cairo_show_text_glyphs(context, run.utf8.constData(), int(run.utf8.size()), m_placed.data(),
                                   int(m_placed.size()), run.clusters.data(), int(run.clusters.size()),
                                   run.flags);
        }
        if (hidden)
            cairo_set_source_rgb(context, 0, 0, 0);
    }
    void DrawLine(const QPoint &from, const QPoint &to) override
    {
        cairo_t *context = m_context.get();
        cairo_move_to(context, from.x(), from.y());
        cairo_line_to(context, to.x(), to.y());
        cairo_stroke(context);
    }
    void DrawLines(std::span<const QLine> lines) override { StrokeLines(m_context.get(), lines); }
    void Fill(PrintDevice::Shape shape, std::span<const QRect> boxes, int grey) override
    {
        FillShapes(m_context.get(), shape, boxes, grey);
    }
    void BeginStructure(PrintDevice::Structure structure) override
    {
        cairo_tag_begin(m_context.get(), TagName(structure), nullptr);
        m_open.push_back(structure);
    }
    void EndStructure() override
    {
        if (m_open.empty())
            return;
        cairo_tag_end(m_context.get(), TagName(m_open.back()));
        m_open.pop_back();
    }
    void BeginFigure(const QString &description) override
    {
        m_figureAlternates.push_back(description);
        BeginStructure(PrintDevice::Structure::Figure);
    }
    int AddBookmark(const QString &label, int parent, int page) override
    {
        const QByteArray text = label.toUtf8();
        const QByteArray link = "page=" + QByteArray::number(page);
        return cairo_pdf_surface_add_outline(m_surface.get(), parent ? parent : CAIRO_PDF_OUTLINE_ROOT,
                                             text.constData(), link.constData(), cairo_pdf_outline_flags_t(0));
    }
    std::optional<QByteArray> End() override
    {
        while (!m_open.empty())
            EndStructure();
        cairo_tag_end(m_context.get(), "Document");
        cairo_show_page(m_context.get());
        const bool drawn = cairo_status(m_context.get()) == CAIRO_STATUS_SUCCESS;
        m_context.reset();
        if (!drawn) {
            Abort();
            return std::nullopt;
        }
        cairo_surface_finish(m_surface.get());
        const bool written = cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS;
        m_surface.reset();
        m_prepared.clear();
        m_scaledFonts.clear();
        const std::vector<QString> alternates = std::exchange(m_figureAlternates, {});
        if (!drawn || !written || !m_document.whole) {
            m_document = {};
            return std::nullopt;
        }
        const QByteArray bytes = std::exchange(m_document, {}).bytes;
        // A document cairo laid out otherwise keeps its figures without
        // their alternative texts rather than being lost.
        try {
            return WithFigureAlternates(bytes, alternates).value_or(bytes);
        } catch (const std::bad_alloc &) {
            return std::nullopt;
        }
    }
    void Abort() override
    {
        // A document that failed for want of memory is left unfinished and
        // unfreed: cairo 1.16 fails an assertion finishing one whose
        // structure it could not complete.
        if (m_context && cairo_status(m_context.get()) == CAIRO_STATUS_NO_MEMORY)
            (void)m_surface.release();
        m_context.reset();
        if (m_surface)
            cairo_surface_finish(m_surface.get());
        m_surface.reset();
        m_prepared.clear();
        m_scaledFonts.clear();
        m_open.clear();
        m_figureAlternates.clear();
        m_document = {};
    }
    bool Active() const override { return m_context != nullptr; }

private:
    // Device pixels from the printable area's corner, lines one pixel wide.
    void SetUpPage()
    {
        cairo_t *context = m_context.get();
        cairo_identity_matrix(context);
        cairo_scale(context, m_pointsPerPixel, m_pointsPerPixel);
        cairo_translate(context, m_printable.x(), m_printable.y());
        cairo_set_source_rgb(context, 0, 0, 0);
        cairo_set_line_width(context, 1);
    }
    // A run's glyphs from its baseline, in its font, with the text they
    // stand for: a text drawn a glyph a character is read as its
    // characters, run by run; any other as one whole, as the words it is
    // read as.
    struct PreparedRun {
        cairo_scaled_font_t *font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
        QByteArray utf8;
        std::vector<cairo_text_cluster_t> clusters;
        // A right-to-left run is drawn from its left, as it is seen, with
        // its clusters mapped from the text's end: a reader that follows
        // the drawing then gets the words as they are written, not reversed.
        cairo_text_cluster_flags_t flags = cairo_text_cluster_flags_t(0);
    };
    // Prepared once a document: a book draws the same texts on every page.
    // Found by the runs' own storage, which the entry keeps alive, so that
    // it stands for the same glyphs in the same font for the whole document.
    struct PreparedText {
        QList<QGlyphRun> runs;
        QString text;
        QString readAs;
        std::vector<PreparedRun> prepared;
    };
    const std::vector<PreparedRun> &Prepared(const QList<QGlyphRun> &runs, const QString &text, const QString &readAs)
    {
        std::vector<PreparedText> &same = m_prepared[runs.constData()];
        for (const PreparedText &known : same) {
            if (known.runs.constData() == runs.constData() && known.text == text && known.readAs == readAs)
                return known.prepared;
        }
        std::vector<PreparedRun> prepared;
        const std::optional<std::vector<QString>> characters =
            text == readAs ? CharactersOfGlyphs(runs, text) : std::nullopt;
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const QGlyphRun &run = runs[r];
            PreparedRun out;
            out.font = ScaledFont(run.rawFont());
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            if (!out.font || indexes.isEmpty())
                continue;
            for (qsizetype i = 0; i < indexes.size(); ++i)
                out.glyphs.push_back({indexes[i], positions[i].x(), positions[i].y()});
            if (characters) {
                // Drawn from the left, each glyph with its character; a
                // right-to-left run's text is read from its right, its
                // clusters in the text's order mapping its glyphs from the
                // end.
                const QString &ofRun = (*characters)[size_t(r)];
                std::vector<qsizetype> order(size_t(indexes.size()));
                std::iota(order.begin(), order.end(), 0);
                std::stable_sort(order.begin(), order.end(),
                                 [&positions](qsizetype a, qsizetype b) { return positions[a].x() < positions[b].x(); });
                std::vector<cairo_glyph_t> seen;
                for (const qsizetype i : order)
                    seen.push_back(out.glyphs[size_t(i)]);
                out.glyphs = std::move(seen);
                if (run.isRightToLeft()) {
                    std::reverse(order.begin(), order.end());
                    out.flags = CAIRO_TEXT_CLUSTER_FLAG_BACKWARD;
                }
                for (const qsizetype i : order) {
                    const QByteArray character = QString(ofRun[i]).toUtf8();
                    out.utf8 += character;
                    out.clusters.push_back({int(character.size()), 1});
                }
            } else {
                // The words go with the first run; the others stand for none.
                if (prepared.empty())
                    out.utf8 = readAs.toUtf8();
                out.clusters.push_back({int(out.utf8.size()), int(out.glyphs.size())});
            }
            prepared.push_back(std::move(out));
        }
        same.push_back({runs, text, readAs, std::move(prepared)});
        return same.back().prepared;
    }
    // The font a run was shaped in, at its size, made once a document.
    cairo_scaled_font_t *ScaledFont(const QRawFont &font)
    {
        const QString key = FontKey(font);
        auto scaled = m_scaledFonts.find(key);
        if (scaled != m_scaledFonts.end())
            return scaled->second.get();
        cairo_scaled_font_t *made = nullptr;
        if (const Face face = FaceOf(font)) {
            cairo_matrix_t size;
            cairo_matrix_init_scale(&size, font.pixelSize(), font.pixelSize());
            // Made for the page's own scale, so that drawing takes it as it is.
            cairo_matrix_t page;
            cairo_get_matrix(m_context.get(), &page);
            const FontOptions options(cairo_font_options_create());
            made = cairo_scaled_font_create(face.get(), &size, &page, options.get());
            if (cairo_scaled_font_status(made) != CAIRO_STATUS_SUCCESS) {
                cairo_scaled_font_destroy(made);
                made = nullptr;
            }
        }
        return m_scaledFonts.emplace(key, ScaledFontHandle(made)).first->second.get();
    }

    QSizeF m_points;
    QPoint m_printable;
    double m_pointsPerPixel;
    Document m_document;
    Surface m_surface;
    Context m_context;
    std::map<QString, ScaledFontHandle> m_scaledFonts; // by family, weight, style and size
    std::unordered_map<const QGlyphRun *, std::vector<PreparedText>> m_prepared;
    std::vector<cairo_glyph_t> m_placed; // kept to draw without allocating
    std::vector<PrintDevice::Structure> m_open;
    std::vector<QString> m_figureAlternates; // in the order the figures were begun
};

} // namespace

std::unique_ptr<PageCanvas> MakePdfCanvas(const Paper &paper)
{
    return std::make_unique<PdfCanvas>(paper);
}
