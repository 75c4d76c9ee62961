// SPDX-License-Identifier: GPL-3.0-or-later
// Chord shapes: the voicings a hand can hold, checked against the rules
// tried on every fret of every string; a chord named from its frets; the
// chords of a key, written out from music theory.
#include "model/chordnames.h"
#include "model/chordshapes.h"

#include <QTest>

#include <algorithm>
#include <set>

using model::PitchClass;
using model::StringFrets;

namespace {

using Tuning = std::array<PitchClass, model::kStringCount>;

// Turns a table row's note names into a tuning. A name that does not parse ends the whole run
// through qFatal, so a typing slip in a row can't go on with the zeroed array and fail somewhere
// misleading.
Tuning TuningOf(const char *notes)
{
    Tuning tuning{};
    if (!model::parseTuningNotes(notes, tuning))
        qFatal("not a tuning: %s", notes);
    return tuning;
}

// Looks a chord up by its catalogue name. Callers index ChordCatalogue with the result unchecked,
// so a negative row, which means no match, has to stop the run here.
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
    // A formula lists semitone offsets above the root and leaves the root itself out, so the root
    // is put in first: offsets 4 and 7 on C give C, E and G.
    std::set<PitchClass> chord{root};
    for (int offset : formula)
        chord.insert((root + offset) % 12);
    // The notes that must be heard start as the whole chord. A chord of four notes (three offsets)
    // with a perfect fifth may drop that fifth: A minor 7 is A C E G, and E may be missing.
    // Triads, and four-note chords without an offset of 7, need every note.
    std::set<PitchClass> needed = chord;
    if (formula.size() == 3 && std::find(formula.begin(), formula.end(), 7) != formula.end())
        needed.erase((root + 7) % 12);
    // Each string's choices begin with muted, so no list is ever empty and the counting below
    // always has something to pick. When the range starts above 0, open strings are no choice at
    // all.
    std::array<std::vector<int>, model::kStringCount> choices;
    for (int string = 0; string < model::kStringCount; ++string) {
        choices[string].push_back(model::kMuted);
        for (int fret = frets.first; fret <= frets.last; ++fret) {
            if (chord.count((tuning[string] + fret) % 12))
                choices[string].push_back(fret);
        }
    }
    std::set<StringFrets> shapes;
    // One index per string into its choices, turned like the wheels of an odometer, so each
    // combination comes up exactly once. The first, with every index 0, is all strings muted and
    // fails the tests below.
    std::array<size_t, model::kStringCount> pick{};
    while (true) {
        StringFrets shape{};
        for (int string = 0; string < model::kStringCount; ++string)
            shape[string] = choices[string][pick[string]];
        std::set<PitchClass> heard;
        std::vector<int> fretted;
        for (int string = 0; string < model::kStringCount; ++string) {
            // Only sounding strings count as heard. Open strings sound but need no finger, so they
            // enter this set and stay out of the fretted list.
            if (shape[string] != model::kMuted)
                heard.insert((tuning[string] + shape[string]) % 12);
            if (shape[string] > 0)
                fretted.push_back(shape[string]);
        }
        const int sounding = int(std::count_if(shape.begin(), shape.end(), [](int f) { return f != model::kMuted; }));
        // std::includes needs both ranges sorted, which std::set guarantees. Extra notes can't
        // appear, since the choices hold chord notes only; this test finds missing ones.
        const bool allHeard = std::includes(heard.begin(), heard.end(), needed.begin(), needed.end());
        // A three-note chord needs at least three sounding strings, a larger one at least four,
        // even when its fifth is left out.
        bool playable = sounding >= (formula.size() == 2 ? 3 : 4) && allHeard;
        // With nothing fretted there is no stretch to measure, and min_element on an empty list
        // would give an iterator that must not be read. An all-open shape therefore passes on its
        // notes alone.
        if (playable && !fretted.empty()) {
            const int low = *std::min_element(fretted.begin(), fretted.end());
            const int high = *std::max_element(fretted.begin(), fretted.end());
            // The span counts both end frets: frets 1 and 4 make 4 - 1 + 1 = 4 and fit a span of
            // 4, while 1 and 5 do not. Open strings don't stretch the hand.
            playable = high - low + 1 <= span;
            // Up to four fretted strings can have a finger each. A fifth is possible only when the
            // index holds several strings at once.
            if (playable && fretted.size() > 4) {
                // A barre: the index across the lowest fret, from its lowest
                // string to its highest, nothing open or muted under it.
                int from = -1, to = -1;
                for (int string = 0; string < model::kStringCount; ++string) {
                    if (shape[string] == low) {
                        from = from < 0 ? string : from;
                        to = string;
                    }
                }
                // The lowest fret must be on two strings at least, or the index saves no finger.
                bool covered = from < to;
                // Strings between the ends may be fretted higher, as the index still lies beneath
                // them; an open or muted one breaks the barre.
                for (int string = from; covered && string <= to; ++string)
                    covered = shape[string] > 0;
                // The index is taken, which leaves three fingers for the higher frets. F as 1 3 3
                // 2 1 1 has exactly three strings above fret 1 and passes.
                const auto above = std::count_if(fretted.begin(), fretted.end(), [low](int f) { return f > low; });
                playable = covered && above <= 3;
            }
        }
        if (playable)
            shapes.insert(shape);
        // Steps to the next combination: the first string moves on, and each string that runs past
        // its last choice goes back to 0 and carries to the next. When the carry leaves the last
        // string, all combinations have been tried.
        int string = 0;
        while (string < model::kStringCount && ++pick[string] == choices[string].size())
            pick[string++] = 0;
        if (string == model::kStringCount)
            return shapes;
    }
}

// A hand's fingers: one finger on each fretted string, only the barre's
// index on several, and a higher fret never under a lower finger.
bool HeldByAHand(const model::ChordShape &shape)
{
    // Each pair of strings is looked at in both orders, so a rule written for one direction covers
    // the other as well.
    const model::Fingering &hand = shape.fingering;
    for (int a = 0; a < model::kStringCount; ++a) {
        const int fret = shape.frets[a], finger = hand.fingers[a];
        // A string has a finger from 1 to 4 exactly when it is fretted; a finger on an open or
        // muted string is as wrong as a fretted string without one.
        if ((fret > 0) != (finger >= 1 && finger <= 4))
            return false;
        for (int b = 0; b < model::kStringCount; ++b) {
            if (a == b || shape.frets[b] <= 0)
                continue;
            // Sharing a finger is allowed only for finger 1, with both strings inside the barre
            // and both at the barre's fret. In F, 1 3 3 2 1 1, this lets the first string and the
            // last two share the index.
            const bool barred = hand.barre.fret == fret && finger == 1 && a >= hand.barre.from && a <= hand.barre.to
                                && b >= hand.barre.from && b <= hand.barre.to && shape.frets[b] == fret;
            if (finger == hand.fingers[b] && !barred)
                return false;
            // A higher fret needs a higher finger number. Strings at the same fret have no order
            // here, so fingers 2 and 3 may both sit at fret 2, as in open A minor.
            if (shape.frets[b] > fret && hand.fingers[b] <= finger)
                return false;
        }
    }
    return hand.count() <= 4;
}

} // namespace

// QTest::addColumn and QFETCH need the enum known to Qt's meta-type system. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(model::FretsProblem)

class ChordShapesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test and finds its rows by name: a slot ending in _data
    // fills the table for the slot without that ending. Renaming one without the other leaves the
    // test without its rows.
    void knownShapes_data();
    void knownShapes();
    void everyShapeTheRulesAllow_data();
    void everyShapeTheRulesAllow();
    void easiestFirst_data();
    void easiestFirst();
    void shapesNameTheirChord();
    void namesOfFrets_data();
    void namesOfFrets();
    void typedFrets_data();
    void typedFrets();
    void chordsOfKey_data();
    void chordsOfKey();
};

void ChordShapesTest::knownShapes_data()
{
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("shape"); // frets, then fingers, as listed
    // Shapes are written from the first string of the tuning to the last: x for muted, 0 for open.
    // Two spaces part frets from fingers, and a dash marks a string no finger holds. The text is
    // compared whole, so the spacing matters.
    const char *standard = "E A D G B E";
    QTest::newRow("C") << standard << "C" << "Major" << "x 3 2 0 1 0  - 3 2 - 1 -";
    QTest::newRow("A minor") << standard << "A" << "Minor" << "x 0 2 2 1 0  - - 2 3 1 -";
    QTest::newRow("E") << standard << "E" << "Major" << "0 2 2 1 0 0  - 2 3 1 - -";
    QTest::newRow("G") << standard << "G" << "Major" << "3 2 0 0 0 3  2 1 - - - 3";
    QTest::newRow("D") << standard << "D" << "Major" << "x x 0 2 3 2  - - - 1 3 2";
    QTest::newRow("F, a barre") << standard << "F" << "Major" << "1 3 3 2 1 1  1 3 4 2 1 1";
    QTest::newRow("A minor 7") << standard << "A" << "Minor 7th" << "x 0 2 0 1 0  - - 2 - 1 -";
    QTest::newRow("C major 7") << standard << "C" << "Major 7th" << "x 3 2 0 0 0  - 2 1 - - -";
    // Four fretted strings at only two frets, each with its own finger: the two at fret 2 take 1
    // and 2, the two at fret 3 take 3 and 4.
    QTest::newRow("B half diminished, second position")
        << standard << "B" << "Half Diminished 7th" << "x 2 3 2 3 x  - 1 3 2 4 -";
    QTest::newRow("open G: G") << "D G D G B D" << "G" << "Major" << "0 0 0 0 0 0  - - - - - -";
    // Five frets up, D G B become G C E, the notes of C major. Six fretted strings are more than
    // four fingers can take singly, so finger 1 holds them all.
    QTest::newRow("open G: C, a barre at 5") << "D G D G B D" << "C" << "Major" << "5 5 5 5 5 5  1 1 1 1 1 1";
    QTest::newRow("DADGAD: Dsus4") << "D A D G A D" << "D" << "Suspended 4th" << "0 0 0 0 0 0  - - - - - -";
    // The open G string is no note of D major and is muted. The last string, D, goes up four frets
    // to F#, the third that the open strings lack.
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
    // No limits are passed, so this searches with the default span and fret range.
    const auto shapes = model::chordShapes(TuningOf(qPrintable(tuning)), model::parseNoteName(root.toStdString()),
                                           model::ChordCatalogue[row].formula);
    QStringList lines;
    for (const model::ChordShape &found : shapes)
        lines << QString::fromStdString(model::shapeLine(found));
    // The shape may be anywhere in the list; its place is the concern of easiestFirst. Only the
    // first eight lines go into the failure message, to keep it readable.
    QVERIFY2(lines.contains(shape), qPrintable(lines.mid(0, 8).join(QLatin1Char('|'))));
}

void ChordShapesTest::everyShapeTheRulesAllow_data()
{
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    const char *standard = "E A D G B E";
    QTest::newRow("C, standard") << standard << "C" << "Major" << 4 << 0 << 14;
    QTest::newRow("A minor 7, fifth left out") << standard << "A" << "Minor 7th" << 4 << 0 << 14;
    // Its fifth is lowered, offset 6 and not 7, so all four notes must sound in every shape.
    QTest::newRow("F# half diminished, wide span") << standard << "F#" << "Half Diminished 7th" << 6 << 0 << 14;
    // A range that starts at 5 rules out open strings, so each string is either muted or fretted
    // from 5 to 12.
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
    std::set<StringFrets> found;
    for (const model::ChordShape &shape : shapes) {
        found.insert(shape.frets);
        QVERIFY2(HeldByAHand(shape), model::shapeLine(shape).c_str());
        // The bass is the lowest string that sounds.
        const auto lowest = std::find_if(shape.frets.begin(), shape.frets.end(),
                                         [](int fret) { return fret != model::kMuted; });
        // Guards the dereference below: a shape with every string muted would leave the iterator
        // at the end.
        QVERIFY(lowest != shape.frets.end());
        const size_t bassString = size_t(lowest - shape.frets.begin());
        // The bass note is the string's open note plus its fret, wrapped at the octave. In C as x
        // 3 2 0 1 0 the first sounding string is A, and three frets up is C, so the root is in the
        // bass.
        QCOMPARE(shape.rootInBass, (open[bassString] + *lowest) % model::kPitchCount == rootNote);
    }
    // The set drops repeats, so equal sizes show that no voicing was listed twice, for instance
    // with two fingerings.
    QCOMPARE(found.size(), shapes.size());
    const std::set<StringFrets> ruled = RuledShapes(open, rootNote, formula, span, {first, last});
    // Two empty sets would compare equal and prove nothing. After this, equality fails on a
    // missing shape as well as on one the rules forbid.
    QVERIFY(!ruled.empty());
    QVERIFY(found == ruled);
}

void ChordShapesTest::easiestFirst_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("first");
    QTest::newRow("C") << "C" << "Major" << "x 3 2 0 1 0";
    QTest::newRow("A minor") << "A" << "Minor" << "x 0 2 2 1 0";
    QTest::newRow("E") << "E" << "Major" << "0 2 2 1 0 0";
    QTest::newRow("G") << "G" << "Major" << "3 2 0 0 0 3";
    QTest::newRow("D") << "D" << "Major" << "x x 0 2 3 2";
    QTest::newRow("E minor") << "E" << "Minor" << "0 2 2 0 0 0";
}

// The open shapes a beginner learns come first.
void ChordShapesTest::easiestFirst()
{
    QFETCH(QString, root);
    QFETCH(QString, chord);
    QFETCH(QString, first);
    const auto shapes = model::chordShapes(TuningOf("E A D G B E"), model::parseNoteName(root.toStdString()),
                                           model::ChordCatalogue[ChordRow(qPrintable(chord))].formula);
    // front() on an empty list is undefined, so this must come before it.
    QVERIFY(!shapes.empty());
    // Takes the part before the double space, the frets; the fingering is not compared here.
    QCOMPARE(QString::fromStdString(model::shapeLine(shapes.front())).section(QStringLiteral("  "), 0, 0), first);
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
                    // Goes the whole way round, from chord to shapes to notes and back to names. A
                    // shape that leaves out its fifth must still be given the full chord's name.
                    const auto names = model::namesOfNotes(model::soundingNotes(open, shape.frets));
                    // One matching name is enough, since the same notes can bear several: A C E G
                    // is both A minor 7 and C major 6. Root, catalogue row and bass must all agree
                    // in that one name.
                    const bool named = std::any_of(names.begin(), names.end(), [&](const model::ChordName &name) {
                        return name.root == root && name.chord == row && name.bass == shape.bass;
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
    // The strings sound E C E G C E: the root is still C, and E is reported as the bass.
    QTest::newRow("an inversion") << "0 3 2 0 1 0" << QStringList{"C Major E"};
    QTest::newRow("A minor 7 or C6 over A") << "x 0 2 0 1 3" << QStringList{"A Minor 7th A", "C Major 6th A"};
    // Sounds A G C G, with no E. That is the fifth of A minor 7, which may be missing, but the
    // third of C major 6, which may not, so only one name is left.
    QTest::newRow("a fifth left out") << "x 0 x 0 1 3" << QStringList{"A Minor 7th A"};
    // The notes D, G#, B and F lie three semitones apart all round the octave, so each is a root
    // of the same kind of chord. D comes first because it is in the bass.
    QTest::newRow("symmetric: diminished 7th") << "x x 0 1 0 1"
                                               << QStringList{"D Diminished 7th D", "G# Diminished 7th D",
                                                              "B Diminished 7th D", "F Diminished 7th D"};
    QTest::newRow("two notes make no chord") << "x x 0 2 x x" << QStringList{};
    QTest::newRow("nothing sounds") << "x x x x x x" << QStringList{};
}

void ChordShapesTest::namesOfFrets()
{
    QFETCH(QString, frets);
    QFETCH(QStringList, names);
    const model::TypedFrets typed = model::readFrets(frets.toStdString());
    // The frets are used only once the text is known to have been read without a problem.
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
    QTest::addColumn<QString>("frets");
    using P = model::FretsProblem;
    // A muted string is typed as x and comes back as -1.
    QTest::newRow("spaced") << "x 0 2 2 1 0" << P::None << "-1 0 2 2 1 0";
    // Text without spaces is read one character to a string, and a capital X also mutes.
    QTest::newRow("run together") << "X02210" << P::None << "-1 0 2 2 1 0";
    // Frets of two digits need spaces between them; spaces at either end are ignored.
    QTest::newRow("two-digit frets") << " 10 12 12 11 10 10 " << P::None << "10 12 12 11 10 10";
    QTest::newRow("fret 24") << "24 x x x x 0" << P::None << "24 -1 -1 -1 -1 0";
    QTest::newRow("seven strings") << "x 0 2 2 1 0 0" << P::NotSixStrings << "";
    QTest::newRow("five run together") << "02210" << P::NotSixStrings << "";
    QTest::newRow("nothing") << "" << P::NotSixStrings << "";
    // One past the highest fret accepted, the counterpart of the fret 24 row.
    QTest::newRow("fret 25") << "x 0 2 2 1 25" << P::FretTooHigh << "";
    QTest::newRow("letters") << "x 0 2 2 a 0" << P::NotAFret << "";
    // The space makes this two pieces, and x0221 is no fret. That is the problem reported,
    // although the count isn't six either.
    QTest::newRow("a two-digit fret run together") << "x0221 10" << P::NotAFret << "";
    // -1 stands for a muted string in the result but is not accepted as typed text.
    QTest::newRow("a minus") << "-1 0 2 2 1 0" << P::NotAFret << "";
}

void ChordShapesTest::typedFrets()
{
    QFETCH(QString, typed);
    QFETCH(model::FretsProblem, problem);
    QFETCH(QString, frets);
    const model::TypedFrets read = model::readFrets(typed.toStdString());
    QCOMPARE(read.problem, problem);
    // A failed reading promises no frets, so the empty third column of those rows is never
    // compared.
    if (problem != model::FretsProblem::None)
        return;
    QStringList numbers;
    for (int fret : read.frets)
        numbers << QString::number(fret);
    QCOMPARE(numbers.join(QLatin1Char(' ')), frets);
}

void ChordShapesTest::chordsOfKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QStringList>("chords");
    // Every chord whose notes are all in C major (the same notes as A minor).
    const QStringList onC{"Major", "Major 6th", "Major 7th", "Suspended 2nd", "Suspended 4th"};
    // Each list holds what fits on one note of the scale, in the order the result must have. E has
    // no Suspended 2nd because that needs F#, and F no Suspended 4th because that needs A#.
    const QStringList onD{"Suspended 2nd", "Suspended 4th", "Minor", "Minor 6th", "Minor 7th"};
    const QStringList onE{"Suspended 4th", "Minor", "Minor 7th"};
    const QStringList onF{"Major", "Major 6th", "Major 7th", "Suspended 2nd"};
    const QStringList onG{"Major", "Major 6th", "Dominant 7th", "Suspended 2nd", "Suspended 4th"};
    const QStringList onA{"Suspended 2nd", "Suspended 4th", "Minor", "Minor 7th"};
    const QStringList onB{"Diminished", "Half Diminished 7th"};
    // Puts the degree and root before each chord name, giving lines such as "1 C Major". The
    // degree is passed in separately because the same lists serve two keys.
    const auto degree = [](int number, const char *root, const QStringList &names) {
        QStringList lines;
        for (const QString &name : names)
            lines << QStringLiteral("%1 %2 %3").arg(number).arg(root, name);
        return lines;
    };
    QTest::newRow("C major") << "C" << "Ionian Mode (Major)"
                             << degree(1, "C", onC) + degree(2, "D", onD) + degree(3, "E", onE) + degree(4, "F", onF)
                                    + degree(5, "G", onG) + degree(6, "A", onA) + degree(7, "B", onB);
    // The same seven lists, starting from A: the chords on C move from degree 1 to degree 3 and
    // are otherwise unchanged.
    QTest::newRow("A minor") << "A" << "Aeolian Mode (Natural Minor)"
                             << degree(1, "A", onA) + degree(2, "B", onB) + degree(3, "C", onC) + degree(4, "D", onD)
                                    + degree(5, "E", onE) + degree(6, "F", onF) + degree(7, "G", onG);
    // The scale is E G A B D. B finds no chord because its fifth, F#, and the F of its diminished
    // chords are both absent. Degrees number the notes of the scale, not the chords found, so D
    // stays 5 and 4 is skipped.
    QTest::newRow("E minor pentatonic: no chord on B")
        << "E" << "Minor Pentatonic"
        << QStringList{"1 E Suspended 4th", "1 E Minor", "1 E Minor 7th", "2 G Major", "2 G Major 6th",
                       "2 G Suspended 2nd", "3 A Suspended 2nd", "3 A Suspended 4th",
                       "5 D Suspended 2nd", "5 D Suspended 4th"};
}

void ChordShapesTest::chordsOfKey()
{
    QFETCH(QString, key);
    QFETCH(QString, scale);
    QFETCH(QStringList, chords);
    const int row = model::readEntry(model::ScaleCatalogue, scale.toStdString()).row;
    QStringList found;
    for (const model::KeyChord &chord :
         model::chordsOfKey(model::parseNoteName(key.toStdString()), model::ScaleCatalogue[row].formula))
        found << QStringLiteral("%1 %2 %3").arg(chord.degree).arg(model::PitchNames[chord.root].data(),
                                                                  model::ChordCatalogue[chord.chord].name.data());
    // Compares whole lists, so a missing chord, an extra one or a change of order fails the row.
    QCOMPARE(found, chords);
}

// Runs the tests without creating an application object. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(ChordShapesTest)
#include "tst_chordshapes.moc"
