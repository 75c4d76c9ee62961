// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "res/resourceids.h"
#include "ui/dropdownlist.h"
#include "ui/finderdlg.h"
#include "ui/listbox.h"
#include "ui/radiobutton.h"
#include "ui/textlabel.h"
#include "ui/updown.h"

#include "support/chartoracle.h"
#include "support/testprintdevice.h"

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
    [[nodiscard]] bool Exposed() { return QTest::qWaitForWindowExposed(&window); }

    ListBox &Keys() { return *window.Item<ListBox>(Id::KeyList); }
    ListBox &Included() { return *window.Item<ListBox>(Id::IncludedNotes); }
    ListBox &Chords() { return *window.Item<ListBox>(Id::ChordList); }
    ListBox &Scales() { return *window.Item<ListBox>(Id::ScaleList); }
    DropDownList &Tunings() { return *window.Item<DropDownList>(Id::CommonTunings); }
    UpDownControl &Spin(int string) { return *window.Item<UpDownControl>(Id::FirstSpin + string); }
    RadioButton &Radio(int id) { return *window.Item<RadioButton>(id); }

    // The cell as the oracle has it, from what the window shows.
    QString ExpectedCell(int string, int fret)
    {
        bool included[12];
        for (int k = 0; k < 12; ++k)
            included[k] = Included().count() == 12 && Included().item(k)->isSelected();
        const int keyRow = Keys().GetCurSel();
        return ChartOracle::Cell(window.ChartControls[string]->text(), fret,
                                 keyRow < 0 ? QString() : Keys().GetText(keyRow), included,
                                 Radio(Id::Notes).isChecked());
    }
};

// Makes a shown main window named `f`; a window that never comes up ends
// the test there.
#define VELVORN_SHOW_WINDOW(f, ...)                                                                            \
    FinderWindow f{__VA_ARGS__};                                                                               \
    QVERIFY2(f.Exposed(), "the main window did not come up")
