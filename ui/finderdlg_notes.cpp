// SPDX-License-Identifier: GPL-3.0-or-later
// The included notes: the selection of the Included Notes list, derived from
// the chosen chord or scale and then open to the user's own edits.
#include "ui/finderdlg.h"

#include "controls/listbox.h"
#include "controls/screenreader.h"
#include "controls/spokennotice.h"
#include "model/spokenview.h"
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

// Both say the view the window shows, as the last change left it.
void CFinderDlg::SpeakIncludedNotes()
{
    m_includedNotice->Say(ComposedText(model::spokenIncludedNotes(m_shown)));
}

void CFinderDlg::SpeakSummary()
{
    m_chartNotice->Say(ComposedText(model::spokenSummary(m_shown)));
}

void CFinderDlg::SummariseAfterEvent()
{
    if (ScreenReaderListens())
        QMetaObject::invokeMethod(this, &CFinderDlg::SpeakSummary, Qt::QueuedConnection);
}
