#include "model/catalogue.h"

namespace model {

const CatalogueEntry *findEntry(std::span<const CatalogueEntry> catalogue, std::string_view name)
{
    for (const CatalogueEntry &entry : catalogue) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace model
