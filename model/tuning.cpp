// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tuning.h"

#include "model/pitch.h"

namespace model {

int matchTuning(std::string_view typed)
{
    const std::string loose = looseName(typed);
    for (size_t row = 0; row < CommonTuning.size(); ++row) {
        if (looseName(CommonTuning[row].name) == loose)
            return int(row);
    }
    return -1;
}

bool readTuning(std::string_view typed, std::array<PitchClass, kStringCount> &openNotes, NameSystem system)
{
    const int row = matchTuning(typed);
    if (row < 0)
        return parseTuningNotes(typed, openNotes, system);
    for (int string = 0; string < kStringCount; ++string)
        openNotes[string] = findPitchClass(CommonTuning[row].openNotes[string]);
    return true;
}

} // namespace model
