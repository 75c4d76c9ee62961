// SPDX-License-Identifier: GPL-3.0-or-later
// Songs: chords given on the command line and ChordPro files read, bad
// files refused with the line at fault, and each chord's box as played
// over a capo, moved or not, named as played and as it sounds.
#include "model/instruments.h"
#include "model/songsheet.h"

#include <QFile>
#include <QTest>

namespace {

// Builds a song from a typed chord list for the tests that need one ready to lay out. The list
// itself carries no key, so the key is set on the song after reading.
model::Song Song(const char *chords, const char *key = "")
{
    model::SongReading reading = model::readChordList(chords);
    // QVERIFY can't be used here, because on failure it returns with no value and this function
    // must return a song. A bad list in a test row therefore ends the whole run, not just that
    // row.
    if (reading.problem.kind != model::SongProblem::Kind::None)
        qFatal("not chords: %s", chords);
    reading.song.key = key;
    return reading.song;
}

QStringList Written(const model::Song &song)
{
    QStringList written;
    for (const model::SongChord &chord : song.chords)
        written << QString::fromStdString(chord.written);
    return written;
}

} // namespace

// Test columns and QFETCH carry values through Qt's meta-type system, so the enum has to be known
// to it. The macro must stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(model::SongProblem::Kind)

class SongTest : public QObject {
    Q_OBJECT
private slots:
    void chordProFile();
    // Qt Test pairs a slot with its _data slot by name: the _data slot fills a table, and the test
    // then runs once for each row. Renaming one without the other breaks the pair.
    void chordList_data();
    void chordList();
    void badFiles_data();
    void badFiles();
    void boxesAsPlayed_data();
    void boxesAsPlayed();
    void definesOnOtherInstruments_data();
    void definesOnOtherInstruments();
};

// A song as songbooks keep it: its directives, its chords in the order
// first sung, a player's own shapes, and what is passed over.
void SongTest::chordProFile()
{
    QFile file(QStringLiteral(VELVORN_TEST_DATA "/rain-on-the-window.cho"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The reader is given a view into these bytes, so they are kept in a named variable that
    // outlives the call.
    const QByteArray text = file.readAll();
    const model::SongReading reading = model::readChordPro(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(reading.problem.kind, model::SongProblem::Kind::None);
    const model::Song &song = reading.song;
    QCOMPARE(QString::fromStdString(song.title), QStringLiteral("Rain on the Window"));
    QCOMPARE(QString::fromStdString(song.artist), QStringLiteral("The Velvorn Band"));
    QCOMPARE(QString::fromStdString(song.key), QStringLiteral("G"));
    QCOMPARE(song.capo, 2);
    // This also fixes the positions the checks below index by: 4 is Am, 5 is Bm, 6 is G/B. A
    // shorter list fails here, before any of them is reached.
    QCOMPARE(Written(song), (QStringList{"G", "Em", "C", "D", "Am", "Bm", "G/B", "D7"}));
    // The defines, one at base fret 2.
    QVERIFY(song.chords[4].frets == model::readFrets("x 0 2 2 1 0").frets);
    // Frets are compared as counted from the nut. With base fret 2, a 1 in the define means fret
    // 2, so a barre at the base fret comes out as 2.
    QVERIFY(song.chords[5].frets == model::readFrets("x 2 4 4 3 2").frets);
    QVERIFY(!song.chords[0].frets);
    QCOMPARE(song.chords[6].symbol.bass, model::parseNoteName("B"));
}

void SongTest::chordList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("chords");
    // A row needs at least two chords, since the test looks at the second one whether or not it
    // has a shape.
    QTest::addColumn<QString>("shape"); // the second chord's, if given
    QTest::newRow("four chords") << "Am F C G" << QStringList{"Am", "F", "C", "G"} << "";
    QTest::newRow("a shape run together") << "Am F:xx3211 C G" << QStringList{"Am", "F", "C", "G"}
                                          << "x x 3 2 1 1";
    // Run together, each character is one fret, so 10 can't be told from 1 and 0. Hyphens keep the
    // six entries apart.
    QTest::newRow("two-digit frets between hyphens") << "C F:x-8-10-10-10-8" << QStringList{"C", "F"}
                                                     << "x 8 10 10 10 8";
    // The second D and the second G are dropped, and each name keeps the place where it first
    // came.
    QTest::newRow("a chord given twice, drawn once") << "G D Em D C G" << QStringList{"G", "D", "Em", "C"} << "";
    QTest::newRow("slash chords and new chords") << "D/F# Cadd9 Em7 C5" << QStringList{"D/F#", "Cadd9", "Em7", "C5"}
                                                 << "";
}

void SongTest::chordList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, chords);
    QFETCH(QString, shape);
    const model::SongReading reading = model::readChordList(typed.toStdString());
    QCOMPARE(reading.problem.kind, model::SongProblem::Kind::None);
    QCOMPARE(Written(reading.song), chords);
    // A mismatch leaves the test here, so the frets are dereferenced below only when they are
    // present.
    QCOMPARE(bool(reading.song.chords[1].frets), !shape.isEmpty());
    if (!shape.isEmpty())
        QVERIFY(*reading.song.chords[1].frets == model::readFrets(shape.toStdString()).frets);
}

void SongTest::badFiles_data()
{
    // Raw bytes, not QString, because some rows hold zero bytes or bytes that aren't valid UTF-8.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<model::SongProblem::Kind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("at"); // the text at fault
    using K = model::SongProblem::Kind;
    QByteArray eleven;
    for (int line = 1; line <= 11; ++line)
        eleven += "[Am]line " + QByteArray::number(line) + '\n';
    // The text at fault runs from the open bracket to the end of its line, without the line break.
    QTest::newRow("an unclosed bracket") << QByteArray("{title: T}\n[Am]one [G two\n") << K::UnclosedChord << 2
                                         << "[G two";
    QTest::newRow("an unknown chord on line 12") << eleven + "[Hm7]twelve\n" << K::UnknownChord << 12 << "Hm7";
    // Five frets are one short of six strings. The text reported is the directive's value, without
    // its name or braces.
    QTest::newRow("a define with five frets")
        << QByteArray("[Am]x\n{define: Am base-fret 1 frets x 0 2 2 1}\n") << K::BadShape << 2
        << "Am base-fret 1 frets x 0 2 2 1";
    QTest::newRow("a capo past 12") << QByteArray("{capo: 13}\n[C]x\n") << K::BadCapo << 1 << "13";
    // The length is given because the zero bytes would otherwise end the text early: 7 bytes for
    // the first line and 10 for the second. The literal is split after \x7f, or the E would be
    // read as another hex digit.
    QTest::newRow("binary bytes") << QByteArray("[C]one\n\x7f" "ELF\x02\x01\x01\x00\x00\n", 17) << K::NotText << 2
                                  << "";
    // In UTF-8 the byte e9 must be followed by continuation bytes, and a line break isn't one.
    QTest::newRow("not UTF-8") << QByteArray("[C]caf\xe9\n") << K::NotText << 1 << "";
    // One byte over the bound. The fault belongs to the file as a whole, so the line expected is
    // 0.
    QTest::newRow("a file past the bound") << QByteArray(int(model::kMostSongBytes) + 1, 'a') << K::TooLarge << 0
                                           << "";
    QTest::newRow("a line past the bound")
        << QByteArray("[C]x\n") + QByteArray(int(model::kMostSongLineBytes) + 1, 'a') << K::LineTooLong << 2 << "";
}

// Each bad file is refused with its line and the text at fault.
void SongTest::badFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(model::SongProblem::Kind, kind);
    QFETCH(int, line);
    QFETCH(QString, at);
    const model::SongReading reading = model::readChordPro(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(reading.problem.kind, kind);
    QCOMPARE(reading.problem.line, line);
    QCOMPARE(QString::fromStdString(reading.problem.text), at);
}

void SongTest::boxesAsPlayed_data()
{
    QTest::addColumn<QString>("chords");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("capo");
    QTest::addColumn<bool>("asPlayed");
    QTest::addColumn<int>("transpose");
    QTest::addColumn<QStringList>("boxes"); // each box's name, then its frets
    QTest::newRow("open chords") << "Am F C G" << "" << 0 << false << 0
                                 << QStringList{"Am x 0 2 2 1 0", "F 1 3 3 2 1 1", "C x 3 2 0 1 0", "G 3 2 0 0 0 3"};
    QTest::newRow("a shape given") << "F:xx3211 C" << "" << 0 << false << 0
                                   << QStringList{"F x x 3 2 1 1", "C x 3 2 0 1 0"};
    // Each chord is played three semitones below its sound: Eb becomes C, Bb becomes G and Cm
    // becomes Am. The sounding name follows in parentheses.
    QTest::newRow("Eb over a capo at 3: a C shape") << "Eb Bb Cm" << "" << 3 << false << 0
                                                    << QStringList{"C (Eb) x 3 2 0 1 0", "G (Bb) 3 2 0 0 0 3",
                                                                   "Am (Cm) x 0 2 2 1 0"};
    // A song in F with the capo at 1 is played as E shapes: its Dm7 is C#m7.
    QTest::newRow("F with the capo at 1, spelt in E") << "F Dm7 Bb C7" << "F" << 1 << false << 0
                                                      << QStringList{"E (F) 0 2 2 1 0 0", "C#m7 (Dm7) x 4 2 4 0 0",
                                                                     "A (Bb) x 0 2 2 2 0", "B7 (C7) x 2 1 2 0 2"};
    // Here the chords given are already the shapes, so the capo raises the sounding names instead:
    // G over a capo at 2 sounds as A.
    QTest::newRow("the shapes as played") << "G C D" << "G" << 2 << true << 0
                                          << QStringList{"G (A) 3 2 0 0 0 3", "C (D) x 3 2 0 1 0",
                                                         "D (E) x x 0 2 3 2"};
    // With no capo the shape and the sound agree, so the name stands alone. Am up two semitones is
    // Bm.
    QTest::newRow("moved up a tone, spelt in D") << "C G Am F" << "C" << 0 << false << 2
                                                 << QStringList{"D x x 0 2 3 2", "A x 0 2 2 2 0", "Bm x 2 4 4 3 2",
                                                                "G 3 2 0 0 0 3"};
    // The bass note moves with its chord: Bb/D down one semitone is A/C#.
    QTest::newRow("moved down a semitone from F, spelt in E") << "F Bb/D" << "F" << 0 << false << -1
                                                              << QStringList{"E 0 2 2 1 0 0", "A/C# x 4 2 2 2 0"};
}

// Each chord's box: the shape played, named as played and, over a capo,
// with the chord that sounds.
void SongTest::boxesAsPlayed()
{
    QFETCH(QString, chords);
    QFETCH(QString, key);
    QFETCH(int, capo);
    QFETCH(bool, asPlayed);
    QFETCH(int, transpose);
    QFETCH(QStringList, boxes);
    // The pointers from qPrintable last only until the end of this statement, so the song is built
    // inside the call.
    const model::SongSheets song = model::songSheets(Song(qPrintable(chords), qPrintable(key)), model::firstState(),
                                                     {capo, asPlayed, transpose}, {});
    QVERIFY(song.unheld.empty());
    QCOMPARE(song.sheets.size(), size_t(1));
    QStringList found;
    for (const model::ShapeBox &box : song.sheets.front().boxes) {
        // The name and frets are joined by single spaces. Cutting at the first double space keeps
        // those two and drops whatever the line holds after them.
        found << QString::fromStdString(box.name + ' ' + model::shapeLine(box.shape)).section(QStringLiteral("  "), 0, 0);
        QCOMPARE(box.capo, capo);
    }
    // Comparing whole lists checks the order and number of boxes as well as their content.
    QCOMPARE(found, boxes);
}

QTEST_APPLESS_MAIN(SongTest)
void SongTest::definesOnOtherInstruments_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("frets"); // of a define
    QTest::addColumn<QString>("read");  // low string first; empty where refused
    QTest::newRow("a ukulele's F") << "ukulele" << "2 0 1 0" << "2 0 1 0";
    QTest::newRow("a guitar's shape on a ukulele") << "ukulele" << "x 3 2 0 1 0" << "";
    QTest::newRow("a banjo's C") << "banjo" << "0 2 0 1 2" << "0 2 0 1 2";
    // Frets on the short string are counted as on the long ones, so 7 is read back as 7. An open
    // short string is written 0, as in the row above.
    QTest::newRow("the short string above its nut") << "banjo" << "7 0 0 0 0" << "7 0 0 0 0";
    QTest::newRow("the short string below its nut") << "banjo" << "3 0 0 0 0" << "";
}

// A define has a fret for each of the instrument's strings, none on a
// banjo's short string below its own nut.
void SongTest::definesOnOtherInstruments()
{
    QFETCH(QString, instrument);
    QFETCH(QString, frets);
    QFETCH(QString, read);
    // Rows must use names that findInstrument knows, as its result is dereferenced at once. The
    // first tuning listed is the one tested.
    const model::Instrument &played = *model::findInstrument(instrument.toStdString());
    const model::TunedStrings strings = model::tunedStrings(played, played.tunings.front());
    // Base fret 1 leaves the frets as written. The define is always for C, whatever chord the
    // row's name mentions, and the sung [C] gives the song a chord to carry the shape.
    const std::string text = "{define: C base-fret 1 frets " + frets.toStdString() + "}\n[C]la\n";
    // The strings passed in set how many frets a define must have: six are refused for a ukulele's
    // four strings.
    const model::SongReading reading = model::readChordPro(text, model::NameSystem::Letters, strings);
    // A refused define ends the test here, before the chord and its frets are looked up.
    if (read.isEmpty()) {
        QCOMPARE(reading.problem.kind, model::SongProblem::Kind::BadShape);
        return;
    }
    QCOMPARE(reading.problem.kind, model::SongProblem::Kind::None);
    QVERIFY(reading.song.chords.front().frets);
    QStringList written;
    // The loop is bounded by the instrument's string count, so a ukulele's shape is written as
    // four numbers, low string first.
    for (int string = 0; string < strings.count; ++string)
        written << QString::number((*reading.song.chords.front().frets)[size_t(string)]);
    QCOMPARE(written.join(' '), read);
}

#include "tst_song.moc"
