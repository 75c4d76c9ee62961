// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options.h"
#include "model/chordshapes.h"
#include "model/finderview.h"

#include <QStringList>

// The readers of the chord tools: the shapes of a chord, the chord that
// frets make, and the chords of a key, each answered as lines to print.
namespace CommandLine {

// What a list found: its lines, or, when it found nothing, the line that
// says so.
struct Found {
    QStringList lines;
    QString nothing;
};

// "A Minor", a chord or scale with its key, in the user's language.
QString KeyedEntryName(const model::FinderState &state);

// What a run says when the chord has no shape within the limits.
QString NoShapes(const model::FinderState &state, const model::ShapeLimits &limits);

// The frets a hand spans in a shape, from --span.
bool ReadSpan(Problem &problem, const Parsed &parsed, int &span);

// --list shapes: the chord's shapes, easiest first, a line each.
bool ReadShapeList(Problem &problem, const Parsed &parsed, Found &found);
// --name: the chords the frets make, best first.
bool ReadChordName(Problem &problem, const Parsed &parsed, Found &found);
// --list chords --scale: the chords of the key, degree by degree.
bool ReadKeyChords(Problem &problem, const Parsed &parsed, Found &found);

} // namespace CommandLine
