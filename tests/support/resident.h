// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>

#include <malloc.h>

// The process's resident memory, in kilobytes; 0 where it cannot be read.
// What the allocator holds free is handed back first, so that what is
// counted is what the program keeps, not how freed memory happened to lie
// (which depends on how a busy machine scheduled the work).
inline long ResidentKilobytes()
{
    ::malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = status.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * 4 : 0;
}

// Under AddressSanitizer freed memory sits in its quarantine, so only a
// plain build can see memory grow.
#if defined(__SANITIZE_ADDRESS__) // as gcc says it
inline constexpr bool kMemoryGrowthVisible = false;
#elif defined(__has_feature) // as clang does
inline constexpr bool kMemoryGrowthVisible = !__has_feature(address_sanitizer);
#else
inline constexpr bool kMemoryGrowthVisible = true;
#endif
