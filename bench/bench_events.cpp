// Each event of the window, from its notification to the last cell text
// written, beside its floor: writing the same texts into the same labels
// with nothing else. Each benchmark flips between two states, so every
// iteration really changes the texts.
#include "print/qtprintdevice.h"
#include "res/resourceids.h"
#include "ui/dropdownlist.h"
#include "ui/finderdlg.h"
#include "ui/listbox.h"
#include "ui/radiobutton.h"
#include "ui/textlabel.h"

#include "support/testprintdevice.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

struct Window {
    TestPrinterAccess printers;
    CFinderDlg window{printers};
    Window()
    {
        window.Create();
        window.show();
        QCoreApplication::processEvents();
    }
    ListBox &List(int id) { return *window.Item<ListBox>(id); }
};

using Texts = std::vector<QString>;

// The texts of the labels from `first` to the last one.
Texts Snapshot(const CFinderDlg &window, int first)
{
    Texts texts;
    for (size_t element = size_t(first); element < window.ChartControls.size(); ++element)
        texts.push_back(window.ChartControls[element]->text());
    return texts;
}

void WriteTexts(CFinderDlg &window, int first, const Texts &texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        window.ChartControls[size_t(first) + i]->setText(texts[i]);
}

// A user's action: the program's own change of the control, then the
// notification the control would raise, through the event table.
struct Event {
    std::function<void(Window &, bool)> perform; // flips to state B when true, back to A when false
    int firstLabel;                              // 0: open-string labels too; 6: the cells only
};

void RunEvent(benchmark::State &state, const Event &event)
{
    Window w;
    bool toB = true;
    for (auto _ : state) {
        event.perform(w, toB);
        toB = !toB;
    }
}

void RunFloor(benchmark::State &state, const Event &event)
{
    Window w;
    event.perform(w, true);
    const Texts b = Snapshot(w.window, event.firstLabel);
    event.perform(w, false);
    const Texts a = Snapshot(w.window, event.firstLabel);
    bool toB = true;
    for (auto _ : state) {
        WriteTexts(w.window, event.firstLabel, toB ? b : a);
        toB = !toB;
    }
}

void SelectAndNotify(Window &w, int listId, int row)
{
    w.List(listId).SetSel(true, row);
    w.window.Notify(Notification::ListSelChange, listId, 0);
}

const Event kChordChange{[](Window &w, bool toB) { SelectAndNotify(w, Id::ChordList, toB ? 8 : 0); }, 6};
const Event kKeyChange{[](Window &w, bool toB) { SelectAndNotify(w, Id::KeyList, toB ? 2 : 0); }, 6};
const Event kDisplayMode{[](Window &w, bool toB) {
                             const int button = toB ? Id::Numbers : Id::Notes;
                             w.window.Item<RadioButton>(button)->SetCheck(true);
                             w.window.Notify(Notification::Clicked, button, 0);
                         },
                         6};
const Event kSpinStep{[](Window &w, bool toB) {
                          w.window.Notify(Notification::DeltaPos, Id::FirstSpin, toB ? 1 : -1);
                      },
                      0};
const Event kCommonTuning{[](Window &w, bool toB) {
                              w.window.Item<DropDownList>(Id::CommonTunings)->SetCurSel(toB ? 5 : 0);
                              w.window.Notify(Notification::ComboSelChange, Id::CommonTunings, 0);
                          },
                          0};

void BM_ChordChange(benchmark::State &state) { RunEvent(state, kChordChange); }
void BM_ChordChangeFloor(benchmark::State &state) { RunFloor(state, kChordChange); }
void BM_KeyChange(benchmark::State &state) { RunEvent(state, kKeyChange); }
void BM_KeyChangeFloor(benchmark::State &state) { RunFloor(state, kKeyChange); }
void BM_DisplayModeSwitch(benchmark::State &state) { RunEvent(state, kDisplayMode); }
void BM_DisplayModeSwitchFloor(benchmark::State &state) { RunFloor(state, kDisplayMode); }
void BM_SpinStep(benchmark::State &state) { RunEvent(state, kSpinStep); }
void BM_SpinStepFloor(benchmark::State &state)
{
    // The spin's floor is its own string: the open-string label and 15 cells.
    Window w;
    const auto strings0 = [&w] {
        Texts texts{w.window.ChartControls[0]->text()};
        for (int fret = 0; fret < 15; ++fret)
            texts.push_back(w.window.ChartControls[6 + fret]->text());
        return texts;
    };
    kSpinStep.perform(w, true);
    const Texts b = strings0();
    kSpinStep.perform(w, false);
    const Texts a = strings0();
    bool toB = true;
    for (auto _ : state) {
        const Texts &texts = toB ? b : a;
        w.window.ChartControls[0]->setText(texts[0]);
        for (int fret = 0; fret < 15; ++fret)
            w.window.ChartControls[6 + fret]->setText(texts[1 + fret]);
        toB = !toB;
    }
}
void BM_CommonTuning(benchmark::State &state) { RunEvent(state, kCommonTuning); }
void BM_CommonTuningFloor(benchmark::State &state) { RunFloor(state, kCommonTuning); }

// The page: drawn on the test printer, and into a PDF at 1200 dpi.
void DrawPages(benchmark::State &state, bool pdf, bool floorOnly)
{
    Window w;
    QTemporaryDir folder;
    PrintScript script;
    PrintLog log;
    for (auto _ : state) {
        std::unique_ptr<PrintDevice> device;
        if (pdf)
            device = std::make_unique<QtPrintDevice>(QString()); // no printer: a PDF of the default paper
        else
            device = std::make_unique<TestPrintDevice>(script, log);
        w.window.ComputePageLayout(*device, 8.5f);
        w.window.CreatePrintFont(*device);
        device->StartDoc(QStringLiteral("bench"));
        device->StartPage();
        if (!floorOnly) {
            w.window.PrintTitle = QStringLiteral("Major");
            benchmark::DoNotOptimize(w.window.DrawChartPage(*device));
        } else {
            // The floor: the same number of texts and lines, in the print font.
            device->SelectFont(w.window.PrintFont.Handle());
            for (int text = 0; text < 1 + 15 + 90 + 9; ++text)
                device->TextOut(100, 100 + text, QStringLiteral("G#"));
            for (int line = 0; line < 11; ++line) {
                device->MoveTo(0, line);
                device->LineTo(100, line);
            }
        }
        device->AbortDoc();
        w.window.PrintFont.DeleteObject();
        log.texts.clear();
        log.lines.clear();
    }
}

void BM_PageOnTestPrinter(benchmark::State &state) { DrawPages(state, false, false); }
void BM_PageOnTestPrinterFloor(benchmark::State &state) { DrawPages(state, false, true); }
void BM_PageIntoPdf(benchmark::State &state) { DrawPages(state, true, false); }
void BM_PageIntoPdfFloor(benchmark::State &state) { DrawPages(state, true, true); }

} // namespace

BENCHMARK(BM_ChordChange);
BENCHMARK(BM_ChordChangeFloor);
BENCHMARK(BM_KeyChange);
BENCHMARK(BM_KeyChangeFloor);
BENCHMARK(BM_DisplayModeSwitch);
BENCHMARK(BM_DisplayModeSwitchFloor);
BENCHMARK(BM_SpinStep);
BENCHMARK(BM_SpinStepFloor);
BENCHMARK(BM_CommonTuning);
BENCHMARK(BM_CommonTuningFloor);
BENCHMARK(BM_PageOnTestPrinter);
BENCHMARK(BM_PageOnTestPrinterFloor);
BENCHMARK(BM_PageIntoPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageIntoPdfFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
