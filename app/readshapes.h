// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options.h"
#include "app/readsong.h"
#include "model/chordshapes.h"
#include "model/finderview.h"
#include "model/instruments.h"
#include "model/positionsheet.h"

#include <QStringList>

// The readers of the chord tools: the shapes of a chord, the chord that
// frets make, and the chords of a key, each read as a question that the run
// answers (app/listanswers.h), as it answers the lists of names.
namespace CommandLine {

// What a list is asked, read whole: the names of a table, or a chord
// tool's question.
struct ListQuestion {
    enum class Kind { Instruments, Tunings, Chords, Scales, Keys, Shapes, ShapeWords, ChordName, KeyChords,
                      SongShapes, Positions } kind = Kind::Tunings;
    const model::Instrument *instrument = &model::sixStringGuitar(); // of the tunings
    model::NameSystem system = model::NameSystem::Letters; // of the keys
    model::Spelling spelling = model::Spelling::Sharps;    // of the keys
    bool fileNames = false;                                // the keys as file names may hold them
    model::FinderState state;   // the chord in its key and tuning, the tuning, or the scale in its key
    model::ShapeLimits limits;  // of the shapes
    model::StringFrets frets{}; // to name, low string first, on the state's strings
    QString typed;              // the frets as typed
    std::optional<SongAsked> song; // whose chords' first shapes are asked
    model::PositionSystem positions = model::PositionSystem::Caged; // of the state's scale
};

// The frets a hand spans in a shape, from --span.
bool ReadSpan(Problem &problem, const Parsed &parsed, int &span);
// --list shapes: the chord's shapes, easiest first, a line each; with
// --chords or --song, the first shape of each of the song's chords.
bool ReadShapeList(Problem &problem, const Parsed &parsed, ListQuestion &question);
// --name: the chords the frets make, best first.
bool ReadChordName(Problem &problem, const Parsed &parsed, ListQuestion &question);
// --positions: the kind, for a scale alone on its open strings.
bool ReadPositionSystem(Problem &problem, const Parsed &parsed, model::PositionSystem &system);
// Whether the scale has positions of that kind, saying why not.
bool PositionsOfOneScale(Problem &problem, const model::FinderState &state, model::PositionSystem system);
// --list positions: each position's heading and its frets a string.
bool ReadPositionList(Problem &problem, const Parsed &parsed, ListQuestion &question);
// --list chords --scale: the chords of the key, degree by degree.
bool ReadKeyChords(Problem &problem, const Parsed &parsed, ListQuestion &question);

} // namespace CommandLine
