// The fret chart: fifteen cells a string, recomputed from the open note, the
// key, the display mode and the included notes as they stand.
#include "ui/finderdlg.h"

#include "model/catalogue.h"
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

// The texts a cell can show, made once: a refresh writes shared strings.
const QString &CellString(const model::CellNote &cell, model::Naming naming, const std::array<QString, 12> &names)
{
    static const QString emptyFret = FromModel(model::kEmptyFret);
    static const std::array<QString, 12> degrees = [] {
        std::array<QString, 12> labels;
        for (int offset = 0; offset < model::kPitchCount; ++offset)
            labels[offset] = FromModel(model::DegreeLabel[offset]);
        return labels;
    }();
    if (!cell.included)
        return emptyFret;
    return naming == model::Naming::NoteNames ? names[cell.pitch] : degrees[cell.offset];
}

} // namespace

void CFinderDlg::RefreshString(int string)
{
    RefreshStrings(string, string);
}

void CFinderDlg::RefreshChart()
{
    RefreshStrings(0, model::kStringCount - 1);
}

void CFinderDlg::RefreshStrings(int first, int last)
{
    // What every string needs is read once: nothing changes it while the
    // strings are written.
    ExchangeModes(true);
    const model::Naming naming = DisplayMode == 0 ? model::Naming::NoteNames : model::Naming::Degrees;
    const int key = SelectedKey();
    const model::NoteSet included = SelectedOffsets(IncludedNotesList());
    for (int string = first; string <= last; ++string) {
        const TextLabel *openLabel = ChartControls[string];
        if (!openLabel)
            continue;
        const model::StringNotes notes = model::stringNotes(FindPitchClass(openLabel->text()), key, included);
        for (int fret = 0; fret < model::kFretCount; ++fret) {
            if (TextLabel *cell = ChartControls[6 + 15 * string + fret])
                cell->setText(CellString(notes[fret], naming, PitchNames));
        }
    }
}

void CFinderDlg::RebuildIncludedNotes()
{
    ExchangeModes(true);
    ListBox *notes = IncludedNotesList();
    if (!notes)
        return;
    // Hand-made changes are dropped: ApplyChordOrScale below replaces the
    // whole selection.
    const model::Naming naming = DisplayMode == 0 ? model::Naming::NoteNames : model::Naming::Degrees;
    QStringList items;
    for (std::string_view item : model::includedNoteItems(SelectedKey(), naming))
        items << FromModel(item);
    notes->ReplaceContent(items);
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
