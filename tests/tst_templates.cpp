// SPDX-License-Identifier: GPL-3.0-or-later
// The three dialog templates as built: every control in its place, the
// automation ids and accessible names, the tab order, and no clipped text.
#include "controls/dialogbuilder.h"
#include "controls/listbox.h"
#include "controls/pushbutton.h"
#include "controls/textlabel.h"
#include "res/resourceids.h"
#include "res/templates.h"
#include "app/translations.h"
#include "ui/aboutdlg.h"
#include "ui/passworddlg.h"
#include "ui/finderdlg.h"
#include "ui/fretchart.h"
#include "ui/titledlg.h"

#include "support/testprintdevice.h"
#include "support/translated.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <set>

namespace {

// A rectangle in dialog units in pixels: a horizontal unit is a quarter of
// the base width, a vertical one an eighth of the base height, each product
// rounded to the nearest pixel.
QRect InPixels(QSize base, int x, int y, int w, int h)
{
    const auto across = [&](int units) { return int(std::lround(units * base.width() / 4.0)); };
    const auto down = [&](int units) { return int(std::lround(units * base.height() / 8.0)); };
    return {across(x), down(y), across(w), down(h)};
}

// Every control of a built dialog whose text could be cut off: the text it
// shows and the width it has; and no control covers another (a group box
// frames others, so it is left out).
void VerifyNothingClipped(const QWidget &dialog)
{
    QList<const QWidget *> placed;
    for (const QWidget *control : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(&dialog) && !qobject_cast<const QGroupBox *>(control))
            placed << control;
    }
    for (qsizetype i = 0; i < placed.size(); ++i) {
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            QVERIFY2(!placed[i]->geometry().intersects(placed[j]->geometry()),
                     qPrintable(QStringLiteral("%1 covers %2").arg(placed[i]->accessibleName(),
                                                                   placed[j]->accessibleName())));
        }
    }

    for (const QWidget *control : dialog.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&dialog))
            continue;
        const QFontMetrics metrics(control->font());
        if (const auto *label = qobject_cast<const QLabel *>(control); label && label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height() + 1,
                     qPrintable(label->text()));
        } else if (label && label->pixmap().isNull()) {
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
            QVERIFY2(metrics.height() <= label->contentsRect().height() + 1, qPrintable(label->text()));
        } else if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
            // The title stands on the frame, a little in from either end.
            QVERIFY2(metrics.horizontalAdvance(box->title()) + 12 <= box->width(), qPrintable(box->title()));
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            const int indicator = qobject_cast<const QRadioButton *>(button) ? 20 : 8;
            QVERIFY2(metrics.horizontalAdvance(button->text()) + indicator <= button->width(), qPrintable(button->text()));
            QVERIFY2(metrics.height() <= button->height(), qPrintable(button->text()));
        } else if (const auto *list = qobject_cast<const QListWidget *>(control)) {
            for (int row = 0; row < list->count(); ++row) {
                QVERIFY2(metrics.horizontalAdvance(list->item(row)->text()) + 4 <= list->viewport()->width(),
                         qPrintable(list->item(row)->text()));
            }
            const int rowHeight = list->count() ? list->sizeHintForRow(0) : 1;
            QCOMPARE(list->viewport()->height() % rowHeight, 0);
        } else if (const auto *dropDown = qobject_cast<const QComboBox *>(control)) {
            for (int row = 0; row < dropDown->count(); ++row)
                QVERIFY2(metrics.horizontalAdvance(dropDown->itemText(row)) + 30 <= dropDown->width(),
                         qPrintable(dropDown->itemText(row)));
        }
    }
}

} // namespace

class TemplatesTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowHasEveryControlInPlace();
    void cellIdsSkip1069_data();
    void cellIdsSkip1069();
    void accessibleNames_data();
    void accessibleNames();
    void tabOrderIsTemplateOrder();
    void mainWindowFrame();
    void noTextIsClipped_data();
    void noTextIsClipped();
    void languagesChosenInOrder_data();
    void languagesChosenInOrder();
    void aboutBoxShowsSingleAmpersands();
    void titlePromptStartsOnOk();
};

void TemplatesTest::mainWindowHasEveryControlInPlace()
{
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    window.Create();
    const DialogTemplate layout = MainWindowTemplate();
    QCOMPARE(layout.controls.size(), size_t(138));
    QCOMPARE(window.size(), InPixels(window.BaseUnits(), 0, 0, 432, 285).size());

    std::set<int> ids;
    int placed = 0;
    for (const ControlRow &row : layout.controls) {
        if (row.id != kNoId) {
            QVERIFY2(ids.insert(row.id).second, "ids are distinct");
            QWidget *control = window.GetDlgItem(row.id);
            QVERIFY(control);
            QCOMPARE(control->objectName(), QString::number(row.id));
        }
        const QRect expected = InPixels(window.BaseUnits(), row.x, row.y, row.w, row.h);
        // The drop-down and the lists size their height to their items.
        const bool sizesItself = row.kind == ControlKind::DropDownList || row.kind == ControlKind::ListBox
                                 || row.kind == ControlKind::MultiListBox;
        for (const QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->pos() == expected.topLeft()
                && (sizesItself ? control->width() == expected.width() : control->size() == expected.size())) {
                ++placed;
                break;
            }
        }
    }
    QCOMPARE(placed, 138);
}

void TemplatesTest::cellIdsSkip1069_data()
{
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("fret");
    QTest::addColumn<int>("id");
    QTest::newRow("first cell") << 0 << 0 << 1014;
    QTest::newRow("string 3, fret 9") << 3 << 9 << 1068;
    QTest::newRow("string 3, fret 10") << 3 << 10 << 1070;
    QTest::newRow("last cell") << 5 << 14 << 1104;
}

void TemplatesTest::cellIdsSkip1069()
{
    QFETCH(int, string);
    QFETCH(int, fret);
    QFETCH(int, id);
    QCOMPARE(Id::Cell(string, fret), id);
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    window.Create();
    QVERIFY(!window.GetDlgItem(1069));
    QCOMPARE(static_cast<QWidget *>(window.Chart().Cell(string, fret)), window.GetDlgItem(id));
}

void TemplatesTest::accessibleNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("Common Tunings") << Id::CommonTunings << "Common Tunings";
    // A list says the key that jumps to it with its name, as it takes the
    // focus.
    QTest::newRow("Key") << Id::KeyList << "Key, Alt+K";
    QTest::newRow("Included Notes") << Id::IncludedNotes << "Included Notes, Alt+N";
    QTest::newRow("Chord") << Id::ChordList << "Chord, Alt+C";
    QTest::newRow("Scale") << Id::ScaleList << "Scale, Alt+S";
    QTest::newRow("a button") << Id::MoreInfo << "More info";
    QTest::newRow("a radio button") << Id::Numbers << "Numbers";
    // Strings counted as guitarists count them; a cell's name is its note
    // (tst_accessibility).
    QTest::newRow("the leftmost spin") << Id::FirstSpin << "String 6 tuning";
    QTest::newRow("the rightmost spin") << Id::FirstSpin + 5 << "String 1 tuning";
    // An open-string label says its note (its description says which string).
    QTest::newRow("an open-string label") << Id::FirstOpenString << "E";
}

void TemplatesTest::accessibleNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    window.Create();
    // As a screen reader hears it.
    QCOMPARE(QAccessible::queryAccessibleInterface(window.GetDlgItem(id))->text(QAccessible::Name), name);
}

void TemplatesTest::tabOrderIsTemplateOrder()
{
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    window.Create();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QApplication::focusWidget(), window.GetDlgItem(Id::Ok));
    QStringList visited;
    for (int press = 0; press < 17; ++press) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The Scale list is disabled while chords are shown, so Tab skips it;
    // the six tuning keys and the chart (its first cell) join in template
    // order.
    QCOMPARE(visited.join(' '),
             QStringLiteral("1 16 1105 1106 1108 1110 1111 1112 1001 1002 1003 1004 1005 1006 1114 1014 1"));
}

void TemplatesTest::mainWindowFrame()
{
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    window.Create();
    QCOMPARE(window.windowTitle(), QStringLiteral("Velvorn Chord & Scale Finder"));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.Item<PushButton>(Id::Ok)->isDefault());
}

void TemplatesTest::noTextIsClipped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("exit"); // the Exit button, to see the language is the one loaded
    QTest::newRow("English") << "" << "Exit";
    QTest::newRow("German") << "de" << "Beenden";
    QTest::newRow("French") << "fr" << "Quitter";
    QTest::newRow("Spanish") << "es" << "Salir";
    QTest::newRow("Italian") << "it" << "Esci";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Sair";
}

// Every text fits its control in every language: the controls stay where
// the templates put them.
void TemplatesTest::noTextIsClipped()
{
    QFETCH(QString, language);
    QFETCH(QString, exit);
    const auto english = qScopeGuard(RemoveTranslations);
    if (!language.isEmpty())
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {language}), language);
    TestPrinterAccess printers;
    CFinderDlg window(printers);
    window.Create();
    window.show();
    QCOMPARE(window.Item<PushButton>(Id::Ok)->text(), exit);
    VerifyNothingClipped(window);
    // The longest texts the chart can show.
    window.Chart().Cell(0, 0)->setText(QStringLiteral("G#"));
    window.Chart().OpenString(0)->setText(QStringLiteral("A#"));
    VerifyNothingClipped(window);
    CAboutDlg about(&window);
    about.Create();
    about.show();
    VerifyNothingClipped(about);
    CTitleDlg prompt(&window);
    prompt.Create();
    prompt.show();
    VerifyNothingClipped(prompt);
    for (const bool refused : {false, true}) {
        CPasswordDlg password(&window, QStringLiteral("Office-Laser-2"), refused);
        password.Create();
        password.show();
        VerifyNothingClipped(password);
    }
}

void TemplatesTest::languagesChosenInOrder_data()
{
    QTest::addColumn<QStringList>("languages"); // the user's, in order of preference
    QTest::addColumn<QString>("loaded");
    QTest::newRow("the first") << QStringList{"fr-FR", "de"} << "fr_FR";
    QTest::newRow("the first the program has") << QStringList{"sv", "de"} << "de";
    QTest::newRow("a region of a language") << QStringList{"de-AT"} << "de_AT";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("not for Portugal") << QStringList{"pt-PT"} << "";
    QTest::newRow("English first") << QStringList{"en-GB", "fr"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("none of its languages") << QStringList{"sv", "nl"} << "";
}

// The program's language is the first of the user's that it has; Qt's own
// texts come in that language with it.
void TemplatesTest::languagesChosenInOrder()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, loaded);
    const auto english = qScopeGuard(RemoveTranslations);
    QCOMPARE(InstallTranslations(*QCoreApplication::instance(), languages), loaded);
    const QString exit = QCoreApplication::translate(DialogBuilder::kTextContext, "Exit");
    QCOMPARE(exit == QLatin1String("Exit"), loaded.isEmpty());
    // A line edit's context menu, from Qt's catalogue.
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    QCOMPARE(undo == QLatin1String("&Undo"), loaded.isEmpty());
}

void TemplatesTest::aboutBoxShowsSingleAmpersands()
{
    CAboutDlg about(nullptr);
    about.Create();
    QCOMPARE(about.windowTitle(), QStringLiteral("About the Velvorn Chord & Scale Finder"));
    QStringList texts;
    for (const QLabel *label : about.findChildren<QLabel *>())
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("The Velvorn Chord & Scale Finder is a utility to help guitarists find "
                                          "chords & scales in any guitar tuning, even your own original tunings.")));
    QVERIFY(texts.contains(QStringLiteral("Version 1")));
    const auto pictures = about.findChildren<QLabel *>();
    const auto picture = std::find_if(pictures.begin(), pictures.end(), [](const QLabel *label) {
        return !label->pixmap().isNull();
    });
    QVERIFY(picture != pictures.end());
    QCOMPARE((*picture)->pixmap().deviceIndependentSize().toSize(), QSize(185, 177));
    // On a scaled screen the picture has the pixels to stay sharp.
    QCOMPARE((*picture)->pixmap().devicePixelRatio(), about.devicePixelRatioF());
    QCOMPARE(about.Item<PushButton>(Id::Ok)->text(), QStringLiteral("Right on, man!"));
}

void TemplatesTest::titlePromptStartsOnOk()
{
    CTitleDlg prompt(nullptr);
    prompt.TitleText = QStringLiteral("Minor 7th");
    prompt.Create();
    prompt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    QCOMPARE(prompt.windowTitle(), QStringLiteral("Chord or Scale Title"));
    QCOMPARE(QApplication::focusWidget(), prompt.GetDlgItem(Id::Ok));
    QVERIFY(prompt.GetDlgItem(Id::Ok)->isEnabled());
}

QTEST_MAIN(TemplatesTest)
#include "tst_templates.moc"
