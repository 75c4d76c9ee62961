// SPDX-License-Identifier: GPL-3.0-or-later
// The music model on the real window: tunings, the chord and scale
// catalogue, the included notes and every cell of the chart.
#include "support/finderwindow.h"
#include "support/randomwalk.h"
#include "support/windowdriver.h"

using namespace WindowDriver;

namespace {

// Every cell against the oracle, which knows only what the test did.
void VerifyWholeChart(FinderWindow &f)
{
    // A failed QCOMPARE returns only from this helper, so the calling test still runs its
    // remaining steps. The open notes come first because every cell on a string depends on them.
    QCOMPARE(OpenNotes(f.window), f.expected.OpenNotes());
    for (int string = 0; string < 6; ++string) {
        // Fret 0 is the open string itself, so 15 cells reach three frets past the octave.
        for (int fret = 0; fret < 15; ++fret)
            QCOMPARE(CellText(f.window, string, fret), f.expected.Cell(string, fret));
    }
}

// Turns note cells into degree cells for the startup state only, where G, B and D are 1, 3 and 5.
// It would not work for a chord with sharps: G# would become 1#. The argument is a copy, so the
// caller's row stays as it was.
QString Numbered(QString cells)
{
    return cells.replace('G', '1').replace('B', '3').replace('D', '5');
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests that call VerifyWholeChart make their earlier moves through f's own
// methods; where the plain Click, ClickItem or ClickSpin is used, the results are compared with
// literals or an earlier snapshot instead.
class FinderTest : public QObject {
    Q_OBJECT
private slots:
    void firstView();
    void startupChart_data();
    void startupChart();
    void everyEntryInNumbersMode_data();
    void everyEntryInNumbersMode();
    void stepsWrapAndKeepTheListedTuning();
    void twelveStepsComeBack();
    void commonTuningsRewriteEveryString_data();
    void commonTuningsRewriteEveryString();
    void sharpsThroughout();
    void handMadeSetSurvivesATuningStepOnly();
    void sourceListWithoutSelection();
    void commonTuningWithoutSelectionChangesNothing();
    void keyChangeKeepsTheChord();
    void randomStatesMatchAnIndependentChart();
};

// Fixes the starting state that the other tests build on, such as Standard tuning, key G and the
// major chord.
void FinderTest::firstView()
{
    VELVORN_SHOW_WINDOW(f);
    QCOMPARE(OpenNotes(f.window).join(' '), QStringLiteral("E A D G B E"));
    QCOMPARE(f.Keys().GetText(f.Keys().GetCurSel()), QStringLiteral("G"));
    QCOMPARE(f.Tunings().currentText(), QStringLiteral("Standard"));
    QVERIFY(f.Radio(Id::Notes).isChecked() && f.Radio(Id::Chords).isChecked());
    QCOMPARE(f.window.ExchangedModes(), std::pair(0, 0));
    QCOMPARE(f.Chords().GetText(f.Chords().GetCurSel()), QStringLiteral("Major"));
    QCOMPARE(f.Scales().GetText(f.Scales().GetCurSel()), QStringLiteral("Ionian Mode (Major)"));
    // Only the list of the active mode is enabled, so a scale can be clicked only after switching
    // to Scales.
    QVERIFY(f.Chords().isEnabled() && !f.Scales().isEnabled());
    // The included notes run upwards from the key, so row 0 is the root. Later tests pick rows by
    // this order, for example row 10 for F.
    QCOMPARE(Items(f.Included()).join(' '), QStringLiteral("G G# A A# B C C# D D# E F F#"));
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("G B D"));
    QCOMPARE(Items(f.Keys()).join(' '), QStringLiteral("G G# A A# B C C# D D# E F F#"));
}

void FinderTest::startupChart_data()
{
    QTest::addColumn<int>("string");
    QTest::addColumn<QString>("cells");
    // Counting from fret 0 on an open E, G falls on fret 3, B on 7 and D on 10.
    QTest::newRow("string 0, E") << 0 << "| | | G | | | B | | D | | | |";
    QTest::newRow("string 1, A") << 1 << "| | B | | D | | | | G | | | B";
    QTest::newRow("string 2, D") << 2 << "D | | | | G | | | B | | D | |";
    QTest::newRow("string 3, G") << 3 << "G | | | B | | D | | | | G | |";
    QTest::newRow("string 4, B") << 4 << "B | | D | | | | G | | | B | |";
    QTest::newRow("string 5, E") << 5 << "| | | G | | | B | | D | | | |";
}

void FinderTest::startupChart()
{
    QFETCH(int, string);
    QFETCH(QString, cells);
    VELVORN_SHOW_WINDOW(f);
    QCOMPARE(StringCells(f.window, string).join(' '), cells);
    // Switching the labels must leave the marked positions alone, and switching back must restore
    // the same text.
    Click(f.Radio(Id::Numbers));
    QCOMPARE(StringCells(f.window, string).join(' '), Numbered(cells));
    QCOMPARE(Items(f.Included()).join(' '), QStringLiteral("1 2b 2 3b 3 4 5b 5 5# 6 7b 7"));
    Click(f.Radio(Id::Notes));
    QCOMPARE(StringCells(f.window, string).join(' '), cells);
}

void FinderTest::everyEntryInNumbersMode_data()
{
    QTest::addColumn<bool>("scale");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("labels");
    // Degrees are listed in rising order from the root, and eight semitones is written 5#, never
    // 6b. The loops below use fixed counts, 13 chords and 16 scales, which must match these arrays
    // or they would read past the end.
    const char *const chords[] = {
        "1 3 5", "1 3 5 6", "1 3 5 7", "1 3 5 7b", "1 2 5", "1 4 5", "1 3b 5", "1 3b 5 6", "1 3b 5 7b",
        "1 3 5#", "1 3b 5b", "1 3b 5b 6", "1 3b 5b 7b"};
    const char *const scales[] = {
        "1 2 3 4 5 6 7",   "1 2 3b 4 5 6 7b",  "1 2b 3b 4 5 5# 7b",    "1 2 3 5b 5 6 7",
        "1 2 3 4 5 6 7b",  "1 2 3b 4 5 5# 7b", "1 2b 3b 4 5b 5# 7b",   "1 2 3 5 6",
        "1 3b 4 5 7b",     "1 3b 4 5b 5 7b",   "1 2 3b 4 5 5# 7",      "1 2 3b 4 5 6 7",
        "1 2 3b 4 5b 5# 6 7", "1 2b 3b 3 5b 5 6 7b", "1 2b 3b 3 5b 5# 7b", "1 2 3 5b 5# 7b"};
    for (int row = 0; row < 13; ++row)
        QTest::addRow("chord %d", row + 1) << false << row << QString::fromLatin1(chords[row]);
    for (int row = 0; row < 16; ++row)
        QTest::addRow("scale %d", row + 1) << true << row << QString::fromLatin1(scales[row]);
}

void FinderTest::everyEntryInNumbersMode()
{
    QFETCH(bool, scale);
    QFETCH(int, row);
    QFETCH(QString, labels);
    VELVORN_SHOW_WINDOW(f);
    f.ClickRadio(Id::Numbers);
    if (scale) {
        f.ClickRadio(Id::Scales);
        f.ClickScale(row);
    } else {
        f.ClickChord(row);
    }
    QCOMPARE(SelectedItems(f.Included()).join(' '), labels);
    VerifyWholeChart(f);
}

void FinderTest::stepsWrapAndKeepTheListedTuning()
{
    VELVORN_SHOW_WINDOW(f);
    f.StepSpin(0, false);
    QCOMPARE(OpenNotes(f.window)[0], QStringLiteral("D#"));
    f.StepSpin(0, false);
    QCOMPARE(OpenNotes(f.window).join(' '), QStringLiteral("D A D G B E"));
    // The tuning list keeps its entry although the strings no longer match it.
    QCOMPARE(f.Tunings().currentText(), QStringLiteral("Standard"));
    VerifyWholeChart(f);

    // E up twice is F#, once more wraps to G; G down wraps to F#.
    f.StepSpin(5, true);
    f.StepSpin(5, true);
    QCOMPARE(OpenNotes(f.window)[5], QStringLiteral("F#"));
    f.StepSpin(5, true);
    QCOMPARE(OpenNotes(f.window)[5], QStringLiteral("G"));
    f.StepSpin(5, false);
    QCOMPARE(OpenNotes(f.window)[5], QStringLiteral("F#"));
    VerifyWholeChart(f);
}

void FinderTest::twelveStepsComeBack()
{
    VELVORN_SHOW_WINDOW(f);
    // The upward round has to end on D for the downward round to start from the same note.
    for (bool up : {true, false}) {
        QStringList seen;
        for (int press = 0; press < 12; ++press) {
            ClickSpin(f.Spin(2), up);
            seen << OpenNotes(f.window)[2];
        }
        QCOMPARE(seen.last(), QStringLiteral("D"));
        // Ending on D is not enough: twelve different names show that no semitone was skipped or
        // repeated.
        seen.removeDuplicates();
        QCOMPARE(seen.size(), 12);
    }
    // The handler's answer decides nothing but the spin's own position:
    // any proposal other than +1 lowers the note by exactly one semitone.
    const auto propose = [&f](int delta) { return f.window.Notify(Notification::DeltaPos, Id::FirstSpin + 2, delta); };
    // Starting at D, the proposals 5, 0 and -5 go down to C#, C and B, then 1 goes up to C.
    QCOMPARE(propose(5), 0);
    QCOMPARE(OpenNotes(f.window)[2], QStringLiteral("C#"));
    QCOMPARE(propose(0), 0);
    QCOMPARE(propose(-5), 0);
    QCOMPARE(OpenNotes(f.window)[2], QStringLiteral("B"));
    QCOMPARE(propose(1), 0);
    QCOMPARE(OpenNotes(f.window)[2], QStringLiteral("C"));
}

void FinderTest::commonTuningsRewriteEveryString_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("notes");
    const char *const tunings[] = {"E A D G B E", "E B E G# B E", "E A E A C# E", "D A D F# A D", "D G D G B D",
                                   "E C E G C E", "D A D G B E", "D A D G B D", "D A D G A D"};
    for (int row = 0; row < 9; ++row)
        QTest::addRow("tuning %d", row) << row << QString::fromLatin1(tunings[row]);
}

void FinderTest::commonTuningsRewriteEveryString()
{
    QFETCH(int, row);
    QFETCH(QString, notes);
    VELVORN_SHOW_WINDOW(f);
    // String 3 moves from G to G#, so even row 0, the standard tuning, has a note to put back.
    f.StepSpin(3, true);
    // Marks in every cell show whether each string is computed again.
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 15; ++fret)
            f.window.Chart().Cell(string, fret)->setText(QStringLiteral("x"));
    }
    // In row 0, string 0 stays on E, and in row 1, string 3 is already G#. A string passed over
    // because its note did not change would still show x.
    f.ChooseTuning(row);
    QCOMPARE(OpenNotes(f.window).join(' '), notes);
    VerifyWholeChart(f);
}

void FinderTest::sharpsThroughout()
{
    VELVORN_SHOW_WINDOW(f);
    // Key row 5 is C and chord row 8 is 1 3b 5 7b. The flat degrees still get sharp names, so 3b
    // shows as D# and 7b as A#.
    f.ClickKey(5);
    f.ClickChord(8);
    QCOMPARE(Items(f.Included()).join(' '), QStringLiteral("C C# D D# E F F# G G# A A# B"));
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("C D# G A#"));
    VerifyWholeChart(f);
}

void FinderTest::handMadeSetSurvivesATuningStepOnly()
{
    VELVORN_SHOW_WINDOW(f);
    // Row 0 is the root G, so its mark at fret 3 of string 0 disappears.
    f.ToggleIncluded(0);
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("B D"));
    QCOMPARE(CellText(f.window, 0, 3), QStringLiteral("|"));
    f.ToggleIncluded(10); // F, not in the chord
    f.StepSpin(1, true);
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("B D F"));
    VerifyWholeChart(f);

    // A new key rebuilds the set from the chosen chord, dropping the added F and bringing back the
    // root.
    f.ClickKey(2);
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("A C# E"));
    VerifyWholeChart(f);

    // Clicking the chosen chord again brings the chord back too.
    ClickItem(f.Included(), 0);
    ClickItem(f.Chords(), 0);
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("A C# E"));
}

void FinderTest::sourceListWithoutSelection()
{
    VELVORN_SHOW_WINDOW(f);
    ClickItem(f.Chords(), 8);
    const QStringList before = StringCells(f.window, 0);
    // The program empties the list, then the list's notification comes.
    f.Chords().SetSel(false, 8);
    QCOMPARE(f.Chords().GetCurSel(), -1);
    f.window.Notify(Notification::ListSelChange, Id::ChordList, 0);
    // Only the root stays selected, while the chart still shows the earlier chord, so the two
    // differ at this point.
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("G"));
    QCOMPARE(StringCells(f.window, 0), before); // not redrawn
}

void FinderTest::commonTuningWithoutSelectionChangesNothing()
{
    VELVORN_SHOW_WINDOW(f);
    // Raising E to F moves the window away from the listed tuning; otherwise, applying that tuning
    // again would go unnoticed.
    ClickSpin(f.Spin(0), true);
    const QStringList before = OpenNotes(f.window) + StringCells(f.window, 0);
    f.Tunings().SetCurSel(-1);
    f.window.Notify(Notification::ComboSelChange, Id::CommonTunings, 0);
    QCOMPARE(OpenNotes(f.window) + StringCells(f.window, 0), before);
}

void FinderTest::keyChangeKeepsTheChord()
{
    VELVORN_SHOW_WINDOW(f);
    ClickItem(f.Chords(), 3); // Dominant 7th
    ClickItem(f.Keys(), 7);   // D
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("D F# A C"));
    Click(f.Radio(Id::Scales));
    // The scale is still the first one, now built on D. The chord choice is kept meanwhile and
    // returns with the Chords button.
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("D E F# G A B C#"));
    Click(f.Radio(Id::Chords));
    QCOMPARE(SelectedItems(f.Included()).join(' '), QStringLiteral("D F# A C"));
}

// A short storm: a random walk through real input, checked after every
// step against the oracle. VELVORN_STORM_SEED chooses the seed, as for the
// full storm.
void FinderTest::randomStatesMatchAnIndependentChart()
{
    VELVORN_SHOW_WINDOW(f);
    const QString broken = RandomWalk::Walk(f, WalkSeed(), 2000);
    // An empty result means the walk found no mismatch; any other text becomes the failure
    // message.
    if (!broken.isEmpty())
        QFAIL(qPrintable(broken));
}

// The moc include below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(FinderTest)
#include "tst_finder.moc"
