// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/dropdownlist.h"
#include "controls/listbox.h"
#include "controls/radiobutton.h"
#include "controls/textlabel.h"
#include "controls/updown.h"
#include "res/resourceids.h"
#include "ui/finderdlg.h"
#include "ui/fretchart.h"

#include "support/chartoracle.h"
#include "support/testprintdevice.h"
#include "support/windowdriver.h"

#include <QTest>

// The main window, initialised and shown, printing to a test printer. A
// test creates it with VELVORN_SHOW_WINDOW, which stops the test when the
// window does not come up.
struct FinderWindow {
    TestPrinterAccess printers;
    CFinderDlg window;

    // Prints to `printer`, or to the test printer above when none is given.
    explicit FinderWindow(PrinterAccess *printer = nullptr) : window(printer ? *printer : printers)
    {
        window.Create();
        window.show();
    }
    // Opened in `state`, as the command line opens it.
    FinderWindow(PrinterAccess *printer, const model::FinderState &state, bool leftHanded)
        : window(printer ? *printer : printers)
    {
        window.OpenIn(state, -1, leftHanded);
        window.Create();
        window.show();
    }
    [[nodiscard]] bool Exposed() { return QTest::qWaitForWindowExposed(&window); }

    ListBox &Keys() { return *window.Item<ListBox>(Id::KeyList); }
    ListBox &Included() { return *window.Item<ListBox>(Id::IncludedNotes); }
    ListBox &Chords() { return *window.Item<ListBox>(Id::ChordList); }
    ListBox &Scales() { return *window.Item<ListBox>(Id::ScaleList); }
    DropDownList &Tunings() { return *window.Item<DropDownList>(Id::CommonTunings); }
    UpDownControl &Spin(int string) { return *window.Item<UpDownControl>(Id::FirstSpin + string); }
    RadioButton &Radio(int id) { return *window.Item<RadioButton>(id); }

    // Real input that the oracle is told of too: what the window should
    // show comes from these actions, never from the window.
    ChartOracle::Expected expected;
    void ClickKey(int row)
    {
        WindowDriver::ClickItem(Keys(), row);
        expected.ClickKey(row);
    }
    void ToggleIncluded(int row)
    {
        WindowDriver::ClickItem(Included(), row);
        expected.ToggleIncluded(row);
    }
    void ClickChord(int row)
    {
        WindowDriver::ClickItem(Chords(), row);
        expected.ClickChord(row);
    }
    void ClickScale(int row)
    {
        WindowDriver::ClickItem(Scales(), row);
        expected.ClickScale(row);
    }
    // Notes, Numbers, Chords or Scales.
    void ClickRadio(int id)
    {
        WindowDriver::Click(Radio(id));
        if (id == Id::Notes || id == Id::Numbers)
            expected.ClickNotes(id == Id::Notes);
        else
            expected.ClickChords(id == Id::Chords);
    }
    void StepSpin(int string, bool up)
    {
        WindowDriver::ClickSpin(Spin(string), up);
        expected.StepString(string, up);
    }
    void ChooseTuning(int row)
    {
        WindowDriver::ChooseItem(Tunings(), row);
        expected.ChooseTuning(row);
    }
};

// Makes a shown main window named `f`; a window that never comes up ends
// the test there.
#define VELVORN_SHOW_WINDOW(f, ...)                                                                            \
    FinderWindow f{__VA_ARGS__};                                                                               \
    QVERIFY2(f.Exposed(), "the main window did not come up")
