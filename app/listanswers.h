// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/readshapes.h"

#include <QStringList>

// The answers of the lists, worked out once a question is read: the names
// of a table, the shapes of a chord, the chord that frets make, and the
// chords of a key, each as lines to print.
namespace CommandLine {

// What a list found: its lines, or, when it found nothing, the line that
// says so.
struct Found {
    QStringList lines;
    QString nothing;
};

Found Answer(const ListQuestion &question);

// "A Minor", a chord or scale with its key, in the user's language.
QString KeyedEntryName(const model::FinderState &state);
// What a run says when the chord has no shape within the limits.
QString NoShapes(const model::FinderState &state, const model::ShapeLimits &limits);
// The same of a chord named so, as a song writes it.
QString NoShapes(const QString &chord, const model::ShapeLimits &limits);

} // namespace CommandLine
