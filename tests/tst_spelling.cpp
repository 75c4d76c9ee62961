// SPDX-License-Identifier: GPL-3.0-or-later
// Notes spelt as musicians write them: every chord and scale in a key, its
// notes and degrees written out here from music theory; the key's name as
// typed or by its key signature; open strings; German and solfege names.
#include "model/finderview.h"
#include "model/sheets.h"
#include "model/spelling.h"

#include <QTest>

#include <algorithm>
#include <span>
#include <string>

using model::Source;

namespace {

// The sheet's state for a key as typed and a chord or scale, spelt by the key.
model::FinderState SpeltState(const char *key, Source source, const char *entry,
                              model::NameSystem names = model::NameSystem::Letters)
{
    model::FinderState state = model::firstState();
    state.spelling = model::Spelling::ByKey;
    state.names = names;
    state.source = source;
    state.chosen = model::readEntry(model::catalogueOf(source), entry).row;
    if (state.chosen < 0)
        qFatal("not in the list: %s", entry);
    state.key = model::parseNoteName(key, names);
    state.keyLetter = model::letterOfName(key, names);
    state.included = model::derivedNotes(state);
    return state;
}

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT

private slots:
    // The notes from the key up and their degrees, as the legend gives them.
    void chordsAndScales_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("scale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("legend");
        const auto row = [](const char *key, bool scale, const char *entry, const char *legend) {
            QTest::addRow("%s %s", key, entry) << key << scale << entry << legend;
        };
        // Every seven-note scale takes each letter once.
        row("C", true, "Ionian Mode (Major)", "C D E F G A B, 1 2 3 4 5 6 7");
        row("C", true, "Dorian Mode", "C D Eb F G A Bb, 1 2 b3 4 5 6 b7");
        row("C", true, "Phrygian Mode", "C Db Eb F G Ab Bb, 1 b2 b3 4 5 b6 b7");
        row("C", true, "Lydian Mode", "C D E F# G A B, 1 2 3 #4 5 6 7");
        row("C", true, "Mixolydian Mode", "C D E F G A Bb, 1 2 3 4 5 6 b7");
        row("C", true, "Aeolian Mode (Natural Minor)", "C D Eb F G Ab Bb, 1 2 b3 4 5 b6 b7");
        row("C", true, "Locrian Mode", "C Db Eb F Gb Ab Bb, 1 b2 b3 4 b5 b6 b7");
        row("C", true, "Harmonic Minor", "C D Eb F G Ab B, 1 2 b3 4 5 b6 7");
        row("C", true, "Melodic Minor", "C D Eb F G A B, 1 2 b3 4 5 6 7");
        row("C", true, "Diminshed Whole Tone", "C Db Eb Fb Gb Ab Bb, 1 b2 b3 b4 b5 b6 b7");
        row("D", true, "Ionian Mode (Major)", "D E F# G A B C#, 1 2 3 4 5 6 7");
        row("F#", true, "Ionian Mode (Major)", "F# G# A# B C# D# E#, 1 2 3 4 5 6 7");
        row("F#", true, "Lydian Mode", "F# G# A# B# C# D# E#, 1 2 3 #4 5 6 7");
        row("F#", true, "Locrian Mode", "F# G A B C D E, 1 b2 b3 4 b5 b6 b7");
        row("F#", true, "Harmonic Minor", "F# G# A B C# D E#, 1 2 b3 4 5 b6 7");
        row("E", true, "Phrygian Mode", "E F G A B C D, 1 b2 b3 4 5 b6 b7");
        row("F", true, "Lydian Mode", "F G A B C D E, 1 2 3 #4 5 6 7");
        row("B", true, "Locrian Mode", "B C D E F G A, 1 b2 b3 4 b5 b6 b7");
        row("G#", true, "Harmonic Minor", "G# A# B C# D# E F##, 1 2 b3 4 5 b6 7");
        // Pentatonic scales take their parent's letters; the blues scale
        // its flattened fifth; the symmetric scales the degrees they are
        // named by.
        row("A", true, "Minor Pentatonic", "A C D E G, 1 b3 4 5 b7");
        row("C", true, "Major Pentatonic", "C D E G A, 1 2 3 5 6");
        row("A", true, "Blues", "A C D Eb E G, 1 b3 4 b5 5 b7");
        row("E", true, "Blues", "E G A Bb B D, 1 b3 4 b5 5 b7");
        row("C", true, "Whole Tone", "C D E F# G# Bb, 1 2 3 #4 #5 b7");
        row("C", true, "Whole-Half Diminished", "C D Eb F Gb Ab A B, 1 2 b3 4 b5 b6 6 7");
        row("C", true, "Half-Whole Diminished", "C Db D# E F# G A Bb, 1 b2 #2 3 #4 5 6 b7");
        // Chords by their intervals over the root.
        row("C", false, "Minor", "C Eb G, 1 b3 5");
        row("Bb", false, "Dominant 7th", "Bb D F Ab, 1 3 5 b7");
        row("Bb", false, "Major 7th", "Bb D F A, 1 3 5 7");
        row("Bb", false, "Suspended 4th", "Bb Eb F, 1 4 5");
        row("Bb", false, "Minor 6th", "Bb Db F G, 1 b3 5 6");
        row("Bb", false, "Augmented", "Bb D F#, 1 3 #5");
        row("Bb", false, "Half Diminished 7th", "Bb Db Fb Ab, 1 b3 b5 b7");
        row("B", false, "Half Diminished 7th", "B D F A, 1 b3 b5 b7");
        row("B", false, "Minor 7th", "B D F# A, 1 b3 5 b7");
        row("F#", false, "Minor 7th", "F# A C# E, 1 b3 5 b7");
        row("C", false, "Diminished 7th", "C Eb Gb Bbb, 1 b3 b5 bb7");
        row("Bb", false, "Diminished 7th", "Bb Db Fb Abb, 1 b3 b5 bb7");
        row("E", false, "Augmented", "E G# B#, 1 3 #5");
    }
    void chordsAndScales()
    {
        QFETCH(QString, key);
        QFETCH(bool, scale);
        QFETCH(QString, entry);
        QFETCH(QString, legend);
        const model::FinderState state = SpeltState(key.toUtf8().constData(), scale ? Source::Scales : Source::Chords,
                                                    entry.toUtf8().constData());
        const model::FinderView view = model::computeView(state);
        QCOMPARE(QString::fromStdString(model::legendLine(view)), legend);
        // The key is named as its first note is written.
        QCOMPARE(QString::fromUtf8(view.keyName), legend.section(QLatin1Char(' '), 0, 0));
    }

    // Every list entry's degrees are written at its notes' offsets, and
    // every note outside it by its semitones too. (The window's tests check
    // each entry's notes against offsets of their own.)
    void degreesMatchTheLists()
    {
        for (const std::span<const model::CatalogueEntry> catalogue :
             {std::span<const model::CatalogueEntry>(model::ChordCatalogue), std::span<const model::CatalogueEntry>(model::ScaleCatalogue)}) {
            for (const model::CatalogueEntry &entry : catalogue) {
                const model::KeySpelling spelled = model::spellKey(5, -1, &entry, false);
                for (size_t offset = 0; offset < model::kPitchCount; ++offset) {
                    if (model::semitonesOf(spelled.degrees[offset]) != int(offset))
                        QFAIL(qPrintable(
                            QStringLiteral("offset %1 of %2").arg(offset).arg(QString::fromUtf8(entry.name))));
                }
            }
        }
    }

    // The key as typed where its notes read well, otherwise by the key
    // signature with fewer sharps or flats; with nothing typed (a book of
    // every key) the usual key signature.
    void keyNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("keyTyped");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("written");
        QTest::newRow("A# major is Bb major") << "A#" << true << "Ionian Mode (Major)" << "Bb";
        QTest::newRow("D# major is Eb major") << "D#" << true << "Ionian Mode (Major)" << "Eb";
        QTest::newRow("G# major is Ab major") << "G#" << true << "Ionian Mode (Major)" << "Ab";
        QTest::newRow("C# major as typed") << "C#" << true << "Ionian Mode (Major)" << "C#";
        QTest::newRow("Db major as typed") << "Db" << true << "Ionian Mode (Major)" << "Db";
        QTest::newRow("Cb major as typed") << "Cb" << true << "Ionian Mode (Major)" << "Cb";
        QTest::newRow("Fb major is E major") << "Fb" << true << "Ionian Mode (Major)" << "E";
        QTest::newRow("B# major is C major") << "B#" << true << "Ionian Mode (Major)" << "C";
        QTest::newRow("G# minor as typed") << "G#" << true << "Aeolian Mode (Natural Minor)" << "G#";
        QTest::newRow("A# minor as typed") << "A#" << true << "Aeolian Mode (Natural Minor)" << "A#";
        QTest::newRow("E# minor is F minor") << "E#" << true << "Aeolian Mode (Natural Minor)" << "F";
        QTest::newRow("C# major in a book is Db") << "C#" << false << "Ionian Mode (Major)" << "Db";
        QTest::newRow("F# major in a book") << "F#" << false << "Ionian Mode (Major)" << "F#";
        QTest::newRow("A# minor in a book is Bb") << "A#" << false << "Aeolian Mode (Natural Minor)" << "Bb";
        QTest::newRow("D# minor in a book") << "D#" << false << "Aeolian Mode (Natural Minor)" << "D#";
        QTest::newRow("G# minor in a book") << "G#" << false << "Aeolian Mode (Natural Minor)" << "G#";
        QTest::newRow("A# Dorian is Bb Dorian") << "A#" << true << "Dorian Mode" << "Bb";
    }
    void keyNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, keyTyped);
        QFETCH(QString, scale);
        QFETCH(QString, written);
        model::FinderState state =
            SpeltState(typed.toUtf8().constData(), Source::Scales, scale.toUtf8().constData());
        if (!keyTyped)
            state.keyLetter = -1;
        QCOMPARE(QString::fromUtf8(model::computeView(state).keyName), written);
    }

    // A chord's needless double sharp or flat gives its key the other name.
    void chordKeyNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chord");
        QTest::addColumn<QString>("legend");
        QTest::newRow("C# augmented") << "C#" << "Augmented" << "Db F A, 1 3 #5";
        QTest::newRow("G# augmented") << "G#" << "Augmented" << "Ab C E, 1 3 #5";
        QTest::newRow("Db diminished") << "Db" << "Diminished" << "C# E G, 1 b3 b5";
        QTest::newRow("A# major") << "A#" << "Major" << "Bb D F, 1 3 5";
        QTest::newRow("A# minor") << "A#" << "Minor" << "A# C# E#, 1 b3 5";
        QTest::newRow("D# 7th") << "D#" << "Dominant 7th" << "Eb G Bb Db, 1 3 5 b7";
    }
    void chordKeyNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chord);
        QFETCH(QString, legend);
        const model::FinderState state =
            SpeltState(typed.toUtf8().constData(), Source::Chords, chord.toUtf8().constData());
        QCOMPARE(QString::fromStdString(model::legendLine(model::computeView(state))), legend);
    }

    // Degrees in the cells and the Included Notes list agree with the names.
    void degreesInTheCells()
    {
        model::FinderState state = SpeltState("E", Source::Scales, "Blues");
        state.naming = model::Naming::Degrees;
        const model::FinderView view = model::computeView(state);
        // The A string's first fret is Bb, the flattened fifth.
        QCOMPARE(QString::fromUtf8(view.cells[1][1].text), QStringLiteral("b5"));
        QCOMPARE(QString::fromUtf8(view.cells[1][1].spoken), QStringLiteral("flat 5"));
        QCOMPARE(QString::fromUtf8(view.includedItems[6]), QStringLiteral("b5"));
        state = SpeltState("C", Source::Chords, "Diminished 7th");
        state.naming = model::Naming::Degrees;
        QCOMPARE(QString::fromUtf8(model::computeView(state).includedItems[9]), QStringLiteral("bb7"));
        QCOMPARE(QString::fromUtf8(model::computeView(state).spokenItems[9]), QStringLiteral("double flat 7"));
    }

    // Open strings: a black key as the key writes it, a natural as it is,
    // and notes the user typed as typed.
    void openStrings_data()
    {
        QTest::addColumn<QString>("tuning");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("written");
        QTest::newRow("open E in Ab") << "E B E G# B E" << false << "Ab" << "Ionian Mode (Major)" << "E B E Ab B E";
        QTest::newRow("open E in E") << "E B E G# B E" << false << "E" << "Ionian Mode (Major)" << "E B E G# B E";
        QTest::newRow("standard in Gb") << "E A D G B E" << false << "Gb" << "Ionian Mode (Major)" << "E A D G B E";
        QTest::newRow("typed flats in E") << "eb ab db gb bb eb" << true << "E" << "Ionian Mode (Major)"
                                          << "Eb Ab Db Gb Bb Eb";
        QTest::newRow("typed run together") << "DbGbCbFbAbDb" << true << "C" << "Ionian Mode (Major)"
                                            << "Db Gb Cb Fb Ab Db";
        QTest::newRow("typed sharps in Bb") << "D# G# C# F# A# D#" << true << "Bb" << "Ionian Mode (Major)"
                                            << "D# G# C# F# A# D#";
        QTest::newRow("flat tuning in Eb") << "D# G# C# F# A# D#" << false << "Eb" << "Ionian Mode (Major)"
                                           << "Eb Ab Db Gb Bb Eb";
    }
    void openStrings()
    {
        QFETCH(QString, tuning);
        QFETCH(bool, typed);
        QFETCH(QString, key);
        QFETCH(QString, scale);
        QFETCH(QString, written);
        model::FinderState state = SpeltState(key.toUtf8().constData(), Source::Scales, scale.toUtf8().constData());
        const model::TuningReading reading = model::readTuningNotes(tuning.toStdString());
        QCOMPARE(int(reading.notes.size()), model::kGuitarStrings);
        QCOMPARE(reading.letters.size(), reading.notes.size());
        for (size_t string = 0; string < model::kGuitarStrings; ++string) {
            state.strings.notes[string] = reading.notes[string];
            state.openLetters[string] = typed ? reading.letters[string] : -1;
        }
        QStringList open;
        const model::FinderView view = model::computeView(state);
        for (std::string_view name : std::span(view.openNotes).first(model::kGuitarStrings))
            open << QString::fromUtf8(name);
        QCOMPARE(open.join(QLatin1Char(' ')), written);
    }

    // German writes -is and -es, H for B and B for B flat; solfege keeps
    // its syllables with the signs.
    void otherNames_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("scale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("legend");
        const int german = int(model::NameSystem::German), solfege = int(model::NameSystem::Solfege);
        QTest::newRow("Es major") << german << "Es" << true << "Ionian Mode (Major)"
                                  << "Es F G As B C D, 1 2 3 4 5 6 7";
        QTest::newRow("Fis major") << german << "Fis" << true << "Ionian Mode (Major)"
                                   << "Fis Gis Ais H Cis Dis Eis, 1 2 3 4 5 6 7";
        QTest::newRow("Ces major") << german << "Ces" << true << "Ionian Mode (Major)"
                                   << "Ces Des Es Fes Ges As B, 1 2 3 4 5 6 7";
        QTest::newRow("H minor") << german << "H" << false << "Minor" << "H D Fis, 1 b3 5";
        QTest::newRow("C diminished 7th") << german << "C" << false << "Diminished 7th"
                                          << "C Es Ges Heses, 1 b3 b5 bb7";
        QTest::newRow("Sib 7th") << solfege << "Sib" << false << "Dominant 7th" << "Sib Re Fa Lab, 1 3 5 b7";
        QTest::newRow("Fa# major") << solfege << "Fa#" << true << "Ionian Mode (Major)"
                                   << "Fa# Sol# La# Si Do# Re# Mi#, 1 2 3 4 5 6 7";
    }
    void otherNames()
    {
        QFETCH(int, system);
        QFETCH(QString, key);
        QFETCH(bool, scale);
        QFETCH(QString, entry);
        QFETCH(QString, legend);
        const model::FinderState state = SpeltState(key.toUtf8().constData(), scale ? Source::Scales : Source::Chords,
                                                    entry.toUtf8().constData(), model::NameSystem(system));
        QCOMPARE(QString::fromStdString(model::legendLine(model::computeView(state))), legend);
    }

    // A note included by hand outside the chord or scale is written as the
    // user wrote it; one named by its pitch alone leans as the key does.
    void notesIncludedByHand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("spelt");
        QTest::addColumn<QString>("legend");
        QTest::newRow("Eb as typed") << "Eb" << true << "C D Eb E F G A B, 1 2 b3 3 4 5 6 7";
        QTest::newRow("D# as typed") << "D#" << true << "C D D# E F G A B, 1 2 #2 3 4 5 6 7";
        QTest::newRow("by its pitch") << "Eb" << false << "C D D# E F G A B, 1 2 #2 3 4 5 6 7";
        QTest::newRow("a note of the scale keeps its name") << "Fb" << true << "C D E F G A B, 1 2 3 4 5 6 7";
    }
    void notesIncludedByHand()
    {
        QFETCH(QString, typed);
        QFETCH(bool, spelt);
        QFETCH(QString, legend);
        model::SheetRequest request;
        request.state = SpeltState("C", Source::Scales, "Ionian Mode (Major)");
        const std::string note = typed.toStdString();
        request.handEdits.emplace_back(model::parseNoteName(note), true, spelt ? model::letterOfName(note) : -1);
        const model::FinderState page = request.pageState(request.state.chosen, request.state.key);
        QCOMPARE(QString::fromStdString(model::legendLine(model::computeView(page))), legend);
    }

    // The window's spellings are left as they were.
    void twelveNamesUnchanged()
    {
        model::FinderState state = SpeltState("Bb", Source::Chords, "Dominant 7th");
        state.spelling = model::Spelling::Sharps;
        QCOMPARE(QString::fromStdString(model::legendLine(model::computeView(state))),
                 QStringLiteral("A# D F G#, 1 3 5 7b"));
        state.spelling = model::Spelling::Flats;
        QCOMPARE(QString::fromStdString(model::legendLine(model::computeView(state))),
                 QStringLiteral("Bb D F Ab, 1 3 5 7b"));
    }
};

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
