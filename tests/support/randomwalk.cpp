// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/randomwalk.h"

#include "ui/titledlg.h"

#include "support/printrun.h"

#include <QTest>

#include <algorithm>

using namespace WindowDriver;

namespace RandomWalk {

// Every invariant of the window, against the oracle, which knows only the
// actions the storm took; empty when all hold, else the first that does not.
QString BrokenInvariant(FinderWindow &f)
{
    const ChartOracle::Expected &expected = f.expected;
    if (OpenNotes(f.window) != expected.OpenNotes())
        return QStringLiteral("the tuning reads %1, not %2").arg(OpenNotes(f.window).join(' '),
                                                                expected.OpenNotes().join(' '));
    const bool notes = expected.ShowsNoteNames();
    // Both buttons of the pair are read, so a pair with both on or both off is caught as well as a
    // pair that shows the wrong one.
    if (f.Radio(Id::Notes).isChecked() != notes || f.Radio(Id::Numbers).isChecked() == notes)
        return QStringLiteral("the display buttons do not show %1").arg(notes ? "Notes" : "Numbers");
    const bool chords = expected.ShowsChords();
    if (f.Radio(Id::Chords).isChecked() != chords || f.Radio(Id::Scales).isChecked() == chords)
        return QStringLiteral("the show buttons do not show %1").arg(chords ? "Chords" : "Scales");
    // Only the list that the Show buttons name may take input: with chords shown, Chords must be
    // enabled and Scales disabled, and the other way round.
    if (f.Chords().isEnabled() != chords || f.Scales().isEnabled() == chords)
        return QStringLiteral("the enabled list does not match the Show buttons");
    if (f.Keys().GetCurSel() != expected.KeyRow())
        return QStringLiteral("the key list is on row %1, not %2").arg(f.Keys().GetCurSel()).arg(expected.KeyRow());
    if (Items(f.Included()) != expected.Items())
        return QStringLiteral("the included notes read %1").arg(Items(f.Included()).join(' '));
    if (SelectedItems(f.Included()) != expected.SelectedItems())
        return QStringLiteral("the included notes selected are %1, not %2")
            .arg(SelectedItems(f.Included()).join(' '), expected.SelectedItems().join(' '));
    // All 90 cells, 6 strings by 15 frets, are compared as text. They come after the controls, so
    // a wrong control is reported before the cells that follow from it.
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 15; ++fret) {
            const QString wanted = expected.Cell(string, fret);
            if (CellText(f.window, string, fret) != wanted)
                return QStringLiteral("cell %1/%2 reads %3, not %4")
                    .arg(string).arg(fret).arg(CellText(f.window, string, fret), wanted);
        }
    }
    if (!f.window.isEnabled())
        return QStringLiteral("the window is disabled with no box of its own up");
    return {};
}

QString TakeAction(FinderWindow &f, QRandomGenerator &random, int &prints, bool &unclean)
{
    QString action;
    // The draw gives 0 to 13, and an action with two case labels comes up twice as often as one
    // with a single label. Every draw advances the one seeded generator, so adding, removing or
    // reordering draws changes what an existing seed plays from there on.
    switch (random.bounded(14)) {
    case 0: {
        const int row = random.bounded(12);
        action = QStringLiteral("click key %1").arg(row);
        f.ClickKey(row);
        break;
    }
    case 1:
    case 2: {
        const int row = random.bounded(12);
        action = QStringLiteral("toggle included note %1").arg(row);
        f.ToggleIncluded(row);
        break;
    }
    case 3: {
        const bool chords = random.bounded(2) == 0;
        // The range follows the list drawn: rows 0 to 12 for chords, 0 to 15 for scales.
        const int row = random.bounded(chords ? 13 : 16);
        // The list is drawn without regard to which one is showing, so clicks on the disabled list
        // are part of the walk, and the label marks them.
        action = QStringLiteral("click %1 %2%3").arg(chords ? "chord" : "scale").arg(row)
                     .arg(chords == f.expected.ShowsChords() ? "" : " (disabled)");
        chords ? f.ClickChord(row) : f.ClickScale(row);
        break;
    }
    case 4:
    case 5: {
        const int string = random.bounded(6);
        const bool up = random.bounded(2) == 0;
        action = QStringLiteral("spin %1 %2 by mouse").arg(string).arg(up ? "up" : "down");
        f.StepSpin(string, up);
        break;
    }
    case 6: {
        const int string = random.bounded(6);
        const bool up = random.bounded(2) == 0;
        action = QStringLiteral("spin %1 %2 by key").arg(string).arg(up ? "up" : "down");
        f.Spin(string).setFocus();
        QTest::keyClick(&f.Spin(string), up ? Qt::Key_Up : Qt::Key_Down);
        // The key goes straight to the control here, so the oracle has to be told in this case
        // itself, or the next check would compare against the old tuning.
        f.expected.StepString(string, up);
        break;
    }
    case 7: {
        const bool down = random.bounded(2) == 0;
        action = QStringLiteral("common tunings, %1 key").arg(down ? "Down" : "Up");
        f.Tunings().setFocus();
        QTest::keyClick(&f.Tunings(), down ? Qt::Key_Down : Qt::Key_Up);
        // The list stops at its ends; a key there chooses nothing.
        const int row = std::clamp(f.expected.TuningRow() + (down ? 1 : -1), 0, 8);
        // From row 8, Down gives 9, which is clamped back to 8; the row is unchanged and the
        // oracle hears nothing.
        if (row != f.expected.TuningRow())
            f.expected.ChooseTuning(row);
        break;
    }
    case 8:
    case 9: {
        static const int buttons[] = {Id::Notes, Id::Numbers, Id::Chords, Id::Scales};
        const int button = buttons[random.bounded(4)];
        // The label is made before the click because the click may change the button's state;
        // "(on)" marks a click on a button that was already checked.
        action = QStringLiteral("click radio %1%2").arg(button).arg(f.Radio(button).isChecked() ? " (on)" : "");
        f.ClickRadio(button);
        break;
    }
    case 10: {
        // The test puts the list's cursor on a row; Space toggles that
        // row, Down only moves the cursor.
        const int row = random.bounded(12);
        const bool space = random.bounded(2) == 0;
        action = QStringLiteral("%1 on included note %2").arg(space ? "Space" : "Down").arg(row);
        f.Included().setFocus();
        // NoUpdate moves the cursor and leaves the selection as it was, so this step by itself is
        // nothing the oracle needs to know.
        f.Included().setCurrentRow(row, QItemSelectionModel::NoUpdate);
        QTest::keyClick(&f.Included(), space ? Qt::Key_Space : Qt::Key_Down);
        if (space)
            f.expected.ToggleIncluded(row);
        break;
    }
    case 11: {
        // Up and Down choose the key above or below; the list stops at
        // its ends.
        const bool down = random.bounded(2) == 0;
        action = QStringLiteral("%1 key in the key list").arg(down ? "Down" : "Up");
        f.Keys().setFocus();
        // The cursor is first put on the oracle's key row, so that the key press starts from the
        // row the expected result is reckoned from.
        f.Keys().setCurrentRow(f.expected.KeyRow(), QItemSelectionModel::NoUpdate);
        QTest::keyClick(&f.Keys(), down ? Qt::Key_Down : Qt::Key_Up);
        // From row 11, Down gives 12, clamped to 11, so no new key is expected; from row 4, Up
        // gives 3, and the oracle is told of a click on key 3.
        const int row = std::clamp(f.expected.KeyRow() + (down ? 1 : -1), 0, 11);
        if (row != f.expected.KeyRow())
            f.expected.ClickKey(row);
        break;
    }
    case 12: {
        // Printing is kept rare: one in 40 of this case, so about one action in 560. The other
        // times a chart cell is clicked and the oracle is told nothing, which means the click must
        // change nothing.
        if (random.bounded(40) != 0) {
            action = QStringLiteral("click a fret cell");
            Click(*f.window.Chart().Cell(random.bounded(6), random.bounded(15)));
            break;
        }
        const bool confirm = random.bounded(2) == 0;
        action = QStringLiteral("print, prompt %1").arg(confirm ? "confirmed" : "cancelled");
        PrintRun run;
        // The hook is set only for a cancelled run, where it answers the title prompt with Escape.
        if (!confirm)
            run.atPrompt = [](CTitleDlg &prompt) { QTest::keyClick(&prompt, Qt::Key_Escape); };
        run.Run(f);
        // Cancelled runs are counted too.
        ++prints;
        // A clean run opened its prompt, raised no message and left no font undeleted. The font
        // counters are not reset between runs, so this balance covers every run made so far with
        // this window's printers.
        unclean = !run.promptOpened || !run.messages.isEmpty() || f.printers.log.LiveFonts() != 0;
        // What the page drew is not checked here, and kept it would grow
        // with every run.
        f.printers.log.texts.clear();
        f.printers.log.lines.clear();
        f.printers.log.calls.clear();
        break;
    }
    case 13: {
        const int row = random.bounded(9);
        action = QStringLiteral("choose tuning %1 from the drop-down").arg(row);
        f.ChooseTuning(row);
        break;
    }
    }
    return action;
}

QString Walk(FinderWindow &f, quint32 seed, int actions, int *printRuns, const std::function<void(int step)> &afterStep)
{
    // A fixed seed gives the same sequence of draws again, which is why a failure report names the
    // seed.
    QRandomGenerator random(seed);
    int prints = 0;
    for (int step = 0; step < actions; ++step) {
        // TakeAction writes this flag only when it prints, so it must start false at each step or
        // an earlier result would carry over.
        bool unclean = false;
        const QString action = TakeAction(f, random, prints, unclean);
        // After an unclean print run the window is not compared at all; the print failure is what
        // gets reported.
        const QString broken = unclean ? QStringLiteral("the print run did not end cleanly") : BrokenInvariant(f);
        // The walk ends at the first failure. Steps count from 0, so "action 7" is the eighth one
        // taken. On this path afterStep is not called for the step and printRuns is left
        // unwritten.
        if (!broken.isEmpty())
            return QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(step).arg(action, broken);
        if (afterStep)
            afterStep(step);
    }
    if (printRuns)
        *printRuns = prints;
    return {};
}

} // namespace RandomWalk
