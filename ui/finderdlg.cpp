// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finderdlg.h"

#include "model/catalogue.h"
#include "model/tuning.h"
#include "print/modeltext.h"
#include "res/resourceids.h"
#include "res/templates.h"
#include "ui/aboutdlg.h"
#include "ui/chartnavigator.h"
#include "ui/dropdownlist.h"
#include "ui/listbox.h"
#include "ui/radiobutton.h"
#include "ui/spokennotice.h"
#include "ui/textlabel.h"
#include "ui/updown.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>


namespace {
const QColor kMarkedCellColour(255, 0, 0);
const QColor kTuningColour(0, 0, 255);

// The relative luminance of a colour, and the contrast of two, as the web's
// accessibility guidelines reckon them.
double Luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The chart's colour as it can be read on the window's background: as it is
// on a light one, and on a dark one mixed with white until it stands out
// as the guidelines ask of text (4.5:1).
QColor ReadableOn(const QColor &colour, const QColor &background)
{
    if (Luminance(background) >= 0.18)
        return colour;
    QColor mixed = colour;
    for (int whiteParts = 1; whiteParts <= 20 && Contrast(mixed, background) < 4.5; ++whiteParts) {
        const double white = whiteParts / 20.0;
        mixed = QColor::fromRgbF(float(colour.redF() + (1 - colour.redF()) * white),
                                 float(colour.greenF() + (1 - colour.greenF()) * white),
                                 float(colour.blueF() + (1 - colour.blueF()) * white));
    }
    return mixed;
}

QIcon LoadAppIcon()
{
    // The sizes a title bar and a task bar use; the desktop entry has the
    // larger ones.
    QIcon icon;
    for (int side : {16, 32, 48})
        icon.addFile(QStringLiteral(":/velvorn/icon-%1.png").arg(side), QSize(side, side));
    return icon;
}

// The pitch class of a label's text, without making a copy of it.
model::PitchClass PitchOfText(const QString &text)
{
    char name[3] = {};
    if (text.size() > 2)
        return model::kNoPitch;
    for (qsizetype i = 0; i < text.size(); ++i)
        name[i] = text[i].toLatin1();
    return model::findPitchClass(std::string_view(name, size_t(text.size())));
}

// The string and fret of a cell id, or nothing for any other id.
std::optional<std::pair<int, int>> CellOf(int id)
{
    const int cell = Id::CellNumber(id);
    if (cell < 0)
        return std::nullopt;
    return std::pair{cell / model::kFretCount, cell % model::kFretCount};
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
    m_includedNotice = new SpokenNotice(QStringLiteral("Included notes"), this);

    Dialog::OnInitDialog();
    // The window menu belongs to the window manager on this desktop, so
    // there is no menu to add the About command to; "More info" opens it.

    setWindowIcon(AppIcon);

    for (int string = 0; string < model::kStringCount; ++string) {
        m_spins[string] = Item<UpDownControl>(Id::FirstSpin + string);
        m_spins[string]->SetRange(1, 12);
    }

    QStringList spokenKeys;
    for (std::string_view name : model::PitchNames) {
        m_keys->AddString(ModelText(name));
        spokenKeys << ModelText(model::spokenText(name));
    }
    m_keys->SetSpokenTexts(spokenKeys);
    m_keys->SelectString(QStringLiteral("G"));
    const auto fillCatalogue = [](ListBox &list, std::span<const model::CatalogueEntry> catalogue) {
        for (const model::CatalogueEntry &entry : catalogue)
            list.AddString(ModelText(entry.name));
        list.SelectString(ModelText(catalogue.front().name));
    };
    fillCatalogue(*m_chords, model::ChordCatalogue);
    fillCatalogue(*m_scales, model::ScaleCatalogue);

    ChartNavigator::Cells cells{};
    for (int string = 0; string < model::kStringCount; ++string) {
        ChartControls[string] = Item<TextLabel>(Id::FirstOpenString + string);
        // An open-string label says its note, so that the window's
        // announcement names the tuning; which string it is, "String 6 open
        // note", is its description.
        ChartControls[string]->setAccessibleDescription(ChartControls[string]->accessibleName());
        for (int fret = 0; fret < model::kFretCount; ++fret) {
            ChartControls[ChartIndex(string, fret)] = Item<TextLabel>(Id::Cell(string, fret));
            cells[size_t(fret * ChartNavigator::kColumns + string)] = ChartControls[ChartIndex(string, fret)];
        }
    }
    new ChartTable(this);
    m_navigator = new ChartNavigator(cells, this);

    for (const model::TuningRow &tuning : model::CommonTuning)
        m_tunings->AddString(ModelText(tuning.name));
    m_tunings->SelectString(QStringLiteral("Standard"));
    ApplyCommonTuning();

    DisplayMode = 0;
    ShowMode = 0;
    ExchangeModes(false);
    ApplyShowMode();
    if (m_openingState)
        ShowOpeningState();
    return true;
}

void CFinderDlg::OpenIn(const model::FinderState &state, int tuningRow)
{
    m_openingState.emplace(state, tuningRow);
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
    m_chords->setEnabled(ShowMode == 0);
    m_scales->setEnabled(ShowMode == 1);
    (ShowMode == 0 ? m_chords : m_scales)->SetSelection({state.chosen});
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

model::FinderState CFinderDlg::ReadState()
{
    ExchangeModes(true);
    model::FinderState state;
    for (int string = 0; string < model::kStringCount; ++string)
        state.openNotes[string] = PitchOfText(ChartControls[string]->text());
    // The Key list holds the note names in pitch order.
    const int key = m_keys->GetCurSel();
    state.key = key < 0 ? model::kNoPitch : key;
    state.naming = DisplayMode == 0 ? model::Naming::NoteNames : model::Naming::Degrees;
    state.source = ShowMode == 0 ? model::Source::Chords : model::Source::Scales;
    state.chosen = (state.source == model::Source::Chords ? m_chords : m_scales)->GetCurSel();
    for (int item : m_included->GetSelItems()) {
        if (item < model::kPitchCount)
            state.included.set(item);
    }
    return state;
}

CFinderDlg::Changes CFinderDlg::AllStrings()
{
    Changes changes;
    changes.strings.set();
    return changes;
}

void CFinderDlg::Show(const model::FinderState &state, const Changes &changes)
{
    const model::FinderView view = model::computeView(state);
    // A screen reader hears of every cell whose name changes.
    const bool speaking = QAccessible::isActive();
    if (changes.openNotes.any()) {
        // The tuning in one line, which is what a screen reader announces of
        // the window besides its title ("Tuning E A D G B E").
        QStringList tuning{QStringLiteral("Tuning")};
        for (std::string_view open : view.openNotes)
            tuning << ModelText(model::spokenText(open));
        GetDlgItem(Id::TuningHeader)->setAccessibleName(tuning.join(QLatin1Char(' ')));
    }
    for (int string = 0; string < model::kStringCount; ++string) {
        if (changes.openNotes.test(string)) {
            const QString &spoken = ModelText(model::spokenText(view.openNotes[string]));
            ChartControls[string]->setText(ModelText(view.openNotes[string]));
            ChartControls[string]->setAccessibleName(spoken);
            m_spins[string]->SetValue(state.openNotes[string], spoken);
            m_shown.openNotes[string] = view.openNotes[string];
        }
        if (!changes.strings.test(string))
            continue;
        for (int fret = 0; fret < model::kFretCount; ++fret) {
            TextLabel *cell = ChartControls[ChartIndex(string, fret)];
            cell->setText(ModelText(view.cells[string][fret].text));
            if (speaking && view.cells[string][fret].text != m_shown.cells[string][fret].text) {
                m_shown.cells[string][fret] = view.cells[string][fret];
                QAccessibleEvent renamed(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
        m_shown.cells[string] = view.cells[string];
    }
    if (changes.items) {
        QStringList items;
        QStringList spoken;
        for (std::string_view item : view.includedItems) {
            items << ModelText(item);
            spoken << ModelText(model::spokenText(item));
        }
        m_included->ReplaceContent(items);
        m_included->SetSpokenTexts(spoken, QStringLiteral(", included"));
        m_shown.includedItems = view.includedItems;
    }
    if (changes.selection) {
        std::vector<int> rows;
        for (int offset = 0; offset < model::kPitchCount; ++offset) {
            if (state.included.test(offset))
                rows.push_back(offset);
        }
        m_included->SetSelection(rows);
    }
    m_shown.derived = view.derived;
    m_shown.keyName = view.keyName;
    m_shown.chosenName = view.chosenName;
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
    if (const auto *label = qobject_cast<const TextLabel *>(control)) {
        if (const auto cell = CellOf(label->ControlId()))
            return m_shown.cells[cell->first][cell->second].marked
                       ? std::optional(ReadableOn(kMarkedCellColour, palette().color(QPalette::Window)))
                       : std::nullopt;
    }
    if (IsTuningLabel(control))
        return ReadableOn(kTuningColour, palette().color(QPalette::Window));
    return std::nullopt;
}

bool CFinderDlg::IsFretCell(const QWidget *control) const
{
    const auto *label = qobject_cast<const TextLabel *>(control);
    return label && CellOf(label->ControlId());
}

bool CFinderDlg::IsTuningLabel(const QWidget *control) const
{
    const auto *label = qobject_cast<const TextLabel *>(control);
    if (!label)
        return false;
    const int id = label->ControlId();
    return id == Id::TuningHeader || (id >= Id::FirstOpenString && id < Id::FirstOpenString + model::kStringCount);
}
