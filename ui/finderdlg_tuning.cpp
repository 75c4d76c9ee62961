// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning: the open note of each string lives in its open-string label.
#include "ui/finderdlg.h"

#include "model/tuning.h"
#include "ui/dropdownlist.h"

void CFinderDlg::SetOpenNote(int string, model::PitchClass note)
{
    model::FinderState state = ReadState();
    state.openNotes[string] = note;
    Changes changes;
    changes.openNotes.set(string);
    changes.strings.set(string);
    Show(state, changes);
}

void CFinderDlg::StepOpenNote(int string, bool up)
{
    model::FinderState state = ReadState();
    // A label always holds a note name; should it not, it is left alone.
    if (!model::isPitchClass(state.openNotes[string]))
        return;
    state.openNotes[string] = model::stepPitch(state.openNotes[string], up);
    Changes changes;
    changes.openNotes.set(string);
    changes.strings.set(string);
    Show(state, changes);
}

void CFinderDlg::ApplyCommonTuning()
{
    const int row = m_tunings->GetCurSel();
    if (row < 0 || row >= int(model::CommonTuning.size()))
        return;
    model::FinderState state = ReadState();
    for (int string = 0; string < model::kStringCount; ++string)
        state.openNotes[string] = model::findPitchClass(model::CommonTuning[row].openNotes[string]);
    Changes changes = AllStrings();
    changes.openNotes.set();
    Show(state, changes);
}

int CFinderDlg::OnTuningSpin(int string, int delta)
{
    // Only a step of exactly +1 raises the note; any other proposal lowers it
    // by one semitone. The spin's own position is never read.
    StepOpenNote(string, delta == 1);
    return 0;
}
