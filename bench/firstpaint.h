// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

// Ends the process the moment the watched window has painted its first
// frame, reporting the peak memory, so that a timer outside measures start-up
// alone. With VELVORN_BENCH_EXIT set the window is closed instead, as a user
// closes it, and the program ends as it would: the line then also gives the
// moment of the first frame (nanoseconds of the realtime clock), so that the
// timer outside tells start-up and exit apart.
class ExitOnFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the frame itself finishes first.
            QMetaObject::invokeMethod(this, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                if (!qEnvironmentVariableIsSet("VELVORN_BENCH_EXIT")) {
                    std::printf("%ld\n", usage.ru_maxrss);
                    std::fflush(stdout);
                    std::_Exit(0);
                }
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%ld %lld\n", usage.ru_maxrss, now.tv_sec * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }
};
