// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/chartoracle.h"

namespace ChartOracle {

const QStringList &NoteNames()
{
    static const QStringList names = QStringLiteral("G G# A A# B C C# D D# E F F#").split(' ');
    return names;
}

const QStringList &Degrees()
{
    static const QStringList degrees = QStringLiteral("1 2b 2 3b 3 4 5b 5 5# 6 7b 7").split(' ');
    return degrees;
}

QString Cell(const QString &openNote, int fret, const QString &key, const bool (&included)[12], bool noteNames)
{
    const int open = int(NoteNames().indexOf(openNote));
    const int root = int(NoteNames().indexOf(key));
    if (open < 0 || root < 0)
        return {};
    const int note = (open + fret) % 12;
    const int offset = (note - root + 12) % 12;
    if (!included[offset])
        return QStringLiteral("|");
    return noteNames ? NoteNames()[note] : Degrees()[offset];
}

QStringList IncludedItems(const QString &key, bool noteNames)
{
    if (!noteNames)
        return Degrees();
    const int root = int(NoteNames().indexOf(key));
    QStringList items;
    for (int k = 0; k < 12; ++k)
        items << NoteNames()[(root + k) % 12];
    return items;
}

} // namespace ChartOracle
