// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options.h"
#include "model/chordshapes.h"
#include "model/finderview.h"

#include <QStringList>

// The readers of the chord tools: the shapes of a chord, the chord that
// frets make, and the chords of a key, each read as a question that the run
// answers (app/chordanswers.h).
namespace CommandLine {

// What a chord tool is asked, read whole.
struct ChordQuestion {
    enum class Kind { None, Shapes, ShapeWords, ChordName, KeyChords } kind = Kind::None;
    model::FinderState state;  // the chord in its key and tuning, the tuning, or the scale in its key
    model::ShapeLimits limits; // of the shapes
    model::StringFrets frets{}; // to name, low string first
    QString typed;             // the frets as typed
};

// The frets a hand spans in a shape, from --span.
bool ReadSpan(Problem &problem, const Parsed &parsed, int &span);
// --list shapes: the chord's shapes, easiest first, a line each.
bool ReadShapeList(Problem &problem, const Parsed &parsed, ChordQuestion &question);
// --name: the chords the frets make, best first.
bool ReadChordName(Problem &problem, const Parsed &parsed, ChordQuestion &question);
// --list chords --scale: the chords of the key, degree by degree.
bool ReadKeyChords(Problem &problem, const Parsed &parsed, ChordQuestion &question);

} // namespace CommandLine
