// SPDX-License-Identifier: GPL-3.0-or-later
// The music model without a window: names, steps, the catalogue and the
// chart computation.
#include "model/catalogue.h"
#include "model/finderview.h"
#include "model/pitch.h"
#include "model/sheets.h"
#include "model/tuning.h"

#include <QTest>

#include <set>
#include <string>

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void findPitchClass_data();
    void findPitchClass();
    void stepWrapsAndTwelveStepsReturn();
    void catalogueNamesAreDistinct();
    void findEntryIgnoresCase();
    void parseNoteName_data();
    void parseNoteName();
    void readTuning_data();
    void readTuning();
    void matchEntry_data();
    void matchEntry();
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

QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The texts of one string's cells; a cell marked otherwise than its text
// says spoils the answer.
QString Cells(const model::FinderView &view, int string)
{
    QStringList shown;
    for (const model::ChartCell &cell : view.cells[string]) {
        if (cell.marked != (cell.text != model::kEmptyFret))
            return QStringLiteral("cell marked wrongly");
        shown << Text(cell.text);
    }
    return shown.join(' ');
}

model::FinderState StateWith(model::PitchClass openNote, model::PitchClass key, const QList<int> &offsets,
                             model::Naming naming)
{
    model::FinderState state;
    state.openNotes.fill(openNote);
    state.key = key;
    state.naming = naming;
    for (int offset : offsets)
        state.included.set(offset);
    return state;
}

} // namespace

void ModelTest::findPitchClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pitch");
    QTest::newRow("G is 0") << "G" << 0;
    QTest::newRow("G# is 1") << "G#" << 1;
    QTest::newRow("F# is 11") << "F#" << 11;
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
    QCOMPARE(model::PitchNames[model::stepPitch(11, true)], "G");
    QCOMPARE(model::PitchNames[model::stepPitch(0, false)], "F#");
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
    std::set<std::string_view> chords, scales;
    for (const auto &entry : model::ChordCatalogue) {
        chords.insert(entry.name);
        QVERIFY(std::is_sorted(entry.formula.begin(), entry.formula.end()));
    }
    for (const auto &entry : model::ScaleCatalogue) {
        scales.insert(entry.name);
        QVERIFY(std::is_sorted(entry.formula.begin(), entry.formula.end()));
    }
    QCOMPARE(chords.size(), size_t(13));
    QCOMPARE(scales.size(), size_t(16));
    QCOMPARE(model::CommonTuning.size(), size_t(9));
}

void ModelTest::findEntryIgnoresCase()
{
    QCOMPARE(model::findEntry(model::ChordCatalogue, "Minor 7th"), 8);
    QCOMPARE(model::findEntry(model::ChordCatalogue, "minor 7TH"), 8);
    QCOMPARE(model::findEntry(model::ChordCatalogue, "Minor 7th "), -1);
    QCOMPARE(model::findEntry(model::ChordCatalogue, "Ionian Mode (Major)"), -1);
    QCOMPARE(model::findEntry(model::ScaleCatalogue, "diminshed whole tone"), 14);
    QCOMPARE(model::findEntry(model::ScaleCatalogue, "Diminished Whole Tone"), -1);
    QCOMPARE(model::findTuning("open g"), 4);
    QCOMPARE(model::findTuning("DAD GAD"), 8);
    QCOMPARE(model::findTuning("Open"), -1);
}

void ModelTest::parseNoteName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pitch");
    QTest::newRow("G") << "G" << 0;
    QTest::newRow("lower case") << "e" << 9;
    QTest::newRow("sharp") << "a#" << 3;
    QTest::newRow("flat") << "Bb" << 3;
    QTest::newRow("flat in capitals") << "BB" << 3;
    QTest::newRow("G flat is F sharp") << "Gb" << 11;
    QTest::newRow("B sharp wraps to C") << "B#" << 5;
    QTest::newRow("C flat is B") << "cb" << 4;
    QTest::newRow("no such letter") << "H" << 12;
    QTest::newRow("empty") << "" << 12;
    QTest::newRow("double sharp") << "C##" << 12;
    QTest::newRow("a blank after") << "C " << 12;
    QTest::newRow("sharp sign") << "A\u266F" << 3;
    QTest::newRow("flat sign") << "B\u266D" << 3;
    QTest::newRow("s for sharp, as in file names") << "Fs" << 11;
}

void ModelTest::parseNoteName()
{
    QFETCH(QString, text);
    QFETCH(int, pitch);
    QCOMPARE(model::parseNoteName(text.toStdString()), pitch);
}

void ModelTest::readTuning_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notes"); // sharps, or empty when refused
    QTest::newRow("name") << "Dad Gad" << "D A D G A D";
    QTest::newRow("name without spaces") << "dadgad" << "D A D G A D";
    QTest::newRow("name in capitals") << "DROP D" << "D A D G B E";
    QTest::newRow("name run together") << "dropd" << "D A D G B E";
    QTest::newRow("double drop") << "double-drop-d" << "D A D G B D";
    QTest::newRow("spaced notes") << "E B E G# B E" << "E B E G# B E";
    QTest::newRow("hyphens") << "D-A-D-G-A-D" << "D A D G A D";
    QTest::newRow("run together") << "EADGBE" << "E A D G B E";
    QTest::newRow("capital B is a note") << "EBEG#BE" << "E B E G# B E";
    QTest::newRow("lower-case b is a flat") << "EbAbDbGbBbEb" << "D# G# C# F# A# D#";
    QTest::newRow("sharps run together") << "C#G#C#F#A#D#" << "C# G# C# F# A# D#";
    QTest::newRow("signs") << "E\u266DA\u266DD\u266DG\u266DB\u266DE\u266D" << "D# G# C# F# A# D#";
    QTest::newRow("one note a token, B as a flat") << "E A D G BB E" << "E A D G A# E";
    QTest::newRow("five notes") << "D A D G A" << "";
    QTest::newRow("seven notes") << "EADGBEE" << "";
    QTest::newRow("lower-case flats leave five") << "ebebbe" << "";
    QTest::newRow("not a note") << "D A D G A X" << "";
    QTest::newRow("unknown name") << "Open B" << "";
    QTest::newRow("empty") << "" << "";
}

void ModelTest::readTuning()
{
    QFETCH(QString, typed);
    QFETCH(QString, notes);
    std::array<model::PitchClass, model::kStringCount> open{};
    const bool read = model::readTuning(typed.toStdString(), open);
    QCOMPARE(read, !notes.isEmpty());
    if (!read)
        return;
    QStringList names;
    for (model::PitchClass note : open)
        names << QString::fromLatin1(model::PitchNames[note].data(), qsizetype(model::PitchNames[note].size()));
    QCOMPARE(names.join(' '), notes);
}

void ModelTest::matchEntry_data()
{
    QTest::addColumn<bool>("scale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("any case") << false << "MINOR 7TH" << 8;
    QTest::newRow("without spaces") << false << "halfdiminished7th" << 12;
    QTest::newRow("the list's own spelling") << true << "Diminshed Whole Tone" << 14;
    QTest::newRow("spelt right") << true << "diminished whole tone" << 14;
    QTest::newRow("hyphen as space") << true << "whole half diminished" << 12;
    QTest::newRow("brackets aside") << true << "ionian mode major" << 0;
    QTest::newRow("a chord is no scale") << true << "Major 7th" << -1;
    QTest::newRow("unknown") << false << "Major 9th" << -1;
    QTest::newRow("empty") << false << "" << -1;
}

void ModelTest::matchEntry()
{
    QFETCH(bool, scale);
    QFETCH(QString, typed);
    QFETCH(int, row);
    const std::span<const model::CatalogueEntry> catalogue =
        scale ? std::span<const model::CatalogueEntry>(model::ScaleCatalogue) : model::ChordCatalogue;
    QCOMPARE(model::matchEntry(catalogue, typed.toStdString()), row);
}

void ModelTest::flatsOnTheWholeView()
{
    // B flat blues on an E flat tuning: every note name with flats, degrees
    // as they were.
    model::FinderState state = model::firstState();
    std::array<model::PitchClass, model::kStringCount> open{};
    QVERIFY(model::readTuning("Eb Ab Db Gb Bb Eb", open));
    state.openNotes = open;
    state.key = model::parseNoteName("Bb");
    state.source = model::Source::Scales;
    state.chosen = 9;
    state.included = model::derivedNotes(state);
    state.spelling = model::Spelling::Flats;
    model::FinderView view = model::computeView(state);
    QCOMPARE(Text(view.keyName), QStringLiteral("Bb"));
    QStringList open6;
    for (std::string_view name : view.openNotes)
        open6 << Text(name);
    QCOMPARE(open6.join(' '), QStringLiteral("Eb Ab Db Gb Bb Eb"));
    QCOMPARE(Cells(view, 0), QStringLiteral("Eb E F | | Ab | Bb | | Db | Eb E F"));
    QCOMPARE(Text(view.includedItems[1]), QStringLiteral("B"));
    QCOMPARE(Text(view.includedItems[3]), QStringLiteral("Db"));
    QCOMPARE(Text(view.spokenKeyName), QStringLiteral("B flat"));
    QCOMPARE(Text(view.spokenOpenNotes[3]), QStringLiteral("G flat"));
    QCOMPARE(Text(view.cells[0][0].spoken), QStringLiteral("E flat"));
    QCOMPARE(Text(view.cells[0][3].spoken), QStringLiteral("no note"));

    state.naming = model::Naming::Degrees;
    view = model::computeView(state);
    QCOMPARE(Cells(view, 0), QStringLiteral("4 5b 5 | | 7b | 1 | | 3b | 4 5b 5"));
    QCOMPARE(Text(view.cells[0][1].spoken), QStringLiteral("flat 5"));
    QCOMPARE(Text(view.keyName), QStringLiteral("Bb"));

    state.spelling = model::Spelling::Sharps;
    state.naming = model::Naming::NoteNames;
    QCOMPARE(Cells(model::computeView(state), 0), QStringLiteral("D# E F | | G# | A# | | C# | D# E F"));
}


void ModelTest::firstStateIsTheFirstView()
{
    const model::FinderState state = model::firstState();
    const model::FinderView view = model::computeView(state);
    QStringList open;
    for (std::string_view note : view.openNotes)
        open << Text(note);
    QCOMPARE(open.join(' '), QStringLiteral("E A D G B E"));
    QCOMPARE(Text(view.keyName), QStringLiteral("G"));
    QCOMPARE(Text(view.chosenName), QStringLiteral("Major"));
    QCOMPARE(state.included, model::NoteSet(0b10010001));
    QCOMPARE(view.derived, state.included);
    QCOMPARE(Cells(view, 0), QStringLiteral("| | | G | | | B | | D | | | |"));
    QCOMPARE(Cells(view, 2), QStringLiteral("D | | | | G | | | B | | D | |"));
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
    QTest::newRow("A string, G major, names") << 2 << 0 << major << true << "| | B | | D | | | | G | | | B";
    QTest::newRow("low E, G major, degrees") << 9 << 0 << major << false << "| | | 1 | | | 3 | | 5 | | | |";
    QTest::newRow("open G in key A, 7b") << 0 << 2 << QList<int>{10} << false << "7b | | | | | | | | | | | 7b | |";
    QTest::newRow("5# and 5b, never 6b or 4#") << 0 << 0 << QList<int>{6, 8} << false
                                                  << "| | | | | | 5b | 5# | | | | | |";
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
    for (int string = 0; string < model::kStringCount; ++string)
        QCOMPARE(Cells(view, string), cells);
}

void ModelTest::highFretsRepeatTheOpenOnes()
{
    model::FinderState state;
    state.key = 5;
    state.included = model::NoteSet(0b101010110101);
    for (int open = 0; open < 12; ++open) {
        state.openNotes.fill(open);
        const model::FinderView view = model::computeView(state);
        for (int fret = 12; fret < 15; ++fret)
            QCOMPARE(view.cells[0][fret], view.cells[0][fret - 12]);
    }
}

void ModelTest::notANoteIncludesNothing()
{
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const model::FinderState noOpenNote = StateWith(model::kNoPitch, 0, all, model::Naming::NoteNames);
    const model::FinderState noKey = StateWith(0, model::kNoPitch, all, model::Naming::Degrees);
    for (const model::FinderState &state : {noOpenNote, noKey}) {
        const model::FinderView view = model::computeView(state);
        QCOMPARE(Cells(view, 0), QStringLiteral("| | | | | | | | | | | | | | |"));
    }
    QVERIFY(model::computeView(noOpenNote).openNotes[0].empty());
    QVERIFY(model::computeView(noKey).keyName.empty());
}

void ModelTest::includedNoteItemsFromKey()
{
    model::FinderState state;
    state.key = 5;
    QStringList items;
    for (std::string_view item : model::computeView(state).includedItems)
        items << Text(item);
    QCOMPARE(items.join(' '), QStringLiteral("C C# D D# E F F# G G# A A# B"));
    state.naming = model::Naming::Degrees;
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
    QTest::newRow("nothing chosen: the root") << false << -1 << "" << QList<int>{0};
    QTest::newRow("past the chords: the root") << false << 13 << "" << QList<int>{0};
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
    const model::FinderView some = model::computeView(state, model::StringSet("100010"));
    for (int string = 0; string < model::kStringCount; ++string) {
        if (string == 1 || string == 5)
            QCOMPARE(some.cells[string], whole.cells[string]);
        else
            QCOMPARE(some.cells[string], model::StringCells{});
    }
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
    for (int k = 0; k < model::kPitchCount; ++k)
        QCOMPARE(Text(view.spokenItems[k]), Text(model::spokenText(view.includedItems[k])));
    for (int string = 0; string < model::kStringCount; ++string) {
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
    QTest::newRow("one sheet") << "D" << "Minor 7th" << false << "" << 1 << 0 << "" << "1 3b 5 7b";
    QTest::newRow("every key") << "all" << "Minor" << false << "" << 12 << 3 << "A# Minor" << "1 3b 5";
    QTest::newRow("every key, flats") << "all" << "Minor" << true << "" << 12 << 3 << "Bb Minor" << "1 3b 5";
    QTest::newRow("every chord, chord first") << "E" << "all" << false << "" << 13 << 12 << "E Half Diminished 7th"
                                              << "1 3b 5b 7b";
    QTest::newRow("every chord in every key") << "all" << "all" << false << "" << 156 << 13 << "G# Major 6th"
                                              << "1 3 5 6";
    QTest::newRow("hand edits on every page") << "all" << "Major" << false << "+D -E" << 12 << 2 << "A Major"
                                              << "1 3 4";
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
    request.state.key = request.allKeys ? 0 : model::parseNoteName(key.toStdString());
    request.state.chosen = request.allEntries ? 0 : model::findEntry(model::ChordCatalogue, chord.toStdString());
    request.state.spelling = flats ? model::Spelling::Flats : model::Spelling::Sharps;
    for (const QString &edit : edits.split(' ', Qt::SkipEmptyParts))
        request.handEdits.emplace_back(model::parseNoteName(edit.mid(1).toStdString()), edit.startsWith('+'));
    const std::vector<model::SheetPage> sheets = model::sheetPages(request);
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
    model::SheetRequest request;
    QCOMPARE(model::defaultSheetTitle(request), std::string("Major"));
    request.state.source = model::Source::Scales;
    request.state.chosen = 14;
    QCOMPARE(model::defaultSheetTitle(request), std::string("Diminshed Whole Tone"));
    request.allEntries = true;
    QCOMPARE(model::defaultSheetTitle(request), std::string("Scales"));
    request.state.source = model::Source::Chords;
    QCOMPARE(model::defaultSheetTitle(request), std::string("Chords"));
}

QTEST_APPLESS_MAIN(ModelTest)
#include "tst_model.moc"
