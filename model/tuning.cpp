// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tuning.h"

#include "model/pitch.h"

namespace model {

bool TunedStrings::reentrant() const
{
    for (int string = 0; string + 1 < count; ++string) {
        if (pitches[size_t(string)] > pitches[size_t(string) + 1])
            return true;
    }
    return false;
}

int matchTuning(std::string_view typed)
{
    const std::string loose = looseName(typed);
    for (size_t row = 0; row < CommonTuning.size(); ++row) {
        if (looseName(CommonTuning[row].name) == loose)
            return int(row);
    }
    return -1;
}

} // namespace model
