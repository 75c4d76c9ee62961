#include "ui/finderdlg.h"

#include "model/catalogue.h"
#include "model/fretchart.h"
#include "model/pitch.h"
#include "model/tuning.h"
#include "res/resourceids.h"
#include "res/templates.h"
#include "ui/aboutdlg.h"
#include "ui/dropdownlist.h"
#include "ui/listbox.h"
#include "ui/radiobutton.h"
#include "ui/textlabel.h"
#include "ui/updown.h"

#include <QPainter>
#include <QStyle>

namespace {
const QColor kMarkedCellColour(255, 0, 0);
const QColor kTuningColour(0, 0, 255);

QIcon LoadAppIcon()
{
    // The sizes a title bar and a task bar use; the desktop entry has the
    // larger ones.
    QIcon icon;
    for (int side : {16, 32, 48})
        icon.addFile(QStringLiteral(":/velvorn/icon-%1.png").arg(side), QSize(side, side));
    return icon;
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
    Dialog::OnInitDialog();
    // The window menu belongs to the window manager on this desktop, so
    // there is no menu to add the About command to; "More info" opens it.

    setWindowIcon(AppIcon);

    for (int string = 0; string < model::kStringCount; ++string) {
        if (auto *spin = Item<UpDownControl>(Id::FirstSpin + string))
            spin->SetRange(1, 12);
    }

    for (int p = 0; p < model::kPitchCount; ++p)
        PitchNames[p] = QString::fromLatin1(model::PitchNames[p]);

    if (ListBox *keys = KeyList()) {
        for (const QString &name : PitchNames)
            keys->AddString(name);
        keys->SelectString(QStringLiteral("G"));
    }
    const auto fillCatalogue = [this](int listId, std::span<const model::CatalogueEntry> catalogue) {
        auto *list = Item<ListBox>(listId);
        if (!list)
            return;
        for (const model::CatalogueEntry &entry : catalogue)
            list->AddString(QString::fromLatin1(entry.name));
        list->SelectString(QString::fromLatin1(catalogue.front().name));
    };
    fillCatalogue(Id::ChordList, model::ChordCatalogue);
    fillCatalogue(Id::ScaleList, model::ScaleCatalogue);

    for (int string = 0; string < model::kStringCount; ++string) {
        ChartControls[string] = Item<TextLabel>(Id::FirstOpenString + string);
        for (int fret = 0; fret < model::kFretCount; ++fret)
            ChartControls[6 + 15 * string + fret] = Item<TextLabel>(Id::Cell(string, fret));
    }

    if (auto *tunings = Item<DropDownList>(Id::CommonTunings)) {
        for (const model::TuningRow &tuning : model::CommonTuning)
            tunings->AddString(QString::fromLatin1(tuning.name));
        tunings->SelectString(QStringLiteral("Standard"));
        ApplyCommonTuning();
    }

    DisplayMode = 0;
    ShowMode = 0;
    ExchangeModes(false);
    ApplyShowMode();
    return true;
}

void CFinderDlg::DoDataExchange(bool toMembers)
{
    ExchangeModes(toMembers);
}

void CFinderDlg::ExchangeModes(bool toMembers)
{
    const auto exchange = [this, toMembers](int &member, int firstButton) {
        RadioButton *const buttons[] = {Item<RadioButton>(firstButton), Item<RadioButton>(firstButton + 1)};
        if (toMembers)
            member = -1;
        for (int position = 0; position < 2; ++position) {
            if (!buttons[position])
                continue;
            if (toMembers && buttons[position]->isChecked())
                member = position;
            else if (!toMembers)
                buttons[position]->SetCheck(member == position);
        }
    };
    exchange(DisplayMode, Id::Notes);
    exchange(ShowMode, Id::Chords);
}

ListBox *CFinderDlg::KeyList() const
{
    return Item<ListBox>(Id::KeyList);
}

ListBox *CFinderDlg::IncludedNotesList() const
{
    return Item<ListBox>(Id::IncludedNotes);
}

int CFinderDlg::SelectedKey() const
{
    const ListBox *keys = KeyList();
    if (!keys)
        return model::kNoPitch;
    const int selected = keys->GetCurSel();
    return selected < 0 ? model::kNoPitch : FindPitchClass(keys->GetText(selected));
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
    const auto *label = qobject_cast<const QLabel *>(control);
    if (label && IsFretCell(control) && label->text() != QLatin1String("|"))
        return kMarkedCellColour;
    if (IsTuningLabel(control))
        return kTuningColour;
    return std::nullopt;
}

bool CFinderDlg::IsFretCell(const QWidget *control) const
{
    for (size_t element = 6; element < ChartControls.size(); ++element) {
        if (ChartControls[element] && ChartControls[element] == control)
            return true;
    }
    return false;
}

bool CFinderDlg::IsTuningLabel(const QWidget *control) const
{
    if (const QWidget *header = GetDlgItem(Id::TuningHeader); header && header == control)
        return true;
    for (int string = 0; string < model::kStringCount; ++string) {
        if (ChartControls[string] && ChartControls[string] == control)
            return true;
    }
    return false;
}
