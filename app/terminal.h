// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the command line writes where a script reads it.
namespace CommandLine {

// A message on standard error, where every message goes: one line, whatever
// a file name or a title quoted in it holds, its control characters shown
// ("\x1b") rather than passed to the terminal.
void Complain(const QString &text);

// A line of output on standard output.
void WriteLine(const QString &text);

} // namespace CommandLine
