// SPDX-License-Identifier: GPL-3.0-or-later
// A storm of random user actions through real input, with the window's
// invariants checked after every one. Seeded: a failure names its seed and
// the action that broke an invariant. VELVORN_STORM_SEED and
// VELVORN_STORM_ACTIONS choose the seed and the number of actions.
#include "support/finderwindow.h"
#include "support/randomwalk.h"
#include "support/windowdriver.h"

class StormTest : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepEveryInvariant();
};

void StormTest::randomActionsKeepEveryInvariant()
{
    const quint32 seed = WindowDriver::WalkSeed();
    const int actions = qEnvironmentVariableIsSet("VELVORN_STORM_ACTIONS")
                            ? qEnvironmentVariableIntValue("VELVORN_STORM_ACTIONS")
                            : 100000;
    VELVORN_SHOW_WINDOW(f);
    int prints = 0;
    const QString broken = RandomWalk::Walk(f, seed, actions, &prints);
    if (!broken.isEmpty())
        QFAIL(qPrintable(broken));
    qInfo("storm: seed %u, %d actions, each checked, %d print runs", seed, actions, prints);
}

QTEST_MAIN(StormTest)
#include "tst_storm.moc"
