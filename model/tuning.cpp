// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tuning.h"

#include "model/pitch.h"

namespace model {

int findTuning(std::string_view name)
{
    for (size_t row = 0; row < CommonTuning.size(); ++row) {
        if (equalIgnoringCase(CommonTuning[row].name, name))
            return int(row);
    }
    return -1;
}

} // namespace model
