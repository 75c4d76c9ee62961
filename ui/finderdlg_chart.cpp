// The fret chart: fifteen cells a string, recomputed from the open note, the
// key, the display mode and the included notes as they stand.
#include "ui/finderdlg.h"

#include "model/fretchart.h"
#include "model/tuning.h"
#include "res/resourceids.h"
#include "ui/listbox.h"
#include "ui/textlabel.h"

namespace {

QString FromModel(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

model::NoteSet SelectedOffsets(const ListBox *notes)
{
    model::NoteSet included;
    if (!notes)
        return included;
    for (int item : notes->GetSelItems()) {
        if (item < model::kPitchCount)
            included.set(item);
    }
    return included;
}

} // namespace

void CFinderDlg::RefreshString(int string)
{
    ExchangeModes(true);
    const TextLabel *openLabel = ChartControls[string];
    if (!openLabel)
        return;
    const model::Naming naming = DisplayMode == 0 ? model::Naming::NoteNames : model::Naming::Degrees;
    const model::StringCells cells = model::stringCells(FindPitchClass(openLabel->text()), SelectedKey(), naming,
                                                        SelectedOffsets(IncludedNotesList()));
    for (int fret = 0; fret < model::kFretCount; ++fret) {
        if (TextLabel *cell = ChartControls[6 + 15 * string + fret])
            cell->setText(FromModel(cells[fret]));
    }
}

void CFinderDlg::RefreshChart()
{
    for (int string = 0; string < model::kStringCount; ++string)
        RefreshString(string);
}

void CFinderDlg::RebuildIncludedNotes()
{
    ExchangeModes(true);
    ListBox *notes = IncludedNotesList();
    if (!notes)
        return;
    // Emptying the list also drops every hand-made change.
    notes->ResetContent();
    const model::Naming naming = DisplayMode == 0 ? model::Naming::NoteNames : model::Naming::Degrees;
    for (std::string_view item : model::includedNoteItems(SelectedKey(), naming))
        notes->AddString(FromModel(item));
    ApplyChordOrScale();
}

void CFinderDlg::ApplyShowMode()
{
    ExchangeModes(true);
    if (QWidget *chords = GetDlgItem(Id::ChordList))
        chords->setEnabled(ShowMode == 0);
    if (QWidget *scales = GetDlgItem(Id::ScaleList))
        scales->setEnabled(ShowMode == 1);
    RebuildIncludedNotes();
}
