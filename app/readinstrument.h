// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options.h"
#include "model/sheets.h"

// The reader of the instrument the sheets are drawn for, and what it cannot
// give: a fretted instrument's sheets come from the command line alone.
namespace CommandLine {

// --instrument: the six-string guitar unless it names another.
bool ReadInstrument(Problem &problem, const Parsed &parsed, const model::Instrument *&instrument);
// Whether the instrument takes what else is asked: a bass has no chord
// shapes, nor a song's; a banjo takes no capo; scale positions need strings
// that rise in pitch.
bool FitsInstrument(Problem &problem, const Parsed &parsed, const model::SheetRequest &request);

} // namespace CommandLine
