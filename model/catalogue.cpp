// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"

#include "model/pitch.h"

namespace model {

int findEntry(std::span<const CatalogueEntry> catalogue, std::string_view name)
{
    for (size_t row = 0; row < catalogue.size(); ++row) {
        if (equalIgnoringCase(catalogue[row].name, name))
            return int(row);
    }
    return -1;
}

} // namespace model
