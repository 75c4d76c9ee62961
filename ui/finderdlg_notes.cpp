// The included notes: the selection of the Included Notes list, derived from
// the chosen chord or scale and then open to the user's own edits.
#include "ui/finderdlg.h"

#include "model/catalogue.h"
#include "res/resourceids.h"
#include "ui/listbox.h"

#include <algorithm>

void CFinderDlg::ApplyChordOrScale()
{
    ListBox *notes = IncludedNotesList();
    if (!notes)
        return;
    // The root is included whatever happens next. The whole set is made
    // before it is shown, so the list changes its selection once.
    std::vector<int> included{0};

    ExchangeModes(true);
    const bool chords = ShowMode == 0;
    const ListBox *source = Item<ListBox>(chords ? Id::ChordList : Id::ScaleList);
    const int selected = source ? source->GetCurSel() : -1;
    if (selected >= 0) {
        const QByteArray name = source->GetText(selected).toUtf8();
        const std::span<const model::CatalogueEntry> catalogue =
            chords ? std::span<const model::CatalogueEntry>(model::ChordCatalogue) : model::ScaleCatalogue;
        if (const model::CatalogueEntry *entry = model::findEntry(catalogue, {name.constData(), size_t(name.size())}))
            included.insert(included.end(), entry->formula.begin(), entry->formula.end());
    }
    notes->SetSelection(included);
    // With no chord or scale chosen the root stands alone and the chart
    // keeps its texts.
    if (selected >= 0)
        RefreshChart();
}

int CFinderDlg::SetItemSelected(ListBox &list, int index, bool select)
{
    return list.SetSel(select, index);
}

bool CFinderDlg::IsItemSelected(const ListBox *list, int index) const
{
    if (!list || list->GetCount() <= 0)
        return false;
    const std::vector<int> selected = list->GetSelItems();
    if (list->GetSelCount() <= 0)
        return false;
    return std::find(selected.begin(), selected.end(), index) != selected.end();
}

bool CFinderDlg::IsTextSelected(const ListBox *list, const QString &text) const
{
    if (!list)
        return false;
    const int item = list->FindStringExact(text);
    return item >= 0 && IsItemSelected(list, item);
}
