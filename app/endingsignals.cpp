// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/endingsignals.h"

#include <algorithm>
#include <csignal>

EndingSignals::EndingSignals(std::span<const int> caught, Handler handler)
    : m_signals(caught.first(std::min(caught.size(), kMostSignals)))
{
    for (size_t i = 0; i < m_signals.size(); ++i)
        m_previous[i] = std::signal(m_signals[i], handler);
}

EndingSignals::~EndingSignals()
{
    if (m_keep)
        return;
    for (size_t i = 0; i < m_signals.size(); ++i)
        std::signal(m_signals[i], m_previous[i]);
}

void EndBySignal(int signalNumber)
{
    // Raised in its own handler the signal waits until the handler returns.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}
