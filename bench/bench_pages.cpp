// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page and the book of pages, beside their floors: the same
// texts at the same places in the same fonts, and the same lines, written
// through QPdfWriter and nothing else (untagged), and all that the page
// device was asked to draw, with the structure and bookmarks, written
// through cairo alone (tagged). The floors are recorded from the real pages
// once, outside the timing. Each benchmark reports its document's size in
// bytes.
#include "model/positionsheet.h"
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
#include "recordedpages.h"
#include "taggedfloor.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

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

// A page of a state as the command line makes it: its view and the
// chart's words, under its title, with its chord boxes where it has them.
ChartPage PageOf(const model::FinderState &state, const QString &title, const PageLook &look = {},
                 std::optional<model::ShapeSheet> shapes = {})
{
    model::FinderView view = model::computeView(state);
    model::ChartPageWords words = model::chartPageWords(view, look.frets, {}, shapes ? shapes->count : std::string());
    return {std::move(view), std::move(words), title, look, {}, std::move(shapes)};
}

// The pages of `--scale all --key all`, or of one scale in every key,
// titled as the command line titles them.
std::vector<ChartPage> ScalePages(int firstScale, int scales, const PageLook &look = {},
                                  const model::Instrument &instrument = model::sixStringGuitar())
{
    model::SheetRequest request;
    request.instrument = &instrument;
    request.state.strings = model::tunedStrings(instrument, instrument.tunings.front());
    request.state.source = model::Source::Scales;
    request.allKeys = true;
    std::vector<ChartPage> pages;
    for (int scale = firstScale; scale < firstScale + scales; ++scale) {
        request.state.chosen = scale;
        for (const model::SheetPage &page : model::sheetPages(request))
            pages.push_back(PageOf(page.state, ComposedText(page.title), look));
    }
    return pages;
}

// The window's first view, alone on a page.
std::vector<ChartPage> FirstPage()
{
    return {PageOf(model::firstState(), QStringLiteral("Major"))};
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
    const std::vector<DrawnPage> pages = Record(pagesOf(), LetterPaper(), WindowFont()).pages;
    qsizetype size = 0;
    for (auto _ : state)
        size = WriteFloor(pages, LetterPaper());
    state.counters["bytes"] = double(size);
}

void TaggedFloorOf(benchmark::State &state, const std::function<std::vector<ChartPage>()> &pagesOf)
{
    const TaggedFloor floor = Record(pagesOf(), LetterPaper(), WindowFont()).tagged;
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
std::vector<ChartPage> EightStringScaleBook()
{
    return ScalePages(0, int(model::ScaleCatalogue.size()), {}, *model::findInstrument("guitar-8"));
}

// Every fret to 24 with the legend: the most a page of the book draws.
std::vector<ChartPage> ScaleBookWithLegend()
{
    return ScalePages(0, int(model::ScaleCatalogue.size()), PageLook{{0, model::kHighestFret}, false, true});
}

// Every chord of the chord list in every key, or every chord past it (the
// command line's own), as the chart or as its chord boxes: the boxes' floor
// is the chart book of the same chords.
std::vector<ChartPage> ChordPages(bool shapes, bool pastTheList = false)
{
    model::SheetRequest request;
    request.allKeys = true;
    request.allEntries = !pastTheList;
    std::vector<model::SheetPage> sheets;
    if (pastTheList) {
        for (size_t chord = model::kChordListSize; chord < model::ChordCatalogue.size(); ++chord) {
            request.state.chosen = int(chord);
            for (model::SheetPage &page : model::sheetPages(request))
                sheets.push_back(std::move(page));
        }
    } else {
        sheets = model::sheetPages(request);
    }
    std::vector<ChartPage> pages;
    for (const model::SheetPage &page : sheets) {
        std::optional<model::ShapeSheet> boxes;
        if (shapes)
            boxes = model::shapeSheet(page.state, {});
        pages.push_back(PageOf(page.state, ComposedText(page.title), {}, std::move(boxes)));
    }
    return pages;
}

// The major scale and its modes in every key, as the chart or as their
// CAGED positions: the positions' floor is the chart book of the same scales.
std::vector<ChartPage> ModePages(bool caged)
{
    if (!caged)
        return ScalePages(0, 7);
    model::SheetRequest request;
    request.state.source = model::Source::Scales;
    request.allKeys = true;
    std::vector<ChartPage> pages;
    for (int scale = 0; scale < 7; ++scale) {
        request.state.chosen = scale;
        for (const model::SheetPage &page : model::sheetPages(request)) {
            for (model::PositionSheet &sheet :
                 model::positionSheets(page.state, model::PositionSystem::Caged, model::englishSpeech(), {}, {})) {
                ChartPage chart = PageOf(page.state, ComposedText(page.title));
                chart.positions = std::move(sheet);
                pages.push_back(std::move(chart));
            }
        }
    }
    return pages;
}

// What --list shapes works out for one chord: the chord with the most
// shapes, E minor 11th (1,919 in standard tuning, 41,070 on an
// eight-string guitar), each as its line.
void ShapeList(benchmark::State &state, const model::Instrument &instrument)
{
    const model::TunedStrings strings = model::tunedStrings(instrument, instrument.tunings.front());
    const model::Formula &minorEleventh =
        model::ChordCatalogue[size_t(model::readEntry(model::ChordCatalogue, "Minor 11th").row)].formula;
    const model::PitchClass e = model::parseNoteName("E");
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const model::ChordShape &shape : model::chordShapes(strings, e, minorEleventh))
            lines += model::shapeLine(shape).size();
        benchmark::DoNotOptimize(lines);
    }
}
void BM_ShapeList(benchmark::State &state) { ShapeList(state, model::sixStringGuitar()); }
void BM_ShapeListEightString(benchmark::State &state) { ShapeList(state, *model::findInstrument("guitar-8")); }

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
void BM_NewChordShapesBook(benchmark::State &state) { Book(state, [] { return ChordPages(true, true); }); }
void BM_NewChordChartBook(benchmark::State &state) { Book(state, [] { return ChordPages(false, true); }); }
void BM_CagedBook(benchmark::State &state) { Book(state, [] { return ModePages(true); }); }
void BM_ModeChartBook(benchmark::State &state) { Book(state, [] { return ModePages(false); }); }

void BM_PageIntoPdf(benchmark::State &state) { Book(state, FirstPage); }
void BM_PageIntoPdfFloor(benchmark::State &state) { Floor(state, FirstPage); }
void BM_BluesBook(benchmark::State &state) { Book(state, BluesBook); }
void BM_BluesBookFloor(benchmark::State &state) { Floor(state, BluesBook); }
void BM_BluesBookTaggedFloor(benchmark::State &state) { TaggedFloorOf(state, BluesBook); }
void BM_ScaleBook(benchmark::State &state) { Book(state, ScaleBook); }
void BM_EightStringScaleBook(benchmark::State &state) { Book(state, EightStringScaleBook); }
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
    const model::ChartPageWords words = model::chartPageWords(view, {});
    const ScreenFont screen = WindowFont();
    for (auto _ : state) {
        TestPrintDevice device(script, log);
        const PageMeasures layout = ComputePageLayout(device, kPageWidthInches);
        FontObject printFont;
        printFont.Attach(device, CreatePrintFont(device, screen));
        device.StartDoc(QStringLiteral("bench"));
        device.StartPage();
        if (!floorOnly) {
            PageFonts fonts;
            benchmark::DoNotOptimize(
                DrawChartPage(device, view, words, QStringLiteral("Major"), layout, printFont.Handle(), fonts));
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
BENCHMARK(BM_EightStringScaleBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBookFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBookTaggedFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBookWithLegend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBookWithLegendFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FretboardScaleBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeListEightString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChordShapesBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChordChartBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewChordShapesBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewChordChartBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CagedBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeChartBook)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}
