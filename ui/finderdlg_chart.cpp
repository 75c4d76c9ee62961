// SPDX-License-Identifier: GPL-3.0-or-later
// The fret chart: fifteen cells a string, recomputed from the open note, the
// key, the display mode and the included notes as they stand.
#include "ui/finderdlg.h"

#include "controls/listbox.h"

void CFinderDlg::RefreshChart()
{
    Show(ReadState(), AllStrings());
}

void CFinderDlg::RebuildIncludedNotes()
{
    RebuildFrom(ReadState());
}

void CFinderDlg::ApplyShowMode()
{
    const model::FinderState state = ReadState();
    m_chords->setEnabled(state.source == model::Source::Chords);
    m_scales->setEnabled(state.source == model::Source::Scales);
    RebuildFrom(state);
}

void CFinderDlg::RebuildFrom(model::FinderState state)
{
    // The items follow the key and the display mode; hand-made changes are
    // dropped, as the chosen chord or scale gives the whole selection again.
    Changes changes;
    changes.items = true;
    DeriveIncludedNotes(state, changes);
    Show(state, changes);
}
