#pragma once

#include "print/pagemeasures.h"
#include "print/printdevice.h"
#include "ui/dialog.h"

#include <QIcon>

#include <array>

class ListBox;
class PrinterAccess;
class TextLabel;

// The main window, and the holder of nearly all the program's state, which
// lives in its controls: the tuning in the open-string labels, the key in
// the Key list, the included notes in the Included Notes list's selection
// and the chart in the cell labels. Every operation reads what it needs
// back from the controls when it runs.
class CFinderDlg final : public Dialog {
    Q_OBJECT
public:
    explicit CFinderDlg(PrinterAccess &printers, QWidget *parent = nullptr);
    ~CFinderDlg() override;

    // The radio groups as last read: 0 = "Notes", else "Numbers"; 0 =
    // "Chords", 1 = "Scales"; -1 while no button of the group is selected.
    int DisplayMode = -1;
    int ShowMode = -1;
    const QIcon AppIcon;
    // Elements 0..5: the open-string labels; 6 + 15 * string + fret: the cells.
    std::array<TextLabel *, 96> ChartControls{};
    // Indexed by pitch class; filled when the window initialises.
    std::array<QString, 12> PitchNames;

    void ExchangeModes(bool toMembers);

    // Tuning
    int FindPitchClass(const QString &name) const;
    void SetOpenNote(int string, const QString &name);
    void StepOpenNote(int string, bool up);
    void ApplyCommonTuning();
    int OnTuningSpin(int string, int delta);

    // Chords, scales and the included notes
    void ApplyChordOrScale();
    int SetItemSelected(ListBox &list, int index, bool select);
    bool IsItemSelected(const ListBox *list, int index) const;
    bool IsTextSelected(const ListBox *list, const QString &text) const;

    // The chart
    void RefreshString(int string);
    void RefreshChart();
    void RebuildIncludedNotes();
    void ApplyShowMode();

    // The window itself
    void OnSysCommand(unsigned command);
    void ShowAboutBox();
    void PaintMinimised();
    std::optional<QColor> ColourLabel(const QWidget *control) const;
    bool IsFretCell(const QWidget *control) const;
    bool IsTuningLabel(const QWidget *control) const;
    // Where the icon goes in a minimised window's client area.
    static QPoint MinimisedIconPosition(QSize client, QSize icon);

    // Printing
    void PrintChart();
    bool CheckPageSize(const PrintDevice &device, float widthInches, float heightInches) const;
    bool CreatePrintFont(PrintDevice &device);
    void ComputePageLayout(const PrintDevice &device, float pageWidthInches);
    bool DrawChartPage(PrintDevice &device);
    bool FitCellFont(FontObject &cellFont, PrintDevice &device);
    int WidestNoteName(PrintDevice &device) const;

    FontObject PrintFont;
    PageMeasures PageLayout;
    QString PrintTitle;

    // The number of entries of the event table, for those who check it.
    static int EventTableSize();

protected:
    bool OnEvent(Event &event) override;
    bool OnInitDialog() override;
    void DoDataExchange(bool toMembers) override;

private:
    bool InitMainWindow();
    ListBox *KeyList() const;
    ListBox *IncludedNotesList() const;
    int SelectedKey() const;
    void RefreshStrings(int first, int last);
    void ShowPrintMessage(const QString &text);

    struct EventEntry;
    static const EventEntry EventTable[];

    PrinterAccess &m_printers;
};
