// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cupslibrary.h"

#include <QLibrary>

namespace {

// Loads the CUPS client library at run time and resolves its listed functions into one table. A
// failed load leaves the pointers null and `loaded` false, so test that flag before calling
// through them.
CupsLibrary Load()
{
    CupsLibrary cups;
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load())
        return cups;
    bool all = true;
#define VELVORN_CUPS_RESOLVE(name)                                                                             \
    cups.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                                  \
    all = all && cups.name;
    VELVORN_CUPS_CALLS(VELVORN_CUPS_RESOLVE)
#undef VELVORN_CUPS_RESOLVE
    // The library stays loaded for the rest of the run.
    cups.loaded = all;
    return cups;
}

} // namespace

const CupsLibrary &CupsLibrary::Get()
{
    // Initialised by the first caller; concurrent callers wait for it.
    static const CupsLibrary library = Load();
    return library;
}
