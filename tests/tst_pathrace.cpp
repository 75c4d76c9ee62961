// SPDX-License-Identifier: GPL-3.0-or-later
// A second user on the machine swaps a folder in a shared folder for a link
// to the user's private folder, over and over, while the user exports into
// that folder: each export lands in the folder named or is refused, and
// nothing is ever written in the private folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

bool Shell(const QString &command)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    return shell.waitForFinished(20000) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

QByteArray Contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// How long the second user swaps, a minute unless VELVORN_RACE_SECONDS
// says otherwise.
int RaceSeconds()
{
    bool given = false;
    const int seconds = qEnvironmentVariableIntValue("VELVORN_RACE_SECONDS", &given);
    return given && seconds > 0 ? seconds : 60;
}

} // namespace

class PathRaceTest : public QObject {
    Q_OBJECT
private slots:
    void swappedFolder_data();
    void swappedFolder();
};

void PathRaceTest::swappedFolder_data()
{
    QTest::addColumn<QString>("mode"); // the shared folder's, which belongs to root and the group "users"
    QTest::newRow("a group's sticky folder") << "1770";
    QTest::newRow("a sticky folder all may write to") << "1777";
}

void PathRaceTest::swappedFolder()
{
    QFETCH(QString, mode);
    if (::geteuid() != 0)
        QSKIP("needs root, to act as a second user (runuser -u nobody)");
    QTemporaryDir scratch;
    QVERIFY(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ExeGroup | QFile::ExeOther));
    const QString folder = scratch.path();
    const QString secondUser = QStringLiteral("runuser -u nobody -g nogroup -G users -- ");
    // The user's private folder with a file of its own; the second user's
    // folder "sub" and link "d" to the private folder, in the shared folder.
    QVERIFY(Shell(QStringLiteral("cd '%1' && mkdir -m 0700 private && printf private > private/out.txt && "
                                 "mkdir -m %2 shared && chgrp users shared && install -m 0755 '%3' swapnames && "
                                 "%4 mkdir shared/sub && %4 ln -s '%1/private' shared/d")
                      .arg(folder, mode, QStringLiteral(VELVORN_SWAPNAMES), secondUser)));

    QProcess swapper;
    swapper.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), secondUser + QStringLiteral("'%1/swapnames' '%1/shared' sub d %2")
                                                          .arg(folder).arg(RaceSeconds())});
    QVERIFY(swapper.waitForStarted());
    // The second user stops on time even when a check fails.
    const auto stopped = qScopeGuard([&swapper] { swapper.waitForFinished((RaceSeconds() + 10) * 1000); });
    int written = 0;
    int refused = 0;
    while (!swapper.waitForFinished(0)) {
        QProcess velvorn;
        velvorn.start(QStringLiteral(VELVORN_EXECUTABLE),
                      {QStringLiteral("--export"), folder + QStringLiteral("/shared/sub/out.txt")});
        QVERIFY(velvorn.waitForFinished(30000));
        QCOMPARE(velvorn.exitStatus(), QProcess::NormalExit);
        const QByteArray said = velvorn.readAllStandardError();
        QVERIFY2(velvorn.exitCode() == 0 || velvorn.exitCode() == 1, said.constData());
        ++(velvorn.exitCode() == 0 ? written : refused);
        QCOMPARE(Contents(folder + QStringLiteral("/private/out.txt")), QByteArray("private"));
        QCOMPARE(QDir(folder + QStringLiteral("/private")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("out.txt")});
    }
    QVERIFY2(swapper.exitCode() == 0 && swapper.readAllStandardOutput().toLong() > 0,
             swapper.readAllStandardError().constData());
    // The second user's folder, under whichever name it now has, holds the
    // last sheet written and no temporary file.
    const QString sub = QFileInfo(folder + QStringLiteral("/shared/sub")).isSymLink() ? QStringLiteral("d")
                                                                                     : QStringLiteral("sub");
    QCOMPARE(QDir(folder + QStringLiteral("/shared/") + sub).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("out.txt")});
    QVERIFY(written > 0);
    qInfo("%d exports written into the folder named, %d refused", written, refused);
}

QTEST_GUILESS_MAIN(PathRaceTest)
#include "tst_pathrace.moc"
