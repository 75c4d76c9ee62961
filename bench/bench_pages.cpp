// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page and the book of pages, beside their floors: the same
// texts at the same places in the same fonts, and the same lines, written
// through QPdfWriter and nothing else (untagged), and all that the page
// device was asked to draw, with the structure and bookmarks, written
// through cairo alone (tagged). The floors are recorded from the real pages
// once, outside the timing. Each benchmark reports its document's size in
// bytes.
#include "model/catalogue.h"
#include "model/chordshapes.h"
#include "model/finderview.h"
#include "model/sheets.h"
#include "print/chartpage.h"
#include "print/pagedevice.h"
#include "print/printrun.h"
#include "res/templates.h"
#include "text/modeltext.h"

#include "support/testprintdevice.h"

#include "benchmain.h"
#include "taggedfloor.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Letter inside a quarter inch, at 1200 dpi: the exported PDF's page.
Paper LetterPaper()
{
    return {QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)), 1200};
}

ScreenFont WindowFont()
{
    return ScreenFontOf(MainWindowFont(), 96, 96);
}

// The pages of `--scale all --key all`, or of one scale in every key,
// titled as the command line titles them.
std::vector<ChartPage> ScalePages(int firstScale, int scales, const PageLook &look = {})
{
    model::SheetRequest request;
    request.state.source = model::Source::Scales;
    request.allKeys = true;
    std::vector<ChartPage> pages;
    for (int scale = firstScale; scale < firstScale + scales; ++scale) {
        request.state.chosen = scale;
        for (const model::SheetPage &page : model::sheetPages(request))
            pages.push_back({model::computeView(page.state), ComposedText(page.title), look});
    }
    return pages;
}

// The window's first view, alone on a page.
std::vector<ChartPage> FirstPage()
{
    return {ChartPage{model::computeView(model::firstState()), QStringLiteral("Major")}};
}

// The command line's book: the page laid out, every page drawn, the
// document made. Answers its size.
qsizetype MakeBook(const std::vector<ChartPage> &pages)
{
    qsizetype size = 0;
    PageDevice device(PageDevice::Format::Pdf, LetterPaper(), [&size](const QByteArray &document, const QString &) {
        size = document.size();
        return 1;
    });
    PageMeasures layout;
    FontObject printFont;
    if (!PreparePage(device, WindowFont(), layout, printFont).isEmpty()
        || PrintPages(device, pages, QStringLiteral("Scales"), layout, printFont.Handle()).outcome != PageOutcome::Printed)
        return -1;
    return size;
}

// What a page puts on paper, as QPainter takes it.
struct DrawnText {
    QFont font;
    QPoint baseline;
    QString text;
};
struct DrawnPage {
    std::vector<DrawnText> texts;
    std::vector<QLine> lines;
};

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

struct Recorded {
    std::vector<DrawnPage> pages;
    TaggedFloor tagged;
};

Recorded Record(const std::vector<ChartPage> &pages)
{
    PageDevice device(PageDevice::Format::Pdf, LetterPaper(), [](const QByteArray &, const QString &) { return 1; });
    RecordingDevice recorder(device, LetterPaper());
    PageMeasures layout;
    FontObject printFont;
    PreparePage(recorder, WindowFont(), layout, printFont);
    PrintPages(recorder, pages, QStringLiteral("Scales"), layout, printFont.Handle());
    return {std::move(recorder.pages), std::move(recorder.tagged)};
}

// The floor: the recorded pages through QPdfWriter. Answers the size.
qsizetype WriteFloor(const std::vector<DrawnPage> &pages)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    const Paper paper = LetterPaper();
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

// The pages' views are computed inside the timing, as the command line
// computes them.
void Book(benchmark::State &state, const std::function<std::vector<ChartPage>()> &pagesOf)
{
    qsizetype size = 0;
    for (auto _ : state)
        size = MakeBook(pagesOf());
    state.counters["bytes"] = double(size);
}

void Floor(benchmark::State &state, const std::function<std::vector<ChartPage>()> &pagesOf)
{
    const std::vector<DrawnPage> pages = Record(pagesOf()).pages;
    qsizetype size = 0;
    for (auto _ : state)
        size = WriteFloor(pages);
    state.counters["bytes"] = double(size);
}

void TaggedFloorOf(benchmark::State &state, const std::function<std::vector<ChartPage>()> &pagesOf)
{
    const TaggedFloor floor = Record(pagesOf()).tagged;
    qsizetype size = 0;
    for (auto _ : state)
        size = floor.Write(QStringLiteral("Scales")).size();
    state.counters["bytes"] = double(size);
}

std::vector<ChartPage> BluesBook()
{
    return ScalePages(model::readEntry(model::ScaleCatalogue, "Blues").row, 1);
}
std::vector<ChartPage> ScaleBook()
{
    return ScalePages(0, int(model::ScaleCatalogue.size()));
}

// Every fret to 24 with the legend: the most a page of the book draws.
std::vector<ChartPage> ScaleBookWithLegend()
{
    return ScalePages(0, int(model::ScaleCatalogue.size()), PageLook{{0, model::kHighestFret}, false, true});
}

// Every chord in every key, as the chart or as its chord boxes: the boxes'
// floor is the chart book of the same chords.
std::vector<ChartPage> ChordPages(bool shapes)
{
    model::SheetRequest request;
    request.allKeys = true;
    request.allEntries = true;
    std::vector<ChartPage> pages;
    for (const model::SheetPage &page : model::sheetPages(request)) {
        ChartPage drawn{model::computeView(page.state), ComposedText(page.title)};
        if (shapes)
            drawn.shapes = model::shapeSheet(page.state, {});
        pages.push_back(std::move(drawn));
    }
    return pages;
}

// What --list shapes works out for one chord: the chord with the most
// shapes in standard tuning, G major 6th (1,724), each as its line.
void BM_ShapeList(benchmark::State &state)
{
    const model::FinderState standard = model::firstState();
    const model::Formula &majorSixth =
        model::ChordCatalogue[size_t(model::readEntry(model::ChordCatalogue, "Major 6th").row)].formula;
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const model::ChordShape &shape : model::chordShapes(standard.openNotes, standard.key, majorSixth))
            lines += model::shapeLine(shape).size();
        benchmark::DoNotOptimize(lines);
    }
}

void BM_FretboardScaleBook(benchmark::State &state)
{
    Book(state, [] {
        PageLook fretboard;
        fretboard.fretboard = true;
        return ScalePages(0, int(model::ScaleCatalogue.size()), fretboard);
    });
}

void BM_ChordShapesBook(benchmark::State &state) { Book(state, [] { return ChordPages(true); }); }
void BM_ChordChartBook(benchmark::State &state) { Book(state, [] { return ChordPages(false); }); }

void BM_PageIntoPdf(benchmark::State &state) { Book(state, FirstPage); }
void BM_PageIntoPdfFloor(benchmark::State &state) { Floor(state, FirstPage); }
void BM_BluesBook(benchmark::State &state) { Book(state, BluesBook); }
void BM_BluesBookFloor(benchmark::State &state) { Floor(state, BluesBook); }
void BM_BluesBookTaggedFloor(benchmark::State &state) { TaggedFloorOf(state, BluesBook); }
void BM_ScaleBook(benchmark::State &state) { Book(state, ScaleBook); }
void BM_ScaleBookFloor(benchmark::State &state) { Floor(state, ScaleBook); }
void BM_ScaleBookTaggedFloor(benchmark::State &state) { TaggedFloorOf(state, ScaleBook); }
void BM_ScaleBookWithLegend(benchmark::State &state) { Book(state, ScaleBookWithLegend); }
void BM_ScaleBookWithLegendFloor(benchmark::State &state) { Floor(state, ScaleBookWithLegend); }

// The page on the test printer, whose text metrics cost nothing: what
// drawing the page itself costs, beside the same number of texts and lines.
void PageOnTestPrinter(benchmark::State &state, bool floorOnly)
{
    PrintScript script;
    PrintLog log;
    const model::FinderView view = model::computeView(model::firstState());
    const ScreenFont screen = WindowFont();
    for (auto _ : state) {
        TestPrintDevice device(script, log);
        const PageMeasures layout = ComputePageLayout(device, kPageWidthInches);
        FontObject printFont;
        printFont.Attach(device, CreatePrintFont(device, screen));
        device.StartDoc(QStringLiteral("bench"));
        device.StartPage();
        if (!floorOnly) {
            benchmark::DoNotOptimize(DrawChartPage(device, view, QStringLiteral("Major"), layout, printFont.Handle()));
        } else {
            device.SelectFont(printFont.Handle());
            for (int text = 0; text < 1 + 15 + 90 + 9; ++text)
                device.TextOut(100, 100 + text, QStringLiteral("G#"));
            for (int line = 0; line < 11; ++line) {
                device.MoveTo(0, line);
                device.LineTo(100, line);
            }
        }
        device.AbortDoc();
        printFont.DeleteObject();
        log.texts.clear();
        log.lines.clear();
    }
}

void BM_PageOnTestPrinter(benchmark::State &state) { PageOnTestPrinter(state, false); }
void BM_PageOnTestPrinterFloor(benchmark::State &state) { PageOnTestPrinter(state, true); }

} // namespace

BENCHMARK(BM_PageOnTestPrinter);
BENCHMARK(BM_PageOnTestPrinterFloor);
BENCHMARK(BM_PageIntoPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageIntoPdfFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BluesBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BluesBookFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BluesBookTaggedFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBookFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBookTaggedFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBookWithLegend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBookWithLegendFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FretboardScaleBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChordShapesBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChordChartBook)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}
