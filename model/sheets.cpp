// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sheets.h"

namespace model {

FinderState SheetRequest::pageState(int chosen, PitchClass key) const
{
    FinderState page = state;
    page.chosen = chosen;
    page.key = key;
    page.included = derivedNotes(page);
    for (const auto &[note, include] : handEdits)
        page.included.set(size_t(semitonesAbove(key, note)), include);
    return page;
}

std::vector<SheetPage> sheetPages(const SheetRequest &request)
{
    std::vector<SheetPage> pages;
    const int entries = request.allEntries ? int(catalogueOf(request.state.source).size()) : 1;
    const int keys = request.allKeys ? kPitchCount : 1;
    pages.reserve(size_t(entries * keys));
    for (int entry = 0; entry < entries; ++entry) {
        for (int key = 0; key < keys; ++key) {
            SheetPage page{request.pageState(request.allEntries ? entry : request.state.chosen,
                                             request.allKeys ? key : request.state.key),
                           {}};
            if (request.isBook()) {
                const CatalogueEntry *chosen = chosenEntry(page.state);
                const auto &keyNames = pitchNames(page.state.spelling, page.state.names);
                page.title = std::string(keyNames[size_t(page.state.key)]) + ' '
                             + std::string(chosen ? chosen->name : std::string_view());
            }
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

std::string defaultSheetTitle(const SheetRequest &request)
{
    if (request.allEntries)
        return request.state.source == Source::Chords ? "Chords" : "Scales";
    const CatalogueEntry *chosen = chosenEntry(request.state);
    return chosen ? std::string(chosen->name) : std::string();
}

} // namespace model
