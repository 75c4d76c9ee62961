// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dialogbuilder.h"

#include "controls/dropdownlist.h"
#include "controls/editbox.h"
#include "controls/listbox.h"
#include "controls/pushbutton.h"
#include "controls/radiobutton.h"
#include "controls/textlabel.h"
#include "controls/updown.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QLabel>

#include <cmath>

namespace DialogBuilder {

// Turns a dialog template into child widgets of a dialog. The font gives the base units, the base
// units turn dialog units into pixels, and Build walks the rows once to create, size, style and
// name a widget for each. Build takes the base units as a parameter, so they have to be measured
// from the font the dialog uses, or the boxes and their text stop matching. Row order matters,
// since it decides which radio buttons belong together. The dialog owns the widgets as their
// parent; the returned map only points at them.
QFont DialogFont(const std::string &face, int points)
{
    QFont font;
    // Liberation Sans and Arimo share the metrics of the classic Windows
    // sans-serif faces; DejaVu Sans is on every Debian desktop.
    font.setFamilies({QString::fromStdString(face), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    return font;
}

QFont DialogFont(const DialogTemplate &dialogTemplate)
{
    return DialogFont(dialogTemplate.fontFace, dialogTemplate.fontPoints);
}

QSize BaseUnits(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const int alphabetWidth = int(metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    // The height of a character cell in whole pixels, as the classic
    // dialog fonts count it: ascent and descent each rounded up.
    const int height = int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    // Averages the 52 letters and rounds to the nearest pixel in whole numbers: a width of 291
    // gives 291 / 26 = 11, then (11 + 1) / 2 = 6.
    return {(alphabetWidth / 26 + 1) / 2, height};
}

QRect ToPixels(QSize baseUnits, int x, int y, int w, int h)
{
    // Adding half the divisor rounds to the nearest pixel instead of down: with a base width of 6,
    // 3 units are (18 + 2) / 4 = 5 pixels. With a base height of 13, 14 units down are (182 + 4) /
    // 8 = 23.
    const auto across = [&](int units) { return (units * baseUnits.width() + 2) / 4; };
    const auto down = [&](int units) { return (units * baseUnits.height() + 4) / 8; };
    return {across(x), down(y), across(w), down(h)};
}

QString TemplateText(const std::string &templateText)
{
    if (templateText.empty())
        return {};
    return QCoreApplication::translate(kTextContext, templateText.c_str());
}

QString StaticText(const std::string &templateText)
{
    const QString text = TemplateText(templateText);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Drops the ampersand and copies whatever follows it, so "&Save" becomes "Save" and "A &&
        // B" becomes "A & B". One at the very end has nothing to mark and is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

namespace {

// The caption of the label standing just above a list, which names it.
QString CaptionAbove(const DialogTemplate &dialogTemplate, const ControlRow &control)
{
    // The first match in template order wins. The left edges must be equal and the gap 0 to 4
    // units: a label at y 10 with height 8 names a list at y 20, but not one at y 23.
    for (const ControlRow &row : dialogTemplate.controls) {
        const bool isLabel = row.kind == ControlKind::Label || row.kind == ControlKind::CentredLabel;
        const int gap = control.y - (row.y + row.h);
        if (isLabel && row.x == control.x && gap >= 0 && gap <= 4)
            return StaticText(row.text);
    }
    return {};
}

// `radioGroup` carries the open group from one call to the next: a radio button joins it or
// replaces it here, and Build clears it after any other kind of control.
QWidget *CreateControl(const ControlRow &row, QWidget &dialog, ControlHost *host, QButtonGroup *&radioGroup)
{
    // A picture's text is a resource path, which must reach the image loader unchanged, so it is
    // kept away from the translation.
    const QString text = row.kind == ControlKind::Picture ? QString::fromStdString(row.text) : TemplateText(row.text);
    switch (row.kind) {
    case ControlKind::PushButton: {
        auto *button = new PushButton(host, row.id, text, &dialog);
        button->setAutoDefault(true);
        button->setDefault(row.style & ControlStyle::Default);
        return button;
    }
    case ControlKind::RadioButton: {
        auto *button = new RadioButton(host, row.id, text, &dialog);
        // A button group lets one button at a time be checked. Without separate groups, all radio
        // buttons would exclude one another, as they share the dialog as parent.
        if (!radioGroup || (row.style & ControlStyle::Group))
            radioGroup = new QButtonGroup(&dialog);
        radioGroup->addButton(button);
        return button;
    }
    case ControlKind::ListBox:
    case ControlKind::MultiListBox:
        return new ListBox(host, row.id, row.kind == ControlKind::MultiListBox, &dialog);
    case ControlKind::DropDownList:
        return new DropDownList(host, row.id, &dialog);
    case ControlKind::UpDown:
        return new UpDownControl(host, row.id, &dialog);
    case ControlKind::Label:
        return new TextLabel(host, row.id, StaticText(row.text), Qt::AlignLeft, &dialog);
    case ControlKind::CentredLabel:
        return new TextLabel(host, row.id, StaticText(row.text), Qt::AlignHCenter, &dialog);
    case ControlKind::GroupBox: {
        auto *box = new QGroupBox(StaticText(row.text), &dialog);
        // Like the controls it frames around, it takes no clicks of its own.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case ControlKind::EditBox: {
        auto *edit = new EditBox(host, row.id, &dialog);
        if (row.style & ControlStyle::Password)
            edit->setEchoMode(QLineEdit::Password);
        return edit;
    }
    case ControlKind::Picture: {
        auto *picture = new QLabel(&dialog);
        // Through an icon, so that a sharper @2x picture serves a scaled screen.
        const QSize size = QImageReader(text).size();
        // The size asked for is in device-independent pixels: a 32 x 32 picture on a screen scaled
        // by 2 can come back with 64 x 64 pixels and still count as 32 x 32 in the layout.
        picture->setPixmap(QIcon(text).pixmap(size, picture->devicePixelRatioF()));
        return picture;
    }
    }
    return nullptr;
}

} // namespace

std::unordered_map<int, QWidget *> Build(const DialogTemplate &dialogTemplate, QSize baseUnits, QWidget &dialog,
                                         ControlHost *host)
{
    std::unordered_map<int, QWidget *> controls;
    QButtonGroup *radioGroup = nullptr;
    for (const ControlRow &row : dialogTemplate.controls) {
        QWidget *control = CreateControl(row, dialog, host, radioGroup);
        // Any other control ends the run of radio buttons, so the next radio button starts a new
        // group even without the Group style.
        if (row.kind != ControlKind::RadioButton)
            radioGroup = nullptr;

        QRect area = ToPixels(baseUnits, row.x, row.y, row.w, row.h);
        if (row.kind == ControlKind::DropDownList) {
            // The template gives the dropped-down height; closed, the list
            // is one line high.
            auto *dropDown = static_cast<DropDownList *>(control);
            const int closedHeight = dropDown->sizeHint().height();
            // What remains below the closed box is counted in lines of the same height: 80 pixels
            // with a closed height of 20 leave room for (80 - 20) / 20 = 3 items. At least one is
            // always shown.
            dropDown->setMaxVisibleItems(std::max(1, (area.height() - closedHeight) / closedHeight));
            area.setHeight(closedHeight);
        } else if (auto *list = qobject_cast<ListBox *>(control)) {
            // Like a classic list box, the list shows whole items only: its
            // height shrinks to a whole number of rows.
            list->addItem(QStringLiteral("Wg"));
            // An empty list has no row to measure, so the item just added serves as a sample and
            // is removed again. The lower bound of 1 keeps the division below valid.
            const int rowHeight = std::max(1, list->sizeHintForRow(0));
            list->clear();
            const int frame = 2 * list->frameWidth();
            // With a height of 100, a frame of 2 and rows of 15, 98 / 15 = 6 rows fit and the list
            // becomes 92 high. One row is kept even where the template leaves less room.
            area.setHeight(frame + std::max(1, (area.height() - frame) / rowHeight) * rowHeight);
        } else if (auto *picture = qobject_cast<QLabel *>(control); picture && row.kind == ControlKind::Picture) {
            // A picture takes its bitmap's size, whatever the template says.
            const int frame = 2;
            // Two pixels are added on each side, so a 32 x 32 picture takes 36 x 36, with or
            // without a sunken border.
            area.setSize(picture->pixmap().deviceIndependentSize().toSize() + QSize(2 * frame, 2 * frame));
        }
        control->setGeometry(area);
        if (row.style & ControlStyle::Sunken) {
            // Only widgets derived from QFrame have such a border; on others the Sunken style has
            // no effect.
            if (auto *framed = qobject_cast<QFrame *>(control))
                framed->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }

        const bool tabStop = row.style & ControlStyle::TabStop;
        switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::CentredLabel:
        case ControlKind::GroupBox:
        case ControlKind::Picture:
            control->setFocusPolicy(Qt::NoFocus);
            break;
        default:
            // Without the TabStop style a control is left out of the Tab order but still takes the
            // focus when clicked.
            control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        }

        // The template's own accessible name comes first. Failing that, a list is named by the
        // label above it, and other controls by their own text without mnemonic marks.
        QString name = TemplateText(row.accessibleName);
        if (name.isEmpty()) {
            const bool isList = row.kind == ControlKind::ListBox || row.kind == ControlKind::MultiListBox
                                || row.kind == ControlKind::DropDownList;
            name = isList ? CaptionAbove(dialogTemplate, row) : StaticText(row.text);
        }
        control->setAccessibleName(name);

        // Later siblings stack above earlier ones, so a group box listed after the controls it
        // frames would paint over them if it were not moved to the bottom.
        if (row.kind == ControlKind::GroupBox)
            control->lower();
        if (row.id != kNoId) {
            control->setObjectName(QString::number(row.id));
            // If an id occurs twice, the map keeps the first control; the second is still created
            // but cannot be found through the map.
            controls.emplace(row.id, control);
        }
    }
    return controls;
}

} // namespace DialogBuilder
