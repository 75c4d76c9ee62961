// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"
#include "print/chartpage.h"
#include "print/pagemeasures.h"
#include "print/printdevice.h"
#include "print/printeraccess.h"
#include "ui/dialog.h"

#include <QIcon>

#include <array>
#include <bitset>
#include <optional>

class ChartNavigator;
class DropDownList;
class ListBox;
class RadioButton;
class SpokenNotice;
class TextLabel;
class UpDownControl;

// The chart as one object for assistive technology: the table whose cells
// are the chart's labels.
class ChartTable final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

// The main window, and the holder of nearly all the program's state, which
// lives in its controls: the tuning in the open-string labels, the key in
// the Key list, the included notes in the Included Notes list's selection
// and the chart in the cell labels. Each operation reads the controls into
// a state in one place (ReadState), changes that state, and writes the view
// computed from it back in one place (Show).
class CFinderDlg final : public Dialog {
    Q_OBJECT
public:
    explicit CFinderDlg(PrinterAccess &printers, QWidget *parent = nullptr);
    ~CFinderDlg() override;

    // Opens the window in `state` instead of its first view, with the Common
    // Tunings list on `tuningRow` (-1 to leave it on "Standard"). Call
    // before the window is shown.
    void OpenIn(const model::FinderState &state, int tuningRow);

    // The radio groups as last read: 0 = "Notes", else "Numbers"; 0 =
    // "Chords", 1 = "Scales"; -1 while no button of the group is selected.
    int DisplayMode = -1;
    int ShowMode = -1;
    const QIcon AppIcon;
    // Elements 0..5: the open-string labels; ChartIndex(string, fret): the cells.
    std::array<TextLabel *, 96> ChartControls{};
    static constexpr int ChartIndex(int string, int fret) { return 6 + model::kFretCount * string + fret; }

    void ExchangeModes(bool toMembers);

    // Tuning
    void SetOpenNote(int string, model::PitchClass note);
    void StepOpenNote(int string, bool up);
    void ApplyCommonTuning();
    int OnTuningSpin(int string, int delta);

    // Chords, scales and the included notes
    void ApplyChordOrScale();
    // Says the included notes to a screen reader, in the list's order.
    void SpeakIncludedNotes();
    int SetItemSelected(ListBox &list, int index, bool select);
    bool IsItemSelected(const ListBox *list, int index) const;
    bool IsTextSelected(const ListBox *list, const QString &text) const;

    // The chart
    void RefreshString(int string);
    void RefreshChart();
    void RebuildIncludedNotes();
    void ApplyShowMode();

    // The controls read into one state, and the view of the chart as it is
    // shown now.
    model::FinderState ReadState();
    const model::FinderView &ShownView() const { return m_shown; }
    // The chart's Tab stop and focus cell.
    ChartNavigator &Navigator() const { return *m_navigator; }

    // The window itself
    void OnSysCommand(unsigned command);
    void ShowAboutBox();
    void PaintMinimised();
    std::optional<QColor> ColourLabel(const QWidget *control) const;
    bool IsFretCell(const QWidget *control) const;
    bool IsTuningLabel(const QWidget *control) const;
    // Where the icon goes in a minimised window's client area.
    static QPoint MinimisedIconPosition(QSize client, QSize icon);

    // Printing: one page of the chart as shown, under a confirmed title.
    void PrintChart();
    // The window's font, which the page is printed in.
    ScreenFont PrintScreenFont() const;

    FontObject PrintFont;
    PageMeasures PageLayout;
    QString PrintTitle;

    // The number of entries of the event table, for those who check it.
    static int EventTableSize();

protected:
    bool OnEvent(Event &event) override;
    bool OnInitDialog() override;
    void DoDataExchange(bool toMembers) override;
    void OnCancel() override;

private:
    // What a step writes back to the controls.
    struct Changes {
        std::bitset<model::kStringCount> openNotes;
        std::bitset<model::kStringCount> strings;
        bool items = false;
        bool selection = false;
    };
    static Changes AllStrings();

    bool InitMainWindow();
    void ShowOpeningState();
    // The steps that the named operations are made of, over a state.
    void DeriveIncludedNotes(model::FinderState &state, Changes &changes) const;
    void RebuildFrom(model::FinderState state);
    void Show(const model::FinderState &state, const Changes &changes);
    void ShowPrintMessage(const QString &text, const QString &reason = {});
    std::optional<PrinterLogin> AskPrinterPassword(const QString &printer, bool refusedBefore);

    struct EventEntry;
    static const EventEntry EventTable[];

    PrinterAccess &m_printers;
    ListBox *m_keys = nullptr;
    ListBox *m_included = nullptr;
    ListBox *m_chords = nullptr;
    ListBox *m_scales = nullptr;
    DropDownList *m_tunings = nullptr;
    // "Notes", "Numbers", "Chords", "Scales".
    std::array<RadioButton *, 4> m_radios{};
    std::array<UpDownControl *, model::kStringCount> m_spins{};
    ChartNavigator *m_navigator = nullptr;
    SpokenNotice *m_includedNotice = nullptr;
    model::FinderView m_shown;
    std::optional<std::pair<model::FinderState, int>> m_openingState;
    bool m_printing = false;
    bool m_closeAfterPrinting = false;
};
