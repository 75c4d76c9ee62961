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

namespace {

// The list's name as it should have been spelt, for matching typed names.
std::string correctedLooseName(std::string_view name)
{
    std::string loose = looseName(name);
    static constexpr std::string_view misspelt = "diminshed", right = "diminished";
    if (const size_t at = loose.find(misspelt); at != std::string::npos)
        loose.replace(at, misspelt.size(), right);
    return loose;
}

} // namespace

int matchEntry(std::span<const CatalogueEntry> catalogue, std::string_view typed)
{
    const std::string loose = looseName(typed);
    for (size_t row = 0; row < catalogue.size(); ++row) {
        if (looseName(catalogue[row].name) == loose || correctedLooseName(catalogue[row].name) == loose)
            return int(row);
    }
    return -1;
}

} // namespace model
