// SPDX-License-Identifier: GPL-3.0-or-later
// The fret chart: fifteen cells a string, recomputed from the open note, the
// key, the display mode and the included notes as they stand.
#include "ui/finderdlg.h"

#include "controls/listbox.h"
#include "controls/spokennotice.h"
#include "model/spokenview.h"
#include "text/modeltext.h"
#include "ui/fretchart.h"

void CFinderDlg::RefreshChart()
{
    const model::FinderState state = ReadState();
    // The one note toggled, said with its new state: a screen reader's own
    // words for an item's selection say nothing of the note.
    const model::NoteSet toggled = state.included ^ m_shown.included;
    Show(state, AllStrings());
    if (toggled.count() != 1)
        return;
    for (int offset = 0; offset < model::kPitchCount; ++offset) {
        if (toggled.test(size_t(offset)))
            m_includedNotice->Say(ComposedText(model::spokenToggle(m_shown, offset)));
    }
}

void CFinderDlg::SpeakFocusString()
{
    m_chartNotice->Say(ComposedText(model::spokenStringLine(ShownView(), m_chart->FocusCell().string)));
}

void CFinderDlg::SpeakFocusFret()
{
    m_chartNotice->Say(ComposedText(model::spokenFretLine(ShownView(), m_chart->FocusCell().fret)));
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
