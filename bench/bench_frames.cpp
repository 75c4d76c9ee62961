// SPDX-License-Identifier: GPL-3.0-or-later
// Each event of the window as a user feels it: from the real key or click
// to the window painted again, beside its floor, which is the same input
// with the window deaf to it, then the same visible changes made directly
// (the chart's labels, the tuning keys, the Included Notes items and
// selection) and painted. Each benchmark flips between two states, so that
// every iteration changes what is shown.
#include "controls/dropdownlist.h"
#include "controls/listbox.h"
#include "controls/radiobutton.h"
#include "controls/textlabel.h"
#include "controls/updown.h"
#include "res/resourceids.h"
#include "ui/finderdlg.h"
#include "ui/fretchart.h"

#include "support/testprintdevice.h"

#include "benchmain.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTest>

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
        window.activateWindow();
        Painted();
    }
    template <typename Control>
    Control &Item(int id) { return *window.Item<Control>(id); }
    // What the input and the changes it led to queued, painted.
    static void Painted()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

// All that the window shows that an event may change.
struct Shown {
    std::vector<QString> labels; // the open notes, then every cell
    std::vector<int> spinValues;
    QStringList items;
    std::vector<int> selection;
};

std::vector<TextLabel *> ChartLabels(const CFinderDlg &window)
{
    const FretChart &chart = window.Chart();
    std::vector<TextLabel *> labels;
    for (int string = 0; string < model::kGuitarStrings; ++string)
        labels.push_back(chart.OpenString(string));
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        for (int fret = 0; fret < model::kFretCount; ++fret)
            labels.push_back(chart.Cell(string, fret));
    }
    return labels;
}

Shown Snapshot(Window &w)
{
    Shown shown;
    for (const TextLabel *label : ChartLabels(w.window))
        shown.labels.push_back(label->text());
    for (int string = 0; string < model::kGuitarStrings; ++string)
        shown.spinValues.push_back(w.Item<UpDownControl>(Id::FirstSpin + string).ValueNumber());
    ListBox &included = w.Item<ListBox>(Id::IncludedNotes);
    for (int row = 0; row < included.count(); ++row)
        shown.items << included.item(row)->text();
    shown.selection = included.GetSelItems();
    return shown;
}

// Writes what differs from what is shown, as the event leaves it.
void WriteShown(Window &w, const Shown &shown)
{
    const std::vector<TextLabel *> labels = ChartLabels(w.window);
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->SetText(shown.labels[i]);
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        auto &spin = w.Item<UpDownControl>(Id::FirstSpin + string);
        if (spin.ValueNumber() != shown.spinValues[size_t(string)])
            spin.SetValue(shown.spinValues[size_t(string)], shown.labels[size_t(string)]);
    }
    ListBox &included = w.Item<ListBox>(Id::IncludedNotes);
    for (int row = 0; row < included.count(); ++row) {
        if (included.item(row)->text() != shown.items[row])
            included.item(row)->setText(shown.items[row]);
    }
    if (included.GetSelItems() != shown.selection)
        included.SetSelection(shown.selection);
}

// A user's action on one control: to state B when true, back to A when
// false. `deafened` is the control whose signals the floor blocks, so that
// the window does not hear the input; nothing where the input cannot be
// kept from the window, and the floor then makes the control's own change
// too.
struct Event {
    int control;
    std::function<void(Window &, bool)> input;
    bool deafened = true;
};

void KeyOnList(Window &w, int id, bool toB)
{
    QWidget &list = w.Item<QWidget>(id);
    list.setFocus();
    QTest::keyClick(&list, toB ? Qt::Key_Down : Qt::Key_Up);
}

const Event kChordChange{Id::ChordList, [](Window &w, bool toB) { KeyOnList(w, Id::ChordList, toB); }};
const Event kKeyChange{Id::KeyList, [](Window &w, bool toB) { KeyOnList(w, Id::KeyList, toB); }};
const Event kDisplayMode{Id::Numbers, [](Window &w, bool toB) {
                             QTest::mouseClick(&w.Item<QWidget>(toB ? Id::Numbers : Id::Notes), Qt::LeftButton);
                         }};
const Event kCommonTuning{Id::CommonTunings, [](Window &w, bool toB) {
                              QWidget &tunings = w.Item<QWidget>(Id::CommonTunings);
                              tunings.setFocus();
                              QTest::keyClick(&tunings, toB ? Qt::Key_Down : Qt::Key_Up);
                          }};
// A tuning key reports its step to the window itself, which moves it: its
// floor makes the step's changes without a key.
const Event kSpinStep{Id::FirstSpin,
                      [](Window &w, bool toB) {
                          QWidget &spin = w.Item<QWidget>(Id::FirstSpin);
                          spin.setFocus();
                          QTest::keyClick(&spin, toB ? Qt::Key_Up : Qt::Key_Down);
                      },
                      false};

void RunEvent(benchmark::State &state, const Event &event)
{
    Window w;
    bool toB = true;
    for (auto _ : state) {
        event.input(w, toB);
        Window::Painted();
        toB = !toB;
    }
}

void RunFloor(benchmark::State &state, const Event &event)
{
    Window w;
    event.input(w, true);
    Window::Painted();
    const Shown b = Snapshot(w);
    event.input(w, false);
    Window::Painted();
    const Shown a = Snapshot(w);
    bool toB = true;
    for (auto _ : state) {
        if (event.deafened) {
            // Both radio buttons of a group change on a click.
            const QSignalBlocker deaf(&w.Item<QWidget>(event.control));
            const QSignalBlocker other(&w.Item<QWidget>(event.control == Id::Numbers ? Id::Notes : event.control));
            event.input(w, toB);
        }
        WriteShown(w, toB ? b : a);
        Window::Painted();
        toB = !toB;
    }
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
