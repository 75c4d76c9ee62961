// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

// Runs `work` on a thread of its own while this thread's event loop goes on,
// so that windows keep painting and answering, and answers what it returns;
// nothing when it has not returned once `expired()` is true. Some of the
// print service's steps (finding a host, a TLS handshake) cannot be
// interrupted; work still running then is left to end by itself, owning
// everything it uses, and what it answers is dropped.
template <typename Work, typename Expired>
auto RunAnswering(Work work, Expired expired) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    struct Shared {
        std::atomic<bool> done{false};
        Result result{};
    };
    const auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)]() mutable {
        shared->result = work();
        shared->done = true;
    }).detach();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shared->done || expired())
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    if (!shared->done)
        return std::nullopt;
    return std::move(shared->result);
}
