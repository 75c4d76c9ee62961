// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cups/cups.h>

// The print service's client library, loaded when the program first
// prints (with Kerberos, GnuTLS and Avahi behind it), not at start-up. Its
// entry points are resolved once and kept for the rest of the run.
struct CupsLibrary {
#define VELVORN_CUPS_CALLS(X)                                                                                  \
    X(cupsServer) X(ippPort) X(cupsEncryption) X(cupsUser) X(cupsSetUser) X(cupsSetPasswordCB2) X(httpConnect2) \
    X(httpSetTimeout) X(httpClose) X(cupsGetNamedDest) X(cupsFreeDests) X(cupsCopyDestInfo)                    \
    X(cupsFreeDestInfo) X(cupsFindDestDefault) X(cupsFindDestReady) X(cupsGetDestMediaByName)                 \
    X(cupsGetDestMediaDefault) X(cupsCreateDestJob) X(cupsStartDestDocument) X(cupsWriteRequestData)         \
    X(cupsFinishDestDocument) X(cupsCancelDestJob) X(cupsLastError) X(cupsLastErrorString) X(ippFindAttribute) \
    X(ippGetString) X(ippGetInteger) X(ippGetCollection) X(pwgMediaForPWG) X(cupsGetFd) X(cupsGetJobs2)      \
    X(cupsFreeJobs)
#define VELVORN_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    VELVORN_CUPS_CALLS(VELVORN_CUPS_MEMBER)
#undef VELVORN_CUPS_MEMBER
    bool loaded = false; // every entry point was found

    static const CupsLibrary &Get();
};
