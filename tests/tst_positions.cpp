// SPDX-License-Identifier: GPL-3.0-or-later
// Scale positions against rules written out here as a teacher states them:
// the strings' pitches of standard tuning, the modes' steps, what each kind
// of position holds and where its roots lie, and the frets a method book
// gives for C major and A minor pentatonic.
#include "model/catalogue.h"
#include "model/finderview.h"
#include "model/instruments.h"
#include "model/positions.h"
#include "model/positionsheet.h"
#include "model/tuning.h"

#include <QTest>

#include <set>

namespace {

// Standard tuning's strings as MIDI notes, low E (string 6) first.
constexpr std::array<int, 6> kStandard = {40, 45, 50, 55, 59, 64};

// A scale's expected notes as semitones above its root, starting with 0 and rising. The order
// matters: the three-notes-a-string test takes steps[k] as the note position k + 1 begins on. The
// steps must also differ from one another, since their number is compared with the number of
// distinct notes found.
struct NamedScale {
    const char *name; // as the scale list reads it
    std::vector<int> steps;
};

const std::vector<NamedScale> &Modes()
{
    static const std::vector<NamedScale> modes = {
        {"ionian", {0, 2, 4, 5, 7, 9, 11}},  {"dorian", {0, 2, 3, 5, 7, 9, 10}},
        {"phrygian", {0, 1, 3, 5, 7, 8, 10}}, {"lydian", {0, 2, 4, 6, 7, 9, 11}},
        {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"aeolian", {0, 2, 3, 5, 7, 8, 10}},
        {"locrian", {0, 1, 3, 5, 6, 8, 10}},
    };
    return modes;
}

// Builds the finder state the tests ask about: the model's first state, switched to scales, with
// the named scale's row and the key put in. The notes are derived last because derivedNotes reads
// the state it is given; called before the row and key are set, it would work from the first
// state's values.
model::FinderState ScaleIn(const char *scale, int key)
{
    model::FinderState state = model::firstState();
    state.source = model::Source::Scales;
    state.chosen = model::readEntry(model::ScaleCatalogue, scale).row;
    state.key = key;
    state.included = model::derivedNotes(state);
    return state;
}

// The notes of a position as MIDI notes, string 6 first, each string's rising.
std::vector<int> Notes(const model::ScalePosition &position)
{
    // Strings and kStandard share an index, 0 being low E. Frets 0 1 3 on string 6 and 0 2 3 on
    // string 5 give 40 41 43 45 47 48, the run that CheckHoldsTheScale then walks.
    std::vector<int> notes;
    for (size_t string = 0; string < kStandard.size(); ++string) {
        for (int fret : position.held[string])
            notes.push_back(kStandard[string] + fret);
    }
    return notes;
}

// The model counts pitch classes from G; MIDI's from C.
int Midi(model::PitchClass key)
{
    // G is 0 in the model and becomes 7; C is 5 and becomes 0.
    return (key + 7) % 12;
}

// Tells by pitch class, so the octave of the note does not matter. For F sharp (42) in G major, 42
// - 7 = 35 and 35 % 12 = 11, which is among the ionian steps.
bool InScale(int note, model::PitchClass key, const std::vector<int> &steps)
{
    // Adding 12 before the second remainder keeps the offset in 0 to 11 even for a note below the
    // key's number, where C++ gives a negative remainder.
    const int offset = ((note - Midi(key)) % 12 + 12) % 12;
    return std::find(steps.begin(), steps.end(), offset) != steps.end();
}

// What every position holds: only the scale's notes, each of them, rising
// note by note across the strings with none of the scale's left out, its
// stated frets its lowest and highest, at the lowest place it fits.
void CheckHoldsTheScale(const model::ScalePosition &position, int key, const std::vector<int> &steps,
                        const QString &at)
{
    // A failed check here returns from this helper only: the test is marked as failed, and the
    // calling slot goes on with its own checks.
    const std::vector<int> notes = Notes(position);
    std::set<int> classes;
    // Starting values outside the frets in use, so that the first fret met replaces both. A
    // position with no frets keeps them, and then fails at the count of pitch classes, which is
    // compared first.
    int lowest = 99, highest = -1;
    for (size_t string = 0; string < kStandard.size(); ++string) {
        for (int fret : position.held[string]) {
            lowest = std::min(lowest, fret);
            highest = std::max(highest, fret);
        }
    }
    // Walks the notes across string borders as one run. The same pitch on two strings, such as
    // fret 5 on string 6 and the open string 5 (both 45), fails as not rising. Between 43 and 47
    // in C major, the inner loop would meet 45 and report a note left out.
    for (size_t i = 0; i < notes.size(); ++i) {
        QVERIFY2(InScale(notes[i], key, steps), qPrintable(at));
        classes.insert(notes[i] % 12);
        if (i == 0)
            continue;
        QVERIFY2(notes[i] > notes[i - 1], qPrintable(at + QStringLiteral(": not rising")));
        for (int between = notes[i - 1] + 1; between < notes[i]; ++between)
            QVERIFY2(!InScale(between, key, steps), qPrintable(at + QStringLiteral(": a note left out")));
    }
    // Every note has passed InScale by now, so an equal count of distinct pitch classes means that
    // none of the scale's notes is missing.
    QCOMPARE(classes.size(), steps.size());
    QCOMPARE(position.frets.first, lowest);
    QCOMPARE(position.frets.last, highest);
    // A shape repeats twelve frets up, so one whose lowest fret is 12 or more could be moved down
    // an octave. Fret 11 is still allowed, as moving it down would need fret -1.
    QVERIFY2(lowest >= 0 && lowest <= 11, qPrintable(at));
}

// Writes a position in the form the expected rows use: frets parted by spaces, strings by commas,
// string 6 first. It also goes into failure messages, so that a failing key shows the frets it
// got.
QString Frets(const model::ScalePosition &position)
{
    QStringList strings;
    for (const std::vector<int> &frets : position.held) {
        QStringList line;
        for (int fret : frets)
            line << QString::number(fret);
        strings << line.join(QLatin1Char(' '));
    }
    return strings.join(QStringLiteral(", "));
}

} // namespace

// The first three slots check general rules through all twelve keys; the table-driven ones pin
// exact frets, headings and refusals, and the last compares drawn sheets with the positions they
// come from. Qt Test pairs a slot with its rows by name, so a slot and its _data function must be
// renamed together.
class PositionsTest : public QObject {
    Q_OBJECT

private slots:
    void cagedInEveryKeyAndMode();
    void threeNotesAStringInEveryKeyAndMode();
    void pentatonicBoxesInEveryKey();
    void framesAMethodBookGives_data();
    void framesAMethodBookGives();
    void scalesAndTuningsWithoutPositions_data();
    void scalesAndTuningsWithoutPositions();
    void sheetsHoldOnlyTheirPositions();
};

void PositionsTest::cagedInEveryKeyAndMode()
{
    // The strings (6 = low E) each shape's root lies on.
    const std::map<model::PitchClass, std::set<int>> rootStrings = {{model::findPitchClass("C"), {5, 2}},
                                                                    {model::findPitchClass("A"), {5, 3}},
                                                                    {model::findPitchClass("G"), {6, 3, 1}},
                                                                    {model::findPitchClass("E"), {6, 4, 1}},
                                                                    {model::findPitchClass("D"), {4, 2}}};
    // The order in which the shapes follow one another up the neck, wrapping from D back to C.
    std::vector<model::PitchClass> order;
    for (const char *shape : {"C", "A", "G", "E", "D"})
        order.push_back(model::findPitchClass(shape));
    for (const NamedScale &mode : Modes()) {
        for (int key = 0; key < 12; ++key) {
            const model::ScalePositions found = model::scalePositions(ScaleIn(mode.name, key), model::PositionSystem::Caged);
            const QString at = QStringLiteral("%1 on %2").arg(QLatin1String(mode.name)).arg(key);
            QCOMPARE(found.problem, model::PositionsProblem::None);
            QCOMPARE(found.positions.size(), size_t(5));
            // Which shape lies lowest depends on the key, so the cycle is entered at the first
            // shape found. The later ones are checked against it.
            const auto first = std::find(order.begin(), order.end(), found.positions[0].shape);
            QVERIFY2(first != order.end(), qPrintable(at));
            for (size_t i = 0; i < found.positions.size(); ++i) {
                const model::ScalePosition &position = found.positions[i];
                const QString where = at + QStringLiteral(", shape %1: %2").arg(position.shape).arg(Frets(position));
                CheckHoldsTheScale(position, key, mode.steps, where);
                // In G major the E shape comes first, at place 3 in the order, so the position at
                // index 4 must be (3 + 4) % 5 = 2, the G shape.
                QCOMPARE(position.shape, order[(size_t(first - order.begin()) + i) % order.size()]);
                if (i > 0)
                    QVERIFY2(position.frets.first > found.positions[i - 1].frets.first, qPrintable(where));
                // A difference below 6 allows a span of at most six frets, both ends counted.
                QVERIFY2(position.frets.last - position.frets.first < 6, qPrintable(where));
                std::set<int> roots;
                for (size_t string = 0; string < kStandard.size(); ++string) {
                    const size_t count = position.held[string].size();
                    QVERIFY2(count == 2 || count == 3, qPrintable(where));
                    for (int fret : position.held[string]) {
                        // The lowest note is 40 and Midi gives at most 11, so the difference is
                        // positive and a plain remainder will do. In the C shape of C major, fret
                        // 3 on string 5 is 48 and fret 1 on string 2 is 60; both are C, which
                        // gives the set {5, 2}.
                        if ((kStandard[string] + fret - Midi(key)) % 12 == 0)
                            roots.insert(6 - int(string));
                    }
                }
                // Compares whole sets, so a root on a string where the shape has none fails just
                // as a missing one does.
                QCOMPARE(roots, rootStrings.at(position.shape));
            }
        }
    }
}

void PositionsTest::threeNotesAStringInEveryKeyAndMode()
{
    for (const NamedScale &mode : Modes()) {
        for (int key = 0; key < 12; ++key) {
            const model::ScalePositions found =
                model::scalePositions(ScaleIn(mode.name, key), model::PositionSystem::ThreeNotesAString);
            // The count comes first because the loop below indexes seven positions without looking
            // at the size again.
            QCOMPARE(found.positions.size(), size_t(7));
            for (size_t k = 0; k < 7; ++k) {
                const model::ScalePosition &position = found.positions[k];
                const QString at = QStringLiteral("%1 on %2, position %3: %4")
                                       .arg(QLatin1String(mode.name)).arg(key).arg(k + 1).arg(Frets(position));
                QCOMPARE(position.number, int(k) + 1);
                CheckHoldsTheScale(position, key, mode.steps, at);
                // Three notes on each of six strings. Together with the check for gaps, this makes
                // a position eighteen successive notes of the scale.
                QCOMPARE(Notes(position).size(), size_t(18));
                for (const std::vector<int> &frets : position.held)
                    QCOMPARE(frets.size(), size_t(3));
                // Position k begins on degree k on string 6, of the scale
                // asked for.
                const int first = kStandard[0] + position.held[0].front();
                // Position 1 of D dorian begins at fret 10: 40 + 10 = 50, less 2 for D, is 48,
                // which leaves 0, the first step. A mode thus counts from its own root and not
                // from that of the major scale sharing its notes.
                QCOMPARE(((first - Midi(key)) % 12 + 12) % 12, mode.steps[k]);
            }
        }
    }
}

// Both pentatonics go through one rule. A major pentatonic has the notes of the minor one whose
// root lies nine semitones higher, as C major has those of A minor, so its boxes are numbered from
// that minor root.
void PositionsTest::pentatonicBoxesInEveryKey()
{
    const std::vector<int> minor = {0, 3, 5, 7, 10};
    const std::vector<int> major = {0, 2, 4, 7, 9};
    for (int key = 0; key < 12; ++key) {
        for (const auto &[name, steps, minorRoot] : {std::tuple{"minor pentatonic", minor, 0},
                                                     std::tuple{"major pentatonic", major, 9}}) {
            const model::ScalePositions found = model::scalePositions(ScaleIn(name, key), model::PositionSystem::Boxes);
            QCOMPARE(found.positions.size(), size_t(5));
            for (size_t box = 0; box < 5; ++box) {
                const model::ScalePosition &position = found.positions[box];
                const QString at =
                    QStringLiteral("%1 on %2, box %3: %4").arg(QLatin1String(name)).arg(key).arg(box + 1).arg(Frets(position));
                CheckHoldsTheScale(position, key, steps, at);
                for (const std::vector<int> &frets : position.held)
                    QCOMPARE(frets.size(), size_t(2));
                // Box 1 on the minor pentatonic's root, each next box on its
                // next note.
                const std::vector<int> minorSteps = {0, 3, 5, 7, 10};
                const int first = kStandard[0] + position.held[0].front();
                // In C major, box 1 begins at fret 5: 45 - 0 - 9 = 36, which leaves 0. Box 2
                // begins at fret 8: 48 - 9 = 39, which leaves 3, the minor scale's second step.
                QCOMPARE(((first - Midi(key) - minorRoot) % 12 + 24) % 12, minorSteps[box]);
            }
        }
    }
}

// The index counts from 0 in the list scalePositions returns, while numbers in headings count from
// 1. For CAGED the list starts at the lowest shape, so the same index means another shape in
// another key: index 0 is the C shape in C and the E shape in G.
void PositionsTest::framesAMethodBookGives_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("frets");
    QTest::newRow("C shape of C major") << "major" << "C" << "caged" << 0 << "C shape, frets 0-3"
                                        << "0 1 3, 0 2 3, 0 2 3, 0 2, 0 1 3, 0 1 3";
    QTest::newRow("E shape of C major") << "major" << "C" << "caged" << 3 << "E shape, frets 7-10"
                                        << "7 8 10, 7 8 10, 7 9 10, 7 9 10, 8 10, 7 8 10";
    QTest::newRow("E shape of G major, lowest") << "major" << "G" << "caged" << 0 << "E shape, frets 2-5"
                                                << "2 3 5, 2 3 5, 2 4 5, 2 4 5, 3 5, 2 3 5";
    // It would need fret -1 at the nut: it stays an octave up, past fret 14.
    QTest::newRow("G shape of G major, runs on") << "major" << "G" << "caged" << 4 << "G shape, frets 11-15"
                                                 << "12 14 15, 12 14 15, 12 14, 11 12 14, 12 13 15, 12 14 15";
    QTest::newRow("position 1 of C major") << "major" << "C" << "3nps" << 0 << "Position 1, frets 8-13"
                                           << "8 10 12, 8 10 12, 9 10 12, 9 10 12, 10 12 13, 10 12 13";
    QTest::newRow("position 1 of D dorian") << "dorian" << "D" << "3nps" << 0 << "Position 1, frets 10-15"
                                            << "10 12 13, 10 12 14, 10 12 14, 10 12 14, 12 13 15, 12 13 15";
    QTest::newRow("box 1 of A minor") << "minor pentatonic" << "A" << "boxes" << 0 << "Box 1, frets 5-8"
                                      << "5 8, 5 7, 5 7, 5 7, 5 8, 5 8";
    // The heading gives the lowest and highest fret of the whole box, not those of string 6: this
    // box starts at 8 there but reaches down to 7 on other strings.
    QTest::newRow("box 2 of A minor") << "minor pentatonic" << "A" << "boxes" << 1 << "Box 2, frets 7-10"
                                      << "8 10, 7 10, 7 10, 7 9, 8 10, 8 10";
    QTest::newRow("box 3 of A minor") << "minor pentatonic" << "A" << "boxes" << 2 << "Box 3, frets 9-13"
                                      << "10 12, 10 12, 10 12, 9 12, 10 13, 10 12";
    // Boxes keep their numbers when they move down an octave, so the list need not rise along the
    // neck: box 4 lies at 0-3, below box 1 at 5-8.
    QTest::newRow("box 4 of A minor, down from 12-15") << "minor pentatonic" << "A" << "boxes" << 3
                                                       << "Box 4, frets 0-3" << "0 3, 0 3, 0 2, 0 2, 1 3, 0 3";
    QTest::newRow("box 5 of A minor, down from 14-17") << "minor pentatonic" << "A" << "boxes" << 4
                                                       << "Box 5, frets 2-5" << "3 5, 3 5, 2 5, 2 5, 3 5, 3 5";
    QTest::newRow("box 1 of C major on A minor's") << "major pentatonic" << "C" << "boxes" << 0
                                                   << "Box 1, frets 5-8" << "5 8, 5 7, 5 7, 5 7, 5 8, 5 8";
}

void PositionsTest::framesAMethodBookGives()
{
    QFETCH(QString, scale);
    QFETCH(QString, key);
    QFETCH(QString, system);
    QFETCH(int, index);
    QFETCH(QString, heading);
    QFETCH(QString, frets);
    model::PositionSystem asked{};
    QVERIFY(model::readPositionSystem(system.toStdString(), asked));
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // while ScaleIn reads it.
    const model::FinderState state = ScaleIn(scale.toLatin1().constData(), model::parseNoteName(key.toStdString()));
    const model::ScalePositions found = model::scalePositions(state, asked);
    // Stops the row here when no positions, or too few, are found, before the list is indexed.
    QVERIFY(size_t(index) < found.positions.size());
    const model::ScalePosition &position = found.positions[size_t(index)];
    QCOMPARE(Frets(position), frets);
    const model::PageText said = model::positionHeading(position, asked, state, model::englishSpeech(), {});
    QCOMPARE(QString::fromStdString(said.shown), heading);
    // replace changes heading itself, so this has to follow the comparison with the shown text. "E
    // shape, frets 7-10" is expected to be spoken as "E shape, frets 7 to 10".
    QCOMPARE(QString::fromStdString(said.spoken), heading.replace(QLatin1Char('-'), QStringLiteral(" to ")));
}

// The rows pair refusals with near cases that work: harmonic minor is refused for CAGED but has
// three-notes-a-string positions, and so does major in D A D G A D, where CAGED is refused for the
// tuning. The problem travels as an int and is compared as one.
void PositionsTest::scalesAndTuningsWithoutPositions_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("problem");
    const int notHere = int(model::PositionsProblem::NotForThisScale);
    QTest::newRow("whole tone, CAGED") << "whole tone" << "E A D G B E" << "caged" << notHere;
    QTest::newRow("harmonic minor, CAGED") << "harmonic minor" << "E A D G B E" << "caged" << notHere;
    QTest::newRow("blues, boxes") << "blues" << "E A D G B E" << "boxes" << notHere;
    QTest::newRow("major, boxes") << "major" << "E A D G B E" << "boxes" << notHere;
    QTest::newRow("minor pentatonic, 3nps") << "minor pentatonic" << "E A D G B E" << "3nps" << notHere;
    QTest::newRow("diminished, 3nps") << "whole-half diminished" << "E A D G B E" << "3nps" << notHere;
    QTest::newRow("major in Dad Gad, CAGED") << "major" << "D A D G A D" << "caged"
                                             << int(model::PositionsProblem::NotInThisTuning);
    QTest::newRow("harmonic minor, 3nps") << "harmonic minor" << "E A D G B E" << "3nps"
                                          << int(model::PositionsProblem::None);
    QTest::newRow("major in Dad Gad, 3nps") << "major" << "D A D G A D" << "3nps"
                                            << int(model::PositionsProblem::None);
    // Strings an octave apart: three notes a string climb past the neck.
    QTest::newRow("major on six Es, 3nps") << "major" << "E E E E E E" << "3nps"
                                           << int(model::PositionsProblem::OffTheNeck);
    QTest::newRow("minor pentatonic on six Es, boxes") << "minor pentatonic" << "E E E E E E" << "boxes"
                                                       << int(model::PositionsProblem::OffTheNeck);
}

void PositionsTest::scalesAndTuningsWithoutPositions()
{
    QFETCH(QString, scale);
    QFETCH(QString, tuning);
    QFETCH(QString, system);
    QFETCH(int, problem);
    model::PositionSystem asked{};
    QVERIFY(model::readPositionSystem(system.toStdString(), asked));
    model::FinderState state = ScaleIn(scale.toLatin1().constData(), model::findPitchClass("C"));
    const model::InstrumentTuning read = model::readInstrumentTuning(model::sixStringGuitar(), tuning.toStdString());
    QCOMPARE(read.problem, model::TuningProblem::None);
    // The tuning must be in the state before scalePositions is called, since the state is the only
    // way it gets there.
    state.strings = read.strings;
    const model::ScalePositions found = model::scalePositions(state, asked);
    QCOMPARE(int(found.problem), problem);
    // Holds both ways: a problem comes with no positions at all, and no problem comes with at
    // least one.
    QCOMPARE(found.positions.empty(), problem != int(model::PositionsProblem::None));
    // A book's page for such a scale says why it has none.
    const std::vector<model::PositionSheet> sheets =
        model::positionSheets(state, asked, model::englishSpeech(), {}, {});
    // front() needs a sheet to be there, so positionSheets has to return one even when no
    // positions exist; its missing text then carries the reason.
    QCOMPARE(sheets.front().missing.empty(), problem == int(model::PositionsProblem::None));
}

// A sheet's boxes hold their own positions' notes and nothing else, in
// bands across the page, as many as its rows hold: seven positions of six
// or seven frets each on one page.
void PositionsTest::sheetsHoldOnlyTheirPositions()
{
    for (const auto &[scale, key, pages] : {std::tuple{"major", "C", 1}, std::tuple{"minor", "E", 1}}) {
        const model::FinderState state = ScaleIn(scale, model::findPitchClass(key));
        const model::ScalePositions found = model::scalePositions(state, model::PositionSystem::ThreeNotesAString);
        const std::vector<model::PositionSheet> sheets =
            model::positionSheets(state, model::PositionSystem::ThreeNotesAString, model::englishSpeech(), {}, {});
        QCOMPARE(sheets.size(), size_t(pages));
        // Runs on across sheets, so that the boxes, taken in page order, are matched with the
        // positions in list order. At the end it also shows that all seven were drawn.
        size_t boxes = 0;
        for (const model::PositionSheet &sheet : sheets) {
            QVERIFY(!sheet.boxes.empty());
            for (const model::PositionBox &box : sheet.boxes) {
                const model::ScalePosition &position = found.positions[boxes++];
                QCOMPARE(box.frets, position.frets);
                QCOMPARE(box.words.fretHeaders.size(), size_t(position.frets.count()));
                for (int string = 0; string < 6; ++string) {
                    // Both end frets are included. Position 1 of C major, frets 8 to 13, has 36
                    // cells over six strings, of which the 18 held must be marked and the other 18
                    // must not.
                    for (int fret = box.frets.first; fret <= box.frets.last; ++fret) {
                        const std::vector<int> &held = position.held[size_t(string)];
                        const bool inPosition = std::find(held.begin(), held.end(), fret) != held.end();
                        QCOMPARE(model::cellAt(box.view, string, fret).marked, inPosition);
                    }
                }
            }
        }
        QCOMPARE(boxes, size_t(7));
    }
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(PositionsTest)
#include "tst_positions.moc"
