// SPDX-License-Identifier: GPL-3.0-or-later
// A storm of random user actions through real input, with the window's
// invariants checked after every one, and the window's memory flat once it
// is warm. Seeded: a failure names its seed and the action that broke an
// invariant. VELVORN_STORM_SEED and VELVORN_STORM_ACTIONS choose the seed
// and the number of actions.
#include "support/finderwindow.h"
#include "support/randomwalk.h"
#include "support/resident.h"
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
    // Resident memory after the first 6,000 actions, and after 60,000.
    long warm = 0;
    long later = 0;
    const QString broken = RandomWalk::Walk(f, seed, actions, &prints, [&](int step) {
        if (step + 1 == 6000)
            warm = ResidentKilobytes();
        else if (step + 1 == 60000)
            later = ResidentKilobytes();
    });
    if (!broken.isEmpty())
        QFAIL(qPrintable(broken));
    qInfo("storm: seed %u, %d actions, each checked, %d print runs; resident memory %ld kB after 6,000, "
          "%ld kB after 60,000", seed, actions, prints, warm, later);
    // What the window says and shows is made for the moment and not kept.
    // Qt's and the allocator's caches settle differently from run to run,
    // even of one seed: up to about 300 kB over these 54,000 actions. A
    // leak of ten bytes an action, or of 3 kB a print run, passes the bound.
    if (kMemoryGrowthVisible && later > 0)
        QVERIFY2(later - warm <= 512,
                 qPrintable(QStringLiteral("grew by %1 kB, seed %2").arg(later - warm).arg(seed)));
}

QTEST_MAIN(StormTest)
#include "tst_storm.moc"
