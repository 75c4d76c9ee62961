// SPDX-License-Identifier: GPL-3.0-or-later
// Every fretted instrument against what is written out here from its
// players' own tuning tables: each string's pitch, where a banjo's short
// string starts, the notes a scale puts on each fret; the open shapes their
// method books start with; and tunings as players type them.
#include "model/catalogue.h"
#include "model/chordnames.h"
#include "model/chordshapes.h"
#include "model/finderview.h"
#include "model/instruments.h"
#include "model/sheets.h"

#include <QTest>

namespace {

const QStringList kSharps = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// A written pitch as a MIDI number: C4, middle C, is 60.
int Midi(const QString &written)
{
    const qsizetype digit = written.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
    return 12 * (written.mid(digit).toInt() + 1) + int(kSharps.indexOf(written.left(digit)));
}

const model::Instrument &Named(const QString &id)
{
    const model::Instrument *instrument = model::findInstrument(id.toStdString());
    if (!instrument)
        qFatal("no instrument %s", qPrintable(id));
    return *instrument;
}

model::FinderState StateOn(const model::Instrument &instrument, const char *tuning = "")
{
    model::FinderState state = model::firstState();
    const model::InstrumentTuning read =
        model::readInstrumentTuning(instrument, *tuning ? tuning : instrument.tunings.front().name);
    if (read.problem != model::TuningProblem::None)
        qFatal("not a tuning: %s", tuning);
    state.strings = read.strings;
    return state;
}

// The text sheet's cells, a line a fret, the strings in the columns of
// the header's names.
QList<QStringList> SheetCells(const std::string &sheet, int strings)
{
    QList<QStringList> rows;
    const QStringList lines = QString::fromStdString(sheet).split('\n');
    const qsizetype header = lines.indexOf(QRegularExpression(QStringLiteral("Fret .*")));
    QList<qsizetype> starts;
    for (auto name = QRegularExpression(QStringLiteral("\\S+")).globalMatch(lines[header]); name.hasNext();)
        starts << name.next().capturedStart();
    starts.removeFirst(); // the heading of the frets
    if (starts.size() != strings)
        return rows;
    starts << 1000;
    for (qsizetype line = header + 1; line < lines.size() && !lines[line].isEmpty(); ++line) {
        QStringList cells;
        for (int string = 0; string < strings; ++string)
            cells << lines[line].mid(starts[string], starts[string + 1] - starts[string]).trimmed();
        rows << cells;
    }
    return rows;
}

} // namespace

class InstrumentsTest : public QObject {
    Q_OBJECT

private slots:
    void scaleSheets_data();
    void scaleSheets();
    void openShapesFirst_data();
    void openShapesFirst();
    void tunings_data();
    void tunings();
    void reentrantShapesHaveNoInversion();
};

void InstrumentsTest::scaleSheets_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("pitches"); // low string first, as the instrument's players tune it
    QTest::addColumn<int>("shortNut");    // the fret the first string starts at
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QList<int>>("steps");
    const QList<int> major = {0, 2, 4, 5, 7, 9, 11};
    QTest::newRow("E major on the bass") << "bass" << "E1 A1 D2 G2" << 0 << "E" << "major" << major;
    QTest::newRow("A minor pentatonic on the ukulele")
        << "ukulele" << "G4 C4 E4 A4" << 0 << "A" << "minor pentatonic" << QList<int>{0, 3, 5, 7, 10};
    QTest::newRow("G major on the mandolin") << "mandolin" << "G3 D4 A4 E5" << 0 << "G" << "major" << major;
    QTest::newRow("G major on the banjo") << "banjo" << "G4 D3 G3 B3 D4" << 5 << "G" << "major" << major;
    QTest::newRow("E minor on the eight-string")
        << "guitar-8" << "F#1 B1 E2 A2 D3 G3 B3 E4" << 0 << "E" << "natural minor" << QList<int>{0, 2, 3, 5, 7, 8, 10};
    QTest::newRow("B locrian on the five-string bass")
        << "bass-5" << "B0 E1 A1 D2 G2" << 0 << "B" << "locrian" << QList<int>{0, 1, 3, 5, 6, 8, 10};
    QTest::newRow("D dorian on the seven-string")
        << "guitar-7" << "B1 E2 A2 D3 G3 B3 E4" << 0 << "D" << "dorian" << QList<int>{0, 2, 3, 5, 7, 9, 10};
}

// Each fret of each string holds the scale's note there, and a banjo's
// short string nothing below its own nut, its open note at the nut.
void InstrumentsTest::scaleSheets()
{
    QFETCH(QString, instrument);
    QFETCH(QString, pitches);
    QFETCH(int, shortNut);
    QFETCH(QString, key);
    QFETCH(QString, scale);
    QFETCH(QList<int>, steps);
    const QStringList open = pitches.split(' ');
    model::FinderState state = StateOn(Named(instrument));
    QCOMPARE(state.strings.count, int(open.size()));
    state.source = model::Source::Scales;
    state.chosen = model::readEntry(model::ScaleCatalogue, scale.toStdString()).row;
    state.key = model::parseNoteName(key.toStdString());
    state.spelling = model::Spelling::Sharps;
    state.included = model::derivedNotes(state);
    const model::FinderView view = model::computeView(state);
    const std::string sheet = model::textSheet(view, "", {0, 24}, false, false);
    const QList<QStringList> rows = SheetCells(sheet, int(open.size()));
    QCOMPARE(rows.size(), 25);
    // A braille display's line, on eight strings too.
    for (const QString &line : QString::fromStdString(sheet).split('\n'))
        QVERIFY2(line.size() <= model::kTextSheetWidth, qPrintable(line));
    const int tonic = int(kSharps.indexOf(key));
    for (int fret = 0; fret <= 24; ++fret) {
        for (int string = 0; string < open.size(); ++string) {
            const int nut = string == 0 ? shortNut : 0;
            QString expected;
            if (fret >= nut) {
                const int note = (Midi(open[string]) + fret - nut) % 12;
                expected = steps.contains((note - tonic + 12) % 12) ? kSharps[note] : QStringLiteral("-");
            }
            QVERIFY2(rows[fret][string] == expected,
                     qPrintable(QStringLiteral("string %1 fret %2: %3, not %4")
                                    .arg(open.size() - string)
                                    .arg(fret)
                                    .arg(rows[fret][string], expected)));
        }
    }
}

void InstrumentsTest::openShapesFirst_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("first"); // its frets, low string first
    // Ukulele: every string sounds, a triad doubling one of its notes.
    QTest::newRow("ukulele C") << "ukulele" << "C" << "0 0 0 3";
    QTest::newRow("ukulele Am") << "ukulele" << "Am" << "2 0 0 0";
    QTest::newRow("ukulele G") << "ukulele" << "G" << "0 2 3 2";
    QTest::newRow("ukulele F") << "ukulele" << "F" << "2 0 1 0";
    QTest::newRow("ukulele Dm") << "ukulele" << "Dm" << "2 2 1 0";
    QTest::newRow("ukulele G7") << "ukulele" << "G7" << "0 2 1 2";
    QTest::newRow("ukulele Bb, barred") << "ukulele" << "Bb" << "3 2 1 1";
    QTest::newRow("baritone ukulele G") << "baritone-ukulele" << "G" << "0 0 0 3";
    QTest::newRow("mandolin G") << "mandolin" << "G" << "0 0 2 3";
    QTest::newRow("mandolin C") << "mandolin" << "C" << "0 2 3 0";
    QTest::newRow("mandolin D") << "mandolin" << "D" << "2 0 0 2";
    QTest::newRow("mandolin Em") << "mandolin" << "Em" << "0 2 2 0";
    QTest::newRow("mandolin Am") << "mandolin" << "Am" << "2 2 3 0";
    // Banjo: the short string rings open where it is the chord's.
    QTest::newRow("banjo G") << "banjo" << "G" << "0 0 0 0 0";
    QTest::newRow("banjo C") << "banjo" << "C" << "0 2 0 1 2";
    QTest::newRow("banjo Em") << "banjo" << "Em" << "0 2 0 0 2";
    QTest::newRow("banjo D, the short string left out") << "banjo" << "D" << "x 0 2 3 4";
    QTest::newRow("banjo F") << "banjo" << "F" << "x 3 2 1 3";
    // A seven-string guitar keeps the guitar's shapes on its top six.
    QTest::newRow("seven-string E") << "guitar-7" << "E" << "x 0 2 2 1 0 0";
}

void InstrumentsTest::openShapesFirst()
{
    QFETCH(QString, instrument);
    QFETCH(QString, chord);
    QFETCH(QString, first);
    const model::FinderState state = StateOn(Named(instrument));
    const model::ChordSymbol symbol = model::readChordSymbol(chord.toStdString());
    const auto shapes = model::chordShapes(state.strings, symbol.root,
                                           model::ChordCatalogue[size_t(symbol.chord.row)].formula);
    QVERIFY(!shapes.empty());
    const QString line = QString::fromStdString(model::shapeLine(shapes.front()));
    QCOMPARE(line.section(QStringLiteral("  "), 0, 0), first);
}

void InstrumentsTest::tunings_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("pitches"); // as read, low string first
    using P = model::TuningProblem;
    QTest::newRow("a named tuning") << "bass" << "drop d" << int(P::None) << "D1 A1 D2 G2";
    QTest::newRow("the five-string's high C") << "bass-5" << "High C" << int(P::None) << "E1 A1 D2 G2 C3";
    QTest::newRow("the ukulele's D tuning") << "ukulele" << "D tuning" << int(P::None) << "A4 D4 F#4 B4";
    QTest::newRow("banjo double C") << "banjo" << "double c" << int(P::None) << "G4 C3 G3 C4 D4";
    QTest::newRow("banjo open D") << "banjo" << "Open D" << int(P::None) << "F#4 D3 F#3 A3 D4";
    QTest::newRow("drop B") << "guitar" << "drop b" << int(P::None) << "B1 F#2 B2 E3 G#3 C#4";
    QTest::newRow("octaves given") << "ukulele" << "G3 C4 E4 A4" << int(P::None) << "G3 C4 E4 A4";
    QTest::newRow("octaves run together") << "ukulele" << "G4C4E4A4" << int(P::None) << "G4 C4 E4 A4";
    // An octave left out: the note nearest the instrument's own string.
    QTest::newRow("octaves left out") << "ukulele" << "A D F# B" << int(P::None) << "A4 D4 F#4 B4";
    QTest::newRow("open C without octaves") << "guitar" << "C G C G C E" << int(P::None) << "C2 G2 C3 G3 C4 E4";
    QTest::newRow("some octaves given") << "bass" << "C1 G A D2" << int(P::None) << "C1 G1 A1 D2";
    QTest::newRow("five notes for a bass") << "bass" << "B E A D G" << int(P::WrongCount) << "";
    QTest::newRow("six notes for a ukulele") << "ukulele" << "E A D G B E" << int(P::WrongCount) << "";
    QTest::newRow("octave 9") << "bass" << "E9 A1 D2 G2" << int(P::OctaveOutOfRange) << "";
    QTest::newRow("octave -1") << "bass" << "C-1 A1 D2 G2" << int(P::OctaveOutOfRange) << "";
    QTest::newRow("not notes") << "mandolin" << "G3 D4 X4 E5" << int(P::NotNotes) << "";
}

void InstrumentsTest::tunings()
{
    QFETCH(QString, instrument);
    QFETCH(QString, typed);
    QFETCH(int, problem);
    QFETCH(QString, pitches);
    const model::InstrumentTuning read = model::readInstrumentTuning(Named(instrument), typed.toStdString());
    QCOMPARE(int(read.problem), problem);
    if (read.problem != model::TuningProblem::None)
        return;
    QStringList expected = pitches.split(' ');
    QCOMPARE(read.strings.count, int(expected.size()));
    for (int string = 0; string < read.strings.count; ++string) {
        QCOMPARE(read.strings.pitches[size_t(string)], Midi(expected[string]));
        const QString name = expected[string].left(expected[string].indexOf(QRegularExpression("[0-9]")));
        QCOMPARE(read.strings.notes[size_t(string)], model::parseNoteName(name.toStdString()));
    }
}

// The strings' notes by pitch: on the ukulele's high G the lowest note of
// C 0 0 0 3 is its C string's, so the chord is C, not C over G; where the
// G string is low, the same shape is C over G.
void InstrumentsTest::reentrantShapesHaveNoInversion()
{
    const model::StringFrets c{0, 0, 0, 3, model::kMuted, model::kMuted, model::kMuted, model::kMuted};
    const model::TunedStrings high = StateOn(Named("ukulele")).strings;
    const model::TunedStrings low = StateOn(Named("ukulele-low-g")).strings;
    QCOMPARE(model::soundingNotes(high, c).front(), model::parseNoteName("C"));
    QCOMPARE(model::soundingNotes(low, c).front(), model::parseNoteName("G"));
    const model::ChordName onHigh = model::namesOfNotes(model::soundingNotes(high, c), !high.reentrant()).front();
    QCOMPARE(onHigh.root, model::parseNoteName("C"));
    QCOMPARE(onHigh.bass, onHigh.root);
    const model::ChordName onLow = model::namesOfNotes(model::soundingNotes(low, c), !low.reentrant()).front();
    QCOMPARE(onLow.root, model::parseNoteName("C"));
    QCOMPARE(onLow.bass, model::parseNoteName("G"));
}

QTEST_APPLESS_MAIN(InstrumentsTest)
#include "tst_instruments.moc"
