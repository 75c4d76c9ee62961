// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pitch.h"
#include "model/translatable.h"

#include <array>
#include <string_view>

namespace model {

inline constexpr int kStringCount = 6;

// A named tuning: the open note of each string, string 0 (low E in
// "Standard") first.
struct TuningRow {
    std::string_view name;
    std::array<std::string_view, kStringCount> openNotes;
};

// The Common Tunings list, in list order: the row number is the item index.
inline constexpr std::array<TuningRow, 9> CommonTuning = {{
    {VELVORN_NAME("Tunings", "Standard"),      {"E", "A", "D", "G",  "B",  "E"}},
    {VELVORN_NAME("Tunings", "Open E"),        {"E", "B", "E", "G#", "B",  "E"}},
    {VELVORN_NAME("Tunings", "Open A"),        {"E", "A", "E", "A",  "C#", "E"}},
    {VELVORN_NAME("Tunings", "Open D"),        {"D", "A", "D", "F#", "A",  "D"}},
    {VELVORN_NAME("Tunings", "Open G"),        {"D", "G", "D", "G",  "B",  "D"}},
    {VELVORN_NAME("Tunings", "Open C"),        {"E", "C", "E", "G",  "C",  "E"}},
    {VELVORN_NAME("Tunings", "Drop D"),        {"D", "A", "D", "G",  "B",  "E"}},
    {VELVORN_NAME("Tunings", "Double Drop D"), {"D", "A", "D", "G",  "B",  "D"}},
    {VELVORN_NAME("Tunings", "Dad Gad"),       {"D", "A", "D", "G",  "A",  "D"}},
}};

// The row of a tuning's name as people type it: any case, with or without
// its spaces ("dadgad", "DROP D", "dropd"); -1 when none matches.
int matchTuning(std::string_view typed);

// A tuning as people type it: a name (see matchTuning), or six notes in
// `system`'s names (see parseTuningNotes). False for anything else.
bool readTuning(std::string_view typed, std::array<PitchClass, kStringCount> &openNotes,
                NameSystem system = NameSystem::Letters);

} // namespace model
