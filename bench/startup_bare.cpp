// SPDX-License-Identifier: GPL-3.0-or-later
// A bare window of the same 138 widgets, plain Qt classes at the same
// places and with the same texts, the lists and the tunings holding what the
// window's first frame shows, and nothing else: the floor of start-up.
#include "controls/dialogbuilder.h"
#include "firstpaint.h"
#include "model/catalogue.h"
#include "model/finderview.h"
#include "model/tuning.h"
#include "res/resourceids.h"
#include "res/templates.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

QStringList Names(std::span<const model::CatalogueEntry> catalogue)
{
    QStringList names;
    for (const model::CatalogueEntry &entry : catalogue)
        names << QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
    return names;
}

// The lists' and the tunings' texts and selections at the window's first
// frame.
void Fill(QWidget *control, int id)
{
    if (id == Id::CommonTunings) {
        auto *tunings = static_cast<QComboBox *>(control);
        for (const model::TuningRow &tuning : model::CommonTuning)
            tunings->addItem(QString::fromUtf8(tuning.name.data(), qsizetype(tuning.name.size())));
        return;
    }
    auto *list = qobject_cast<QListWidget *>(control);
    if (!list)
        return;
    if (id == Id::KeyList) {
        const model::PitchNameTable &keys = model::pitchNames(model::Spelling::Sharps);
        for (const std::string_view key : keys)
            list->addItem(QString::fromUtf8(key.data(), qsizetype(key.size())));
        list->setCurrentRow(0);
    } else if (id == Id::ChordList || id == Id::ScaleList) {
        list->addItems(id == Id::ChordList ? Names(std::span(model::ChordCatalogue).first(model::kChordListSize))
                                           : Names(model::ScaleCatalogue));
        list->setCurrentRow(0);
    } else if (id == Id::IncludedNotes) {
        const model::FinderView view = model::computeView(model::firstState());
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        for (size_t item = 0; item < view.includedItems.size(); ++item) {
            list->addItem(QString::fromUtf8(view.includedItems[item].data(), qsizetype(view.includedItems[item].size())));
            list->item(int(item))->setSelected(view.included.test(item));
        }
    }
}

} // namespace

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
        Fill(control, row.id);
    }
    window.setFixedSize(DialogBuilder::ToPixels(units, 0, 0, layout.width, layout.height).size());
    ExitOnFirstPaint watcher;
    window.installEventFilter(&watcher);
    window.exec();
    return 1;
}
