// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch.h"

#include <algorithm>
#include <string>

namespace model {

PitchClass findPitchClass(std::string_view name, NameSystem system)
{
    const PitchNameTable &names = pitchNames(Spelling::Sharps, system);
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? kNoPitch : PitchClass(found - names.begin());
}

std::string_view spokenText(std::string_view shown)
{
    if (shown == kEmptyFret)
        return kSpokenEmptyFret;
    for (int k = 0; k < kPitchCount; ++k) {
        if (shown == PitchNames[k])
            return SpokenPitchNames[k];
        if (shown == FlatPitchNames[k])
            return SpokenFlatPitchNames[k];
        if (shown == DegreeLabel[k])
            return SpokenDegreeLabel[k];
    }
    return shown;
}

std::string fileSafeName(std::string_view name, NameSystem system)
{
    if (system == NameSystem::German && name.size() == 2 && name[1] == '#')
        return std::string(name.substr(0, 1)) + "is";
    std::string safe(name);
    for (char &c : safe) {
        if (c == '#')
            c = 's';
    }
    return safe;
}

} // namespace model
