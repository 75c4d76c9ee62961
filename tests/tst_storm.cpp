// SPDX-License-Identifier: GPL-3.0-or-later
// A storm of random user actions through real input, with the window's
// invariants checked after every one. Seeded: a failure names its seed and
// the action that broke an invariant. VELVORN_STORM_SEED and
// VELVORN_STORM_ACTIONS choose the seed and the number of actions.
#include "ui/titledlg.h"

#include "support/finderwindow.h"
#include "support/printrun.h"
#include "support/windowdriver.h"

#include <QRandomGenerator>

using namespace WindowDriver;

namespace {


// Every invariant of the window, computed from what it shows; empty when
// all hold, else the first that does not.
QString BrokenInvariant(FinderWindow &f)
{
    for (int string = 0; string < 6; ++string) {
        if (!ChartOracle::NoteNames().contains(f.window.ChartControls[string]->text()))
            return QStringLiteral("string %1 holds no note name").arg(string);
    }
    const bool notes = f.Radio(Id::Notes).isChecked();
    if (notes == f.Radio(Id::Numbers).isChecked())
        return QStringLiteral("not exactly one display button is on");
    const bool chords = f.Radio(Id::Chords).isChecked();
    if (chords == f.Radio(Id::Scales).isChecked())
        return QStringLiteral("not exactly one show button is on");
    if (f.Chords().isEnabled() != chords || f.Scales().isEnabled() == chords)
        return QStringLiteral("the enabled list does not match the Show buttons");
    const int keyRow = f.Keys().GetCurSel();
    if (keyRow < 0)
        return QStringLiteral("no key is selected");
    ListBox &included = f.Included();
    if (included.count() != 12)
        return QStringLiteral("the Included Notes list holds %1 items").arg(included.count());
    const QStringList items = ChartOracle::IncludedItems(f.Keys().GetText(keyRow), notes);
    for (int k = 0; k < 12; ++k) {
        if (included.item(k)->text() != items[k])
            return QStringLiteral("included item %1 reads %2").arg(k).arg(included.item(k)->text());
    }
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 15; ++fret) {
            const QString expected = f.ExpectedCell(string, fret);
            if (CellText(f.window, string, fret) != expected)
                return QStringLiteral("cell %1/%2 reads %3, not %4")
                    .arg(string).arg(fret).arg(CellText(f.window, string, fret), expected);
        }
    }
    if (!f.window.isEnabled())
        return QStringLiteral("the window is disabled with no box of its own up");
    return {};
}

} // namespace

class StormTest : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepEveryInvariant();
};

void StormTest::randomActionsKeepEveryInvariant()
{
    const quint32 seed = qEnvironmentVariableIsSet("VELVORN_STORM_SEED")
                             ? quint32(qEnvironmentVariableIntValue("VELVORN_STORM_SEED"))
                             : QRandomGenerator::global()->generate();
    const int actions = qEnvironmentVariableIsSet("VELVORN_STORM_ACTIONS")
                            ? qEnvironmentVariableIntValue("VELVORN_STORM_ACTIONS")
                            : 100000;
    QRandomGenerator random(seed);
    VELVORN_SHOW_WINDOW(f);
    int prints = 0, checks = 0;
    for (int step = 0; step < actions; ++step) {
        QString action;
        switch (random.bounded(13)) {
        case 0: {
            const int row = random.bounded(12);
            action = QStringLiteral("click key %1").arg(row);
            ClickItem(f.Keys(), row);
            break;
        }
        case 1:
        case 2: {
            const int row = random.bounded(12);
            action = QStringLiteral("toggle included note %1").arg(row);
            ClickItem(f.Included(), row);
            break;
        }
        case 3: {
            const bool chords = random.bounded(2) == 0;
            ListBox &list = chords ? f.Chords() : f.Scales();
            const int row = random.bounded(chords ? 13 : 16);
            action = QStringLiteral("click %1 %2%3").arg(chords ? "chord" : "scale").arg(row)
                         .arg(list.isEnabled() ? "" : " (disabled)");
            ClickItem(list, row);
            break;
        }
        case 4:
        case 5: {
            const int string = random.bounded(6);
            const bool up = random.bounded(2) == 0;
            action = QStringLiteral("spin %1 %2 by mouse").arg(string).arg(up ? "up" : "down");
            ClickSpin(f.Spin(string), up);
            break;
        }
        case 6: {
            const int string = random.bounded(6);
            const bool up = random.bounded(2) == 0;
            action = QStringLiteral("spin %1 %2 by key").arg(string).arg(up ? "up" : "down");
            f.Spin(string).setFocus();
            QTest::keyClick(&f.Spin(string), up ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case 7: {
            const bool down = random.bounded(2) == 0;
            action = QStringLiteral("common tunings, %1 key").arg(down ? "Down" : "Up");
            f.Tunings().setFocus();
            QTest::keyClick(&f.Tunings(), down ? Qt::Key_Down : Qt::Key_Up);
            break;
        }
        case 8:
        case 9: {
            static const int buttons[] = {Id::Notes, Id::Numbers, Id::Chords, Id::Scales};
            const int button = buttons[random.bounded(4)];
            action = QStringLiteral("click radio %1%2").arg(button).arg(f.Radio(button).isChecked() ? " (on)" : "");
            Click(f.Radio(button));
            break;
        }
        case 10: {
            action = QStringLiteral("Space on the included notes");
            f.Included().setFocus();
            QTest::keyClick(&f.Included(), random.bounded(2) ? Qt::Key_Down : Qt::Key_Space);
            break;
        }
        case 11: {
            action = QStringLiteral("Down key in the key list");
            f.Keys().setFocus();
            QTest::keyClick(&f.Keys(), random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        }
        case 12: {
            if (random.bounded(40) != 0) {
                action = QStringLiteral("click a fret cell");
                Click(*f.window.ChartControls[6 + random.bounded(90)]);
                break;
            }
            const bool confirm = random.bounded(2) == 0;
            action = QStringLiteral("print, prompt %1").arg(confirm ? "confirmed" : "cancelled");
            PrintRun run;
            if (!confirm)
                run.atPrompt = [](CTitleDlg &prompt) { QTest::keyClick(&prompt, Qt::Key_Escape); };
            run.Run(f);
            ++prints;
            if (!run.promptOpened || !run.messages.isEmpty() || f.printers.log.LiveFonts() != 0)
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): the print run did not end cleanly")
                                     .arg(seed).arg(step).arg(action)));
            break;
        }
        }
        const QString broken = BrokenInvariant(f);
        ++checks;
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(step).arg(action, broken)));
    }
    qInfo("storm: seed %u, %d actions, %d invariant checks, %d print runs", seed, actions, checks, prints);
}

QTEST_MAIN(StormTest)
#include "tst_storm.moc"
