// The tuning: the open note of each string lives in its open-string label.
#include "ui/finderdlg.h"

#include "model/pitch.h"
#include "model/tuning.h"
#include "res/resourceids.h"
#include "ui/dropdownlist.h"
#include "ui/textlabel.h"

int CFinderDlg::FindPitchClass(const QString &name) const
{
    for (int p = 0; p < model::kPitchCount; ++p) {
        if (PitchNames[p] == name)
            return p;
    }
    return model::kNoPitch;
}

void CFinderDlg::SetOpenNote(int string, const QString &name)
{
    if (TextLabel *label = ChartControls[string])
        label->setText(name);
    RefreshString(string);
}

void CFinderDlg::StepOpenNote(int string, bool up)
{
    TextLabel *label = ChartControls[string];
    if (!label)
        return;
    const int p = FindPitchClass(label->text());
    // A label always holds a note name; should it not, it is left alone.
    if (!model::isPitchClass(p))
        return;
    label->setText(PitchNames[model::stepPitch(p, up)]);
    RefreshString(string);
}

void CFinderDlg::ApplyCommonTuning()
{
    const auto *tunings = Item<DropDownList>(Id::CommonTunings);
    if (!tunings)
        return;
    const int row = tunings->GetCurSel();
    if (row < 0 || row >= int(model::CommonTuning.size()))
        return;
    // Each string's column is recomputed right after its own label changes.
    for (int string = 0; string < model::kStringCount; ++string)
        SetOpenNote(string, QString::fromLatin1(model::CommonTuning[row].openNotes[string]));
}

int CFinderDlg::OnTuningSpin(int string, int delta)
{
    // Only a step of exactly +1 raises the note; any other proposal lowers it
    // by one semitone. The spin's own position is never read.
    StepOpenNote(string, delta == 1);
    return 0;
}
