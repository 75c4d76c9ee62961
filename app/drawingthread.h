// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace CommandLine {

// Qt's raster engine fills large areas of a picture on the global thread
// pool and waits for the parts. A thread the system refuses it then (short
// of memory, or of processes) leaves the drawing, and the pool at the
// program's end, waiting for ever. So before a picture is drawn the pool is
// given its one thread, which never expires; where the system refuses even
// that, the program says so and ends at once, since nothing could end it
// normally any more. Nothing has been written by then.
void StartDrawingThread();

} // namespace CommandLine
