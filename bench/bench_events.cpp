// SPDX-License-Identifier: GPL-3.0-or-later
// Each event of the window, from its notification to the last control
// written, beside its floor: making the same visible changes with nothing
// else, that is the same texts into the same labels and, where the event
// changes them, the Included Notes list's item texts and selection. Each
// benchmark flips between two states, so every iteration really changes
// what is shown.
#include "controls/dropdownlist.h"
#include "controls/listbox.h"
#include "controls/radiobutton.h"
#include "controls/textlabel.h"
#include "model/finderview.h"
#include "res/resourceids.h"
#include "ui/finderdlg.h"
#include "ui/fretchart.h"

#include "support/testprintdevice.h"

#include "benchmain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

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

// What an event visibly changes, as it stands after the event.
struct Shown {
    std::vector<TextLabel *> targets; // the labels, found before the timing
    Texts labels;
    QStringList items;
    std::vector<int> selection;
};

// Which of the chart's labels an event writes.
enum class Written { Cells, OpenNotesAndCells, String0 };

std::vector<TextLabel *> LabelsOf(const CFinderDlg &window, Written written)
{
    const FretChart &chart = window.Chart();
    std::vector<TextLabel *> labels;
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        if (written == Written::String0 && string > 0)
            break;
        if (written != Written::Cells)
            labels.push_back(chart.OpenString(string));
    }
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        for (int fret = 0; fret < model::kFretCount; ++fret) {
            if (written != Written::String0 || string == 0)
                labels.push_back(chart.Cell(string, fret));
        }
    }
    return labels;
}

// A user's action: the change the user makes to the control, which is not
// timed, then the notification the control raises, through the event table.
struct Event {
    std::function<void(Window &, bool)> input;   // flips to state B when true, back to A when false
    std::function<void(Window &, bool)> notify;
    Written labels;                              // the chart's labels it writes
    bool items = false;                          // whether it changes the Included Notes texts
    bool selection = false;                      // whether it changes their selection
};

Shown Snapshot(Window &w, const Event &event)
{
    Shown shown;
    shown.targets = LabelsOf(w.window, event.labels);
    for (TextLabel *label : shown.targets)
        shown.labels.push_back(label->text());
    ListBox &included = w.List(Id::IncludedNotes);
    for (int row = 0; row < included.count(); ++row)
        shown.items << included.item(row)->text();
    shown.selection = included.GetSelItems();
    return shown;
}

void WriteShown(Window &w, const Event &event, const Shown &shown)
{
    for (size_t i = 0; i < shown.targets.size(); ++i)
        shown.targets[i]->SetText(shown.labels[i]);
    ListBox &included = w.List(Id::IncludedNotes);
    if (event.items) {
        for (int row = 0; row < included.count(); ++row)
            included.item(row)->setText(shown.items[row]);
    }
    if (event.selection)
        included.SetSelection(shown.selection);
}

void Perform(Window &w, const Event &event, bool toB)
{
    if (event.input)
        event.input(w, toB);
    event.notify(w, toB);
}

// The user's change to the control, outside the timing; both the event and
// its floor pause the same way.
void UntimedInput(benchmark::State &state, Window &w, const Event &event, bool toB)
{
    state.PauseTiming();
    if (event.input)
        event.input(w, toB);
    state.ResumeTiming();
}

void RunEvent(benchmark::State &state, const Event &event)
{
    Window w;
    bool toB = true;
    for (auto _ : state) {
        UntimedInput(state, w, event, toB);
        event.notify(w, toB);
        toB = !toB;
    }
}

void RunFloor(benchmark::State &state, const Event &event)
{
    Window w;
    Perform(w, event, true);
    const Shown b = Snapshot(w, event);
    Perform(w, event, false);
    const Shown a = Snapshot(w, event);
    bool toB = true;
    for (auto _ : state) {
        UntimedInput(state, w, event, toB);
        WriteShown(w, event, toB ? b : a);
        toB = !toB;
    }
}

std::function<void(Window &, bool)> Select(int listId, int rowA, int rowB)
{
    return [=](Window &w, bool toB) { w.List(listId).SetSel(true, toB ? rowB : rowA); };
}

std::function<void(Window &, bool)> NotifySelChange(int listId)
{
    return [=](Window &w, bool) { w.window.Notify(Notification::ListSelChange, listId, 0); };
}

const Event kChordChange{Select(Id::ChordList, 0, 8), NotifySelChange(Id::ChordList), Written::Cells, false, true};
const Event kKeyChange{Select(Id::KeyList, 0, 2), NotifySelChange(Id::KeyList), Written::Cells, true, false};
const Event kDisplayMode{
    [](Window &w, bool toB) { w.window.Item<RadioButton>(toB ? Id::Numbers : Id::Notes)->SetCheck(true); },
    [](Window &w, bool toB) { w.window.Notify(Notification::Clicked, toB ? Id::Numbers : Id::Notes, 0); },
    Written::Cells, true, false};
const Event kSpinStep{
    nullptr, [](Window &w, bool toB) { w.window.Notify(Notification::DeltaPos, Id::FirstSpin, toB ? 1 : -1); },
    Written::String0};
const Event kCommonTuning{
    [](Window &w, bool toB) { w.window.Item<DropDownList>(Id::CommonTunings)->SetCurSel(toB ? 5 : 0); },
    [](Window &w, bool) { w.window.Notify(Notification::ComboSelChange, Id::CommonTunings, 0); }, Written::OpenNotesAndCells};

// What pausing the timer around the user's input costs each iteration; the
// ratios are taken after subtracting it from the event and from its floor.
void BM_PauseOverhead(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        state.ResumeTiming();
    }
}

// The two parts of every event that its floor does not have: reading the
// controls into a state, and computing the view.
void BM_ReadState(benchmark::State &state)
{
    Window w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.window.ReadState());
}

void BM_ComputeView(benchmark::State &state)
{
    Window w;
    const model::FinderState finder = w.window.ReadState();
    for (auto _ : state)
        benchmark::DoNotOptimize(model::computeView(finder));
}

void BM_ChordChange(benchmark::State &state) { RunEvent(state, kChordChange); }
void BM_ChordChangeFloor(benchmark::State &state) { RunFloor(state, kChordChange); }
void BM_KeyChange(benchmark::State &state) { RunEvent(state, kKeyChange); }
void BM_KeyChangeFloor(benchmark::State &state) { RunFloor(state, kKeyChange); }
void BM_DisplayModeSwitch(benchmark::State &state) { RunEvent(state, kDisplayMode); }
void BM_DisplayModeSwitchFloor(benchmark::State &state) { RunFloor(state, kDisplayMode); }
void BM_SpinStep(benchmark::State &state) { RunEvent(state, kSpinStep); }
void BM_SpinStepFloor(benchmark::State &state) { RunFloor(state, kSpinStep); }
void BM_CommonTuning(benchmark::State &state) { RunEvent(state, kCommonTuning); }
void BM_CommonTuningFloor(benchmark::State &state) { RunFloor(state, kCommonTuning); }

} // namespace

BENCHMARK(BM_PauseOverhead);
BENCHMARK(BM_ReadState);
BENCHMARK(BM_ComputeView);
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

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}
