// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finderdlg.h"

#include "controls/dropdownlist.h"
#include "controls/listbox.h"
#include "controls/radiobutton.h"
#include "controls/spokennotice.h"
#include "controls/textlabel.h"
#include "controls/updown.h"
#include "model/catalogue.h"
#include "model/instruments.h"
#include "model/tuning.h"
#include "res/resourceids.h"
#include "res/templates.h"
#include "text/modeltext.h"
#include "text/userspeech.h"
#include "ui/aboutdlg.h"
#include "ui/fretchart.h"

#include <QPainter>
#include <QStyle>

namespace {
QIcon LoadAppIcon()
{
    // The sizes a title bar and a task bar use; the desktop entry has the
    // larger ones.
    QIcon icon;
    for (int side : {16, 32, 48})
        icon.addFile(QStringLiteral(":/velvorn/icon-%1.png").arg(side), QSize(side, side));
    return icon;
}

// The pitch class of a label's text in the window's names, without making
// a copy of it.
model::PitchClass PitchOfText(const QString &text, model::NameSystem names)
{
    char name[3] = {};
    if (text.size() > 2)
        return model::kNoPitch;
    for (qsizetype i = 0; i < text.size(); ++i)
        name[i] = text[i].toLatin1();
    return model::findPitchClass(std::string_view(name, size_t(text.size())), names);
}

} // namespace

CFinderDlg::CFinderDlg(PrinterAccess &printers, QWidget *parent)
    : Dialog(MainWindowTemplate(), parent), AppIcon(LoadAppIcon()), m_printers(printers)
{
}

CFinderDlg::~CFinderDlg() = default;

bool CFinderDlg::OnInitDialog()
{
    return InitMainWindow();
}

bool CFinderDlg::InitMainWindow()
{
    m_keys = Item<ListBox>(Id::KeyList);
    m_included = Item<ListBox>(Id::IncludedNotes);
    m_chords = Item<ListBox>(Id::ChordList);
    m_scales = Item<ListBox>(Id::ScaleList);
    m_tunings = Item<DropDownList>(Id::CommonTunings);
    for (int button = 0; button < int(m_radios.size()); ++button)
        m_radios[button] = Item<RadioButton>(Id::Notes + button);
    m_includedNotice = new SpokenNotice(tr("Included notes"), this);
    m_chartNotice = new SpokenNotice(tr("Chart"), this);
    m_printNotice = new SpokenNotice(tr("Printing"), this);

    Dialog::OnInitDialog();
    // The window menu belongs to the window manager on this desktop, so
    // there is no menu to add the About command to; "More info" opens it.

    setWindowIcon(AppIcon);

    for (int string = 0; string < model::kGuitarStrings; ++string) {
        m_spins[string] = Item<UpDownControl>(Id::FirstSpin + string);
        m_spins[string]->SetRange(1, 12);
        // Its value is the open note, in semitones above G as the Key list
        // counts them.
        m_spins[string]->SetValueBounds(0, model::kPitchCount - 1);
    }

    QStringList spokenKeys;
    for (int key = 0; key < model::kPitchCount; ++key) {
        m_keys->AddString(ModelText(model::pitchNames(model::Spelling::Sharps, m_names)[size_t(key)]));
        spokenKeys << ModelText(UsersSpeech().noteNames(model::Spelling::Sharps, m_names)[size_t(key)]);
    }
    m_keys->SetSpokenTexts(spokenKeys);
    m_keys->SelectString(QStringLiteral("G"));
    // The names in the user's language; the lists are read by row.
    const auto fillCatalogue = [](ListBox &list, std::span<const model::CatalogueEntry> catalogue,
                                  const char *context) {
        for (const model::CatalogueEntry &entry : catalogue)
            list.AddString(TranslatedName(context, entry.name));
        list.SelectString(TranslatedName(context, catalogue.front().name));
    };
    // The window's chord list: the chords past it are the command line's.
    fillCatalogue(*m_chords, std::span(model::ChordCatalogue).first(model::kChordListSize), kChordNames);
    fillCatalogue(*m_scales, model::ScaleCatalogue, kScaleNames);

    FretChart::Labels labels;
    labels.header = Item<TextLabel>(Id::TuningHeader);
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        labels.openStrings[size_t(string)] = Item<TextLabel>(Id::FirstOpenString + string);
        for (int fret = 0; fret < model::kFretCount; ++fret)
            labels.cells[size_t(string)][size_t(fret)] = Item<TextLabel>(Id::Cell(string, fret));
    }
    m_chart = new FretChart(labels, this);
    if (m_leftHanded)
        MirrorStrings();
    DescribeJumpKeys();

    for (const model::TuningRow &tuning : model::CommonTuning)
        m_tunings->AddString(TranslatedName(kTuningNames, tuning.name));
    m_tunings->SelectString(TranslatedName(kTuningNames, model::CommonTuning.front().name));
    ApplyCommonTuning();

    DisplayMode = 0;
    ShowMode = 0;
    ExchangeModes(false);
    ApplyShowMode();
    if (m_openingState)
        ShowOpeningState();
    return true;
}

void CFinderDlg::OpenIn(const model::FinderState &state, int tuningRow, bool leftHanded)
{
    m_openingState.emplace(state, tuningRow);
    m_names = state.names;
    m_leftHanded = leftHanded;
}

void CFinderDlg::MirrorStrings()
{
    // Each string's column changes places with its mirror's; the keyboard
    // and the accessibility table follow the columns on the screen.
    for (int string = 0; string < model::kGuitarStrings / 2; ++string) {
        const int mirror = model::kGuitarStrings - 1 - string;
        const auto swapPlaces = [](QWidget *a, QWidget *b) {
            const QRect place = a->geometry();
            a->setGeometry(b->geometry());
            b->setGeometry(place);
        };
        swapPlaces(m_chart->OpenString(string), m_chart->OpenString(mirror));
        swapPlaces(m_spins[size_t(string)], m_spins[size_t(mirror)]);
        for (int fret = 0; fret < model::kFretCount; ++fret)
            swapPlaces(m_chart->Cell(string, fret), m_chart->Cell(mirror, fret));
    }
    m_chart->SetLeftHanded(true);
    // Tab reaches the tuning keys from left to right, where they stood.
    QWidget *before = m_spins.front()->previousInFocusChain();
    QWidget *after = m_spins.back()->nextInFocusChain();
    QWidget *previous = before;
    for (int column = 0; column < model::kGuitarStrings; ++column) {
        QWidget *spin = m_spins[size_t(m_chart->StringInColumn(column))];
        QWidget::setTabOrder(previous, spin);
        previous = spin;
    }
    QWidget::setTabOrder(previous, after);
}

void CFinderDlg::ShowOpeningState()
{
    const auto &[state, tuningRow] = *m_openingState;
    if (tuningRow >= 0)
        m_tunings->SetCurSel(tuningRow);
    m_keys->SetSelection({state.key});
    DisplayMode = state.naming == model::Naming::Degrees ? 1 : 0;
    ShowMode = state.source == model::Source::Scales ? 1 : 0;
    ExchangeModes(false);
    const bool chords = state.source == model::Source::Chords;
    m_chords->setEnabled(chords);
    m_scales->setEnabled(!chords);
    (chords ? m_chords : m_scales)->SetSelection({state.chosen});
    Changes everything = AllStrings();
    everything.openNotes.set();
    everything.items = true;
    everything.selection = true;
    Show(state, everything);
}

void CFinderDlg::DoDataExchange(bool toMembers)
{
    ExchangeModes(toMembers);
}

void CFinderDlg::ExchangeModes(bool toMembers)
{
    const auto exchange = [toMembers](int &member, RadioButton *const (&buttons)[2]) {
        if (toMembers)
            member = -1;
        for (int position = 0; position < 2; ++position) {
            if (toMembers && buttons[position]->isChecked())
                member = position;
            else if (!toMembers)
                buttons[position]->SetCheck(member == position);
        }
    };
    exchange(DisplayMode, {m_radios[0], m_radios[1]});
    exchange(ShowMode, {m_radios[2], m_radios[3]});
}

model::FinderState CFinderDlg::ReadState() const
{
    model::FinderState state;
    state.names = m_names;
    for (int string = 0; string < model::kGuitarStrings; ++string)
        state.strings.notes[size_t(string)] = PitchOfText(m_chart->OpenString(string)->text(), m_names);
    model::pitchNearest(state.strings, model::sixStringGuitar());
    // The Key list holds the note names in pitch order.
    const int key = m_keys->GetCurSel();
    state.key = key < 0 ? model::kNoPitch : key;
    // Anything but "Notes" is numbers, and anything but "Chords" scales.
    state.naming = m_radios[0]->isChecked() ? model::Naming::NoteNames : model::Naming::Degrees;
    state.source = m_radios[2]->isChecked() ? model::Source::Chords : model::Source::Scales;
    state.chosen = (state.source == model::Source::Chords ? m_chords : m_scales)->GetCurSel();
    for (int item : m_included->GetSelItems()) {
        if (item < model::kPitchCount)
            state.included.set(size_t(item));
    }
    return state;
}

const model::FinderView &CFinderDlg::ShownView() const
{
    return m_shown;
}

CFinderDlg::Changes CFinderDlg::AllStrings()
{
    Changes changes;
    changes.strings.set();
    return changes;
}

void CFinderDlg::Show(const model::FinderState &state, const Changes &changes)
{
    // Only the strings that are shown again are worked out; the others keep
    // the cells they show. The view is then what the page and the screen
    // reader are given.
    model::updateView(m_shown, state, model::StringSet(changes.strings.to_ulong()), UsersSpeech());
    const model::FinderView &view = m_shown;
    if (changes.openNotes.any()) {
        m_chart->ShowOpenNotes(view, changes.openNotes);
        for (int string = 0; string < model::kGuitarStrings; ++string) {
            if (changes.openNotes.test(size_t(string)))
                m_spins[size_t(string)]->SetValue(state.strings.notes[size_t(string)],
                                                  ModelText(view.spokenOpenNotes[size_t(string)]));
        }
    }
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        if (changes.strings.test(size_t(string)))
            RefreshString(view, string);
    }
    if (changes.items) {
        QStringList items;
        QStringList spoken;
        items.reserve(model::kPitchCount);
        spoken.reserve(model::kPitchCount);
        for (int k = 0; k < model::kPitchCount; ++k) {
            items << ModelText(view.includedItems[size_t(k)]);
            spoken << ModelText(view.spokenItems[size_t(k)]);
        }
        m_included->ReplaceContent(items);
        m_included->SetSpokenTexts(spoken, ModelText(view.speech->included), ModelText(view.speech->leftOut));
    }
    if (changes.selection) {
        std::vector<int> rows;
        for (int offset = 0; offset < model::kPitchCount; ++offset) {
            if (state.included.test(size_t(offset)))
                rows.push_back(offset);
        }
        m_included->SetSelection(rows);
    }
}

void CFinderDlg::RefreshString(const model::FinderView &view, int string)
{
    m_chart->ShowString(view, string);
}

void CFinderDlg::OnSysCommand(unsigned command)
{
    // The low four bits of a window-menu command are the platform's own.
    if ((command & 0xFFF0u) == unsigned(Id::MoreInfo))
        ShowAboutBox();
}

void CFinderDlg::ShowAboutBox()
{
    CAboutDlg about(this);
    about.DoModal();
}

QPoint CFinderDlg::MinimisedIconPosition(QSize client, QSize icon)
{
    // Division truncates toward zero, so a client smaller than the icon
    // still puts it at 0.
    return {(client.width() - icon.width() + 1) / 2, (client.height() - icon.height() + 1) / 2};
}

void CFinderDlg::PaintMinimised()
{
    // Where the window manager draws minimised windows, as on this desktop,
    // a minimised window is never painted by the program.
    if (!isMinimized())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    const QSize icon(side, side);
    painter.drawPixmap(MinimisedIconPosition(size(), icon), AppIcon.pixmap(icon));
}

std::optional<QColor> CFinderDlg::ColourLabel(const QWidget *control) const
{
    return m_chart->Colour(control, palette().color(QPalette::Window));
}
