// SPDX-License-Identifier: GPL-3.0-or-later
// The included notes: the selection of the Included Notes list, derived from
// the chosen chord or scale and then open to the user's own edits.
#include "ui/finderdlg.h"

#include "print/modeltext.h"
#include "ui/listbox.h"
#include "ui/spokennotice.h"

#include <algorithm>

void CFinderDlg::ApplyChordOrScale()
{
    model::FinderState state = ReadState();
    Changes changes;
    DeriveIncludedNotes(state, changes);
    Show(state, changes);
}

void CFinderDlg::DeriveIncludedNotes(model::FinderState &state, Changes &changes) const
{
    // The root is included whatever happens next; the whole set is shown as
    // one change of the list's selection.
    const model::NoteSet derived = model::derivedNotes(state);
    // The list keeps its selection when its texts change in place, so an
    // unchanged set is not written again.
    changes.selection = derived != state.included;
    state.included = derived;
    // With no chord or scale chosen the root stands alone and the chart
    // keeps its texts.
    if (model::chosenEntry(state))
        changes.strings.set();
}

void CFinderDlg::SpeakIncludedNotes()
{
    const model::FinderState state = ReadState();
    const model::FinderView view = model::computeView(state);
    QStringList spoken;
    for (int offset = 0; offset < model::kPitchCount; ++offset) {
        if (state.included.test(offset))
            spoken << ModelText(model::spokenText(view.includedItems[offset]));
    }
    m_includedNotice->Say(spoken.isEmpty() ? QStringLiteral("none") : spoken.join(QStringLiteral(", ")));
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
