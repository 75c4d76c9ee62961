// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/chordshapes.h"
#include "model/finderview.h"
#include "model/speech.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The words of a sheet of chord boxes, English by default; the text layer
// gives them in the user's language.
struct ShapeWords {
    std::string_view count = VELVORN_NAME("Chord boxes", "%1 of %2 shapes, easiest first");
    std::string_view openPosition = VELVORN_NAME("Chord boxes", "open position");
    std::string_view atFret = VELVORN_NAME("Chord boxes", "at fret %1");
    std::string_view barre = VELVORN_NAME("Chord boxes", "barre from string %1 to string %2");
    std::string_view muted = VELVORN_NAME("Chord boxes", "string %1 muted");
    std::string_view open = VELVORN_NAME("Chord boxes", "string %1 open");
    std::string_view fretted = VELVORN_NAME("Chord boxes", "string %1 fret %2 finger %3");
    // The chord, where the hand is, then each string.
    std::string_view described = VELVORN_NAME("Chord boxes", "%1, %2: %3");
    std::string_view separator = ", ";
    // A song's sheet: how many chords, the capo, a box's shape with the
    // chord that sounds over the capo, shown and as a reader hears it.
    std::string_view chords = VELVORN_NAME("Chord boxes", "%1 chords");
    std::string_view capo = VELVORN_NAME("Chord boxes", "Capo %1");
    std::string_view sounding = VELVORN_NAME("Chord boxes", "%1 (%2)");
    std::string_view spokenSounding = VELVORN_NAME("Chord boxes", "%1, sounding %2");
};

// The chord boxes one sheet holds, whatever its paper: three across and
// four down, each as large as a chord book prints it.
inline constexpr int kBoxesPerSheet = 12;
// A box shows at least this many frets, and the span when it is wider.
inline constexpr int kBoxFrets = 4;

// One chord box: the shape, the frets it shows, what sounds on each string
// and what a reader hears of it.
struct ShapeBox {
    ChordShape shape;
    int firstFret = 1; // the box's top fret; 1 draws the nut
    // Under each string, low string first: the note, or its degree above
    // the key; empty for a muted string.
    std::array<std::string_view, kMostStrings> notes{};
    std::string description; // "A Minor 7th, open position: string 6 muted, ..."
    // A song's box: the chord's name over it ("Am", or the shape's and the
    // sounding chord's, "C (Eb)"), and the capo its nut stands for, 0 for none.
    std::string name;
    int capo = 0;
};

// A sheet of a chord's boxes, easiest first.
struct ShapeSheet {
    std::vector<ShapeBox> boxes;
    int frets = kBoxFrets; // the fret rows of every box
    int found = 0;         // the shapes there are, boxes, their variants or neither
    std::string count;     // "24 of 221 shapes, easiest first"
};

// A shape as a reader hears its box: "A Minor, open position: string 6
// muted, string 5 open, ...", `chord` being the chord's spoken name.
std::string describeShape(const ChordShape &shape, std::string_view chord, const ShapeWords &words = {});

// Every shape of the state's chord, easiest first, each as a reader hears
// its box: "A Minor, open position: string 6 muted, string 5 open, ...".
std::vector<std::string> shapeDescriptions(const FinderState &state, const ShapeLimits &limits,
                                           const Speech &speech = englishSpeech(), const ShapeWords &words = {});

// The sheet of the state's chord in its key and tuning, named and spoken
// as the state and `speech` say.
ShapeSheet shapeSheet(const FinderState &state, const ShapeLimits &limits, const Speech &speech = englishSpeech(),
                      const ShapeWords &words = {});

} // namespace model
