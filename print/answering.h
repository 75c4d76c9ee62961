// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QThread>

#include <memory>

// Runs `work` on a thread of its own while this thread's event loop goes on,
// so that windows keep painting and answering; returns what it returns.
// The work must end by itself: every print service call has a deadline.
template <typename Work>
auto RunAnswering(Work work) -> decltype(work())
{
    decltype(work()) result{};
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&result, &work] { result = work(); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();
    return result;
}
