// SPDX-License-Identifier: GPL-3.0-or-later
// The music model without a window: names, steps, the catalogue and the
// chart computation.
#include "model/catalogue.h"
#include "model/finderview.h"
#include "model/instruments.h"
#include "model/pitch.h"
#include "model/sheets.h"
#include "model/spelling.h"
#include "model/spokenview.h"
#include "model/tuning.h"

#include <QRegularExpression>
#include <QTest>

#include <span>

#include <set>
#include <string>

// Runs the music model's free functions under Qt Test and compares what they return, mostly as
// joined text, with literals written out by hand. Qt Test calls the private slots in the order
// declared here; a slot with a matching _data slot runs once for every row that one adds. The view
// tests share a path: build a FinderState, pass it to computeView, then read cells, names or
// spoken text from the view. No slot keeps anything for the next one, so each can be run by
// itself.
class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void findPitchClass_data();
    void findPitchClass();
    void stepWrapsAndTwelveStepsReturn();
    void catalogueNamesAreDistinct();
    void parseNoteName_data();
    void parseNoteName();
    void readTuning_data();
    void readTuning();
    void matchEntry_data();
    void matchEntry();
    void chordSymbols_data();
    void chordSymbols();
    void runTogetherAsWithSpaces_data();
    void runTogetherAsWithSpaces();
    void refusedTuningSaysHowItWasRead_data();
    void refusedTuningSaysHowItWasRead();
    void namesInEachSystem_data();
    void namesInEachSystem();
    void fretRange_data();
    void fretRange();
    void highFretsAndTheLegend();
    void spokenLines();
    void textSheets();
    void flatsOnTheWholeView();
    void firstStateIsTheFirstView();
    void stringCells_data();
    void stringCells();
    void highFretsRepeatTheOpenOnes();
    void notANoteIncludesNothing();
    void includedNoteItemsFromKey();
    void derivedNotesFromTheChosenEntry_data();
    void derivedNotesFromTheChosenEntry();
    void viewOfSomeStrings();
    void spokenItemsAreTheItemsSaid_data();
    void spokenItemsAreTheItemsSaid();
    void sheetPages_data();
    void sheetPages();
    void defaultSheetTitle();
};

namespace {

// Passes the length along, so the view needs no terminating zero. The QString owns its characters,
// which lets callers hand in a temporary std::string. Latin-1 turns each byte into one character,
// so this fits plain ASCII names and would split a multi-byte sign in two.
QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The texts of one string's cells; a cell marked otherwise than its text
// says spoils the answer.
QString Cells(const model::FinderView &view, int string)
{
    // Joins the cells as they stand in the view, fret 0 first. An open low E with G major gives
    // fifteen entries, frets 0 to 14, with G at 3, B at 7 and D at 10.
    QStringList shown;
    for (const model::ChartCell &cell : view.cells[string]) {
        // The sentence returned can equal no expected row, so every comparison made through this
        // helper checks the marked flags as well as the texts, and a failure names its cause.
        if (cell.marked != (cell.text != model::kEmptyFret))
            return QStringLiteral("cell marked wrongly");
        shown << Text(cell.text);
    }
    return shown.join(' ');
}

model::FinderState StateWith(model::PitchClass openNote, model::PitchClass key, const QList<int> &offsets,
                             model::Naming naming)
{
    // All strings get the same open note, so a test can hold one expected row against each of
    // them. The offsets are semitones above the key, not pitches: 4 with key 5 (C) stands for
    // pitch 9 (E).
    model::FinderState state;
    state.strings.notes.fill(openNote);
    state.key = key;
    state.naming = naming;
    for (int offset : offsets)
        state.included.set(offset);
    return state;
}

} // namespace

void ModelTest::findPitchClass_data()
{
    // Column names and types must match the QFETCH lines of the test function, or Qt Test stops
    // the run.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pitch");
    // Pitches count semitones up from G, so A is 2, C is 5, E is 9 and F# is 11. Every expected
    // number below rests on this order. 12, one past the last pitch, is the answer for no match.
    QTest::newRow("G is 0") << "G" << 0;
    QTest::newRow("G# is 1") << "G#" << 1;
    QTest::newRow("F# is 11") << "F#" << 11;
    // This lookup wants the exact spelling in the table. The forgiving reader is parseNoteName,
    // which takes "e" and "Bb".
    QTest::newRow("lower case matches nothing") << "g" << 12;
    QTest::newRow("empty matches nothing") << "" << 12;
    QTest::newRow("flats do not exist") << "Ab" << 12;
    QTest::newRow("trailing blank") << "G " << 12;
}

void ModelTest::findPitchClass()
{
    QFETCH(QString, name);
    QFETCH(int, pitch);
    QCOMPARE(model::findPitchClass(name.toStdString()), pitch);
}

void ModelTest::stepWrapsAndTwelveStepsReturn()
{
    // The two ends of the range: up from 11 must give 0, and down from 0 must give 11 and not -1,
    // which would index outside PitchNames.
    QCOMPARE(model::PitchNames[model::stepPitch(11, true)], "G");
    QCOMPARE(model::PitchNames[model::stepPitch(0, false)], "F#");
    // Coming back after twelve steps is not enough, since a step that stands still does that too.
    // Twelve different values on the way show that no pitch is skipped or visited twice.
    for (bool up : {true, false}) {
        for (int start = 0; start < 12; ++start) {
            int p = start;
            std::set<int> seen;
            for (int i = 0; i < 12; ++i) {
                p = model::stepPitch(p, up);
                seen.insert(p);
            }
            QCOMPARE(p, start);
            QCOMPARE(seen.size(), size_t(12));
        }
    }
}

void ModelTest::catalogueNamesAreDistinct()
{
    // The sets hold views into the catalogue's own names and compare them by text. A repeated name
    // is inserted once, so the set ends up smaller than the number expected below.
    std::set<std::string_view> chords, scales;
    for (const auto &entry : model::ChordCatalogue) {
        chords.insert(entry.name);
        // Formulas list semitones above the root in rising order, for example 0, 4, 7 for a major
        // chord.
        QVERIFY(std::is_sorted(entry.formula.begin(), entry.formula.end()));
    }
    for (const auto &entry : model::ScaleCatalogue) {
        scales.insert(entry.name);
        QVERIFY(std::is_sorted(entry.formula.begin(), entry.formula.end()));
    }
    QCOMPARE(chords.size(), model::ChordCatalogue.size());
    // The chord catalogue is longer than this: row 27 is still a chord in
    // derivedNotesFromTheChosenEntry. A book of every chord has 13 pages per key, so changing this
    // number changes the page counts in sheetPages_data too.
    QCOMPARE(model::kChordListSize, size_t(13)); // the window's list
    QCOMPARE(scales.size(), size_t(16));
    QCOMPARE(model::CommonTuning.size(), size_t(9));
}

namespace {

model::NameSystem SystemNamed(const QString &name)
{
    // Any other word, a misspelt one included, means letters, so the system column has to be spelt
    // exactly as here.
    if (name == QLatin1String("german"))
        return model::NameSystem::German;
    return name == QLatin1String("solfege") ? model::NameSystem::Solfege : model::NameSystem::Letters;
}

} // namespace

void ModelTest::parseNoteName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<QString>("system");
    QTest::newRow("G") << "G" << 0 << "letters";
    QTest::newRow("lower case") << "e" << 9 << "letters";
    QTest::newRow("sharp") << "a#" << 3 << "letters";
    QTest::newRow("flat") << "Bb" << 3 << "letters";
    // In letters a second B after a note is a flat sign even as a capital: B is 4, less one is 3.
    QTest::newRow("flat in capitals") << "BB" << 3 << "letters";
    // Signs wrap round the octave: G is 0, and one below it is 11. In the next row B is 4 and the
    // sharp makes it 5, which is C.
    QTest::newRow("G flat is F sharp") << "Gb" << 11 << "letters";
    QTest::newRow("B sharp wraps to C") << "B#" << 5 << "letters";
    QTest::newRow("C flat is B") << "cb" << 4 << "letters";
    QTest::newRow("no such letter") << "H" << 12 << "letters";
    QTest::newRow("empty") << "" << 12 << "letters";
    // One sign at most, and nothing may follow it. The blank in the next row is refused as well,
    // so callers have to split or trim the text first.
    QTest::newRow("double sharp") << "C##" << 12 << "letters";
    QTest::newRow("a blank after") << "C " << 12 << "letters";
    QTest::newRow("sharp sign") << "A\u266F" << 3 << "letters";
    QTest::newRow("flat sign") << "B\u266D" << 3 << "letters";
    QTest::newRow("s for sharp, as in file names") << "Fs" << 11 << "letters";
    // German has H for pitch 4 and B for pitch 3. B is therefore already flat, and both "Bb" and
    // "Bes" are refused below.
    QTest::newRow("German H is B") << "H" << 4 << "german";
    QTest::newRow("German B is B flat") << "B" << 3 << "german";
    QTest::newRow("German Hb") << "hb" << 3 << "german";
    QTest::newRow("German B takes no sign") << "Bb" << 12 << "german";
    QTest::newRow("German sharp") << "F#" << 11 << "german";
    QTest::newRow("German Fis") << "Fis" << 11 << "german";
    QTest::newRow("German cis in lower case") << "cis" << 6 << "german";
    QTest::newRow("German His is C") << "His" << 5 << "german";
    QTest::newRow("German Eis is F") << "Eis" << 10 << "german";
    // The same two characters mean different notes: in German Es is E lowered, 9 - 1 = 8, while in
    // letters the s is a sharp and gives 9 + 1 = 10, as a later row shows.
    QTest::newRow("German Es is E flat, not E sharp") << "Es" << 8 << "german";
    QTest::newRow("German As is A flat") << "As" << 1 << "german";
    QTest::newRow("German Des") << "Des" << 6 << "german";
    QTest::newRow("German Ces is B") << "Ces" << 4 << "german";
    // E and A take a bare s for the flat, so the regular -es ending on E is no name.
    QTest::newRow("German Ees is nothing") << "Ees" << 12 << "german";
    QTest::newRow("German Bes is nothing: B is flat already") << "Bes" << 12 << "german";
    QTest::newRow("Es in letters is E sharp") << "Es" << 10 << "letters";
    QTest::newRow("solfege") << "Sol" << 0 << "solfege";
    QTest::newRow("solfege sharp") << "sol#" << 1 << "solfege";
    QTest::newRow("solfege flat in capitals") << "SIB" << 3 << "solfege";
    // The s for a sharp follows the whole syllable: Fa is 10, Fas is 11.
    QTest::newRow("solfege file name") << "Fas" << 11 << "solfege";
    QTest::newRow("solfege accent") << "Ré" << 7 << "solfege";
    QTest::newRow("solfege flat sign") << "Mi♭" << 8 << "solfege";
    QTest::newRow("a letter is no syllable") << "D" << 12 << "solfege";
    QTest::newRow("a syllable is no letter") << "Do" << 12 << "letters";
}

void ModelTest::parseNoteName()
{
    // toStdString encodes as UTF-8, so the accent in "Ré" and the sharp and flat signs reach the
    // parser as several bytes each.
    QFETCH(QString, text);
    QFETCH(int, pitch);
    QFETCH(QString, system);
    QCOMPARE(model::parseNoteName(text.toStdString(), SystemNamed(system)), pitch);
}

void ModelTest::readTuning_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notes"); // sharps, or empty when refused
    QTest::addColumn<QString>("system");
    // Tuning names are found whatever the case, and with spaces or hyphens left out or swapped:
    // "dadgad" and "double-drop-d" both match.
    QTest::newRow("name") << "Dad Gad" << "D A D G A D" << "letters";
    QTest::newRow("name without spaces") << "dadgad" << "D A D G A D" << "letters";
    QTest::newRow("name in capitals") << "DROP D" << "D A D G B E" << "letters";
    QTest::newRow("name run together") << "dropd" << "D A D G B E" << "letters";
    QTest::newRow("double drop") << "double-drop-d" << "D A D G B D" << "letters";
    QTest::newRow("spaced notes") << "E B E G# B E" << "E B E G# B E" << "letters";
    QTest::newRow("hyphens") << "D-A-D-G-A-D" << "D A D G A D" << "letters";
    QTest::newRow("run together") << "EADGBE" << "E A D G B E" << "letters";
    // With capitals in the text a capital B starts a new note and a lower-case b lowers the one
    // before it. That is how EBEG#BE gives six notes and EbAbDbGbBbEb gives six flats.
    QTest::newRow("capital B is a note") << "EBEG#BE" << "E B E G# B E" << "letters";
    QTest::newRow("lower-case b is a flat") << "EbAbDbGbBbEb" << "D# G# C# F# A# D#" << "letters";
    QTest::newRow("sharps run together") << "C#G#C#F#A#D#" << "C# G# C# F# A# D#" << "letters";
    QTest::newRow("signs") << "E\u266DA\u266DD\u266DG\u266DB\u266DE\u266D" << "D# G# C# F# A# D#" << "letters";
    // Spaces settle where a note ends, so BB is one token here, B flat, where run together it
    // would be two notes.
    QTest::newRow("one note a token, B as a flat") << "E A D G BB E" << "E A D G A# E" << "letters";
    QTest::newRow("five notes") << "D A D G A" << "" << "letters";
    QTest::newRow("seven notes") << "EADGBEE" << "" << "letters";
    QTest::newRow("six lower-case letters") << "eadgbe" << "E A D G B E" << "letters";
    QTest::newRow("six lower-case letters, open G") << "dgdgbd" << "D G D G B D" << "letters";
    // With no capitals to go by, six letters are taken as six notes, so each b here is the note B.
    // The twelve letters of the next row cannot be that and are read in pairs, eb ab db gb bb eb.
    QTest::newRow("six lower-case letters with b") << "ebebbe" << "E B E B B E" << "letters";
    QTest::newRow("lower-case flats") << "ebabdbgbbbeb" << "D# G# C# F# A# D#" << "letters";
    // The capitals make b a flat on the G, which leaves five notes, E A D F# E, and the tuning is
    // refused. refusedTuningSaysHowItWasRead checks that reading.
    QTest::newRow("a capital keeps b a flat") << "EADGbE" << "" << "letters";
    QTest::newRow("German H") << "E A D G H E" << "E A D G B E" << "german";
    QTest::newRow("German run together") << "eadghe" << "E A D G B E" << "german";
    QTest::newRow("German B flat") << "D G D G B D" << "D G D G A# D" << "german";
    QTest::newRow("German flats as German writes them") << "Es As Des Ges B Es" << "D# G# C# F# A# D#" << "german";
    QTest::newRow("German sharps as German writes them") << "e ais d g h e" << "E A# D G B E" << "german";
    QTest::newRow("solfege") << "re la re sol la re" << "D A D G A D" << "solfege";
    QTest::newRow("solfege accents") << "Ré La Ré Sol La Ré" << "D A D G A D" << "solfege";
    QTest::newRow("solfege run together") << "mi la re sol si mi" << "E A D G B E" << "solfege";
    // After sol the s could be a sharp, but then "ire" would be left over, which starts with no
    // syllable. The s must go to si for the rest to be read.
    QTest::newRow("solfege s before si") << "relaresolsire" << "D A D G B D" << "solfege";
    QTest::newRow("solfege flats") << "mib lab reb solb sib mib" << "D# G# C# F# A# D#" << "solfege";
    // Named tunings do not depend on the note system, although the letters of "open g" are no
    // solfege.
    QTest::newRow("a name in any system") << "open g" << "D G D G B D" << "solfege";
    QTest::newRow("letters are no solfege") << "E A D G B E" << "" << "solfege";
    QTest::newRow("not a note") << "D A D G A X" << "" << "letters";
    QTest::newRow("unknown name") << "Open B" << "" << "letters";
    QTest::newRow("empty") << "" << "" << "letters";
}

void ModelTest::readTuning()
{
    QFETCH(QString, typed);
    QFETCH(QString, notes);
    QFETCH(QString, system);
    const model::InstrumentTuning read =
        model::readInstrumentTuning(model::sixStringGuitar(), typed.toStdString(), SystemNamed(system));
    // An empty notes column means the text must be refused. Which problem is reported is left
    // open, so a new kind of refusal does not disturb these rows.
    QCOMPARE(read.problem == model::TuningProblem::None, !notes.isEmpty());
    // After a refusal there are no expected notes to compare, so the strings are not looked at.
    if (read.problem != model::TuningProblem::None)
        return;
    QStringList names;
    // Only the guitar's own strings are taken: an entry beyond them would add names that the six
    // in the row do not have.
    for (model::PitchClass note : std::span(read.strings.notes).first(model::kGuitarStrings))
        names << QString::fromLatin1(model::PitchNames[note].data(), qsizetype(model::PitchNames[note].size()));
    QCOMPARE(names.join(' '), notes);
}

namespace {

QString Text(std::span<const model::CatalogueEntry> catalogue, int row)
{
    // The sign is tested before the cast, because a negative row turned into size_t would be a
    // huge index. An empty result stands for no entry.
    return row < 0 ? QString() : Text(catalogue[size_t(row)].name);
}

// What a typed name matched: the entry's name, or the names it could mean
// joined by " | ", or nothing.
QString Matched(std::span<const model::CatalogueEntry> catalogue, const model::EntryMatch &match)
{
    // A certain match wins over candidates. With neither, the join of an empty list is an empty
    // string, which compares equal to the "" that rows use for nothing found.
    QStringList candidates;
    for (int row : match.candidates)
        candidates << Text(catalogue, row);
    return match.row >= 0 ? Text(catalogue, match.row) : candidates.join(QStringLiteral(" | "));
}

} // namespace

void ModelTest::matchEntry_data()
{
    QTest::addColumn<bool>("scale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::newRow("any case") << false << "MINOR 7TH" << "Minor 7th";
    QTest::newRow("without spaces") << false << "halfdiminished7th" << "Half Diminished 7th";
    // The catalogue itself spells this name so, and the text is compared with it as it stands. The
    // usual spelling in the next row must find the same entry, so correcting the catalogue means
    // changing these expectations too.
    QTest::newRow("the list's own spelling") << true << "Diminshed Whole Tone" << "Diminshed Whole Tone";
    QTest::newRow("spelt right") << true << "diminished whole tone" << "Diminshed Whole Tone";
    QTest::newRow("hyphen as space") << true << "whole half diminished" << "Whole-Half Diminished";
    QTest::newRow("brackets aside") << true << "ionian mode major" << "Ionian Mode (Major)";
    // The lookup stays within the catalogue it is given, so a name from the other one finds
    // nothing.
    QTest::newRow("a chord is no scale") << true << "Major 7th" << "";
    QTest::newRow("unknown") << false << "Major 19th" << "";
    QTest::newRow("6/9") << false << "6/9" << "Major 6th Add 9th";
    QTest::newRow("mMaj7") << false << "mMaj7" << "Minor Major 7th";
    QTest::newRow("aug7") << false << "aug7" << "Augmented 7th";
    // Case counts for the single letter, M for major and m for minor, as in the rows for M7 and
    // m7. The longer "MAJ7" further down is matched in any case.
    QTest::newRow("M9 is major, m9 minor") << false << "M9" << "Major 9th";
    QTest::newRow("m9") << false << "m9" << "Minor 9th";
    QTest::newRow("empty") << false << "" << "";
    QTest::newRow("m") << false << "m" << "Minor";
    QTest::newRow("M") << false << "M" << "Major";
    QTest::newRow("min") << false << "min" << "Minor";
    QTest::newRow("-") << false << "-" << "Minor";
    QTest::newRow("m7") << false << "m7" << "Minor 7th";
    QTest::newRow("M7 is major") << false << "M7" << "Major 7th";
    QTest::newRow("-7") << false << "-7" << "Minor 7th";
    QTest::newRow("maj7 in capitals") << false << "MAJ7" << "Major 7th";
    QTest::newRow("delta 7") << false << "\u03947" << "Major 7th";
    QTest::newRow("7") << false << "7" << "Dominant 7th";
    QTest::newRow("dom7") << false << "dom7" << "Dominant 7th";
    QTest::newRow("6") << false << "6" << "Major 6th";
    QTest::newRow("m6") << false << "m6" << "Minor 6th";
    QTest::newRow("sus2") << false << "sus2" << "Suspended 2nd";
    QTest::newRow("sus") << false << "sus" << "Suspended 4th";
    QTest::newRow("+") << false << "+" << "Augmented";
    QTest::newRow("degree sign") << false << "\u00B0" << "Diminished";
    QTest::newRow("dim7") << false << "dim7" << "Diminished 7th";
    QTest::newRow("degree sign 7") << false << "\u00B07" << "Diminished 7th";
    QTest::newRow("m7b5") << false << "m7b5" << "Half Diminished 7th";
    QTest::newRow("slashed o") << false << "\u00F8" << "Half Diminished 7th";
    QTest::newRow("half diminished") << false << "Half-Diminished" << "Half Diminished 7th";
    QTest::newRow("a symbol is no scale") << true << "m7" << "";
    // Among scales "major" and "minor" alone mean the Ionian and Aeolian modes. Taken as mere
    // words they would fit several names, the two pentatonics among them.
    QTest::newRow("major scale") << true << "major" << "Ionian Mode (Major)";
    QTest::newRow("minor scale") << true << "minor" << "Aeolian Mode (Natural Minor)";
    QTest::newRow("natural minor") << true << "Natural Minor" << "Aeolian Mode (Natural Minor)";
    QTest::newRow("aeolian") << true << "aeolian" << "Aeolian Mode (Natural Minor)";
    QTest::newRow("dorian") << true << "Dorian" << "Dorian Mode";
    // A single word is enough when one name has it. When two have it, as in the next rows, no row
    // is chosen and both are offered as candidates in catalogue order.
    QTest::newRow("one word of one name") << true << "harmonic" << "Harmonic Minor";
    QTest::newRow("pentatonic fits two") << true << "pentatonic" << "Major Pentatonic | Minor Pentatonic";
    QTest::newRow("flat fits two") << false << "flat"
                                   << "Dominant 7th Flat 9th | Dominant 7th Flat 5th";
}

void ModelTest::matchEntry()
{
    QFETCH(bool, scale);
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    // The two catalogues are arrays of different lengths and so of different types. Making one
    // branch a span gives the conditional a common type that the other converts to.
    const std::span<const model::CatalogueEntry> catalogue =
        scale ? std::span<const model::CatalogueEntry>(model::ScaleCatalogue) : model::ChordCatalogue;
    QCOMPARE(Matched(catalogue, model::readEntry(catalogue, typed.toStdString())), entry);
}

void ModelTest::chordSymbols_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("chord");
    QTest::newRow("Am7") << "Am7" << "letters" << 2 << "Minor 7th";
    QTest::newRow("F#m7b5") << "F#m7b5" << "letters" << 11 << "Half Diminished 7th";
    QTest::newRow("Bbmaj7") << "Bbmaj7" << "letters" << 3 << "Major 7th";
    // The root takes its sign before the rest is read as a chord: Eb is 8 and leaves "m". With E
    // alone the rest would be "bm", which names no chord.
    QTest::newRow("Ebm, not E and bm") << "Ebm" << "letters" << 8 << "Minor";
    QTest::newRow("a root alone is major") << "C" << "letters" << 5 << "Major";
    QTest::newRow("a space between") << "D minor 7th" << "letters" << 7 << "Minor 7th";
    // Text without a root is still read as a chord, and the root is then 12. That differs from
    // "Am19" below, where both parts come back empty-handed.
    QTest::newRow("no root") << "minor" << "letters" << 12 << "Minor";
    QTest::newRow("G7") << "G7" << "letters" << 0 << "Dominant 7th";
    QTest::newRow("German Hm") << "Hm" << "german" << 4 << "Minor";
    QTest::newRow("German B7 is B flat") << "B7" << "german" << 3 << "Dominant 7th";
    QTest::newRow("solfege") << "Sol#m" << "solfege" << 1 << "Minor";
    QTest::newRow("German Fism7") << "Fism7" << "german" << 11 << "Minor 7th";
    QTest::newRow("German Esmaj7") << "Esmaj7" << "german" << 8 << "Major 7th";
    // Do is 5 and leaves "m7". In the next row Do would leave "minant", which is no chord, so the
    // whole word is tried as a chord name and no root is reported.
    QTest::newRow("Dom7 in solfege is Do minor 7th") << "Dom7" << "solfege" << 5 << "Minor 7th";
    QTest::newRow("dominant stays a chord in solfege") << "dominant" << "solfege" << 12 << "Dominant 7th";
    QTest::newRow("Mim in solfege") << "Mim" << "solfege" << 9 << "Minor";
    QTest::newRow("Am9") << "Am9" << "letters" << 2 << "Minor 9th";
    // The slash belongs to the chord's symbol here: C is 5 and "6/9" is the entry Major 6th Add
    // 9th.
    QTest::newRow("C6/9 is no slash chord") << "C6/9" << "letters" << 5 << "Major 6th Add 9th";
    // A good root does not survive a bad chord: A is not reported when "m19" means nothing.
    QTest::newRow("no such chord") << "Am19" << "letters" << 12 << "";
    QTest::newRow("no such root") << "Xm7" << "letters" << 12 << "";
}

void ModelTest::chordSymbols()
{
    QFETCH(QString, typed);
    QFETCH(QString, system);
    QFETCH(int, root);
    QFETCH(QString, chord);
    const model::ChordSymbol symbol = model::readChordSymbol(typed.toStdString(), SystemNamed(system));
    QCOMPARE(symbol.root, root);
    // Matched also spells out candidates, so a symbol that became ambiguous would fail here with
    // the names it fits.
    QCOMPARE(Matched(model::ChordCatalogue, symbol.chord), chord);
}

void ModelTest::runTogetherAsWithSpaces_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("runTogether");
    QTest::addColumn<QString>("withSpaces");
    // Es and As end in s and are followed by capitals, so the s has to stay with its note. The
    // lower-case "fisaisdghe" below has no capitals to show where a name starts.
    QTest::newRow("German flats") << "german" << "EsAsDGBEs" << "Es As D G B Es";
    QTest::newRow("German sharps and H") << "german" << "FisAisDGHE" << "Fis Ais D G H E";
    QTest::newRow("German in lower case") << "german" << "fisaisdghe" << "fis ais d g h e";
    QTest::newRow("German -es") << "german" << "DesGesCesFesAsDes" << "Des Ges Ces Fes As Des";
    QTest::newRow("German -is") << "german" << "CisGisCisFisAisDis" << "Cis Gis Cis Fis Ais Dis";
    QTest::newRow("German His and Hes") << "german" << "HisEsAsDGHes" << "His Es As D G Hes";
    QTest::newRow("German B beside Es") << "german" << "EsBEsBEsB" << "Es B Es B Es B";
    QTest::newRow("solfege flats") << "solfege" << "MibLabRebSolbSibMib" << "Mib Lab Reb Solb Sib Mib";
    QTest::newRow("solfege sharps") << "solfege" << "Sol#DoMiSolDoMi" << "Sol# Do Mi Sol Do Mi";
    QTest::newRow("solfege in lower case") << "solfege" << "relaresollare" << "re la re sol la re";
}

// Notes run together are read as the same names with spaces between them.
void ModelTest::runTogetherAsWithSpaces()
{
    QFETCH(QString, system);
    QFETCH(QString, runTogether);
    QFETCH(QString, withSpaces);
    const model::TuningReading run = model::readTuningNotes(runTogether.toStdString(), SystemNamed(system));
    const model::TuningReading spaced = model::readTuningNotes(withSpaces.toStdString(), SystemNamed(system));
    // The spaced reading is the yardstick, so it is checked first. Without this, two readings that
    // failed in the same way would compare equal and pass.
    QVERIFY(spaced.whole && spaced.notes.size() == 6);
    QVERIFY(run.whole);
    QCOMPARE(run.notes, spaced.notes);
    // The letters are compared beside the pitches, so a reading that has the right sounds under
    // other letter names still fails.
    QCOMPARE(run.letters, spaced.letters);
}

void ModelTest::refusedTuningSaysHowItWasRead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("whole");
    // Nothing in the text is left unread, so whole is true although there are only five notes: b
    // lowers G from 0 to 11, F#. Whether the count suits an instrument is not this function's
    // question.
    QTest::newRow("a flat leaves five") << "EADGbE" << "E A D F# E" << true;
    QTest::newRow("seven") << "E A D G B E E" << "E A D G B E E" << true;
    // Reading stops at the X, but the notes before it are kept, so that a message can show how far
    // the text made sense.
    QTest::newRow("not a note") << "E A X" << "E A" << false;
}

void ModelTest::refusedTuningSaysHowItWasRead()
{
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QFETCH(bool, whole);
    const model::TuningReading reading = model::readTuningNotes(typed.toStdString());
    QStringList names;
    for (model::PitchClass note : reading.notes)
        names << Text(model::PitchNames[size_t(note)]);
    QCOMPARE(names.join(' '), read);
    QCOMPARE(reading.whole, whole);
}

void ModelTest::namesInEachSystem_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("flats");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("fileNames");
    // Both columns run in pitch order from G. The file form replaces the # by s, or by is in
    // German, and leaves flats as they are.
    QTest::newRow("letters") << "letters" << false << "G G# A A# B C C# D D# E F F#"
                             << "G Gs A As B C Cs D Ds E F Fs";
    QTest::newRow("german") << "german" << false << "G G# A A# H C C# D D# E F F#"
                            << "G Gis A Ais H C Cis D Dis E F Fis";
    // Pitch 3 is plain B in German flats and A# in German sharps, while pitch 4 is H in both.
    QTest::newRow("german flats") << "german" << true << "G Ab A B H C Db D Eb E F Gb"
                                  << "G Ab A B H C Db D Eb E F Gb";
    QTest::newRow("solfege") << "solfege" << false << "Sol Sol# La La# Si Do Do# Re Re# Mi Fa Fa#"
                             << "Sol Sols La Las Si Do Dos Re Res Mi Fa Fas";
    QTest::newRow("solfege flats") << "solfege" << true << "Sol Lab La Sib Si Do Reb Re Mib Mi Fa Solb"
                                   << "Sol Lab La Sib Si Do Reb Re Mib Mi Fa Solb";
}

void ModelTest::namesInEachSystem()
{
    QFETCH(QString, system);
    QFETCH(bool, flats);
    QFETCH(QString, names);
    QFETCH(QString, fileNames);
    const auto &shown = model::pitchNames(flats ? model::Spelling::Flats : model::Spelling::Sharps, SystemNamed(system));
    QStringList written, safe;
    // Taking all twelve pitches proves the round trip for the whole table. With German sharps
    // pitch 11 is shown as F#, becomes Fis for a file, and both read back as 11.
    for (model::PitchClass note = 0; note < model::kPitchCount; ++note) {
        written << Text(shown[size_t(note)]);
        safe << Text(model::fileSafeName(shown[size_t(note)], SystemNamed(system)));
        // Every name, and its file-safe form, reads back as its note.
        QCOMPARE(model::parseNoteName(shown[size_t(note)], SystemNamed(system)), note);
        QCOMPARE(model::parseNoteName(model::fileSafeName(shown[size_t(note)], SystemNamed(system)), SystemNamed(system)),
                 note);
    }
    QCOMPARE(written.join(' '), names);
    QCOMPARE(safe.join(' '), fileNames);
}

void ModelTest::fretRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("first");
    // A refused row has 0 as its first fret merely to fill the column; the test does not use it.
    QTest::addColumn<int>("last"); // -1 when refused
    QTest::newRow("the default") << "0-14" << 0 << 14;
    QTest::newRow("all 24") << "0-24" << 0 << 24;
    QTest::newRow("spaces") << " 5 - 12 " << 5 << 12;
    // A range needs at least two frets and may end at 24 at the latest, so 23-24 is the last one
    // possible and 5-5 is refused.
    QTest::newRow("two frets") << "23-24" << 23 << 24;
    QTest::newRow("past 24") << "0-25" << 0 << -1;
    QTest::newRow("backwards") << "12-5" << 0 << -1;
    QTest::newRow("one fret") << "5-5" << 0 << -1;
    QTest::newRow("negative") << "-1-5" << 0 << -1;
    QTest::newRow("three digits") << "0-100" << 0 << -1;
    QTest::newRow("no range") << "12" << 0 << -1;
    QTest::newRow("trailing text") << "0-12x" << 0 << -1;
    QTest::newRow("empty") << "" << 0 << -1;
}

void ModelTest::fretRange()
{
    QFETCH(QString, typed);
    QFETCH(int, first);
    QFETCH(int, last);
    model::FretRange range;
    QCOMPARE(model::parseFretRange(typed.toStdString(), range), last >= 0);
    // The inner parentheses keep the comma in the braces from splitting the macro's arguments. In
    // the refused case the range must still equal a default one, so the parser may not leave a
    // half-read result in it.
    if (last >= 0)
        QCOMPARE(range, (model::FretRange{first, last}));
    else
        QCOMPARE(range, model::FretRange{});
}

namespace {

// A minor pentatonic in standard tuning.
model::FinderState AMinorPentatonic()
{
    // Starts from the first state for its E A D G B E tuning. The chosen row counts within the
    // catalogue that source names, and derivedNotes reads both, so it comes last. Had the name not
    // been found, the row would be negative and only the root would be included.
    model::FinderState state = model::firstState();
    state.key = model::parseNoteName("A");
    state.source = model::Source::Scales;
    state.chosen = model::readEntry(model::ScaleCatalogue, "minor pentatonic").row;
    state.included = model::derivedNotes(state);
    return state;
}

} // namespace

void ModelTest::highFretsAndTheLegend()
{
    // A minor pentatonic in standard tuning, with flats.
    model::FinderState state = AMinorPentatonic();
    state.spelling = model::Spelling::Flats;
    const model::FinderView view = model::computeView(state);
    QCOMPARE(Text(model::legendLine(view)), QStringLiteral("A C D E G, 1 3b 4 5 7b"));
    // Fret 24 is fret 12, fret 17 is fret 5, on every string.
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        // The view stores frets 0 to 14, while cellAt answers up to the highest fret. Comparing
        // whole cells covers the text, the spoken form and the flags at once.
        for (int fret = 12; fret <= model::kHighestFret; ++fret)
            QCOMPARE(model::cellAt(view, string, fret), model::cellAt(view, string, fret - 12));
    }
    // The low E string's roots are at 5 and 17.
    QVERIFY(model::cellAt(view, 0, 5).root && model::cellAt(view, 0, 17).root);
    // Low E is 9 and fret 8 makes 17, which wraps to 5, the C of the scale: a note on the chart
    // but not its root.
    QVERIFY(!model::cellAt(view, 0, 8).root && model::cellAt(view, 0, 8).marked);
    state.names = model::NameSystem::Solfege;
    QCOMPARE(Text(model::legendLine(model::computeView(state))), QStringLiteral("La Do Re Mi Sol, 1 3b 4 5 7b"));
    // Without a key there is no root to count degrees from, and the legend is empty, its comma
    // included.
    state.key = model::kNoPitch;
    QCOMPARE(Text(model::legendLine(model::computeView(state))), QString());
}

void ModelTest::flatsOnTheWholeView()
{
    // B flat blues on an E flat tuning: every note name with flats, degrees
    // as they were.
    model::FinderState state = model::firstState();
    state.strings = model::readInstrumentTuning(model::sixStringGuitar(), "Eb Ab Db Gb Bb Eb").strings;
    state.key = model::parseNoteName("Bb");
    state.source = model::Source::Scales;
    // Row 9 of the scales is Blues, offsets 0, 3, 5, 6, 7 and 10. From B flat, pitch 3, these are
    // Bb, Db, Eb, E, F and Ab. The number depends on the catalogue's order.
    state.chosen = 9;
    state.included = model::derivedNotes(state);
    state.spelling = model::Spelling::Flats;
    model::FinderView view = model::computeView(state);
    QCOMPARE(Text(view.keyName), QStringLiteral("Bb"));
    QStringList open6;
    for (std::string_view name : std::span(view.openNotes).first(model::kGuitarStrings))
        open6 << Text(name);
    QCOMPARE(open6.join(' '), QStringLiteral("Eb Ab Db Gb Bb Eb"));
    // The string is open at Eb, 8. Fret 5 gives 13, wrapped to 1, Ab, and fret 7 gives 15, wrapped
    // to 3, the root Bb.
    QCOMPARE(Cells(view, 0), QStringLiteral("Eb E F | | Ab | Bb | | Db | Eb E F"));
    // The items name all twelve steps above the key, included or not: B is one step above Bb and
    // not in the scale.
    QCOMPARE(Text(view.includedItems[1]), QStringLiteral("B"));
    QCOMPARE(Text(view.includedItems[3]), QStringLiteral("Db"));
    QCOMPARE(Text(view.spokenKeyName), QStringLiteral("B flat"));
    QCOMPARE(Text(view.spokenOpenNotes[3]), QStringLiteral("G flat"));
    QCOMPARE(Text(view.cells[0][0].spoken), QStringLiteral("E flat"));
    // Fret 3 is pitch 11, G flat, which the scale lacks. An empty fret has words of its own for
    // speech.
    QCOMPARE(Text(view.cells[0][3].spoken), QStringLiteral("no note"));

    state.naming = model::Naming::Degrees;
    view = model::computeView(state);
    // Eb lies five semitones above Bb and is degree 4, E is 5b. The sign is written after the
    // number but spoken before it, as the next check shows. The key keeps its note name even when
    // the chart shows degrees.
    QCOMPARE(Cells(view, 0), QStringLiteral("4 5b 5 | | 7b | 1 | | 3b | 4 5b 5"));
    QCOMPARE(Text(view.cells[0][1].spoken), QStringLiteral("flat 5"));
    QCOMPARE(Text(view.keyName), QStringLiteral("Bb"));

    // Back to sharps and names on the same state: the places on the string stay as they were and
    // only the words change.
    state.spelling = model::Spelling::Sharps;
    state.naming = model::Naming::NoteNames;
    QCOMPARE(Cells(model::computeView(state), 0), QStringLiteral("D# E F | | G# | A# | | C# | D# E F"));
}


void ModelTest::firstStateIsTheFirstView()
{
    const model::FinderState state = model::firstState();
    const model::FinderView view = model::computeView(state);
    QStringList open;
    for (std::string_view note : std::span(view.openNotes).first(model::kGuitarStrings))
        open << Text(note);
    QCOMPARE(open.join(' '), QStringLiteral("E A D G B E"));
    QCOMPARE(Text(view.keyName), QStringLiteral("G"));
    QCOMPARE(Text(view.chosenName), QStringLiteral("Major"));
    // Bit n stands for n semitones above the key, so the bits set here are 0, 4 and 7, the major
    // chord.
    QCOMPARE(state.included, model::NoteSet(0b10010001));
    QCOMPARE(view.derived, state.included);
    QCOMPARE(Cells(view, 0), QStringLiteral("| | | G | | | B | | D | | | |"));
    QCOMPARE(Cells(view, 2), QStringLiteral("D | | | | G | | | B | | D | |"));
    // The two E strings are octaves apart, but the model counts pitch classes only, so their cells
    // are equal.
    QCOMPARE(Cells(view, 5), Cells(view, 0));
}

void ModelTest::stringCells_data()
{
    QTest::addColumn<int>("openNote");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<bool>("noteNames");
    QTest::addColumn<QString>("cells");
    const QList<int> major{0, 4, 7};
    QTest::newRow("low E, G major, names") << 9 << 0 << major << true << "| | | G | | | B | | D | | | |";
    // Open A is 2: fret 2 gives 4, B, fret 5 gives 7, D, fret 10 gives 12, wrapped to 0, G, and
    // fret 14 reaches B again.
    QTest::newRow("A string, G major, names") << 2 << 0 << major << true << "| | B | | D | | | | G | | | B";
    QTest::newRow("low E, G major, degrees") << 9 << 0 << major << false << "| | | 1 | | | 3 | | 5 | | | |";
    // Ten semitones above key 2 is 12, wrapped to 0, the open G itself, so the label stands at
    // frets 0 and 12.
    QTest::newRow("open G in key A, 7b") << 0 << 2 << QList<int>{10} << false << "7b | | | | | | | | | | | 7b | |";
    QTest::newRow("5# and 5b, never 6b or 4#") << 0 << 0 << QList<int>{6, 8} << false
                                                  << "| | | | | | 5b | 5# | | | | | |";
    // Three and ten semitones above C are pitches 8 and 3. The names follow the spelling chosen,
    // here sharps, and not the chord, which would have Eb and Bb.
    QTest::newRow("sharps in C minor 7th") << 5 << 5 << QList<int>{0, 3, 7, 10} << true
                                           << "C | | D# | | | G | | A# | C | |";
    QTest::newRow("nothing included") << 5 << 5 << QList<int>{} << true << "| | | | | | | | | | | | | | |";
}

void ModelTest::stringCells()
{
    QFETCH(int, openNote);
    QFETCH(int, key);
    QFETCH(QList<int>, offsets);
    QFETCH(bool, noteNames);
    QFETCH(QString, cells);
    const auto naming = noteNames ? model::Naming::NoteNames : model::Naming::Degrees;
    const model::FinderView view = model::computeView(StateWith(openNote, key, offsets, naming));
    for (int string = 0; string < model::kGuitarStrings; ++string)
        QCOMPARE(Cells(view, string), cells);
}

void ModelTest::highFretsRepeatTheOpenOnes()
{
    model::FinderState state;
    state.key = 5;
    // Offsets 0, 2, 4, 5, 7, 9 and 11, a major scale. With seven notes of twelve, the three frets
    // compared hold both marked and empty cells over the run of open notes.
    state.included = model::NoteSet(0b101010110101);
    for (int open = 0; open < 12; ++open) {
        state.strings.notes.fill(open);
        const model::FinderView view = model::computeView(state);
        // The stored cells end at fret 14, so these three are all that lie an octave above others.
        for (int fret = 12; fret < 15; ++fret)
            QCOMPARE(view.cells[0][fret], view.cells[0][fret - 12]);
    }
}

void ModelTest::notANoteIncludesNothing()
{
    // Every offset is included, so an empty string can come only from the missing open note or the
    // missing key and not from an empty set of notes.
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const model::FinderState noOpenNote = StateWith(model::kNoPitch, 0, all, model::Naming::NoteNames);
    const model::FinderState noKey = StateWith(0, model::kNoPitch, all, model::Naming::Degrees);
    for (const model::FinderState &state : {noOpenNote, noKey}) {
        const model::FinderView view = model::computeView(state);
        QCOMPARE(Cells(view, 0), QStringLiteral("| | | | | | | | | | | | | | |"));
    }
    // The missing note shows as an empty name, so a caller can print it without a check of its
    // own.
    QVERIFY(model::computeView(noOpenNote).openNotes[0].empty());
    QVERIFY(model::computeView(noKey).keyName.empty());
}

void ModelTest::includedNoteItemsFromKey()
{
    model::FinderState state;
    state.key = 5;
    QStringList items;
    // The loop binds to a member of the temporary view, which keeps the whole view alive until the
    // loop ends.
    for (std::string_view item : model::computeView(state).includedItems)
        items << Text(item);
    QCOMPARE(items.join(' '), QStringLiteral("C C# D D# E F F# G G# A A# B"));
    state.naming = model::Naming::Degrees;
    // Degrees are counted from the key, so the list is the fixed table of labels whatever the key
    // is.
    QCOMPARE(model::computeView(state).includedItems, model::DegreeLabel);
    // A key that is no note name lists the names from G.
    state.key = model::kNoPitch;
    state.naming = model::Naming::NoteNames;
    QCOMPARE(Text(model::computeView(state).includedItems[0]), QStringLiteral("G"));
}

void ModelTest::derivedNotesFromTheChosenEntry_data()
{
    QTest::addColumn<bool>("scale");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("offsets");
    QTest::newRow("Major") << false << 0 << "Major" << QList<int>{0, 4, 7};
    QTest::newRow("Half Diminished 7th") << false << 12 << "Half Diminished 7th" << QList<int>{0, 3, 6, 10};
    QTest::newRow("Blues") << true << 9 << "Blues" << QList<int>{0, 3, 5, 6, 7, 10};
    QTest::newRow("Diminshed Whole Tone") << true << 14 << "Diminshed Whole Tone" << QList<int>{0, 1, 3, 4, 6, 8, 10};
    // A row outside the catalogue, whether -1 or one past its end as in the last row, gives the
    // root alone and an empty name. The index must be checked before the catalogue is read.
    QTest::newRow("nothing chosen: the root") << false << -1 << "" << QList<int>{0};
    // This row lies beyond the 13 chords of the window's list but within the catalogue, so the
    // limit for derived notes is the catalogue's size.
    QTest::newRow("Dominant 13th") << false << 27 << "Dominant 13th" << QList<int>{0, 2, 4, 5, 7, 9, 10};
    QTest::newRow("past the chords: the root") << false << int(model::ChordCatalogue.size()) << "" << QList<int>{0};
}

void ModelTest::derivedNotesFromTheChosenEntry()
{
    QFETCH(bool, scale);
    QFETCH(int, chosen);
    QFETCH(QString, name);
    QFETCH(QList<int>, offsets);
    model::FinderState state;
    state.key = 0;
    state.source = scale ? model::Source::Scales : model::Source::Chords;
    state.chosen = chosen;
    // The included set of the state stays empty on purpose: the view must still report the derived
    // notes, but may not put them on the chart.
    model::NoteSet expected;
    for (int offset : offsets)
        expected.set(offset);
    QCOMPARE(model::derivedNotes(state), expected);
    const model::FinderView view = model::computeView(state);
    QCOMPARE(view.derived, expected);
    QCOMPARE(Text(view.chosenName), name);
    // The view shows the included notes, not the derived ones.
    QCOMPARE(Cells(view, 0), QStringLiteral("| | | | | | | | | | | | | | |"));
}

// Asked for some strings, the view has their cells as the whole view has
// them and leaves the others empty; the rest of the view is whole.
void ModelTest::viewOfSomeStrings()
{
    const model::FinderState state = model::firstState();
    const model::FinderView whole = model::computeView(state);
    // The rightmost character of the text is bit 0, so "100010" asks for strings 1 and 5, the two
    // that the loop expects to be filled.
    const model::FinderView some = model::computeView(state, model::StringSet("100010"));
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        if (string == 1 || string == 5)
            QCOMPARE(some.cells[string], whole.cells[string]);
        else
            QCOMPARE(some.cells[string], model::StringCells{});
    }
    // Everything outside the cells is computed in full, so a caller that needs a few strings
    // redrawn can still use the names and lists of this view.
    QCOMPARE(some.openNotes, whole.openNotes);
    QCOMPARE(some.includedItems, whole.includedItems);
    QCOMPARE(some.derived, whole.derived);
    QCOMPARE(Text(some.chosenName), QStringLiteral("Major"));
}

void ModelTest::spokenItemsAreTheItemsSaid_data()
{
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<bool>("flats");
    QTest::addColumn<int>("key");
    QTest::newRow("sharps from G") << false << false << 0;
    QTest::newRow("sharps from C#") << false << false << 6;
    QTest::newRow("flats from Bb") << false << true << 3;
    QTest::newRow("degrees") << true << false << 9;
    QTest::newRow("flat degrees") << true << true << 2;
    // The column holds plain int, and addRow data must have exactly the column's type, hence the
    // cast.
    QTest::newRow("no key: from G") << false << false << int(model::kNoPitch);
}

// The view's spoken items say what its items show, item by item.
void ModelTest::spokenItemsAreTheItemsSaid()
{
    QFETCH(bool, degrees);
    QFETCH(bool, flats);
    QFETCH(int, key);
    model::FinderState state = model::firstState();
    state.naming = degrees ? model::Naming::Degrees : model::Naming::NoteNames;
    state.spelling = flats ? model::Spelling::Flats : model::Spelling::Sharps;
    state.key = key;
    const model::FinderView view = model::computeView(state);
    // The spoken items are compared with spokenText applied to the shown ones, so the two lists
    // cannot drift apart in order or spelling. The loops below do the same for open notes and for
    // empty frets.
    for (int k = 0; k < model::kPitchCount; ++k)
        QCOMPARE(Text(view.spokenItems[k]), Text(model::spokenText(view.includedItems[k])));
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        QCOMPARE(Text(view.spokenOpenNotes[string]), Text(model::spokenText(view.openNotes[string])));
        for (const model::ChartCell &cell : view.cells[string])
            QCOMPARE(Text(cell.spoken), Text(model::spokenText(cell.text)));
    }
}

void ModelTest::sheetPages_data()
{
    QTest::addColumn<QString>("key");   // a note, or "all"
    QTest::addColumn<QString>("chord"); // a catalogue name, or "all"
    QTest::addColumn<bool>("flats");
    QTest::addColumn<QString>("edits"); // "+C# -G": included, then left out
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("page");      // the page looked at
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("degrees"); // of that page's included notes
    // A single sheet gets no title from sheetPages; defaultSheetTitle is what makes one for it.
    QTest::newRow("one sheet") << "D" << "Minor 7th" << false << "" << 1 << 0 << "" << "1 3b 5 7b";
    // Keys run up from G, one page each, so page 3, counted from 0, is A#.
    QTest::newRow("every key") << "all" << "Minor" << false << "" << 12 << 3 << "A# Minor" << "1 3b 5";
    QTest::newRow("every key, flats") << "all" << "Minor" << true << "" << 12 << 3 << "Bb Minor" << "1 3b 5";
    // With the key fixed there is a page for each of the 13 chords of the window's list, and page
    // 12 is the last of them.
    QTest::newRow("every chord, chord first") << "E" << "all" << false << "" << 13 << 12 << "E Half Diminished 7th"
                                              << "1 3b 5b 7b";
    // 13 chords in 12 keys make 156 pages. All keys of one chord come before the next chord: page
    // 13 is 13 / 12 = 1, the second chord, and 13 % 12 = 1, G#.
    QTest::newRow("every chord in every key") << "all" << "all" << false << "" << 156 << 13 << "G# Major 6th"
                                              << "1 3 5 6";
    // Hand edits are notes, not degrees, and stay the same notes in every key. On the A page D is
    // 7 - 2 = 5 semitones up, degree 4, and is added, while E is 9 - 2 = 7, degree 5, and is taken
    // out.
    QTest::newRow("hand edits on every page") << "all" << "Major" << false << "+D -E" << 12 << 2 << "A Major"
                                              << "1 3 4";
    // An edit may remove even the root. The title still names the key, and the degrees are still
    // counted from it.
    QTest::newRow("the root left out") << "all" << "Major" << false << "-G" << 12 << 0 << "G Major" << "3 5";
}

// The pages of a sheet or book: how many, each one's title and notes.
void ModelTest::sheetPages()
{
    QFETCH(QString, key);
    QFETCH(QString, chord);
    QFETCH(bool, flats);
    QFETCH(QString, edits);
    QFETCH(int, pages);
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QString, degrees);
    model::SheetRequest request;
    request.allKeys = key == "all";
    request.allEntries = chord == "all";
    // For a book of every key the state's key is just a filler, as is the chosen row for every
    // chord; the pages carry their own.
    request.state.key = request.allKeys ? 0 : model::parseNoteName(key.toStdString());
    request.state.chosen = request.allEntries ? 0 : model::readEntry(model::ChordCatalogue, chord.toStdString()).row;
    request.state.spelling = flats ? model::Spelling::Flats : model::Spelling::Sharps;
    // The sign becomes the flag and the rest the note: "+D" is stored as 7 and true, "-G" as 0 and
    // false.
    for (const QString &edit : edits.split(' ', Qt::SkipEmptyParts))
        request.handEdits.emplace_back(model::parseNoteName(edit.mid(1).toStdString()), edit.startsWith('+'));
    const std::vector<model::SheetPage> sheets = model::sheetPages(request);
    // A failed comparison leaves the function at once, so the index used next is known to lie
    // within the pages.
    QCOMPARE(int(sheets.size()), pages);
    QCOMPARE(QString::fromStdString(sheets[size_t(page)].title), title);
    QStringList included;
    for (int offset = 0; offset < model::kPitchCount; ++offset) {
        if (sheets[size_t(page)].state.included.test(size_t(offset)))
            included << Text(model::DegreeLabel[offset]);
    }
    QCOMPARE(included.join(' '), degrees);
}

void ModelTest::defaultSheetTitle()
{
    const model::SheetWords words;
    // The speech and the words are passed in, so the titles expected here are the English ones.
    // The checks below change one request step by step, and each relies on what the earlier ones
    // set.
    const auto title = [&words](const model::SheetRequest &request) {
        return model::defaultSheetTitle(request, model::englishSpeech(), words);
    };
    // A sheet names its key; a book of every key only the chord or scale.
    model::SheetRequest request;
    QCOMPARE(title(request), std::string("G Major"));
    request.state.source = model::Source::Scales;
    request.state.chosen = 8;
    request.state.key = model::parseNoteName("Eb");
    // Pitch 8 alone does not say whether it is D# or Eb. With spelling by key, the letter goes
    // along beside the pitch, and both must be set together.
    request.state.keyLetter = model::letterOfName("Eb");
    request.state.spelling = model::Spelling::ByKey;
    QCOMPARE(title(request), std::string("Eb Minor Pentatonic"));
    request.allKeys = true;
    QCOMPARE(title(request), std::string("Minor Pentatonic"));
    // With every key and every entry there is neither a key nor a name left to print, so the title
    // falls back to the kind of catalogue, which source decides.
    request.allEntries = true;
    QCOMPARE(title(request), std::string("Scales"));
    request.state.source = model::Source::Chords;
    QCOMPARE(title(request), std::string("Chords"));
}

// Makes a main that runs the slots without an application object, which is enough for code that
// needs no event loop. It needs just the class declaration, so the tests defined after it run too.
QTEST_APPLESS_MAIN(ModelTest)
// What the screen reader is told of the chart in one sentence.
void ModelTest::spokenLines()
{
    model::FinderState state = AMinorPentatonic();
    model::FinderView view = model::computeView(state);
    QCOMPARE(Text(model::spokenSummary(view)), QStringLiteral("A Minor Pentatonic: A, C, D, E, G"));
    // Index 3 is spoken as string 3 by way of 6 - 3, since players count from the high string and
    // the view from the low one. Index 0 is string 6. The line stops at fret 14, the last stored
    // cell.
    QCOMPARE(Text(model::spokenStringLine(view, 3)),
             QStringLiteral("String 3, G: G at fret 0, A at fret 2, C at fret 5, D at fret 7, E at fret 9, "
                            "G at fret 12, A at fret 14"));
    // The strings are listed from low to high, and A, D, G, C, E, A are the open strings each
    // raised by five semitones.
    QCOMPARE(Text(model::spokenFretLine(view, 5)), QStringLiteral("Fret 5: A, D, G, C, E, A"));
    // A fret with nothing on it gets one short phrase. When some strings have a note, as at fret 0
    // further down, each empty string is named in its place so that the listener can count along.
    QCOMPARE(Text(model::spokenFretLine(view, 6)), QStringLiteral("Fret 6: no notes"));
    state.naming = model::Naming::Degrees;
    view = model::computeView(state);
    QCOMPARE(Text(model::spokenSummary(view)), QStringLiteral("A Minor Pentatonic: 1, flat 3, 4, 5, flat 7"));
    // A degree and a fret are both numbers: each is said for what it is.
    QCOMPARE(Text(model::spokenStringLine(view, 0)),
             QStringLiteral("String 6, E: 5 at fret 0, flat 7 at fret 3, 1 at fret 5, flat 3 at fret 8, "
                            "4 at fret 10, 5 at fret 12"));

    // G major: A sharp and a string with nothing on it.
    state = model::firstState();
    state.key = model::parseNoteName("A#");
    // The key changed after firstState, but the included offsets belong to the chord and not to
    // the key. From A#, 3, they give 3, 7 and 10: A sharp, D and F.
    state.included = model::derivedNotes(state);
    view = model::computeView(state);
    QCOMPARE(Text(model::spokenSummary(view)), QStringLiteral("A sharp Major: A sharp, D, F"));
    QCOMPARE(Text(model::spokenFretLine(view, 0)),
             QStringLiteral("Fret 0: no note, no note, D, no note, no note, no note"));
    // Clears the included notes while the chosen chord stays, which tells an empty chart from a
    // missing chord.
    state.included.reset();
    view = model::computeView(state);
    QCOMPARE(Text(model::spokenStringLine(view, 0)), QStringLiteral("String 6, E: no notes"));
    QCOMPARE(Text(model::spokenIncludedNotes(view)), QStringLiteral("none"));
}

// A sheet for a braille display: no line over 40 characters, a line for
// each fret with the strings in columns.
void ModelTest::textSheets()
{
    const model::FinderView view = model::computeView(model::firstState());
    const std::string sheet = model::textSheet(view, "Major", {}, false, false);
    // Columns are padded to a fixed width and a dash marks a string without a note, so a finger
    // moving down a column stays on one string.
    QCOMPARE(QString::fromStdString(sheet).split('\n').mid(0, 6),
             (QStringList{"Major", "Key: G", "Tuning: E A D G B E", "Fret E    A    D    G    B    E",
                          "0    -    -    D    G    B    -", "1    -    -    -    -    -    -"}));
    // Four heading lines and frets 0 to 14, the default range, each ended by a line break.
    QCOMPARE(QString::fromStdString(sheet).count('\n'), 4 + 15);

    // Left-handed, frets 12 to 24, the legend, solfege and a long title.
    model::FinderState state = model::firstState();
    state.names = model::NameSystem::Solfege;
    state.source = model::Source::Scales;
    state.chosen = 12; // Whole-Half Diminished: eight notes
    // Key 1 is G#. The scale then lacks A, which is why the La column shows a dash at fret 12
    // below.
    state.key = 1;
    state.included = model::derivedNotes(state);
    // The title has 72 characters and must be broken to fit the width. It wraps between words, so
    // joining the first two lines with one blank has to give it back unchanged.
    const std::string title = "Whole-Half Diminished in every position on the neck, for the second term";
    const QStringList lines = QString::fromStdString(
                                  model::textSheet(model::computeView(state), title, {12, 24}, true, true))
                                  .split('\n', Qt::SkipEmptyParts);
    // Qt prints the offending line on failure, since the bare condition would not tell which one
    // is too long.
    for (const QString &line : lines)
        QVERIFY2(line.size() <= model::kTextSheetWidth, qPrintable(line));
    QCOMPARE(lines.mid(0, 2).join(' '), QString::fromStdString(title));
    QVERIFY(lines.contains(QStringLiteral("Fret Mi   Si   Sol  Re   La   Mi")));
    QVERIFY(lines.contains(QStringLiteral("12   Mi   Si   Sol  Re   -    Mi")));
    // The frets end the sheet, so the legend has to stand above them.
    QCOMPARE(lines.last().section(' ', 0, 0), QStringLiteral("24"));
    // Frets 12 to 24 with both ends counted make 13 rows, recognised by the number and blank they
    // start with.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^[0-9]+ "))).size(), 13);
}

#include "tst_model.moc"
