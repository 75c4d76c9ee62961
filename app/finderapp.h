// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"
#include "print/defaultprinter.h"

// The application: it runs the main window modally and ends with it. It
// keeps what it learnt of the default printer between print runs.
class CFinderApp final {
public:
    CFinderApp() = default;
    CFinderApp(const CFinderApp &) = delete;
    CFinderApp &operator=(const CFinderApp &) = delete;

    // Always false: the process ends when the main window closes.
    bool InitApplication();
    // The same, with the window opening in `state`, its Common Tunings list
    // on `tuningRow` (-1 to leave it as it starts), its strings mirrored for
    // a left-handed player.
    bool InitApplication(const model::FinderState &state, int tuningRow, bool leftHanded);

private:
    DefaultPrinter m_defaultPrinter;
};
