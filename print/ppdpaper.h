// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A paper size with its margins, in hundredths of a millimetre, as the
// print service measures paper.
struct MediaSize {
    int width = 0;
    int length = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool hasMargins = false;
};

// The default page size of a PPD: a named size with its imageable area, or
// a custom one ("Custom.148x210mm") inside the hardware margins. The print
// service's own answer leaves out a custom default size and the paper of a
// class, whose attributes state none; its PPD has both (tst_cups'
// paperOfTheDefaultPrinter rows "landscape 11 x 8.5 in, upright", "A5 by
// size" and "class over an A4 queue" fail without it).
bool MediaFromPpd(const QByteArray &ppd, MediaSize &media);
