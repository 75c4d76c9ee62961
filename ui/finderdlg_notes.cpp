// SPDX-License-Identifier: GPL-3.0-or-later
// The included notes: the selection of the Included Notes list, derived from
// the chosen chord or scale and then open to the user's own edits.
#include "ui/finderdlg.h"

#include "controls/listbox.h"
#include "controls/spokennotice.h"
#include "text/modeltext.h"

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
    // The list's items only; no string's cells.
    const model::FinderView view = model::computeView(ReadState(), model::StringSet(), UsersSpeech());
    m_includedNotice->Say(ModelText(model::spokenIncludedNotes(view)));
}

void CFinderDlg::SpeakSummary()
{
    const model::FinderView view = model::computeView(ReadState(), model::StringSet(), UsersSpeech());
    m_chartNotice->Say(ModelText(model::spokenSummary(view)));
}
