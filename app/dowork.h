// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/readwork.h"

// Carries out what a run without the window was read to do: the help, the
// version, a list, the pages exported or printed. Answers the run's status.
namespace CommandLine {

int Do(const Work &work, const Parsed &parsed);

} // namespace CommandLine
