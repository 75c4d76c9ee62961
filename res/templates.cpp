// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/templates.h"

#include "controls/dialogbuilder.h"
#include "res/resourceids.h"

#include <QtGlobal>

#include <string>

namespace {

using K = ControlKind;
namespace S = ControlStyle;

constexpr char kDialogFace[] = "MS Sans Serif";
// The main window's font, in which its page is printed too.
constexpr int kMainWindowPoints = 8;

// The fret numbers down the left, the open-string row and the 90 cells,
// one column per string, fret 0 at the top.
void AppendChartGrid(std::vector<ControlRow> &rows)
{
    for (int fret = 0; fret < 15; ++fret)
        rows.push_back({kNoId, K::CentredLabel, std::to_string(fret), 6, 55 + 13 * fret, 27, 8});
    // Guitarists number the strings from the thinnest: the leftmost is the
    // 6th. A cell's name is the note it shows, which the window gives it.
    static constexpr const char *kOpenNoteNames[] = {
        QT_TRANSLATE_NOOP("Dialogs", "String 6 open note"), QT_TRANSLATE_NOOP("Dialogs", "String 5 open note"),
        QT_TRANSLATE_NOOP("Dialogs", "String 4 open note"), QT_TRANSLATE_NOOP("Dialogs", "String 3 open note"),
        QT_TRANSLATE_NOOP("Dialogs", "String 2 open note"), QT_TRANSLATE_NOOP("Dialogs", "String 1 open note")};
    for (int string = 0; string < 6; ++string)
        rows.push_back({Id::FirstOpenString + string, K::CentredLabel, "G#", 40 + 15 * string, 42, 11, 8, S::None,
                        kOpenNoteNames[string]});
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 15; ++fret)
            rows.push_back({Id::Cell(string, fret), K::CentredLabel, "G#", 40 + 15 * string, 55 + 13 * fret, 11, 8});
    }
}

} // namespace

DialogTemplate MainWindowTemplate()
{
    DialogTemplate window{QT_TRANSLATE_NOOP("Dialogs", "Velvorn Chord & Scale Finder"), 432, 285, kDialogFace, kMainWindowPoints, true, {
        {Id::Ok,            K::PushButton,   QT_TRANSLATE_NOOP("Dialogs", "Exit"),           159, 264,  50,  14, S::Default | S::TabStop},
        {Id::MoreInfo,      K::PushButton,   QT_TRANSLATE_NOOP("Dialogs", "More info"),      221, 264,  50,  14, S::TabStop},
        {Id::CommonTunings, K::DropDownList, "",               143,  22,  92, 109, S::TabStop},
        {Id::Notes,         K::RadioButton,  QT_TRANSLATE_NOOP("Dialogs", "Notes"),          167, 159,  45,   8, S::Group | S::TabStop},
        {Id::Numbers,       K::RadioButton,  QT_TRANSLATE_NOOP("Dialogs", "Numbers"),        167, 172,  45,   8},
        {Id::Chords,        K::RadioButton,  QT_TRANSLATE_NOOP("Dialogs", "Chords"),         167, 215,  45,   8, S::Group | S::TabStop},
        {Id::Scales,        K::RadioButton,  QT_TRANSLATE_NOOP("Dialogs", "Scales"),         167, 228,  45,   8},
        {Id::KeyList,       K::ListBox,      "",               243,  22,  55, 110, S::Group | S::TabStop},
        {Id::IncludedNotes, K::MultiListBox, "",               243, 150,  55, 110, S::TabStop},
        {Id::ChordList,     K::ListBox,      "",               310,  22, 114, 110, S::TabStop},
        {Id::ScaleList,     K::ListBox,      "",               310, 150, 114, 110, S::TabStop},
        {Id::FirstSpin + 0, K::UpDown,       "",                40,  22,  11,  15, S::TabStop, QT_TRANSLATE_NOOP("Dialogs", "String 6 tuning")},
        {Id::FirstSpin + 1, K::UpDown,       "",                55,  22,  11,  15, S::TabStop, QT_TRANSLATE_NOOP("Dialogs", "String 5 tuning")},
        {Id::FirstSpin + 2, K::UpDown,       "",                70,  22,  11,  15, S::TabStop, QT_TRANSLATE_NOOP("Dialogs", "String 4 tuning")},
        {Id::FirstSpin + 3, K::UpDown,       "",                85,  22,  11,  15, S::TabStop, QT_TRANSLATE_NOOP("Dialogs", "String 3 tuning")},
        {Id::FirstSpin + 4, K::UpDown,       "",               100,  22,  11,  15, S::TabStop, QT_TRANSLATE_NOOP("Dialogs", "String 2 tuning")},
        {Id::FirstSpin + 5, K::UpDown,       "",               115,  22,  11,  15, S::TabStop, QT_TRANSLATE_NOOP("Dialogs", "String 1 tuning")},
        {Id::TuningHeader,  K::CentredLabel, QT_TRANSLATE_NOOP("Dialogs", "Tuning"),           6,  42,  27,   8},
        {kNoId,             K::GroupBox,     QT_TRANSLATE_NOOP("Dialogs", "Display"),        157, 145,  64,  45},
        {kNoId,             K::GroupBox,     QT_TRANSLATE_NOOP("Dialogs", "Show"),           157, 200,  64,  45},
        {kNoId,             K::Label,        QT_TRANSLATE_NOOP("Dialogs", "Common Tunings"), 143,  12,  92,   8},
        {kNoId,             K::Label,        QT_TRANSLATE_NOOP("Dialogs", "Key"),            243,  12,  55,   8},
        {kNoId,             K::Label,        QT_TRANSLATE_NOOP("Dialogs", "Chord"),          310,  12, 114,   8},
        {kNoId,             K::Label,        QT_TRANSLATE_NOOP("Dialogs", "Scale"),          310, 140, 114,   8},
        {kNoId,             K::Label,        QT_TRANSLATE_NOOP("Dialogs", "Included Notes"), 243, 140,  55,   8},
        {kNoId,             K::Label,        QT_TRANSLATE_NOOP("Dialogs", "Tuning Keys"),     40,  12,  64,   8},
        {Id::Print,         K::PushButton,   QT_TRANSLATE_NOOP("Dialogs", "Print"),           51, 251,  38,  10, S::TabStop},
    }};
    AppendChartGrid(window.controls);
    window.accelerators = {{"Ctrl+I", Id::SpeakIncludedNotes},
                           {"Ctrl+L", Id::SpeakString},
                           {"Ctrl+Shift+L", Id::SpeakFret}};
    for (int number = 1; number <= 6; ++number)
        window.accelerators.push_back({"Ctrl+" + std::to_string(number), Id::SpeakFirstString + number - 1});
    // Alt and a letter, which neither the window (it has no mnemonics) nor a
    // screen reader's own keys use.
    window.accelerators.insert(window.accelerators.end(),
                               {{"Alt+K", Id::JumpToKeys},
                                {"Alt+N", Id::JumpToIncluded},
                                {"Alt+C", Id::JumpToChords},
                                {"Alt+S", Id::JumpToScales},
                                {"Alt+T", Id::JumpToTuning},
                                {"Alt+F", Id::JumpToChart}});
    return window;
}

QFont MainWindowFont()
{
    return DialogBuilder::DialogFont(kDialogFace, kMainWindowPoints);
}

DialogTemplate AboutBoxTemplate()
{
    return {QT_TRANSLATE_NOOP("Dialogs", "About the Velvorn Chord & Scale Finder"), 332, 196, kDialogFace, 8, false, {
        {kNoId, K::Picture, kAboutPicturePath, 14, 15, 126, 111, S::Sunken, QT_TRANSLATE_NOOP("Dialogs", "A guitarist's hands on the strings")},
        {Id::AboutVersion, K::Label, QT_TRANSLATE_NOOP("Dialogs", "Version 1"), 14, 129, 126, 8},
        {kNoId, K::Label,   QT_TRANSLATE_NOOP("Dialogs",
                                              "The Velvorn Chord && Scale Finder is a utility to help guitarists "
                                              "find chords && scales in any guitar tuning, even your own original "
                                              "tunings."), 157, 15, 158, 33},
        {kNoId, K::Label,   QT_TRANSLATE_NOOP("Dialogs", "It can also be used as a learning tool by guitarists of "
                                                         "all abilities and musical interests."), 157, 57, 158, 26},
        {Id::Ok, K::PushButton, QT_TRANSLATE_NOOP("Dialogs", "Right on, man!"), 135, 144, 62, 14, S::Default | S::TabStop},
    }};
}

DialogTemplate PasswordPromptTemplate()
{
    return {QT_TRANSLATE_NOOP("Dialogs", "Printer Password"), 199, 100, kDialogFace, 8, false, {
        {Id::Ok,               K::PushButton, QT_TRANSLATE_NOOP("Dialogs", "OK"),        45, 79, 50, 14, S::Default | S::TabStop},
        {Id::Cancel,           K::PushButton, QT_TRANSLATE_NOOP("Dialogs", "Cancel"),    105, 79, 50, 14, S::TabStop},
        {Id::PasswordQuestion, K::Label,      "",          21, 7, 156, 18, S::Group},
        {kNoId,                K::Label,      QT_TRANSLATE_NOOP("Dialogs", "User name:"), 21, 31, 50, 8},
        {Id::UserEdit,         K::EditBox,    "",          75, 29, 102, 12, S::TabStop, QT_TRANSLATE_NOOP("Dialogs", "User name")},
        {kNoId,                K::Label,      QT_TRANSLATE_NOOP("Dialogs", "Password:"), 21, 51, 50, 8},
        {Id::PasswordEdit,     K::EditBox,    "",          75, 49, 102, 12, S::TabStop | S::Password, QT_TRANSLATE_NOOP("Dialogs", "Password")},
    }};
}

DialogTemplate TitlePromptTemplate()
{
    return {QT_TRANSLATE_NOOP("Dialogs", "Chord or Scale Title"), 199, 73, kDialogFace, 8, false, {
        {Id::Ok,        K::PushButton,   QT_TRANSLATE_NOOP("Dialogs", "OK"),     45, 52, 50, 14, S::Default | S::TabStop},
        {Id::Cancel,    K::PushButton,   QT_TRANSLATE_NOOP("Dialogs", "Cancel"), 105, 52, 50, 14, S::TabStop},
        {kNoId,         K::CentredLabel, QT_TRANSLATE_NOOP("Dialogs", "Please enter a name for the printed document."), 21, 7, 156, 8, S::Group},
        {Id::TitleEdit, K::EditBox,      "",       21, 25, 156, 12, S::TabStop, QT_TRANSLATE_NOOP("Dialogs", "Please enter a name for the printed document.")},
    }};
}
