// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordedpages.h"

#include "print/pagedevice.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Draws through a page device and notes every text and line it draws, and
// all it is asked to draw for the tagged floor.
class RecordingDevice final : public PrintDevice {
public:
    RecordingDevice(PageDevice &device, const Paper &paper)
        : tagged(paper), m_device(device), m_metrics(nullptr)
    {
        m_metrics.setResolution(paper.resolution);
    }

    std::vector<DrawnPage> pages;
    TaggedFloor tagged;

    int GetDeviceCaps(Cap cap) const override { return m_device.GetDeviceCaps(cap); }
    void SetMapModeText() override { m_device.SetMapModeText(); }
    void SetBkModeTransparent() override { m_device.SetBkModeTransparent(); }
    FontHandle CreateFontIndirect(const LogFont &description) override
    {
        return m_device.CreateFontIndirect(description);
    }
    bool GetFontDescription(FontHandle font, LogFont &description) const override
    {
        return m_device.GetFontDescription(font, description);
    }
    FontHandle SelectFont(FontHandle font) override
    {
        const FontHandle previous = m_device.SelectFont(font);
        if (previous)
            m_selected = font;
        return previous;
    }
    bool DeleteFont(FontHandle font) override { return m_device.DeleteFont(font); }
    std::optional<QSize> GetTextExtent(const QString &text) override { return m_device.GetTextExtent(text); }
    bool TextOut(int x, int y, const QString &text) override { return TextOutReadAs(x, y, text, text, false); }
    bool TextOutReadAs(int x, int y, const QString &text, const QString &readAs, bool hidden) override
    {
        const QFont font = *m_device.QtFont(m_selected);
        const QPoint baseline(x, y + QFontMetrics(font, &m_metrics).ascent());
        if (!hidden)
            pages.back().texts.push_back({font, baseline, text});
        tagged.Text(font, baseline, text, readAs, hidden);
        return m_device.TextOutReadAs(x, y, text, readAs, hidden);
    }
    void MoveTo(int x, int y) override
    {
        m_pen = {x, y};
        m_device.MoveTo(x, y);
    }
    bool LineTo(int x, int y) override
    {
        pages.back().lines.emplace_back(m_pen, QPoint(x, y));
        tagged.Line(m_pen, QPoint(x, y));
        m_pen = {x, y};
        return m_device.LineTo(x, y);
    }
    bool DrawLines(std::span<const QLine> lines) override
    {
        pages.back().lines.insert(pages.back().lines.end(), lines.begin(), lines.end());
        tagged.Lines(lines);
        return m_device.DrawLines(lines);
    }
    bool Fill(Shape shape, std::span<const QRect> boxes, int grey) override
    {
        tagged.Fill(shape, boxes, grey);
        return m_device.Fill(shape, boxes, grey);
    }
    void BeginStructure(Structure structure) override
    {
        tagged.BeginStructure(structure);
        m_device.BeginStructure(structure);
    }
    void BeginFigure(const QString &description) override
    {
        tagged.BeginStructure(Structure::Figure);
        m_device.BeginFigure(description);
    }
    void EndStructure() override
    {
        tagged.EndStructure();
        m_device.EndStructure();
    }
    int AddBookmark(const QString &label, int parent) override
    {
        tagged.Bookmark(label, parent, int(pages.size()));
        return m_device.AddBookmark(label, parent);
    }
    void SetDocumentTitle(const QString &title) override { m_device.SetDocumentTitle(title); }
    int StartDoc(const QString &documentName) override { return m_device.StartDoc(documentName); }
    int StartPage() override
    {
        if (!pages.empty())
            tagged.NewPage();
        pages.emplace_back();
        return m_device.StartPage();
    }
    int EndPage() override { return m_device.EndPage(); }
    int EndDoc() override { return m_device.EndDoc(); }
    void AbortDoc() override { m_device.AbortDoc(); }

private:
    PageDevice &m_device;
    QPdfWriter m_metrics;
    FontHandle m_selected = 0;
    QPoint m_pen;
};

} // namespace

Recorded Record(const std::vector<ChartPage> &pages, const Paper &paper, const ScreenFont &font)
{
    PageDevice device(PageDevice::Format::Pdf, paper, [](const QByteArray &, const QString &) { return 1; });
    RecordingDevice recorder(device, paper);
    PageMeasures layout;
    FontObject printFont;
    PreparePage(recorder, font, layout, printFont);
    PrintPages(recorder, pages, QStringLiteral("Scales"), layout, printFont.Handle());
    return {std::move(recorder.pages), std::move(recorder.tagged)};
}

qsizetype WriteFloor(const std::vector<DrawnPage> &pages, const Paper &paper)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setResolution(paper.resolution);
    writer.setPageLayout(paper.layout);
    writer.setTitle(QStringLiteral("Scales"));
    QPainter painter(&writer);
    painter.setPen(QPen(Qt::black, 0));
    for (const DrawnPage &page : pages) {
        if (&page != pages.data())
            writer.newPage();
        for (const DrawnText &text : page.texts) {
            if (painter.font() != text.font)
                painter.setFont(text.font);
            painter.drawText(text.baseline, text.text);
        }
        painter.drawLines(page.lines.data(), int(page.lines.size()));
    }
    painter.end();
    return document.size();
}

