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
// Text on standard output as it stands.
void WriteText(const QString &text);

// Whatever is still buffered for standard output, written; the reason the
// output (all of it, since the start) could not be written whole, or an
// empty text when it was.
QString FinishOutput();

} // namespace CommandLine
