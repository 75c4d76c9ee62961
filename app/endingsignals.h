// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

// The one way the command line catches the signals that end a program, for
// work that must clean up or finish first: a print run cancels the job it
// made, an export removes its temporary file. While the guard lives the
// signals go to its handler, which does only what a handler may (set a
// flag, unlink a file); then it puts back what was there, unless the work
// keeps it to the end.
class EndingSignals {
public:
    using Handler = void (*)(int);
    static constexpr size_t kMostSignals = 8;

    EndingSignals(std::span<const int> caught, Handler handler);
    ~EndingSignals();
    EndingSignals(const EndingSignals &) = delete;
    EndingSignals &operator=(const EndingSignals &) = delete;

    // The handler stays until the program ends: the work is done, and a
    // signal now must not make it look killed.
    void KeepToTheEnd() { m_keep = true; }

private:
    std::span<const int> m_signals;
    std::array<Handler, kMostSignals> m_previous{};
    bool m_keep = false;
};

// Ends the program by `signalNumber` as it would have ended at once (from
// the signal's own handler, once the handler returns).
void EndBySignal(int signalNumber);
