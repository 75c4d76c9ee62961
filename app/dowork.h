// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/readwork.h"

// Carries out what a run without the window was read to do: the help, the
// version, a list, the pages exported or printed. Answers the run's status.
namespace CommandLine {

int Do(const Work &work, const Parsed &parsed);

// Whether the program may still take the room its work needs: the largest,
// a book, takes about 10 MB beyond what the program has when it starts.
// Under a tight limit on its memory the font library crashes rather than
// fails when it runs out while it loads, so the room is asked for first,
// and again just before the fonts load (after the pages were worked out and
// the print service's libraries loaded), and a run without it fails with a
// word instead.
bool RoomToWork();

} // namespace CommandLine
