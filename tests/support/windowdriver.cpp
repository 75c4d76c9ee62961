// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowdriver.h"

#include "controls/dropdownlist.h"
#include "controls/listbox.h"
#include "controls/textlabel.h"
#include "controls/updown.h"
#include "ui/finderdlg.h"
#include "ui/fretchart.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRadioButton>
#include <QTest>
#include <QTimer>


namespace WindowDriver {

void ClickItem(ListBox &list, int row)
{
    QListWidgetItem *item = list.item(row);
    QVERIFY2(item, qPrintable(QStringLiteral("no item %1 in list %2").arg(row).arg(list.objectName())));
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

void ClickSpin(UpDownControl &spin, bool up)
{
    const QPoint arrow(spin.width() / 2, up ? spin.height() / 4 : spin.height() * 3 / 4);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, arrow);
}

void ChooseItem(DropDownList &list, int row)
{
    list.showPopup();
    QAbstractItemView *popup = list.view();
    QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
    const QModelIndex index = popup->model()->index(row, 0);
    popup->scrollTo(index);
    const QPoint centre = popup->visualRect(index).center();
    // The popup ignores a release that comes too soon after it opened.
    QTest::mouseMove(popup->viewport(), centre);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, centre, 300);
    QTRY_VERIFY(!popup->isVisible());
}

void Click(QWidget &control)
{
    // A radio button takes clicks on its indicator and caption only, so
    // aim at the indicator at its left.
    const bool radio = qobject_cast<QRadioButton *>(&control);
    const QPoint spot = radio ? QPoint(control.height() / 2, control.height() / 2) : control.rect().center();
    QTest::mouseClick(&control, Qt::LeftButton, {}, spot);
}

void WhenModalOpens(std::function<void(QDialog &box)> action)
{
    auto *poll = new QTimer(QCoreApplication::instance());
    QElapsedTimer waited;
    waited.start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, action] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        const bool open = box && box->isVisible();
        // A slow machine (a sanitizer build under load) may take seconds to
        // bring a box up.
        if (!open && waited.elapsed() <= 20000)
            return;
        poll->stop();
        poll->deleteLater();
        if (!open)
            QFAIL("no modal box opened");
        action(*box);
        // A check that failed inside the action must not leave the box up:
        // the test would wait for it for ever.
        if (QTest::currentTestFailed() && box->isVisible())
            box->reject();
    });
    poll->start();
}

QString CellText(const CFinderDlg &window, int string, int fret)
{
    return window.Chart().Cell(string, fret)->text();
}

QStringList StringCells(const CFinderDlg &window, int string)
{
    QStringList cells;
    for (int fret = 0; fret < 15; ++fret)
        cells << CellText(window, string, fret);
    return cells;
}

QStringList OpenNotes(const CFinderDlg &window)
{
    QStringList notes;
    for (int string = 0; string < 6; ++string)
        notes << window.Chart().OpenString(string)->text();
    return notes;
}

QStringList Items(const ListBox &list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

QStringList SelectedItems(const ListBox &list)
{
    QStringList items;
    for (int row : list.GetSelItems())
        items << list.item(row)->text();
    return items;
}

quint32 WalkSeed()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("VELVORN_STORM_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::global()->generate();
}

} // namespace WindowDriver
