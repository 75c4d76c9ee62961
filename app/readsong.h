// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options.h"
#include "model/sheets.h"
#include "model/song.h"
#include "model/songsheet.h"

#include <optional>

// The reader of a song: its chords from --chords or a ChordPro file
// (--song), and how it is played (--capo, --shapes-as-played, --transpose).
namespace CommandLine {

struct SongAsked {
    model::Song song;
    model::SongPlay play;
};

// An option's whole number from `least` to `most`, a minus allowed.
bool ReadNumberWithin(Problem &problem, const Parsed &parsed, const QCommandLineOption &option, int least, int most,
                      int &value);
// Whether the run is asked for a song at all.
bool AsksForSong(const Parsed &parsed);
// Nothing, with `problem` set, for a song that cannot be read or a number
// out of its range. Its shapes and names are the request's instrument's,
// in its names.
std::optional<SongAsked> ReadSong(Problem &problem, const Parsed &parsed, const model::SheetRequest &request);

} // namespace CommandLine
