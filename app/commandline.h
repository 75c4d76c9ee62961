// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Practice sheets without the window: lists of names, the printed page
// exported to a PDF or PNG file, or printed on the default printer, for a
// state given by options. Answers the exit status: 0 done, 1 the file or
// the printer failed, 2 bad input (nothing written).
namespace CommandLine {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kBadInput = 2;

// Qt's own notes (a missing run-time folder and the like) would stand among
// the program's messages, which a script reads; only its errors are kept.
// Call before the application object exists.
void KeepQtQuiet();

// Needs a QGuiApplication.
int Run(const QStringList &arguments);

} // namespace CommandLine
