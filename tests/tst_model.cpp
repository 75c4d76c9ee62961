// The music model without a window: names, steps, the catalogue and the
// chart computation.
#include "model/catalogue.h"
#include "model/fretchart.h"
#include "model/pitch.h"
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
    void findEntryIsExact();
    void stringCells_data();
    void stringCells();
    void highFretsRepeatTheOpenOnes();
    void notANoteIncludesNothing();
    void includedNoteItemsFromKey();
};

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

void ModelTest::findEntryIsExact()
{
    QVERIFY(model::findEntry(model::ChordCatalogue, "Minor 7th"));
    QVERIFY(!model::findEntry(model::ChordCatalogue, "minor 7th"));
    QVERIFY(!model::findEntry(model::ChordCatalogue, "Minor 7th "));
    QVERIFY(!model::findEntry(model::ChordCatalogue, "Ionian Mode (Major)"));
    const auto *misspelt = model::findEntry(model::ScaleCatalogue, "Diminshed Whole Tone");
    QVERIFY(misspelt);
    QCOMPARE(std::vector<int>(misspelt->formula.begin(), misspelt->formula.end()), (std::vector<int>{1, 3, 4, 6, 8, 10}));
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
}

void ModelTest::stringCells()
{
    QFETCH(int, openNote);
    QFETCH(int, key);
    QFETCH(QList<int>, offsets);
    QFETCH(bool, noteNames);
    QFETCH(QString, cells);
    model::NoteSet included;
    for (int offset : offsets)
        included.set(offset);
    const auto naming = noteNames ? model::Naming::NoteNames : model::Naming::Degrees;
    QStringList shown;
    for (std::string_view cell : model::stringCells(openNote, key, naming, included))
        shown << QString::fromLatin1(cell.data(), qsizetype(cell.size()));
    QCOMPARE(shown.join(' '), cells);
}

void ModelTest::highFretsRepeatTheOpenOnes()
{
    model::NoteSet included(0b101010110101);
    for (int open = 0; open < 12; ++open) {
        const auto cells = model::stringCells(open, 5, model::Naming::NoteNames, included);
        for (int fret = 12; fret < 15; ++fret)
            QCOMPARE(cells[fret], cells[fret - 12]);
    }
}

void ModelTest::notANoteIncludesNothing()
{
    model::NoteSet all;
    all.set();
    for (const auto &cells : {model::stringCells(model::kNoPitch, 0, model::Naming::NoteNames, all),
                              model::stringCells(0, model::kNoPitch, model::Naming::Degrees, all)}) {
        for (std::string_view cell : cells)
            QCOMPARE(cell, model::kEmptyFret);
    }
}

void ModelTest::includedNoteItemsFromKey()
{
    const auto fromC = model::includedNoteItems(5, model::Naming::NoteNames);
    QStringList items;
    for (std::string_view item : fromC)
        items << QString::fromLatin1(item.data(), qsizetype(item.size()));
    QCOMPARE(items.join(' '), QStringLiteral("C C# D D# E F F# G G# A A# B"));
    QCOMPARE(model::includedNoteItems(5, model::Naming::Degrees), model::DegreeLabel);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "tst_model.moc"
