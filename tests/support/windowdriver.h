// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CFinderDlg;
class DropDownList;
class ListBox;
class QDialog;
class QWidget;
class UpDownControl;

// Real user input on the controls, as a guitarist would give it.
namespace WindowDriver {

void ClickItem(ListBox &list, int row);
void ClickSpin(UpDownControl &spin, bool up);
// Opens the drop-down and clicks the item.
void ChooseItem(DropDownList &list, int row);
void Click(QWidget &control);

// Runs `action` on the next modal box once it is up (from inside its own
// loop), and fails the test if none comes within 20 seconds.
void WhenModalOpens(std::function<void(QDialog &box)> action);

QString CellText(const CFinderDlg &window, int string, int fret);
QStringList StringCells(const CFinderDlg &window, int string);
QStringList OpenNotes(const CFinderDlg &window);
QStringList Items(const ListBox &list);
QStringList SelectedItems(const ListBox &list);

// The seed of a random walk: VELVORN_STORM_SEED where it is set, as a walk
// prints it (any 32-bit seed), else a new one.
quint32 WalkSeed();

} // namespace WindowDriver
