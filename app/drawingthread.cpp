// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drawingthread.h"

#include "app/commandline.h"
#include "app/options.h"
#include "app/terminal.h"

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace CommandLine {
namespace {

// Qt says that a thread was refused only in its message, in the thread
// that asked for it.
std::atomic<bool> g_threadRefused{false};
// Null until the first install call below returns, hence the check before forwarding.
QtMessageHandler g_usualHandler = nullptr;

void WatchForRefusedThread(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("QThread::start")))
        g_threadRefused = true;
    else if (g_usualHandler)
        g_usualHandler(type, context, text);
}

} // namespace

void StartDrawingThread()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    g_usualHandler = qInstallMessageHandler(WatchForRefusedThread);
    const auto ran = std::make_shared<QSemaphore>();
    // A refusal is reported during this call and in this thread, so the usual handler can go back
    // right after it.
    pool->start([ran] { ran->release(); });
    qInstallMessageHandler(g_usualHandler);
    // Tested before the wait below, which would never end without a thread to release the
    // semaphore.
    if (g_threadRefused) {
        Complain(Messages::tr("the system refuses the program a thread to draw the picture"));
        std::fflush(stdout);
        std::fflush(stderr);
        // Skips static destructors and exit handlers, and need not flush the C streams, hence the
        // two flushes before it.
        std::_Exit(kFailed);
    }
    ran->acquire();
}

} // namespace CommandLine
