// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as any bytes could make it: split between Qt's options
// and the program's, Qt's checked, then read whole, for the window or for a
// run without it, without doing anything. Arguments are separated by NUL
// bytes.
#include "app/commandline.h"

#include "require.h"

#include <QByteArrayList>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArrayList given = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    if (given.size() > 64)
        return -1;
    given.prepend("velvorn");
    std::vector<char *> argv;
    for (QByteArray &argument : given)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const CommandLine::Arguments arguments = CommandLine::SplitArguments(int(given.size()), argv.data());
    // Every argument goes to Qt or to the program, none twice.
    Require(arguments.qt.size() + arguments.own.size() == given.size() - 1);
    // As main() does: Qt's options first (it only looks at the files they
    // name), then the program's.
    const int checked = CommandLine::CheckQtOptions(arguments);
    Require(checked == CommandLine::kDone || checked == CommandLine::kBadInput);
    if (checked != CommandLine::kDone)
        return 0;
    if (CommandLine::WorksWithoutWindow(arguments)) {
        CommandLine::CheckWithoutWindow(arguments);
        return 0;
    }
    int status = -1;
    const std::optional<CommandLine::WindowStart> start = CommandLine::ReadWindowStart(arguments, status);
    Require(status == CommandLine::kDone || status == CommandLine::kBadInput);
    Require(!start || status == CommandLine::kDone);
    if (start) {
        // The window is a six-string guitar.
        Require(start->state.strings.count == model::kGuitarStrings);
        for (int string = 0; string < model::kGuitarStrings; ++string)
            Require(model::isPitchClass(start->state.strings.notes[size_t(string)]));
        Require(model::isPitchClass(start->state.key));
        Require(start->tuningRow >= -1 && start->tuningRow < int(model::CommonTuning.size()));
    }
    return 0;
}
