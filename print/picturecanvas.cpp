// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/canvases.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

// One page painted as an 8-bit grey image of the whole sheet and returned as PNG. The painter is
// active from Begin until End or Abort, and drawing belongs between them.
class PictureCanvas final : public PageCanvas {
public:
    explicit PictureCanvas(const Paper &paper)
        : m_sheet(paper.layout.fullRectPixels(paper.resolution).size(), QImage::Format_Grayscale8),
          m_printable(paper.layout.paintRectPixels(paper.resolution).topLeft())
    {
        // An inch is 0.0254 m, so 300 dots per inch become 11811 per metre, which tells the
        // picture's readers its size on paper.
        const int dotsPerMeter = qRound(paper.resolution / 0.0254);
        m_sheet.setDotsPerMeterX(dotsPerMeter);
        m_sheet.setDotsPerMeterY(dotsPerMeter);
    }
    ~PictureCanvas() override { Abort(); }

    bool Begin(const QString &) override
    {
        // The picture is the whole sheet; the page is drawn inside its margins.
        m_sheet.fill(Qt::white);
        if (!m_painter.begin(&m_sheet))
            return false;
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setBackgroundMode(Qt::TransparentMode);
        // From here (0, 0) is the printable area's corner: with margins of 75 pixels it falls on
        // the sheet's pixel (75, 75).
        m_painter.translate(m_printable);
        m_painter.setPen(QPen(Qt::black, 0));
        return true;
    }
    // A picture has one page.
    bool NewPage() override { return false; }
    void DrawText(const QPointF &baseline, const QList<QGlyphRun> &runs, const QString &, const QString &,
                  bool hidden) override
    {
        // A picture keeps no text to be read, and white glyphs would only cover what lies under
        // them.
        if (hidden)
            return;
        for (const QGlyphRun &run : runs)
            m_painter.drawGlyphRun(baseline, run);
    }
    void DrawLine(const QPoint &from, const QPoint &to) override { m_painter.drawLine(from, to); }
    void Fill(PrintDevice::Shape shape, std::span<const QRect> boxes, int grey) override
    {
        // Saved and restored so that later lines find their black pen again. Without a pen no
        // outline widens the shape beyond its box.
        m_painter.save();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(grey, grey, grey));
        for (const QRect &box : boxes) {
            if (shape == PrintDevice::Shape::Rectangle)
                m_painter.drawRect(QRectF(box));
            else
                m_painter.drawEllipse(QRectF(box));
        }
        m_painter.restore();
    }
    std::optional<QByteArray> End() override
    {
        // The painter has to let go of the sheet before it is saved; this also fails when no page
        // was begun.
        if (!m_painter.end())
            return std::nullopt;
        QBuffer picture;
        picture.open(QIODevice::WriteOnly);
        if (!m_sheet.save(&picture, "PNG"))
            return std::nullopt;
        return picture.data();
    }
    // The pixels stay as they are, since Begin fills the sheet white before it draws again.
    void Abort() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }
    bool Active() const override { return m_painter.isActive(); }

private:
    QImage m_sheet;
    QPoint m_printable;
    QPainter m_painter;
};

} // namespace

std::unique_ptr<PageCanvas> MakePictureCanvas(const Paper &paper)
{
    return std::make_unique<PictureCanvas>(paper);
}
