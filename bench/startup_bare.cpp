// SPDX-License-Identifier: GPL-3.0-or-later
// A bare window of the same 138 widgets, plain Qt classes at the same
// places and with the same texts, and nothing else: the floor of start-up.
#include "controls/dialogbuilder.h"
#include "firstpaint.h"
#include "res/templates.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const DialogTemplate layout = MainWindowTemplate();
    QDialog window;
    window.setWindowTitle(QString::fromStdString(layout.caption));
    const QFont font = DialogBuilder::DialogFont(layout);
    window.setFont(font);
    const QSize units = DialogBuilder::BaseUnits(font);
    for (const ControlRow &row : layout.controls) {
        const QString text = QString::fromStdString(row.text);
        QWidget *control = nullptr;
        switch (row.kind) {
        case ControlKind::PushButton: control = new QPushButton(text, &window); break;
        case ControlKind::RadioButton: control = new QRadioButton(text, &window); break;
        case ControlKind::ListBox:
        case ControlKind::MultiListBox: control = new QListWidget(&window); break;
        case ControlKind::DropDownList: control = new QComboBox(&window); break;
        case ControlKind::GroupBox: control = new QGroupBox(text, &window); break;
        default: control = new QLabel(text, &window); break;
        }
        control->setGeometry(DialogBuilder::ToPixels(units, row.x, row.y, row.w, row.h));
    }
    window.setFixedSize(DialogBuilder::ToPixels(units, 0, 0, layout.width, layout.height).size());
    ExitOnFirstPaint watcher;
    window.installEventFilter(&watcher);
    window.exec();
    return 1;
}
