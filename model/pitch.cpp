#include "model/pitch.h"

namespace model {

PitchClass findPitchClass(std::string_view name)
{
    for (PitchClass p = 0; p < kPitchCount; ++p) {
        if (PitchNames[p] == name)
            return p;
    }
    return kNoPitch;
}

} // namespace model
