// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page on the test printer: the worked example of a 600 dpi
// printer with a printable area of 4800 x 6360 pixels, and the measures.
#include "print/pagemeasures.h"
#include "print/pdfalternates.h"
#include "text/modeltext.h"

#include <memory>
#include <string>

#include "support/finderwindow.h"
#include "support/printrun.h"
#include "support/windowdriver.h"

class PrintPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workedExampleMeasures();
    void measuresAreTheIntegerForms();
    void fontArithmetic_data();
    void fontArithmetic();
    void titleAndFretNumbers();
    void cellsInTheirColumns();
    void sideColumn();
    void degreesPrintAsShown();
    void tooShortForAnyCellFont();
    void modelTextsByTheirCharacters();
    void figuresTakeTheirAlternativeTexts();

private:
    // The page of the first view, printed once for the tests that read it.
    std::unique_ptr<FinderWindow> m_window;
    // Points into m_window, so it is valid only while that window lives; it stays null until
    // initTestCase has printed.
    const PrintLog *m_log = nullptr;
    int m_printFontHeight = 0;
};

void PrintPageTest::initTestCase()
{
    m_window = std::make_unique<FinderWindow>();
    QVERIFY(m_window->Exposed());
    PrintRun run;
    run.Run(*m_window);
    QVERIFY(run.promptOpened);
    QVERIFY(run.messages.isEmpty());
    m_log = &m_window->printers.log;
    QCOMPARE(m_log->calls.join(' '), QStringLiteral("StartDoc StartPage EndPage EndDoc"));
    // The window's font at the same size on paper.
    m_printFontHeight = MulDiv(-QFontInfo(m_window->window.font()).pixelSize(), 600, m_window->window.logicalDpiY());
}

void PrintPageTest::workedExampleMeasures()
{
    // Several values build on others: 308 is 2160 / 7 truncated, 942 is 480 plus one and a half
    // string pitches, and 1113 is 636 plus one and a half row pitches. 2550 is half of 8.5 times
    // 600, not half the printable width.
    const PageMeasures &page = m_window->window.LastPageLayout();
    QCOMPARE(page.GridWidth, 2160);
    QCOMPARE(page.SideColumnWidth, 1560);
    QCOMPARE(page.TitleTop, 636);
    QCOMPARE(page.TitleCenterX, 2550);
    QCOMPARE(page.RowPitch, 318);
    QCOMPARE(page.FirstRowTop, 1113);
    QCOMPARE(page.FretNumberX, 480);
    QCOMPARE(page.StringPitch, 308);
    QCOMPARE(page.FirstStringX, 942);
    QCOMPARE(page.SideColumnX, 3000);
    QCOMPARE(page.FirstRowTop + 14 * page.RowPitch, 5565);
}

void PrintPageTest::measuresAreTheIntegerForms()
{
    // The double-precision products of the layout, truncated, for many sizes.
    for (int width = 1; width < 20000; width += 37) {
        // 39 and 40 straddle the smallest usable page: 39 * 0.8 * 0.03125 is 0.975, giving a row
        // pitch of 0, while 40 gives exactly 1 and so a pitch of 2.
        for (int height : {39, 40, 41, 6360, 13699, width * 3 + 1}) {
            const PageMeasures page = ComputeMeasures(width, height, 600, 8.5f);
            QCOMPARE(page.GridWidth, int(width * 0.45));
            QCOMPARE(page.SideColumnWidth, int(width * 0.325));
            QCOMPARE(page.TitleTop, int(height * 0.1));
            QCOMPARE(page.RowPitch, 2 * int(height * 0.8 * 0.03125));
            QCOMPARE(page.FretNumberX, int(width * 0.1));
            QCOMPARE(page.SideColumnX, int(width * 0.625));
        }
    }
}

void PrintPageTest::fontArithmetic_data()
{
    QTest::addColumn<int>("rowPitch");
    QTest::addColumn<int>("step");
    // The rows fit a thirtieth of the row pitch, truncated, but at least 1: 59 gives 1, 60 gives 2
    // and 318 gives 10. A step of 0 would keep a search through font heights from moving.
    QTest::newRow("row pitch 0") << 0 << 1;
    QTest::newRow("row pitch 59") << 59 << 1;
    QTest::newRow("row pitch 60") << 60 << 2;
    QTest::newRow("row pitch 300") << 300 << 10;
    QTest::newRow("row pitch 318") << 318 << 10;
}

void PrintPageTest::fontArithmetic()
{
    QFETCH(int, rowPitch);
    QFETCH(int, step);
    QCOMPARE(CellFontStep(rowPitch), step);
    // The exact quotient is -68.75, so the result is rounded to nearest and not truncated, alike
    // for both signs. Division by zero answers -1.
    QCOMPARE(MulDiv(-11, 600, 96), -69);
    QCOMPARE(MulDiv(11, 600, 96), 69);
    QCOMPARE(MulDiv(-11, 96, 96), -11);
    QCOMPARE(MulDiv(1, 1, 0), -1);
}

void PrintPageTest::titleAndFretNumbers()
{
    const int e = std::abs(m_printFontHeight);
    const PrintLog::Text *title = m_log->Find(QStringLiteral("Major"));
    QVERIFY(title);
    QCOMPARE(title->fontHeight, 2 * m_printFontHeight);
    // Five regular characters at twice the body height, with + 9 rounding the tenths up. For e =
    // 69 the width is 414 and the title starts at 2343.
    const int titleWidth = (5 * 2 * e * 6 + 9) / 10;
    QCOMPARE(title->x, 2550 - titleWidth / 2);
    QCOMPARE(title->y, 636);
    for (int fret = 0; fret < 15; ++fret) {
        const PrintLog::Text *number = m_log->Find(QString::number(fret));
        QVERIFY(number);
        QCOMPARE(number->x, 480);
        QCOMPARE(number->y, 1113 + 318 * fret);
        QCOMPARE(number->fontHeight, m_printFontHeight);
    }
    QCOMPARE(m_log->documentName, QStringLiteral("Major"));
    QCOMPARE(m_log->LiveFonts(), 0);
    QCOMPARE(m_log->devicesGone, m_log->devicesMade);
}

void PrintPageTest::cellsInTheirColumns()
{
    const int e = std::abs(m_printFontHeight);
    // Bold note names fit in 60 % of the string pitch (184 pixels): "G#" is
    // 1.4 times the height wide, so the heights tried from 318 down in steps
    // of 10 stop at 128.
    const int cellHeight = 128;
    int marked = 0, empty = 0;
    for (const PrintLog::Text &drawn : m_log->texts) {
        // Leaves only the grid: the title lies above the first limit, the side column starts at
        // 3000 and the fret numbers stand at 480. The first limit is a whole row above row 0
        // because a marked cell taller than the body font starts above its row top.
        if (drawn.y < 1113 - 318 || drawn.x >= 3000 || drawn.x <= 480 + 100)
            continue;
        const int row = (drawn.y + 318 / 2 - 1113) / 318;
        const int rowTop = 1113 + 318 * row;
        const bool isEmpty = drawn.text == QLatin1String("|");
        const int height = isEmpty ? e : cellHeight;
        const int width = (int(drawn.text.size()) * height * (isEmpty ? 6 : 7) + 9) / 10;
        // Adding half a pitch finds the nearest column from the text's centre. A bold "G" is 90
        // wide, so at x 1513 it gives (1513 + 45 - 942 + 154) / 308 = 2; the exact position is
        // compared afterwards.
        const int column = (drawn.x + width / 2 - 942 + 154) / 308;
        QCOMPARE(drawn.x, 942 + 308 * column - width / 2);
        QCOMPARE(drawn.y, rowTop + (e - height) / 2);
        QCOMPARE(drawn.fontHeight, isEmpty ? m_printFontHeight : cellHeight);
        QCOMPARE(drawn.fontWeight >= 700, !isEmpty);
        QCOMPARE(drawn.text, WindowDriver::CellText(m_window->window, column, row));
        ++(isEmpty ? empty : marked);
    }
    // Six strings by fifteen frets. Without these totals the loop would also pass if no cell had
    // been drawn.
    QCOMPARE(marked + empty, 90);
    QCOMPARE(marked, 22);
}

void PrintPageTest::sideColumn()
{
    const int e = std::abs(m_printFontHeight);
    const PrintLog::Text *key = m_log->Find(QStringLiteral("Key: G"));
    QVERIFY(key);
    QCOMPARE(QPoint(key->x, key->y), QPoint(3000, 1113));
    const PrintLog::Text *tuning = m_log->Find(QStringLiteral("Tuning: "));
    QVERIFY(tuning);
    QCOMPARE(QPoint(tuning->x, tuning->y), QPoint(3000, 1431));
    const int headingWidth = (8 * e * 6 + 9) / 10;
    // The width left beside the heading is shared by six strings. Each name starts two characters'
    // width before the end of its slot, so even a name like "F#" stays inside the column.
    const int slot = (1560 - headingWidth) / 6;
    const int widest = (2 * e * 6 + 9) / 10;
    QStringList tuningLine;
    for (const PrintLog::Text &drawn : m_log->texts) {
        if (drawn.y != 1431 || drawn.x <= 3000)
            continue;
        const int string = int(tuningLine.size());
        QCOMPARE(drawn.x, 3000 + headingWidth + (string + 1) * slot - widest);
        tuningLine << drawn.text;
    }
    QCOMPARE(tuningLine.join(' '), QStringLiteral("E A D G B E"));
    const PrintLog::Text *heading = m_log->Find(QStringLiteral("Notes:"));
    QVERIFY(heading);
    QCOMPARE(QPoint(heading->x, heading->y), QPoint(3000, 1113 + 3 * 318));
    // Checked before the loop indexes the lines. They fill rows 4 to 14, each one font height
    // below its row top.
    QCOMPARE(m_log->lines.size(), size_t(11));
    for (int i = 0; i < 11; ++i) {
        const int y = 1113 + (4 + i) * 318 + e;
        QCOMPARE(m_log->lines[i].from, QPoint(3000, y));
        QCOMPARE(m_log->lines[i].to, QPoint(4560, y));
    }
}

void PrintPageTest::degreesPrintAsShown()
{
    VELVORN_SHOW_WINDOW(f);
    WindowDriver::Click(f.Radio(Id::Numbers));
    WindowDriver::ClickItem(f.Keys(), 5); // C
    PrintRun run;
    run.Run(f);
    QVERIFY(f.printers.log.Find(QStringLiteral("Key: C")));
    QVERIFY(f.printers.log.Find(QStringLiteral("5")));
    int ones = 0;
    // Fret number 1 prints the same character, so the bold weight of marked cells tells a degree
    // from it.
    for (const PrintLog::Text &drawn : f.printers.log.texts)
        ones += drawn.text == QLatin1String("1") && drawn.fontWeight >= 700 ? 1 : 0;
    int shown = 0;
    for (int string = 0; string < 6; ++string)
        shown += int(WindowDriver::StringCells(f.window, string).count(QStringLiteral("1")));
    QCOMPARE(ones, shown);
}

void PrintPageTest::tooShortForAnyCellFont()
{
    // Under 40 pixels of printable height leaves a row pitch of 0: the
    // first marked cell cannot be drawn, and the page fails.
    VELVORN_SHOW_WINDOW(f);
    f.printers.script.horzRes = 4800;
    f.printers.script.vertRes = 39;
    f.printers.script.dpiY = 3; // let the page check pass
    PrintRun run;
    run.Run(f);
    QCOMPARE(f.window.LastPageLayout().RowPitch, 0);
    QCOMPARE(run.messages, QStringList{QStringLiteral("Failed to print.  Make sure the printer is on and has paper.")});
    // The fonts must be released on the failing path too.
    QCOMPARE(f.printers.log.LiveFonts(), 0);
}

// A text is found by its characters, wherever they are stored: a buffer
// used again for other characters gives the new text, and a character past
// ASCII is kept.
void PrintPageTest::modelTextsByTheirCharacters()
{
    std::string name = "Minor 7th";
    QCOMPARE(ModelText(name), QStringLiteral("Minor 7th"));
    name.replace(0, 5, "Major");
    QCOMPARE(ModelText(name), QStringLiteral("Major 7th"));
    std::string note = "A#";
    QCOMPARE(ModelText(note), QStringLiteral("A#"));
    note = "Bb";
    QCOMPARE(ModelText(note), QStringLiteral("Bb"));
    QCOMPARE(ModelText("\xc3\xa9"), QString::fromUtf8("\xc3\xa9"));
    // A character and the same character with a NUL after it are two texts.
    QCOMPARE(ModelText("A"), QStringLiteral("A"));
    QCOMPARE(ModelText(std::string_view("A\0", 2)), QString::fromUtf16(u"A\0", 2));
}

namespace {

// A document laid out as cairo writes one: two Figure elements, a
// paragraph, and a cross-reference table with each object's offset.
QByteArray CairoLikeDocument()
{
    const QByteArrayList objects{
        "<< /Type /StructElem\n   /S /Figure\n   /P 3 0 R\n   /K 0\n>>",
        "<< /Type /StructElem\n   /S /P\n   /K 1\n>>",
        "<< /Type /StructElem\n   /S /Figure\n   /P 3 0 R\n   /K 2\n>>",
    };
    QByteArray document = "%PDF-1.5\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << document.size();
        document += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype table = document.size();
    document += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        document += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    document += "trailer\n<< /Size 4 >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return document;
}

// Where the cross-reference table says an object starts.
QByteArray ObjectAt(const QByteArray &document, int object)
{
    const qsizetype table = document.mid(document.lastIndexOf("startxref\n") + 10).split('\n').value(0).toLongLong();
    const qsizetype entry = document.indexOf('\n', document.indexOf('\n', table) + 1) + 1 + 20 * object;
    return document.mid(document.mid(entry, 10).toLongLong(), 8);
}

} // namespace

// Each figure takes its text in turn, escaped as PDF strings are, and the
// cross references still find every object; a count that differs changes
// nothing.
void PrintPageTest::figuresTakeTheirAlternativeTexts()
{
    const QByteArray document = CairoLikeDocument();
    const QString alternates[] = {QStringLiteral("C (shape) \\ 1"), QString::fromUtf8("Saite 6 ged\xC3\xA4mpft")};
    const std::optional<QByteArray> patched = WithFigureAlternates(document, alternates);
    QVERIFY(patched);
    QVERIFY(patched->contains("   /S /Figure\n   /Alt (C \\(shape\\) \\\\ 1)\n   /P 3 0 R\n   /K 0"));
    QVERIFY(patched->contains("   /S /Figure\n   /Alt <feff00530061006900740065002000360020006700650064"
                              "00e4006d007000660074>\n   /P 3 0 R\n   /K 2"));
    QVERIFY(!patched->contains("/S /P\n   /Alt"));
    for (int object = 1; object <= 3; ++object)
        QCOMPARE(ObjectAt(*patched, object), QByteArray::number(object) + " 0 obj\n");
    QCOMPARE(patched->left(patched->indexOf("xref")).count("/Alt"), 2);
    QVERIFY(!WithFigureAlternates(document, {alternates, 1}));
}

QTEST_MAIN(PrintPageTest)
#include "tst_printpage.moc"
