// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/catalogue.h"
#include "model/chordshapes.h"
#include "model/pitch.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// A chord of a song as it is written: "Am", "D/F#", with the shape a
// player gave for it, if any.
struct SongChord {
    std::string written;
    ChordSymbol symbol;
    std::optional<StringFrets> frets;

    bool operator==(const SongChord &other) const { return written == other.written && frets == other.frets; }
};

// A song's chords, each once in the order first written, and what its file
// says of it.
struct Song {
    std::string title;
    std::string artist; // or its subtitle
    std::string key;    // as written, "G" or "Em"; empty for none
    int capo = 0;
    std::vector<SongChord> chords;
};

// What stops a song from being read, and where: the line (from 1) and the
// text at fault.
struct SongProblem {
    enum class Kind {
        None,
        UnknownChord,   // a chord that is no chord: `text`
        BadShape,       // a shape that is not a fret a string: `text`
        UnclosedChord,  // a "[" with no "]" on its line
        BadCapo,        // a capo that is no fret from 1 to 12: `text`
        TooLarge,       // a file past kMostSongBytes
        LineTooLong,    // a line past kMostSongLineBytes
        NotText,        // a byte that is no text (a NUL, or not UTF-8)
    } kind = Kind::None;
    int line = 0;
    std::string text;
};

// A song file is read whole; past these it is refused. A song of lyrics
// and chords is a few kilobytes, a songbook's a few hundred.
inline constexpr size_t kMostSongBytes = size_t(4) << 20;
inline constexpr size_t kMostSongLineBytes = size_t(64) << 10;
inline constexpr int kHighestCapo = 12;

struct SongReading {
    Song song;
    SongProblem problem;
};

// Chords as written on the command line, "Am F:xx3211 C G": each a chord
// symbol with its root, and a shape after a colon, its frets run together
// or, where a fret has two digits, between hyphens ("F:x-8-10-10-10-8"), a
// fret for each of `strings`.
SongReading readChordList(std::string_view typed, NameSystem system = NameSystem::Letters,
                          const TunedStrings &strings = {});

// A ChordPro file: its {title} ({t}), {subtitle} ({st}) or {artist}, {key},
// {capo} and {define: NAME base-fret N frets F F F F F F} directives, and the
// chords in square brackets in its lyrics ("[Am]Hello"). Other directives,
// comments ("#" lines) and annotations ("[*riff]") are passed over; "N.C."
// is no chord. A define has a fret for each of `strings`.
SongReading readChordPro(std::string_view text, NameSystem system = NameSystem::Letters,
                         const TunedStrings &strings = {});

} // namespace model
