// SPDX-License-Identifier: GPL-3.0-or-later
#include "taggedfloor.h"

#include "print/cairodrawing.h"

#include <QFontInfo>

#include <cairo-pdf.h>

namespace {

// The write callback of the PDF surface: `closure` is the QByteArray that Write() owns. Cairo
// hands the document over in pieces, in order, so appending them gives the whole.
cairo_status_t Append(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data), qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

// Device pixels from the printable area's corner, lines one pixel wide, as
// the PDF canvas sets up each page.
void SetUpPage(cairo_t *context, double pointsPerPixel, const QPoint &printable)
{
    // Cairo keeps the matrix from one page to the next, so without this reset the second page
    // would be scaled and shifted twice. The scale comes before the translation so that the offset
    // counts in device pixels: at 600 dots per inch an offset of 100 pixels becomes 100 * 0.12 =
    // 12 points.
    cairo_identity_matrix(context);
    cairo_scale(context, pointsPerPixel, pointsPerPixel);
    cairo_translate(context, printable.x(), printable.y());
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_set_line_width(context, 1);
}

} // namespace

// The page size is kept in points, the unit of a PDF surface, while everything recorded is in
// device pixels; m_pointsPerPixel joins the two. At 600 dots per inch it is 72 / 600 = 0.12.
TaggedFloor::TaggedFloor(const Paper &paper)
    : m_points(paper.layout.fullRectPoints().size()),
      m_printable(paper.layout.paintRectPixels(paper.resolution).topLeft()),
      m_pointsPerPixel(72.0 / paper.resolution)
{
}

// The map holds one reference to each font, while the recorded steps hold bare pointers to them,
// so no step may run after this. Copying is deleted because two maps would release the same fonts.
TaggedFloor::~TaggedFloor()
{
    for (const auto &[key, font] : m_fonts)
        cairo_scaled_font_destroy(font);
}

// Makes a font once for each key and answers the kept one afterwards. The map owns the result, and
// callers must not destroy it. The font has to be sized in pixels, since pixelSize() is -1 for one
// sized in points.
cairo_scaled_font_t *TaggedFloor::ScaledFont(const QFont &font)
{
    const QFontInfo resolved(font);
    const QString key = font.key();
    const auto found = m_fonts.find(key);
    if (found != m_fonts.end())
        return found->second;
    // The family Qt settled on, which may differ from the one asked for, so that cairo starts from
    // the same name.
    const QByteArray family = resolved.family().toUtf8();
    cairo_font_face_t *face = cairo_toy_font_face_create(
        family.constData(), font.italic() ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        font.bold() ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t size, page;
    cairo_matrix_init_scale(&size, font.pixelSize(), font.pixelSize());
    // Has to match the scale SetUpPage() gives the context, as cairo expects a scaled font to be
    // used under the matrix it was made for, translation aside. A 100 pixel font at 600 dots per
    // inch comes out 12 points high.
    cairo_matrix_init_scale(&page, m_pointsPerPixel, m_pointsPerPixel);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_scaled_font_t *scaled = cairo_scaled_font_create(face, &size, &page, options);
    // The scaled font keeps its own reference to the face and its own copy of the options, so both
    // can go here.
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    return m_fonts.emplace(key, scaled).first->second;
}

// Finds the glyphs and their clusters now, so that the recorded step only has to show them.
// Clusters tie runs of bytes in the words to runs of glyphs, which is how a reader gets text back
// from the page.
void TaggedFloor::Text(const QFont &font, const QPointF &baseline, const QString &text, const QString &readAs,
                       bool hidden)
{
    cairo_scaled_font_t *scaled = ScaledFont(font);
    const QByteArray drawn = text.toUtf8();
    cairo_glyph_t *glyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t *clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags = cairo_text_cluster_flags_t(0);
    cairo_scaled_font_text_to_glyphs(scaled, baseline.x(), baseline.y(), drawn.constData(), int(drawn.size()),
                                     &glyphs, &glyphCount, &clusters, &clusterCount, &flags);
    // Copied into vectors that the step can own, so that cairo's arrays are freed here rather than
    // when the step goes.
    std::vector<cairo_glyph_t> placed(glyphs, glyphs + glyphCount);
    std::vector<cairo_text_cluster_t> read(clusters, clusters + clusterCount);
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
    QByteArray words = drawn;
    if (text != readAs) {
        // Read as other words: one cluster of all the glyphs.
        words = readAs.toUtf8();
        // The clusters must add up to exactly the bytes and the glyphs passed along. Two glyphs
        // for "C#" read as "C sharp" make one cluster of 7 bytes and 2 glyphs. The flags are
        // cleared because they described the order of the clusters just replaced.
        read = {{int(words.size()), glyphCount}};
        flags = cairo_text_cluster_flags_t(0);
    }
    m_steps.push_back([scaled, placed = std::move(placed), read = std::move(read), words, flags,
                       hidden](cairo_t *context, cairo_surface_t *) {
        // Hidden text is painted white but stays in the document for a reader. Black is put back
        // afterwards because later steps count on the colour SetUpPage() set.
        if (hidden)
            cairo_set_source_rgb(context, 1, 1, 1);
        cairo_set_scaled_font(context, scaled);
        cairo_show_text_glyphs(context, words.constData(), int(words.size()), placed.data(), int(placed.size()),
                               read.data(), int(read.size()), flags);
        if (hidden)
            cairo_set_source_rgb(context, 0, 0, 0);
    });
}

void TaggedFloor::Line(const QPoint &from, const QPoint &to)
{
    m_steps.push_back([from, to](cairo_t *context, cairo_surface_t *) {
        cairo_move_to(context, from.x(), from.y());
        cairo_line_to(context, to.x(), to.y());
        cairo_stroke(context);
    });
}

void TaggedFloor::Lines(std::span<const QLine> lines)
{
    // The step owns a copy, since the caller's span need not live until Write().
    m_steps.push_back([lines = std::vector<QLine>(lines.begin(), lines.end())](cairo_t *context, cairo_surface_t *) {
        StrokeLines(context, lines);
    });
}

void TaggedFloor::Fill(PrintDevice::Shape shape, std::span<const QRect> boxes, int grey)
{
    m_steps.push_back([shape, boxes = std::vector<QRect>(boxes.begin(), boxes.end()), grey](cairo_t *context,
                                                                                           cairo_surface_t *) {
        FillShapes(context, shape, boxes, grey);
    });
}

void TaggedFloor::BeginStructure(PrintDevice::Structure structure)
{
    // m_open mirrors the tags the recorded steps will have open, so that EndStructure() knows
    // which name to close and Write() what is left over.
    m_open.push_back(structure);
    m_steps.push_back([structure](cairo_t *context, cairo_surface_t *) {
        cairo_tag_begin(context, TagName(structure), nullptr);
    });
}

void TaggedFloor::EndStructure()
{
    // An end without a beginning records nothing; a stray cairo_tag_end would put the context into
    // an error state and lose the whole document.
    if (m_open.empty())
        return;
    m_steps.push_back([structure = m_open.back()](cairo_t *context, cairo_surface_t *) {
        cairo_tag_end(context, TagName(structure));
    });
    m_open.pop_back();
}

void TaggedFloor::Bookmark(const QString &label, int parent, int page)
{
    // A fresh document numbers its bookmarks as the recorded one did.
    m_steps.push_back([text = label.toUtf8(), link = "page=" + QByteArray::number(page),
                       parent](cairo_t *, cairo_surface_t *surface) {
        cairo_pdf_surface_add_outline(surface, parent ? parent : CAIRO_PDF_OUTLINE_ROOT, text.constData(),
                                      link.constData(), cairo_pdf_outline_flags_t(0));
    });
}

void TaggedFloor::NewPage()
{
    m_steps.push_back([pointsPerPixel = m_pointsPerPixel, printable = m_printable](cairo_t *context,
                                                                                   cairo_surface_t *) {
        cairo_show_page(context);
        SetUpPage(context, pointsPerPixel, printable);
    });
}

// Replays the steps on a new surface and context each time. It changes neither the steps nor
// m_open, so it can be called again, with another title for example.
QByteArray TaggedFloor::Write(const QString &title) const
{
    QByteArray document;
    cairo_surface_t *surface =
        cairo_pdf_surface_create_for_stream(Append, &document, m_points.width(), m_points.height());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.toUtf8().constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Velvorn Chord & Scale Finder");
    cairo_t *context = cairo_create(surface);
    cairo_tag_begin(context, "Document", nullptr);
    SetUpPage(context, m_pointsPerPixel, m_printable);
    for (const auto &step : m_steps)
        step(context, surface);
    // Structures never ended are closed innermost first, as tags must nest, and before the
    // "Document" tag around them.
    for (auto open = m_open.rbegin(); open != m_open.rend(); ++open)
        cairo_tag_end(context, TagName(*open));
    cairo_tag_end(context, "Document");
    cairo_show_page(context);
    // A cairo context keeps its first error, so one look after the last step covers them all; it
    // has to come before the context is destroyed.
    const bool drawn = cairo_status(context) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(context);
    // Finishing writes out the rest of the file through Append(), so the array is complete, and
    // the surface's status final, only after this call.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn && written ? document : QByteArray();
}
