// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the three dialog templates, and the program's resources.
namespace Id {

// Commands shared by every dialog.
inline constexpr int Ok = 1; // "Exit" in the main window
inline constexpr int Cancel = 2;

// Main window
inline constexpr int MoreInfo = 16; // also the About command of the window menu
inline constexpr int FirstSpin = 1001; // spins 1001..1006, string 0 first
inline constexpr int TuningHeader = 1007;
inline constexpr int FirstOpenString = 1008; // open-string labels 1008..1013
inline constexpr int FirstCell = 1014;       // fret cells 1014..1104 without 1069
inline constexpr int CommonTunings = 1105;
inline constexpr int Notes = 1106;
inline constexpr int Numbers = 1107;
inline constexpr int Chords = 1108;
inline constexpr int Scales = 1109;
inline constexpr int KeyList = 1110;
inline constexpr int IncludedNotes = 1111;
inline constexpr int ChordList = 1112;
inline constexpr int ScaleList = 1113;
inline constexpr int Print = 1114;
inline constexpr int SpeakIncludedNotes = 1119; // an accelerator, no control
inline constexpr int SpeakString = 1120;        // an accelerator, no control
inline constexpr int SpeakFret = 1121;          // an accelerator, no control
// Accelerators: say string 1..6 (1130..1135), and take the focus to a list,
// the tuning keys or the chart.
inline constexpr int SpeakFirstString = 1130;
inline constexpr int JumpToKeys = 1140;
inline constexpr int JumpToIncluded = 1141;
inline constexpr int JumpToChords = 1142;
inline constexpr int JumpToScales = 1143;
inline constexpr int JumpToTuning = 1144;
inline constexpr int JumpToChart = 1145;

// About box
inline constexpr int AboutVersion = 1122;

// Title prompt
inline constexpr int TitleEdit = 1115;

// Password prompt
inline constexpr int UserEdit = 1116;
inline constexpr int PasswordEdit = 1117;
inline constexpr int PasswordQuestion = 1118;

// The id of the cell of string s (0..5) at fret f (0..14): numbered string
// by string, the ids skip 1069.
constexpr int Cell(int string, int fret)
{
    const int n = 15 * string + fret;
    return n <= 54 ? FirstCell + n : FirstCell + 1 + n;
}

} // namespace Id

// Resources: the icon (128) is :/velvorn/icon-N.png for N = 16, 32 and 48.
inline constexpr char kAboutPicturePath[] = ":/velvorn/about.png"; // bitmap 129
inline constexpr char kAboutMenuText[] = "&About";                 // string 101
