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
// and again just before the page device loads the fonts (with the print
// service's libraries, loaded with it, besides), and a run without it fails
// with a word instead.
inline constexpr int kRoomToWorkMiB = 16;
inline constexpr int kPrintServiceMiB = 16; // libcups and what it loads take about 13 MB
bool RoomToWork(int mebibytes = kRoomToWorkMiB);

} // namespace CommandLine
