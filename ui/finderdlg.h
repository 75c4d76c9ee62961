// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/dialog.h"
#include "model/finderview.h"
#include "print/chartpage.h"
#include "print/pagemeasures.h"
#include "print/printdevice.h"
#include "print/printeraccess.h"

#include <QIcon>

#include <array>
#include <bitset>
#include <optional>

class DropDownList;
class FretChart;
class ListBox;
class RadioButton;
class SpokenNotice;
class UpDownControl;

// The main window, and the holder of nearly all the program's state, which
// lives in its controls: the tuning in the chart's open-string labels, the
// key in the Key list, the included notes in the Included Notes list's
// selection. Each operation reads the controls into a state in one place
// (ReadState), changes that state, and writes the view computed from it
// back in one place (Show). User actions reach the operations only through
// the event table.
class CFinderDlg final : public Dialog {
    Q_OBJECT
public:
    explicit CFinderDlg(PrinterAccess &printers, QWidget *parent = nullptr);
    ~CFinderDlg() override;

    // Opens the window in `state` instead of its first view, with the Common
    // Tunings list on `tuningRow` (-1 to leave it on "Standard"), its note
    // names written as the state's, and left-handed: the strings' columns,
    // open notes and tuning keys mirrored. Call before the window is shown.
    void OpenIn(const model::FinderState &state, int tuningRow, bool leftHanded = false);

    // The controls read into one state; reading changes nothing.
    model::FinderState ReadState() const;
    const FretChart &Chart() const { return *m_chart; }
    // The print state as the last run left it: its page measures, whether
    // it still holds a print font, and the title last confirmed.
    const PageMeasures &LastPageLayout() const { return PageLayout; }
    bool HoldsPrintFont() const { return !PrintFont.IsEmpty(); }
    const QString &LastPrintTitle() const { return PrintTitle; }
    // The radio groups as last exchanged with the members: (display mode,
    // show mode), -1 for a group with no button selected.
    std::pair<int, int> ExchangedModes() const { return {DisplayMode, ShowMode}; }

    const QIcon AppIcon;
    // Where the icon goes in a minimised window's client area.
    static QPoint MinimisedIconPosition(QSize client, QSize icon);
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
        std::bitset<model::kGuitarStrings> openNotes;
        std::bitset<model::kGuitarStrings> strings;
        bool items = false;
        bool selection = false;
    };
    static Changes AllStrings();

    // What the event table calls.
    void OnSysCommand(unsigned command);
    void PaintMinimised();
    void ShowAboutBox();
    std::optional<QColor> ColourLabel(const QWidget *control) const;
    int OnTuningSpin(int string, int delta);
    void ApplyCommonTuning();
    void ApplyChordOrScale();
    void ApplyShowMode();
    void RebuildIncludedNotes();
    void RefreshChart();
    void PrintChart();
    // Says the included notes to a screen reader, in the list's order.
    void SpeakIncludedNotes();
    // Says what the chart now holds, after a change of what it is made of.
    void SpeakSummary();
    // Says the tuning after a step of a tuning key, and has the Common
    // Tunings box, which keeps its text, tell a screen reader when the
    // tuning is no longer the one it shows.
    void SpeakTuning();
    // SpeakSummary once the event under way is handled, after the control
    // has told of its own change; only while a screen reader listens, as
    // nothing else hears it.
    void SummariseAfterEvent();
    // Say the string, or the fret, of the chart's focus cell.
    void SpeakFocusString();
    void SpeakFocusFret();
    // Says string `number` (1 to 6, as guitarists number them) with the
    // frets of its notes.
    void SpeakNumberedString(int number);
    // Keys that take the focus straight to a list, the first tuning key or
    // the chart, from anywhere; the Chord and Scale lists switch Show to
    // themselves first, as a click would.
    void JumpToKeys();
    void JumpToIncluded();
    void JumpToChords();
    void JumpToScales();
    void JumpToTuning();
    void JumpToChart();
    void JumpToChordOrScale(model::Source source);
    // The tuning key on the left, string 6's (string 1's left-handed).
    UpDownControl *LeftmostSpin() const;
    // Each control a key jumps to tells that key to assistive technology.
    void DescribeJumpKeys();

    // The steps that the operations are made of, over a state.
    bool InitMainWindow();
    void ShowOpeningState();
    void ExchangeModes(bool toMembers);
    void MirrorStrings();
    void StepOpenNote(int string, bool up);
    void SetOpenNote(model::FinderState state, int string, model::PitchClass note);
    void DeriveIncludedNotes(model::FinderState &state, Changes &changes) const;
    void RebuildFrom(model::FinderState state);
    void Show(const model::FinderState &state, const Changes &changes);
    // The view as it is shown now.
    const model::FinderView &ShownView() const;
    void RefreshString(const model::FinderView &view, int string);

    // Printing: one page of the chart as shown, under a confirmed title.
    ScreenFont PrintScreenFont() const;
    void ShowPrintMessage(const QString &text, const QString &reason = {});
    // The login typed in the prompt; `typedUser`, the name the user typed
    // last in this run, else the login name, fills its name field.
    std::optional<PrinterLogin> AskPrinterPassword(const QString &printer, bool refusedBefore,
                                                   const QString &typedUser);

    struct EventEntry;
    static const EventEntry EventTable[];
    template <int String>
    static void RunTuningSpin(CFinderDlg &window, Event &event);
    template <int Number>
    static void RunSpeakString(CFinderDlg &window, Event &event);
    template <void (CFinderDlg::*Operation)()>
    static void RunThenSummarise(CFinderDlg &window, Event &event);

    // The radio groups as last exchanged: 0 = "Notes", else "Numbers"; 0 =
    // "Chords", 1 = "Scales"; -1 while no button of the group is selected.
    int DisplayMode = -1;
    int ShowMode = -1;

    PrinterAccess &m_printers;
    ListBox *m_keys = nullptr;
    ListBox *m_included = nullptr;
    ListBox *m_chords = nullptr;
    ListBox *m_scales = nullptr;
    DropDownList *m_tunings = nullptr;
    // "Notes", "Numbers", "Chords", "Scales".
    std::array<RadioButton *, 4> m_radios{};
    std::array<UpDownControl *, model::kGuitarStrings> m_spins{};
    FretChart *m_chart = nullptr;
    // What a screen reader is told unasked, or when it asks with a key.
    SpokenNotice *m_includedNotice = nullptr;
    SpokenNotice *m_chartNotice = nullptr;
    SpokenNotice *m_printNotice = nullptr;
    // What the window shows: the last view, every string's cells in it.
    model::FinderView m_shown;
    std::optional<std::pair<model::FinderState, int>> m_openingState;
    // How the window was opened: the names its notes are written in, and
    // whether its strings are mirrored.
    model::NameSystem m_names = model::NameSystem::Letters;
    bool m_leftHanded = false;

    // The print state: the font exists only during a run.
    FontObject PrintFont;
    PageMeasures PageLayout;
    QString PrintTitle;
    bool m_printing = false;
    bool m_closeAfterPrinting = false;
};
