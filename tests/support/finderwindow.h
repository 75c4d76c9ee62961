#pragma once

#include "res/resourceids.h"
#include "ui/dropdownlist.h"
#include "ui/finderdlg.h"
#include "ui/listbox.h"
#include "ui/radiobutton.h"
#include "ui/textlabel.h"
#include "ui/updown.h"

#include "support/testprintdevice.h"

#include <QTest>

// The main window, initialised and shown, printing to a test printer.
struct FinderWindow {
    TestPrinterAccess printers;
    CFinderDlg window;

    // Prints to `printer`, or to the test printer above when none is given.
    explicit FinderWindow(PrinterAccess *printer = nullptr) : window(printer ? *printer : printers)
    {
        window.Create();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    ListBox &Keys() { return *window.Item<ListBox>(Id::KeyList); }
    ListBox &Included() { return *window.Item<ListBox>(Id::IncludedNotes); }
    ListBox &Chords() { return *window.Item<ListBox>(Id::ChordList); }
    ListBox &Scales() { return *window.Item<ListBox>(Id::ScaleList); }
    DropDownList &Tunings() { return *window.Item<DropDownList>(Id::CommonTunings); }
    UpDownControl &Spin(int string) { return *window.Item<UpDownControl>(Id::FirstSpin + string); }
    RadioButton &Radio(int id) { return *window.Item<RadioButton>(id); }
};
