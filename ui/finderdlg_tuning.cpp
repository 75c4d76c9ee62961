// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning: the open note of each string lives in its open-string label
// on the chart.
#include "ui/finderdlg.h"

#include "controls/dropdownlist.h"
#include "controls/spokennotice.h"
#include "model/spokenview.h"
#include "model/tuning.h"
#include "text/modeltext.h"
#include "text/userspeech.h"
#include "ui/fretchart.h"

void CFinderDlg::StepOpenNote(int string, bool up)
{
    const model::FinderState state = ReadState();
    // A label always holds a note name; should it not, it is left alone.
    if (!model::isPitchClass(state.strings.notes[size_t(string)]))
        return;
    SetOpenNote(state, string, model::stepPitch(state.strings.notes[size_t(string)], up));
}

void CFinderDlg::SetOpenNote(model::FinderState state, int string, model::PitchClass note)
{
    state.strings.notes[size_t(string)] = note;
    Changes changes;
    changes.openNotes.set(size_t(string));
    changes.strings.set(size_t(string));
    Show(state, changes);
}

void CFinderDlg::SpeakTuning()
{
    const QString tuning = ComposedText(model::spokenTuning(m_chart->SpokenOpenNotes(), UsersSpeech()));
    m_chartNotice->Say(tuning);
    const int row = m_tunings->GetCurSel();
    const model::FinderState state = ReadState();
    bool shown = row >= 0 && row < int(model::CommonTuning.size());
    for (int string = 0; shown && string < model::kGuitarStrings; ++string)
        shown = state.strings.notes[size_t(string)] == model::findPitchClass(model::CommonTuning[size_t(row)].openNotes[size_t(string)]);
    m_tunings->setAccessibleDescription(shown ? QString() : tr("%1, not the tuning shown").arg(tuning));
}

void CFinderDlg::ApplyCommonTuning()
{
    m_tunings->setAccessibleDescription({});
    const int row = m_tunings->GetCurSel();
    if (row < 0 || row >= int(model::CommonTuning.size()))
        return;
    model::FinderState state = ReadState();
    for (int string = 0; string < model::kGuitarStrings; ++string)
        state.strings.notes[string] = model::findPitchClass(model::CommonTuning[row].openNotes[string]);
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
