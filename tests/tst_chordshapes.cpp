// SPDX-License-Identifier: GPL-3.0-or-later
// Chord shapes: the voicings a hand can hold, checked against the rules
// tried on every fret of every string; a chord named from its frets; the
// chords of a key, written out from music theory.
#include "model/chordnames.h"
#include "model/chordshapes.h"
#include "model/keychords.h"
#include "model/sheets.h"
#include "model/spelling.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using model::PitchClass;
using model::StringFrets;

namespace {

using Tuning = model::TunedStrings;

// Turns a tuning written as note names into strings the model can use. A text the model can't read
// ends the whole run through qFatal instead of failing one row, so a typing mistake in the test
// data can't pass for a fault in the shapes.
Tuning TuningOf(const char *notes, const model::Instrument &instrument = model::sixStringGuitar())
{
    const model::InstrumentTuning read = model::readInstrumentTuning(instrument, notes);
    if (read.problem != model::TuningProblem::None)
        qFatal("not a tuning: %s", notes);
    return read.strings;
}

// Looks a chord up by its catalogue name and gives its row there. A negative row means no match,
// and it must not reach the callers, which index ChordCatalogue with the result directly.
int ChordRow(const char *name)
{
    const int row = model::readEntry(model::ChordCatalogue, name).row;
    if (row < 0)
        qFatal("not a chord: %s", name);
    return row;
}

// Every voicing the rules allow, found by trying each fret of each string
// that sounds a note of the chord.
std::set<StringFrets> RuledShapes(const Tuning &tuning, PitchClass root, const model::Formula &formula, int span,
                                  model::FretRange frets)
{
    // Pitch classes wrap at 12. The root goes in by itself because the formula's offsets count
    // upward from it: root 0 with offsets 4 and 7 gives {0, 4, 7}.
    std::set<PitchClass> chord{root};
    for (int offset : formula)
        chord.insert((root + offset) % 12);
    // The notes that must be heard. With exactly three offsets, one of them 7, the perfect fifth
    // may be left out: root 9 with 3, 7 and 10 no longer needs (9 + 7) % 12 = 4. A half diminished
    // chord has 6 in place of 7, so it must sound in full. The fifth stays in the chord set, so
    // strings may still play it.
    std::set<PitchClass> needed = chord;
    if (formula.size() == 3 && std::find(formula.begin(), formula.end(), 7) != formula.end())
        needed.erase((root + 7) % 12);
    std::array<std::vector<int>, model::kGuitarStrings> choices;
    // Muted comes first for each string, so no list is empty and the counting loop below has at
    // least one choice per string, even where no fret in the range fits the chord.
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        choices[string].push_back(model::kMuted);
        // Both ends of the range count. An open string is fret 0, so it is a choice only when the
        // range starts at 0; with frets 5 to 12 no shape here has an open string.
        for (int fret = frets.first; fret <= frets.last; ++fret) {
            if (chord.count((tuning.notes[string] + fret) % 12))
                choices[string].push_back(fret);
        }
    }
    std::set<StringFrets> shapes;
    // One index per string into its choices, counted up like the wheels of an odometer. All zeros,
    // the first combination, mutes every string and is rejected below for sounding too few notes.
    std::array<size_t, model::kGuitarStrings> pick{};
    while (true) {
        StringFrets shape{};
        // Fills the whole array, so any slot the loop below doesn't reach is muted and not 0,
        // which would read as an open string and upset the comparison of shapes in the set.
        shape.fill(model::kMuted);
        for (int string = 0; string < model::kGuitarStrings; ++string)
            shape[string] = choices[string][pick[string]];
        std::set<PitchClass> heard;
        std::vector<int> fretted;
        for (int string = 0; string < model::kGuitarStrings; ++string) {
            if (shape[string] != model::kMuted)
                heard.insert((tuning.notes[string] + shape[string]) % 12);
            // Open and muted strings need no finger, so they count neither toward the span nor
            // toward the number of strings held down.
            if (shape[string] > 0)
                fretted.push_back(shape[string]);
        }
        const int sounding = int(std::count_if(shape.begin(), shape.end(), [](int f) { return f != model::kMuted; }));
        // std::includes needs both ranges sorted, which std::set guarantees. Only missing notes
        // matter here, since the choices already hold nothing from outside the chord.
        const bool allHeard = std::includes(heard.begin(), heard.end(), needed.begin(), needed.end());
        // A formula of two offsets needs three sounding strings, any other needs four. Doubled
        // notes count, because it is strings that are counted and not different notes.
        bool playable = sounding >= (formula.size() == 2 ? 3 : 4) && allHeard;
        // With nothing fretted there is no span to measure and no minimum to read, so a shape of
        // open strings alone stays playable.
        if (playable && !fretted.empty()) {
            const int low = *std::min_element(fretted.begin(), fretted.end());
            const int high = *std::max_element(fretted.begin(), fretted.end());
            // The span counts both end frets: 1 3 3 2 1 1 reaches from 1 to 3, which is 3 - 1 + 1
            // = 3 frets and fits a span of 4.
            playable = high - low + 1 <= span;
            // Up to four fretted strings can take a finger each. Beyond that one finger must hold
            // several strings, so the shape passes only if a barre at the lowest fret is possible.
            if (playable && fretted.size() > 4) {
                // A barre: the index across the lowest fret, from its lowest
                // string to its highest, nothing open or muted under it.
                int from = -1, to = -1;
                // Finds the first and last string at the lowest fret. For 1 3 3 2 1 1 that is
                // strings 0 and 5, and the four strings between them are all fretted.
                for (int string = 0; string < model::kGuitarStrings; ++string) {
                    if (shape[string] == low) {
                        from = from < 0 ? string : from;
                        to = string;
                    }
                }
                // A single string at the lowest fret leaves from equal to to, which is no barre,
                // so five or more fretted strings are then out of reach.
                bool covered = from < to;
                for (int string = from; covered && string <= to; ++string)
                    covered = shape[string] > 0;
                // The index is taken by the barre, which leaves three fingers for the higher
                // frets. In 1 3 3 2 1 1 exactly three strings lie above fret 1, so the shape just
                // passes.
                const auto above = std::count_if(fretted.begin(), fretted.end(), [low](int f) { return f > low; });
                playable = covered && above <= 3;
            }
        }
        if (playable)
            shapes.insert(shape);
        // Moves to the next combination. String 0 advances first; a string that runs past its last
        // choice goes back to 0 and carries to the next one. With three choices on string 0, the
        // indices 2, 0 become 0, 1. A carry out of the last string means each combination has been
        // tried, which is the loop's only way out.
        int string = 0;
        while (string < model::kGuitarStrings && ++pick[string] == choices[string].size())
            pick[string++] = 0;
        if (string == model::kGuitarStrings)
            return shapes;
    }
}

// A hand's fingers: one finger on each fretted string, only the barre's
// index on several, and a higher fret never under a lower finger.
bool HeldByAHand(const model::ChordShape &shape)
{
    const model::Fingering &hand = shape.fingering;
    for (int a = 0; a < model::kGuitarStrings; ++a) {
        const int fret = shape.frets[a], finger = hand.fingers[a];
        // A fretted string needs a finger from 1 to 4, and an open or muted one must have none.
        // Comparing the two conditions catches a mismatch in either direction.
        if ((fret > 0) != (finger >= 1 && finger <= 4))
            return false;
        // Each pair of strings is met in both orders, so the one-way test of a higher fret below
        // covers the opposite case when a and b trade places.
        for (int b = 0; b < model::kGuitarStrings; ++b) {
            if (a == b || shape.frets[b] <= 0)
                continue;
            // Two strings may share a finger only if it is the index, both lie within the barre's
            // ends and both are held at the barre's own fret. In 1 3 3 2 1 1 strings 0 and 4 pass
            // this way.
            const bool barred = hand.barre.fret == fret && finger == 1 && a >= hand.barre.from && a <= hand.barre.to
                                && b >= hand.barre.from && b <= hand.barre.to && shape.frets[b] == fret;
            if (finger == hand.fingers[b] && !barred)
                return false;
            // The finger on the higher fret must have the larger number. Strings at the same fret
            // are left to the test above, so 1 2 3 across fret 2 is accepted in whatever order the
            // fingers lie.
            if (shape.frets[b] > fret && hand.fingers[b] <= finger)
                return false;
        }
    }
    return hand.count() <= 4;
}

} // namespace

// Lets the enum be stored in a QVariant, which is how a test's data columns carry their values.
// The macro belongs outside any namespace and before the first column of this type.
Q_DECLARE_METATYPE(model::FretsProblem)

class ChordShapesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here and pairs each test with the slot
    // of the same name ending in _data. Renaming one without the other leaves the test without its
    // rows.
    void knownShapes_data();
    void knownShapes();
    void everyShapeTheRulesAllow_data();
    void everyShapeTheRulesAllow();
    void teachersFirstShape_data();
    void teachersFirstShape();
    void fingersAsAMethodBookWrites_data();
    void fingersAsAMethodBookWrites();
    void twelveDifferentShapes();
    void chordsOverABass_data();
    void chordsOverABass();
    void shapesNameTheirChord();
    void namesOfFrets_data();
    void namesOfFrets();
    void typedFrets_data();
    void typedFrets();
    void chordsOfKey_data();
    void chordsOfKey();
    void oneNameARootInABook();
};

void ChordShapesTest::knownShapes_data()
{
    // The column names and types must match the QFETCH lines of the test, which looks them up by
    // name while it runs. The char literals streamed into the rows are stored as QString.
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("chord");
    // Strings run from the lowest to the highest. In the frets x is muted and 0 is open, in the
    // fingers - means none, and two spaces part the halves. The text is compared as a whole, so
    // the spacing matters.
    QTest::addColumn<QString>("shape"); // frets, then fingers, as listed
    const char *standard = "E A D G B E";
    QTest::newRow("C") << standard << "C" << "Major" << "x 3 2 0 1 0  - 3 2 - 1 -";
    QTest::newRow("A minor") << standard << "A" << "Minor" << "x 0 2 2 1 0  - - 2 3 1 -";
    QTest::newRow("E") << standard << "E" << "Major" << "0 2 2 1 0 0  - 2 3 1 - -";
    QTest::newRow("G") << standard << "G" << "Major" << "3 2 0 0 0 3  2 1 - - - 3";
    QTest::newRow("D") << standard << "D" << "Major" << "x x 0 2 3 2  - - - 1 3 2";
    QTest::newRow("F, a barre") << standard << "F" << "Major" << "1 3 3 2 1 1  1 3 4 2 1 1";
    QTest::newRow("A minor 7") << standard << "A" << "Minor 7th" << "x 0 2 0 1 0  - - 2 - 1 -";
    // Two fretted strings at different frets take fingers 2 and 1. Open strings add notes but no
    // fingers.
    QTest::newRow("C major 7") << standard << "C" << "Major 7th" << "x 3 2 0 0 0  - 2 1 - - -";
    QTest::newRow("B half diminished, second position")
        << standard << "B" << "Half Diminished 7th" << "x 2 3 2 3 x  - 1 3 2 4 -";
    QTest::newRow("open G: G") << "D G D G B D" << "G" << "Major" << "0 0 0 0 0 0  - - - - - -";
    // Each string is raised five semitones at once, so the open G chord becomes a C chord and one
    // finger holds all six strings.
    QTest::newRow("open G: C, a barre at 5") << "D G D G B D" << "C" << "Major" << "5 5 5 5 5 5  1 1 1 1 1 1";
    QTest::newRow("DADGAD: Dsus4") << "D A D G A D" << "D" << "Suspended 4th" << "0 0 0 0 0 0  - - - - - -";
    // The G string is muted because an open G is no note of D major. The F# comes from fret 4 of
    // the highest D string, the only string that needs a finger.
    QTest::newRow("DADGAD: D") << "D A D G A D" << "D" << "Major" << "0 0 0 x 0 4  - - - - - 1";
    QTest::newRow("open D: D") << "D A D F# A D" << "D" << "Major" << "0 0 0 0 0 0  - - - - - -";
    QTest::newRow("drop D: D") << "D A D G B E" << "D" << "Major" << "0 0 0 2 3 2  - - - 1 3 2";
}

void ChordShapesTest::knownShapes()
{
    QFETCH(QString, tuning);
    QFETCH(QString, root);
    QFETCH(QString, chord);
    QFETCH(QString, shape);
    const int row = ChordRow(qPrintable(chord));
    // Leaves span, fret range and bass at the model's defaults, so the expected shapes must lie
    // within those.
    const auto shapes = model::chordShapes(TuningOf(qPrintable(tuning)), model::parseNoteName(root.toStdString()),
                                           model::ChordCatalogue[row].formula);
    QStringList lines;
    for (const model::ChordShape &found : shapes)
        lines << QString::fromStdString(model::shapeLine(found));
    // The shape may stand anywhere in the list, since order is the concern of teachersFirstShape.
    // On failure the first eight lines found are shown.
    QVERIFY2(lines.contains(shape), qPrintable(lines.mid(0, 8).join(QLatin1Char('|'))));
}

void ChordShapesTest::everyShapeTheRulesAllow_data()
{
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("chord");
    // Widest stretch in frets, both ends counted, followed by the first and last fret allowed. The
    // same three numbers go to the model and to RuledShapes.
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    const char *standard = "E A D G B E";
    QTest::newRow("C, standard") << standard << "C" << "Major" << 4 << 0 << 14;
    // Each row leans on a different rule: here a fifth that may be missing, then a chord without a
    // perfect fifth, a range with no open strings, a narrow span, and tunings that repeat a note.
    QTest::newRow("A minor 7, fifth left out") << standard << "A" << "Minor 7th" << 4 << 0 << 14;
    QTest::newRow("F# half diminished, wide span") << standard << "F#" << "Half Diminished 7th" << 6 << 0 << 14;
    QTest::newRow("B diminished 7th, frets 5-12") << standard << "B" << "Diminished 7th" << 4 << 5 << 12;
    QTest::newRow("E augmented, span 3") << standard << "E" << "Augmented" << 3 << 0 << 14;
    QTest::newRow("G6, open G") << "D G D G B D" << "G" << "Major 6th" << 4 << 0 << 14;
    QTest::newRow("Dsus2, DADGAD, to fret 24") << "D A D G A D" << "D" << "Suspended 2nd" << 5 << 0 << 24;
}

// The very shapes the rules allow, each held by one hand.
void ChordShapesTest::everyShapeTheRulesAllow()
{
    QFETCH(QString, tuning);
    QFETCH(QString, root);
    QFETCH(QString, chord);
    QFETCH(int, span);
    QFETCH(int, first);
    QFETCH(int, last);
    const Tuning open = TuningOf(qPrintable(tuning));
    const PitchClass rootNote = model::parseNoteName(root.toStdString());
    const model::Formula &formula = model::ChordCatalogue[ChordRow(qPrintable(chord))].formula;
    const auto shapes = model::chordShapes(open, rootNote, formula, {span, {first, last}});
    // A set, because the rules say which shapes exist and not in which order. The list's length is
    // compared with it afterwards, which shows up a shape listed twice.
    std::set<StringFrets> found;
    for (const model::ChordShape &shape : shapes) {
        found.insert(shape.frets);
        QVERIFY2(HeldByAHand(shape), model::shapeLine(shape).c_str());
        // The bass is the lowest note that sounds, by pitch.
        int bassPitch = 1000;
        // The lowest string need not sound lowest. With fret 7 on the low E and the A string open,
        // the bass is the open A, two semitones below the fretted B, so real pitches are compared
        // and not string numbers.
        for (int string = 0; string < model::kGuitarStrings; ++string) {
            if (shape.frets[string] != model::kMuted)
                bassPitch = std::min(bassPitch, open.pitches[string] + shape.frets[string]);
        }
        QVERIFY(bassPitch < 1000);
        // Pitches count from a different zero than pitch classes, and adding 5 brings the two
        // together: a pitch of 7 gives 12 % 12 = 0. Change this if the origin of the pitches in a
        // tuning changes.
        QCOMPARE(shape.rootInBass, (bassPitch + 5) % model::kPitchCount == rootNote);
    }
    QCOMPARE(found.size(), shapes.size());
    const std::set<StringFrets> ruled = RuledShapes(open, rootNote, formula, span, {first, last});
    // Without this check two empty sets would be equal and the row would pass without testing
    // anything.
    QVERIFY(!ruled.empty());
    // Equality works both ways: a shape the model misses fails the row, and so does one it lists
    // against the rules.
    QVERIFY(found == ruled);
}

void ChordShapesTest::teachersFirstShape_data()
{
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<QString>("chord"); // a symbol with its root
    QTest::addColumn<QString>("first"); // frets, then fingers, as listed
    const char *standard = "E A D G B E";
    // The open chords a method book begins with.
    QTest::newRow("C") << standard << "C" << "x 3 2 0 1 0  - 3 2 - 1 -";
    QTest::newRow("A") << standard << "A" << "x 0 2 2 2 0  - - 1 2 3 -";
    QTest::newRow("G") << standard << "G" << "3 2 0 0 0 3  2 1 - - - 3";
    QTest::newRow("E") << standard << "E" << "0 2 2 1 0 0  - 2 3 1 - -";
    QTest::newRow("D") << standard << "D" << "x x 0 2 3 2  - - - 1 3 2";
    QTest::newRow("Am") << standard << "Am" << "x 0 2 2 1 0  - - 2 3 1 -";
    QTest::newRow("Em") << standard << "Em" << "0 2 2 0 0 0  - 1 2 - - -";
    QTest::newRow("Dm") << standard << "Dm" << "x x 0 2 3 1  - - - 2 3 1";
    QTest::newRow("G7") << standard << "G7" << "3 2 0 0 0 1  3 2 - - - 1";
    QTest::newRow("D7") << standard << "D7" << "x x 0 2 1 2  - - - 2 1 3";
    QTest::newRow("B7") << standard << "B7" << "x 2 1 2 0 2  - 2 1 3 - 4";
    QTest::newRow("E7") << standard << "E7" << "0 2 0 1 0 0  - 2 - 1 - -";
    QTest::newRow("A7") << standard << "A7" << "x 0 2 0 2 0  - - 1 - 2 -";
    QTest::newRow("Am7") << standard << "Am7" << "x 0 2 0 1 0  - - 2 - 1 -";
    QTest::newRow("Cmaj7") << standard << "Cmaj7" << "x 3 2 0 0 0  - 2 1 - - -";
    // The low F of 1 x 3 2 1 0 or the like is passed over for four strings whose bass is F on the
    // D string, with the high E open as the major seventh.
    QTest::newRow("Fmaj7, not the low F with the A open") << standard << "Fmaj7" << "x x 3 2 1 0  - - 3 2 1 -";
    QTest::newRow("Dm7, a small barre") << standard << "Dm7" << "x x 0 2 1 1  - - - 2 1 1";
    // Without an open shape, the barres of the E and A shapes.
    QTest::newRow("F, the E shape") << standard << "F" << "1 3 3 2 1 1  1 3 4 2 1 1";
    QTest::newRow("Bm, the A shape, not x 2 0 4 0 2") << standard << "Bm" << "x 2 4 4 3 2  - 1 3 4 2 1";
    // The notes are C E Bb C E, with no G: the fifth gives way so that the root, third and seventh
    // fit under four fingers.
    QTest::newRow("C7 with C in the bass") << standard << "C7" << "x 3 2 3 1 0  - 3 2 4 1 -";
    QTest::newRow("C#m") << standard << "C#m" << "x 4 6 6 5 4  - 1 3 4 2 1";
    QTest::newRow("C5, a power chord") << standard << "C5" << "x 3 5 5 x x  - 1 3 4 - -";
    QTest::newRow("drop D: D") << "D A D G B E" << "D" << "0 0 0 2 3 2  - - - 1 3 2";
    // The lowest string is D, the fifth of G, so the expected first shape mutes it to keep G in
    // the bass, although all six open strings also make a G chord.
    QTest::newRow("open G: G over its root") << "D G D G B D" << "G" << "x 0 0 0 0 0  - - - - - -";
}

// The first shape of each chord is the one a guitarist learns first.
void ChordShapesTest::teachersFirstShape()
{
    QFETCH(QString, tuning);
    QFETCH(QString, chord);
    QFETCH(QString, first);
    const model::ChordSymbol symbol = model::readChordSymbol(chord.toStdString());
    // An unreadable symbol has a negative row, which would turn into a huge index when cast to
    // size_t below.
    QVERIFY(symbol.chord.row >= 0);
    const auto shapes = model::chordShapes(TuningOf(qPrintable(tuning)), symbol.root,
                                           model::ChordCatalogue[size_t(symbol.chord.row)].formula);
    // front() on an empty list is undefined, so the test must stop here if there are no shapes.
    QVERIFY(!shapes.empty());
    QCOMPARE(QString::fromStdString(model::shapeLine(shapes.front())), first);
}

void ChordShapesTest::fingersAsAMethodBookWrites_data()
{
    QTest::addColumn<QString>("frets");
    QTest::addColumn<QString>("fingers");
    // In these rows a shape counts as open position only if an open string sounds, yet an open
    // string is not enough: x 0 7 6 5 5 has one and is still false, because its fretted notes lie
    // at fret 5 and above.
    QTest::addColumn<bool>("openPosition");
    QTest::newRow("F on the top strings: a small barre") << "x x 3 2 1 1" << "- - 3 2 1 1" << false;
    QTest::newRow("Dm7: a small barre") << "x x 0 2 1 1" << "- - - 2 1 1" << true;
    QTest::newRow("a small barre at fret 5") << "x 0 7 6 5 5" << "- - 3 2 1 1" << false;
    QTest::newRow("three strings under it") << "x x 3 1 1 1" << "- - 3 1 1 1" << false;
    // The barre reaches the highest string. In the next row the same kind of run stops short of
    // it, and three separate fingers are expected.
    QTest::newRow("four strings under it") << "x x 5 5 5 5" << "- - 1 1 1 1" << false;
    QTest::newRow("A on the middle strings: three fingers") << "x 0 2 2 2 x" << "- - 1 2 3 -" << true;
    // Strings 3 and 5 are both at fret 2, but string 4 between them is at fret 3, so they get
    // fingers 1 and 2 and the higher fret gets 3.
    QTest::newRow("not across a higher fret") << "x x 0 2 3 2" << "- - - 1 3 2" << true;
    QTest::newRow("not on the bass side") << "x 0 2 2 2 0" << "- - 1 2 3 -" << true;
    // The index covers strings 0 to 4, all of them fretted, and the open string lies outside the
    // barre. In the row below an open string lies under it, so each of the four fretted strings
    // needs its own finger.
    QTest::newRow("at fret 5 with an open string") << "5 7 7 5 5 0" << "1 3 4 1 1 -" << false;
    QTest::newRow("at fret 5, two open strings") << "5 0 7 5 5 0" << "1 - 4 2 3 -" << false;
    QTest::newRow("C") << "x 3 2 0 1 0" << "- 3 2 - 1 -" << true;
    QTest::newRow("open strings only") << "0 0 0 0 0 0" << "- - - - - -" << true;
}

// Fingers as a method book writes them, and which shapes are in the open
// position.
void ChordShapesTest::fingersAsAMethodBookWrites()
{
    QFETCH(QString, frets);
    QFETCH(QString, fingers);
    QFETCH(bool, openPosition);
    const model::TypedFrets typed = model::readFrets(frets.toStdString());
    const std::optional<model::Fingering> held = model::fingerFrets(typed.frets);
    // fingerFrets gives an empty optional when it finds no fingering, so this must come before the
    // dereference.
    QVERIFY(held);
    model::ChordShape shape;
    shape.frets = typed.frets;
    shape.fingering = *held;
    // The row's frets must be typed just as shapeLine writes them, with a small x and single
    // spaces, because the input text is reused as the expected output.
    QCOMPARE(QString::fromStdString(model::shapeLine(shape)), frets + QStringLiteral("  ") + fingers);
    QCOMPARE(shape.openPosition(), openPosition);
}

// A sheet's twelve boxes are twelve different shapes: none is another with
// strings left out, for every chord in every key; each variant in the list
// is a shape before it with strings left out or added.
void ChordShapesTest::twelveDifferentShapes()
{
    // A muted string in part matches anything, while a sounding one must have the same fret in
    // whole. So x 3 2 0 1 0 is part of 0 3 2 0 1 0, but not the reverse. A shape is also part of
    // itself, which means a plain duplicate is caught as well.
    const auto partOf = [](const StringFrets &part, const StringFrets &whole) {
        for (int string = 0; string < model::kGuitarStrings; ++string) {
            if (part[string] != model::kMuted && part[string] != whole[string])
                return false;
        }
        return true;
    };
    const Tuning standard = TuningOf("E A D G B E");
    for (size_t row = 0; row < model::ChordCatalogue.size(); ++row) {
        for (PitchClass root = 0; root < model::kPitchCount; ++root) {
            const auto shapes = model::chordShapes(standard, root, model::ChordCatalogue[row].formula);
            std::vector<StringFrets> boxes;
            for (const model::ChordShape &shape : shapes) {
                // Names the chord, root and shape in a failure message, since one test walks
                // through the whole catalogue on twelve roots.
                const QByteArray where = QByteArray(model::ChordCatalogue[row].name.data()) + " on "
                                         + QByteArray::number(root) + ": " + model::shapeLine(shape).c_str();
                // A variant is compared only with boxes already collected, so it must come after
                // the whole shape it belongs to. It is not added itself, so later shapes are
                // measured against whole shapes alone.
                if (shape.variant) {
                    QVERIFY2(std::any_of(boxes.begin(), boxes.end(),
                                         [&](const StringFrets &box) {
                                             return partOf(shape.frets, box) || partOf(box, shape.frets);
                                         }),
                             where.constData());
                    continue;
                }
                // Tested in both directions, because either the earlier or the later shape could
                // be the one with strings left out.
                for (const StringFrets &box : boxes)
                    QVERIFY2(!partOf(shape.frets, box) && !partOf(box, shape.frets), where.constData());
                boxes.push_back(shape.frets);
            }
            // The first shape must be a whole one. Otherwise the list could open with a variant
            // that has nothing before it to be a variant of.
            QVERIFY(!shapes.empty() && !shapes.front().variant);
            // A sheet's boxes are the list's first twelve whole shapes.
            const model::FirstShapes sheet =
                model::firstWholeShapes(standard, root, model::ChordCatalogue[row].formula, {}, model::kNoPitch, 12);
            // voicings counts the full list, variants included, while shapes holds only the boxes,
            // cut at twelve. Both must agree with what chordShapes gives, in the same order.
            QCOMPARE(sheet.voicings, int(shapes.size()));
            QCOMPARE(sheet.shapes.size(), std::min<size_t>(boxes.size(), 12));
            for (size_t box = 0; box < sheet.shapes.size(); ++box)
                QVERIFY(sheet.shapes[box].frets == boxes[box]);
        }
    }
    // Barres that the sheet of twelve used to miss.
    const auto sheetHas = [&standard](const char *chord, const char *frets) {
        // Looks for the frets among the first twelve whole shapes. Variants take no box, so they
        // are skipped before counting, and reaching a thirteenth whole shape ends the search.
        const model::ChordSymbol symbol = model::readChordSymbol(chord);
        int boxes = 0;
        for (const model::ChordShape &shape :
             model::chordShapes(standard, symbol.root, model::ChordCatalogue[size_t(symbol.chord.row)].formula)) {
            if (shape.variant)
                continue;
            if (++boxes > 12)
                return false;
            if (shape.frets == model::readFrets(frets).frets)
                return true;
        }
        return false;
    };
    // The barres of the A shape and the E shape, for C at frets 3 and 8, and the same two forms
    // for G at 3 and F at 8.
    QVERIFY(sheetHas("C", "x 3 5 5 5 3"));
    QVERIFY(sheetHas("C", "8 10 10 9 8 8"));
    QVERIFY(sheetHas("G", "3 5 5 4 3 3"));
    QVERIFY(sheetHas("F", "x 8 10 10 10 8"));
}

void ChordShapesTest::chordsOverABass_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first"); // the first shape's frets
    QTest::newRow("C over its third") << "C/E" << "0 3 2 0 1 0";
    // G is no note of A minor. It sounds once, on the lowest string, and the five strings above
    // hold A E A C E.
    QTest::newRow("A minor over G, from outside the chord") << "Am/G" << "3 0 2 2 1 0";
    QTest::newRow("C over its fifth") << "C/G" << "3 3 2 0 1 0";
    // The four strings sound F# A D A, the whole chord with its third lowest, and the two highest
    // strings are muted.
    QTest::newRow("D over F#") << "D/F#" << "2 0 0 2 x x";
}

// A chord over another bass: the bass lowest, and a bass from outside the
// chord nowhere else.
void ChordShapesTest::chordsOverABass()
{
    QFETCH(QString, typed);
    QFETCH(QString, first);
    const model::ChordSymbol symbol = model::readChordSymbol(typed.toStdString());
    // The bass has to be a real pitch class. Without one the test would ask for an ordinary chord
    // and check nothing about the bass.
    QVERIFY(symbol.chord.row >= 0 && model::isPitchClass(symbol.bass));
    const Tuning standard = TuningOf("E A D G B E");
    const model::Formula &formula = model::ChordCatalogue[size_t(symbol.chord.row)].formula;
    const auto shapes = model::chordShapes(standard, symbol.root, formula, {}, symbol.bass);
    QVERIFY(!shapes.empty());
    // Keeps only the part before the two spaces, the frets, because these rows say nothing about
    // fingers.
    QCOMPARE(QString::fromStdString(model::shapeLine(shapes.front())).section(QStringLiteral("  "), 0, 0), first);
    // Measures the bass upward from the root and looks it up in the formula. For C/E that is 4,
    // which belongs to a major chord; for Am/G it is 10, which a minor triad lacks.
    const bool inChord = model::chordOffsets(formula).test(size_t(model::semitonesAbove(symbol.root, symbol.bass)));
    for (const model::ChordShape &shape : shapes) {
        const std::vector<PitchClass> notes = model::soundingNotes(standard, shape.frets);
        QCOMPARE(notes.front(), symbol.bass);
        // With a bass asked for, the flag answers for that bass and not for the root: C/E has E
        // lowest and is still expected to be true.
        QVERIFY(shape.rootInBass);
        // A foreign bass must not sound again higher up. One from the chord may, as G does in 3 3
        // 2 0 1 0 for C/G.
        if (!inChord)
            QCOMPARE(std::count(notes.begin(), notes.end(), symbol.bass), 1);
    }
}

// Every shape of every chord, in two tunings, is named by that chord.
void ChordShapesTest::shapesNameTheirChord()
{
    for (const char *tuning : {"E A D G B E", "D A D G A D"}) {
        const Tuning open = TuningOf(tuning);
        for (int row = 0; row < int(model::ChordCatalogue.size()); ++row) {
            for (const PitchClass root : {PitchClass(0), PitchClass(5)}) {
                for (const model::ChordShape &shape :
                     model::chordShapes(open, root, model::ChordCatalogue[row].formula)) {
                    // A chord the same on other roots may be named from its bass.
                    const auto names = model::namesOfNotes(model::soundingNotes(open, shape.frets));
                    // The pitch classes a chord holds on a given root. Two roots that give the
                    // same set can't be told apart by ear: a diminished 7th, the root with 3, 6
                    // and 9, has the notes {0, 3, 6, 9} on 0 and on 3 alike.
                    const auto notesOn = [&](PitchClass on) {
                        std::bitset<model::kPitchCount> notes;
                        for (int offset = 0; offset < model::kPitchCount; ++offset)
                            notes.set(size_t((on + offset) % model::kPitchCount),
                                      model::chordOffsets(model::ChordCatalogue[row].formula).test(size_t(offset)));
                        return notes;
                    };
                    // Other names may stand beside it, since the same notes can make another
                    // chord. One name must have this row and the shape's own bass, and its root
                    // may differ only if the notes stay the same.
                    const bool named = std::any_of(names.begin(), names.end(), [&](const model::ChordName &name) {
                        return name.chord == row && notesOn(name.root) == notesOn(root) && name.bass == shape.bass;
                    });
                    QVERIFY2(named, qPrintable(QStringLiteral("%1 in %2: %3 %4")
                                                   .arg(model::ChordCatalogue[row].name.data(), tuning,
                                                        QString::number(root), model::shapeLine(shape).c_str())));
                }
            }
        }
    }
}

void ChordShapesTest::namesOfFrets_data()
{
    QTest::addColumn<QString>("frets");
    QTest::addColumn<QStringList>("names"); // root, chord, bass
    // A C E is also C6 without its fifth, over A.
    QTest::newRow("A minor") << "x 0 2 2 1 0" << QStringList{"A Minor A", "C Major 6th A"};
    QTest::newRow("an inversion") << "0 3 2 0 1 0" << QStringList{"C Major E"};
    // A C E G are the notes of both chords. A is in the bass, so the name with A as its root comes
    // first.
    QTest::newRow("A minor 7 or C6 over A") << "x 0 2 0 1 3" << QStringList{"A Minor 7th A", "C Major 6th A"};
    // Without the E only A C G sound. A minor 7th can spare that note as its fifth, but for C
    // major 6th it is the third, so the second name disappears.
    QTest::newRow("a fifth left out") << "x 0 x 0 1 3" << QStringList{"A Minor 7th A"};
    QTest::newRow("symmetric: a diminished 7th from its bass") << "x x 0 1 0 1"
                                                                << QStringList{"D Diminished 7th D"};
    QTest::newRow("E diminished 7th, not G over Fb") << "x x 2 3 2 3" << QStringList{"E Diminished 7th E"};
    QTest::newRow("a power chord") << "x 3 5 5 x x" << QStringList{"C Power Chord C"};
    QTest::newRow("add9") << "x 3 2 0 3 0" << QStringList{"C Major Add 9th C", "D Dominant 11th C"};
    QTest::newRow("over F#") << "2 x 0 2 3 2" << QStringList{"D Major F#"};
    QTest::newRow("a fifth alone is a power chord") << "x x 0 2 x x" << QStringList{"D Power Chord D"};
    // Two notes six semitones apart. Only a root and its fifth are expected to get a name from two
    // notes.
    QTest::newRow("two notes make no other chord") << "x x 0 1 x x" << QStringList{};
    QTest::newRow("nothing sounds") << "x x x x x x" << QStringList{};
}

void ChordShapesTest::namesOfFrets()
{
    QFETCH(QString, frets);
    QFETCH(QStringList, names);
    const model::TypedFrets typed = model::readFrets(frets.toStdString());
    // Checked before the frets are used, so that a mistyped row shows as such and not as a missing
    // name.
    QCOMPARE(typed.problem, model::FretsProblem::None);
    QStringList found;
    for (const model::ChordName &name : model::namesOfNotes(model::soundingNotes(TuningOf("E A D G B E"), typed.frets)))
        found << QStringLiteral("%1 %2 %3").arg(model::PitchNames[name.root].data(),
                                                model::ChordCatalogue[name.chord].name.data(),
                                                model::PitchNames[name.bass].data());
    // After the root in the bass, equal chords come in the Key list's order.
    QCOMPARE(found, names);
}

void ChordShapesTest::typedFrets_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<model::FretsProblem>("problem");
    // The six frets as numbers, with -1 for a muted string. Left blank for refused input, where
    // the frets are not compared.
    QTest::addColumn<QString>("frets");
    using P = model::FretsProblem;
    QTest::newRow("spaced") << "x 0 2 2 1 0" << P::None << "-1 0 2 2 1 0";
    QTest::newRow("run together") << "X02210" << P::None << "-1 0 2 2 1 0";
    // Spaces around the text are ignored, and spaces between numbers are what make frets of two
    // digits possible: run together, each character stands for one string.
    QTest::newRow("two-digit frets") << " 10 12 12 11 10 10 " << P::None << "10 12 12 11 10 10";
    QTest::newRow("fret 24") << "24 x x x x 0" << P::None << "24 -1 -1 -1 -1 0";
    QTest::newRow("seven strings") << "x 0 2 2 1 0 0" << P::WrongStringCount << "";
    QTest::newRow("five run together") << "02210" << P::WrongStringCount << "";
    QTest::newRow("nothing") << "" << P::WrongStringCount << "";
    QTest::newRow("fret 25") << "x 0 2 2 1 25" << P::FretTooHigh << "";
    QTest::newRow("letters") << "x 0 2 2 a 0" << P::NotAFret << "";
    // Once there is a space, each piece must be one fret, so the run x0221 is refused as a fret
    // instead of being split or counted.
    QTest::newRow("a two-digit fret run together") << "x0221 10" << P::NotAFret << "";
    // -1 is how a muted string is held, but not how it may be typed.
    QTest::newRow("a minus") << "-1 0 2 2 1 0" << P::NotAFret << "";
}

void ChordShapesTest::typedFrets()
{
    QFETCH(QString, typed);
    QFETCH(model::FretsProblem, problem);
    QFETCH(QString, frets);
    const model::TypedFrets read = model::readFrets(typed.toStdString());
    QCOMPARE(read.problem, problem);
    if (problem != model::FretsProblem::None)
        return;
    QStringList numbers;
    // Takes only the guitar's own strings, whatever the full length of the array.
    for (int fret : std::span(read.frets).first(model::kGuitarStrings))
        numbers << QString::number(fret);
    QCOMPARE(numbers.join(QLatin1Char(' ')), frets);
}

namespace {

// A seven-note scale's triads, then its sevenths, as harmony is taught:
// each chord stacked in thirds from the scale's notes, spelt by their
// letters, named by its intervals, its numeral the root's interval from the
// key, in the case of its third.
QStringList StackedHarmony(const char *keyName, const std::vector<int> &steps)
{
    static const int majorSteps[] = {0, 2, 4, 5, 7, 9, 11};
    static const char letters[] = "CDEFGAB";
    static const char *numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    // The key must start with a capital letter from A to G. The second character is a sharp, a
    // flat or the end of the text.
    const int keyLetter = int(std::string_view(letters).find(keyName[0]));
    // The 12 added before the remainder keeps a flat from going below zero: Bb is 11 - 1 = 10, F#
    // is 5 + 1 = 6.
    const int keyPitch = (majorSteps[keyLetter] + (keyName[1] == '#' ? 1 : keyName[1] == 'b' ? -1 : 0) + 12) % 12;
    // Gives each degree its own letter and then the sharps or flats that reach its pitch. The
    // seventh of F# major has letter E, pitch 4, and must sound 6 + 11 = 17; the difference of 13
    // reduces to 1, so it is written E# and not F.
    const auto written = [&](int degree) {
        const int letter = (keyLetter + degree) % 7;
        int accidental = (keyPitch + steps[degree % 7] - majorSteps[letter]) % 12;
        // Folds a difference into -6 to 5, so that 11 semitones up reads as one flat: (11 + 18) %
        // 12 - 6 = -1. The 18 also keeps the sum positive when the remainder above is negative.
        accidental = (accidental + 18) % 12 - 6;
        return QString(QLatin1Char(letters[letter])) + QString(std::abs(accidental), accidental < 0 ? 'b' : '#');
    };
    // The interval between two notes of the scale, taken upward even past the octave. From the
    // fifth note of C major to the fifth above it is 2 - 7 + 12 = 7.
    const auto above = [&](int root, int degree) { return (steps[(root + degree) % 7] - steps[root] + 12) % 12; };
    // Keyed by the third and fifth in semitones. Each value holds the ending of the numeral, then
    // that of the chord's name. A minor triad adds nothing to its numeral because small letters
    // already show it.
    static const std::map<std::vector<int>, std::pair<const char *, const char *>> triads = {
        {{4, 7}, {"", ""}}, {{3, 7}, {"", "m"}}, {{3, 6}, {"\u00B0", "dim"}}, {{4, 8}, {"+", "aug"}}};
    static const std::map<std::vector<int>, std::pair<const char *, const char *>> sevenths = {
        {{4, 7, 11}, {"maj7", "maj7"}}, {{4, 7, 10}, {"7", "7"}},        {{3, 7, 10}, {"7", "m7"}},
        {{3, 6, 10}, {"\u00F8" "7", "m7b5"}}, {{3, 6, 9}, {"\u00B0" "7", "\u00B0" "7"}},
        {{3, 7, 11}, {"(maj7)", "m(maj7)"}}, {{4, 8, 10}, {"+7", "7#5"}}};
    QStringList lines;
    // Goes through all the triads before any seventh, the order expected at the head of the
    // model's list. The table's address also tells whether a third interval belongs in the key.
    for (const auto *table : {&triads, &sevenths}) {
        for (int root = 0; root < 7; ++root) {
            std::vector<int> intervals{above(root, 2), above(root, 4)};
            if (table == &sevenths)
                intervals.push_back(above(root, 6));
            // A stack with no entry is left out, not reported. The third degree of the harmonic
            // minor gives {4, 8, 11} as a seventh chord, which is not in the table, so only its
            // triad is listed.
            const auto chord = table->find(intervals);
            if (chord == table->end())
                continue;
            // Compares the degree with the same degree of the major scale. The third of a minor
            // scale is 3 against 4, which folds to -1 and gives bIII. The numeral alone is lowered
            // for a minor third; the accidental stays in front.
            int accidental = (steps[root] - majorSteps[root] + 12) % 12;
            accidental = (accidental + 18) % 12 - 6;
            QString numeral = QString(std::abs(accidental), accidental < 0 ? 'b' : '#')
                              + (intervals[0] == 3 ? QString::fromLatin1(numerals[root]).toLower()
                                                   : QString::fromLatin1(numerals[root]));
            lines << numeral + QString::fromUtf8(chord->second.first) + QLatin1Char(' ') + written(root)
                         + QString::fromUtf8(chord->second.second);
        }
    }
    return lines;
}

} // namespace

void ChordShapesTest::chordsOfKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QStringList>("harmony"); // the triads and the sevenths, first
    const std::vector<int> major{0, 2, 4, 5, 7, 9, 11};
    // Rotates the major scale to start on another of its notes and counts from there. From degree
    // 1 this gives 0 2 3 5 7 9 10, the Dorian steps.
    const auto mode = [&major](int from) {
        std::vector<int> steps;
        for (int degree = 0; degree < 7; ++degree)
            steps.push_back((major[(from + degree) % 7] - major[from] + 12) % 12);
        return steps;
    };
    // The order must follow the degree each mode starts on, as the index is shared with mode(),
    // and the names must be those of the scale catalogue, where the test looks them up.
    const char *modes[] = {"Ionian Mode (Major)", "Dorian Mode",  "Phrygian Mode", "Lydian Mode",
                           "Mixolydian Mode",     "Aeolian Mode (Natural Minor)", "Locrian Mode"};
    for (const char *key : {"C", "F#", "Bb", "A"}) {
        for (int from = 0; from < 7; ++from)
            QTest::addRow("%s %s", key, modes[from]) << key << modes[from] << StackedHarmony(key, mode(from));
    }
    const std::vector<int> harmonicMinor{0, 2, 3, 5, 7, 8, 11};
    QTest::newRow("A harmonic minor: no Fm, no E+, C+") << "A" << "Harmonic Minor"
                                                        << StackedHarmony("A", harmonicMinor);
    QTest::newRow("C# harmonic minor") << "C#" << "Harmonic Minor" << StackedHarmony("C#", harmonicMinor);
    // Written by hand and not by StackedHarmony, so a mistake in that helper can't hide behind
    // itself.
    QTest::newRow("the major scale written out")
        << "C" << "Ionian Mode (Major)"
        << QStringList{"I C", "ii Dm", "iii Em", "IV F", "V G", "vi Am", "vii\u00B0 Bdim", "Imaj7 Cmaj7", "ii7 Dm7",
                       "iii7 Em7", "IVmaj7 Fmaj7", "V7 G7", "vi7 Am7", "vii\u00F8" "7 Bm7b5"};
    // Five and six notes: the degrees are the parent's.
    QTest::newRow("E minor pentatonic") << "E" << "Minor Pentatonic" << QStringList{"i Em", "bIII G", "i7 Em7"};
    QTest::newRow("C major pentatonic") << "C" << "Major Pentatonic" << QStringList{"I C", "vi Am", "vi7 Am7"};
    // The scale has both Eb and E, so two roots carry two triads each: A with either fifth, and C
    // with either third, where the case of the numeral tells them apart.
    QTest::newRow("A blues") << "A" << "Blues"
                             << QStringList{"i Am", "i\u00B0 Adim", "bIII C", "biii Cm", "i7 Am7", "i\u00F8" "7 Am7b5"};
}

// The chords of a key as harmony: its triads, then its sevenths, then the
// rest, which are neither.
void ChordShapesTest::chordsOfKey()
{
    QFETCH(QString, key);
    QFETCH(QString, scale);
    QFETCH(QStringList, harmony);
    const model::CatalogueEntry &entry =
        model::ScaleCatalogue[size_t(model::readEntry(model::ScaleCatalogue, scale.toStdString()).row)];
    // The letter is passed along with the pitch because F# and Gb have the same pitch and only the
    // letter decides how the chords are spelt.
    const auto chords = model::chordsOfKey(model::parseNoteName(key.toStdString()),
                                           model::letterOfName(key.toStdString()), entry);
    QStringList found;
    for (const model::KeyChord &chord : chords)
        found << QString::fromStdString(model::romanNumeral(chord) + ' '
                                        + model::keyChordSymbol(chord, model::NameSystem::Letters));
    // Only the head of the list is fixed, in content and in order. What follows is checked by kind
    // below.
    QCOMPARE(found.mid(0, harmony.size()), harmony);
    static const std::set<std::string_view> triadsAndSevenths = {
        "Major", "Minor", "Diminished", "Augmented", "Major 7th", "Dominant 7th", "Minor 7th",
        "Half Diminished 7th", "Diminished 7th", "Minor Major 7th", "Augmented 7th"};
    // Line numbers in found match those in chords, which lets the catalogue name be checked behind
    // each symbol. A triad or seventh this far down would mean the expected harmony had missed it
    // or the order was wrong.
    for (qsizetype line = harmony.size(); line < found.size(); ++line)
        QVERIFY2(!triadsAndSevenths.count(model::ChordCatalogue[size_t(chords[size_t(line)].chord)].name),
                 qPrintable(found[line]));
    QVERIFY(found.size() > harmony.size()); // sus, 6th, add9 ...
}

// In a book of every chord in every key, the chords with a major third or
// none on one root take one name, and those with a minor third another:
// no "D# Minor" beside "Eb Minor 6th", no "C# Dominant 7th" beside "Db
// Major". An augmented chord that would need a double sharp keeps its own
// (Gb, not F# with C##).
void ChordShapesTest::oneNameARootInABook()
{
    model::SheetRequest request;
    request.allKeys = true;
    request.allEntries = true;
    request.state.spelling = model::Spelling::ByKey;
    std::map<std::pair<PitchClass, bool>, std::set<std::string>> names;
    for (const model::SheetPage &page : model::sheetPages(request)) {
        if (model::ChordCatalogue[size_t(page.state.chosen)].name == "Augmented")
            continue;
        // A minor third counts only when there is no major third as well. Chords with neither,
        // such as suspended ones and power chords, fall on the major side.
        const bool minor = model::derivedNotes(page.state).test(3) && !model::derivedNotes(page.state).test(4);
        // Gathers the names used for the key under its pitch and kind. The name is copied into a
        // string, so the set does not depend on the temporary it came from.
        names[{page.state.key, minor}].insert(std::string(model::noteWriting(page.state).keyName));
    }
    // Twelve roots times two kinds. It also makes sure that the lookups at the end find filled
    // entries, since operator[] would add an empty set and begin() could not be read.
    QCOMPARE(names.size(), size_t(24));
    // One name each is the rule. If there are more, the message shows the first and the last in
    // sorted order.
    for (const auto &[root, written] : names)
        QVERIFY2(written.size() == 1, (*written.begin() + " and " + *written.rbegin()).c_str());
    const std::pair<PitchClass, bool> dFlatMajor{model::parseNoteName("Db"), false};
    const std::pair<PitchClass, bool> dSharpMinor{model::parseNoteName("D#"), true};
    QCOMPARE(QString::fromStdString(*names[dFlatMajor].begin()), QStringLiteral("Db"));  // Db7, not C#7
    QCOMPARE(QString::fromStdString(*names[dSharpMinor].begin()), QStringLiteral("D#")); // D#m6, as D#m
}

// Runs the tests without an application object, which these plain value tests don't need. The moc
// file has to be included after the class because Q_OBJECT is used inside a source file.
QTEST_APPLESS_MAIN(ChordShapesTest)
#include "tst_chordshapes.moc"
