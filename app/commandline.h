// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"

#include <QByteArrayList>

#include <optional>

// The program's command line. With --export, --print, --list, --help or
// --version it works without the window: lists of names, or the printed
// page (or a book of pages) for a state given by options, exported to a PDF
// or PNG file or printed on the default printer. Otherwise the window opens,
// in the state that the options give. Statuses: 0 done, 1 the file or the
// printer failed, 2 bad input (nothing written, nothing sent).
namespace CommandLine {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kBadInput = 2;

// The arguments after the program's name, as given: Qt's own options (such
// as -style fusion or -session ID, with their values), which go to the
// application object, and the program's.
struct Arguments {
    QByteArrayList qt;
    QByteArrayList own;
};
Arguments SplitArguments(int argc, char **argv);

// Whether the program's options ask for work without the window.
bool WorksWithoutWindow(const Arguments &arguments);

// Qt's own options, checked before Qt sees them: none goes with work
// without the window, and those that name a file (a style sheet, an icon)
// must name a regular file, which Qt would otherwise wait on or read
// without end. kDone, or kBadInput after saying why, unless `say` is false.
int CheckQtOptions(const Arguments &arguments, bool say = true);

// Qt's own notes (a missing run-time folder and the like) would stand among
// the program's messages, which a script reads; only its errors are kept.
// Call before the application object exists.
void KeepQtQuiet();

// The work without the window; needs a QGuiApplication. Qt's options are
// refused there (see CheckQtOptions).
int RunWithoutWindow(const Arguments &arguments);
// Reads the options of a run without the window, doing nothing: an empty
// text when they are good, else what is wrong with them.
QString CheckWithoutWindow(const Arguments &arguments);

// The window's opening state: the first view changed by the options.
struct WindowStart {
    model::FinderState state;
    int tuningRow = 0; // the Common Tunings row shown, -1 for notes given one by one
    bool leftHanded = false;
};
// Nothing for the first view as it is; kBadInput in `status`, after saying
// why (unless `say` is false), for options the window cannot take. Needs no
// application object, but says why in English without one.
std::optional<WindowStart> ReadWindowStart(const Arguments &arguments, int &status, bool say = true);

} // namespace CommandLine
