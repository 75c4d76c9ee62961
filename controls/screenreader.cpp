// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/screenreader.h"

#include <QAccessible>

namespace {
bool standIn = false;
}

bool ScreenReaderListens()
{
    // Either one is enough: while the flag is set, Qt is not asked.
    return standIn || QAccessible::isActive();
}

void ListenInPlaceOfScreenReader(bool listening)
{
    standIn = listening;
}
