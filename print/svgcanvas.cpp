// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/canvases.h"

#include <QBuffer>
#include <QColor>
#include <QRawFont>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <vector>

namespace {

QString Number(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// A filled rectangle or ellipse, black as the page's group says unless
// grey, and unstroked.
void WriteShape(QXmlStreamWriter &xml, PrintDevice::Shape shape, const QRect &box, int grey)
{
    if (shape == PrintDevice::Shape::Rectangle) {
        xml.writeEmptyElement(QStringLiteral("rect"));
        xml.writeAttribute(QStringLiteral("x"), QString::number(box.x()));
        xml.writeAttribute(QStringLiteral("y"), QString::number(box.y()));
        xml.writeAttribute(QStringLiteral("width"), QString::number(box.width()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(box.height()));
    } else {
        xml.writeEmptyElement(QStringLiteral("ellipse"));
        xml.writeAttribute(QStringLiteral("cx"), Number(box.x() + box.width() / 2.0));
        xml.writeAttribute(QStringLiteral("cy"), Number(box.y() + box.height() / 2.0));
        xml.writeAttribute(QStringLiteral("rx"), Number(box.width() / 2.0));
        xml.writeAttribute(QStringLiteral("ry"), Number(box.height() / 2.0));
    }
    xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
    if (grey > 0)
        xml.writeAttribute(QStringLiteral("fill"), QColor(grey, grey, grey).name());
}

class SvgCanvas final : public PageCanvas {
public:
    explicit SvgCanvas(const Paper &paper)
        : m_pixels(paper.layout.fullRectPixels(paper.resolution).size()),
          m_inches(QSizeF(paper.layout.fullRectPoints().size()) / 72.0),
          m_printable(paper.layout.paintRectPixels(paper.resolution).topLeft())
    {
    }

    bool Begin(const QString &title) override
    {
        m_document.setData(QByteArray());
        if (!m_document.open(QIODevice::WriteOnly))
            return false;
        m_xml.setDevice(&m_document);
        m_xml.setAutoFormatting(true);
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("svg"));
        m_xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
        m_xml.writeAttribute(QStringLiteral("width"), Number(m_inches.width()) + QStringLiteral("in"));
        m_xml.writeAttribute(QStringLiteral("height"), Number(m_inches.height()) + QStringLiteral("in"));
        m_xml.writeAttribute(QStringLiteral("viewBox"),
                             QStringLiteral("0 0 %1 %2").arg(m_pixels.width()).arg(m_pixels.height()));
        m_xml.writeTextElement(QStringLiteral("title"), title);
        m_xml.writeEmptyElement(QStringLiteral("rect"));
        m_xml.writeAttribute(QStringLiteral("width"), QString::number(m_pixels.width()));
        m_xml.writeAttribute(QStringLiteral("height"), QString::number(m_pixels.height()));
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
        // The page, in device pixels from the printable area's corner.
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("transform"),
                             QStringLiteral("translate(%1 %2)").arg(m_printable.x()).arg(m_printable.y()));
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("black"));
        m_xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("black"));
        m_xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
        m_active = true;
        return true;
    }
    // An SVG file holds one page.
    bool NewPage() override { return false; }
    void DrawText(const QPointF &baseline, const QList<QGlyphRun> &runs, const QString &text,
                  const QString &readAs, bool hidden) override
    {
        if (hidden || runs.isEmpty())
            return;
        const QRawFont font = runs.first().rawFont();
        m_xml.writeStartElement(QStringLiteral("text"));
        // Each character where the page was measured to have its glyph.
        const QList<QPointF> positions = runs.first().positions();
        QStringList across;
        if (runs.size() == 1 && positions.size() == text.toUcs4().size()) {
            for (const QPointF &at : positions)
                across << Number(baseline.x() + at.x());
        } else {
            across << Number(baseline.x());
        }
        m_xml.writeAttribute(QStringLiteral("x"), across.join(u' '));
        m_xml.writeAttribute(QStringLiteral("y"), Number(baseline.y()));
        m_xml.writeAttribute(QStringLiteral("font-family"), font.familyName());
        m_xml.writeAttribute(QStringLiteral("font-size"), Number(font.pixelSize()));
        if (font.weight() >= QFont::Bold)
            m_xml.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
        if (font.style() != QFont::StyleNormal)
            m_xml.writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
        m_xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
        if (readAs != text)
            m_xml.writeAttribute(QStringLiteral("aria-label"), readAs);
        m_xml.writeCharacters(text);
        m_xml.writeEndElement();
    }
    void Fill(PrintDevice::Shape shape, std::span<const QRect> boxes, int grey) override
    {
        for (const QRect &box : boxes)
            WriteShape(m_xml, shape, box, grey);
    }
    // A figure is a group with its description for a reader; the other
    // structures leave no trace in the picture.
    void BeginStructure(PrintDevice::Structure) override { m_groups.push_back(false); }
    void BeginFigure(const QString &description) override
    {
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("role"), QStringLiteral("img"));
        m_xml.writeAttribute(QStringLiteral("aria-label"), description);
        m_groups.push_back(true);
    }
    void EndStructure() override
    {
        if (m_groups.empty())
            return;
        if (m_groups.back())
            m_xml.writeEndElement();
        m_groups.pop_back();
    }
    void DrawLine(const QPoint &from, const QPoint &to) override
    {
        m_xml.writeEmptyElement(QStringLiteral("line"));
        m_xml.writeAttribute(QStringLiteral("x1"), QString::number(from.x()));
        m_xml.writeAttribute(QStringLiteral("y1"), QString::number(from.y()));
        m_xml.writeAttribute(QStringLiteral("x2"), QString::number(to.x()));
        m_xml.writeAttribute(QStringLiteral("y2"), QString::number(to.y()));
    }
    std::optional<QByteArray> End() override
    {
        m_active = false;
        m_xml.writeEndDocument();
        m_document.close();
        if (m_xml.hasError())
            return std::nullopt;
        return std::exchange(m_document.buffer(), {});
    }
    void Abort() override
    {
        m_active = false;
        m_document.close();
        m_document.setData(QByteArray());
    }
    bool Active() const override { return m_active; }

private:
    QSize m_pixels;
    QSizeF m_inches;
    QPoint m_printable;
    QBuffer m_document;
    QXmlStreamWriter m_xml;
    bool m_active = false;
    std::vector<bool> m_groups; // the structures open, true for a figure's group
};

} // namespace

std::unique_ptr<PageCanvas> MakeSvgCanvas(const Paper &paper)
{
    return std::make_unique<SvgCanvas>(paper);
}
