// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The chart worked out again for the tests, apart from the program's own
// tables and code: from the open note's name, the key's name, whether the
// note k semitones above the key is included, and the display mode.
namespace ChartOracle {

const QStringList &NoteNames();  // G G# A ... F#
const QStringList &Degrees();    // 1 2b 2 ... 7

// The text of the cell at `fret` on a string tuned to `openNote`; "" when a
// name is not a note.
QString Cell(const QString &openNote, int fret, const QString &key, const bool (&included)[12], bool noteNames);

// The Included Notes list's items for a key and a display mode.
QStringList IncludedItems(const QString &key, bool noteNames);

} // namespace ChartOracle
