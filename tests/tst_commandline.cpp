// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a user's shell drives it: the real executable, its
// output, its exit status and the files it leaves.
#include "support/finderwindow.h"
#include "support/printrun.h"
#include "support/windowdriver.h"

#include "print/pagedevice.h"
#include "ui/titledlg.h"

#include "app/commandline.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFont>
#include <QFontMetricsF>
#include <QXmlStreamReader>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lists as the window shows them, '|' between names.
const QString kChords = QStringLiteral("Major|Major 6th|Major 7th|Dominant 7th|Suspended 2nd|Suspended 4th|Minor|"
                                       "Minor 6th|Minor 7th|Augmented|Diminished|Diminished 7th|Half Diminished 7th");
const QString kScales = QStringLiteral("Ionian Mode (Major)|Dorian Mode|Phrygian Mode|Lydian Mode|Mixolydian Mode|"
                                       "Aeolian Mode (Natural Minor)|Locrian Mode|Major Pentatonic|Minor Pentatonic|"
                                       "Blues|Harmonic Minor|Melodic Minor|Whole-Half Diminished|"
                                       "Half-Whole Diminished|Diminshed Whole Tone|Whole Tone");
const QString kKeys = QStringLiteral("G|G#|A|A#|B|C|C#|D|D#|E|F|F#");

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

Outcome Velvorn(const QStringList &arguments, const QString &folder, const QStringList &environment = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    process.setProcessEnvironment(variables);
    process.start(QStringLiteral(VELVORN_EXECUTABLE), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString Tool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(20000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString PdfText(const QString &pdf)
{
    return Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QStringList Words(const QString &pdf)
{
    return PdfText(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The texts of a PDF as drawn, each element of its structure with its text
// in quotes: "Key: Bb", "Db". The words a reader hears are PdfText's.
QString ShownText(const QString &pdf)
{
    return Tool(QStringLiteral("pdfinfo"), {QStringLiteral("-struct-text"), pdf});
}

// Every word of a PDF with its box, a line each, as pdftotext writes them:
// two PDFs whose lines are equal have the same words at the same places.
QStringList WordLines(const QString &pdf)
{
    return Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
        .split('\n')
        .filter(QStringLiteral("<word"));
}

struct PlacedWord {
    double x = 0;
    double y = 0;
    double bottom = 0;
    QString text;

    double Middle() const { return (y + bottom) / 2; }
};

// The words of a PDF's page with their left edges and tops, in points.
QList<PlacedWord> PlacedWords(const QString &pdf, int page = 1)
{
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QString number = QString::number(page);
    QList<PlacedWord> words;
    const QString boxes = Tool(QStringLiteral("pdftotext"), {"-bbox", "-f", number, "-l", number, pdf, "-"});
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        words.append({found.captured(1).toDouble(), found.captured(2).toDouble(), found.captured(3).toDouble(),
                      found.captured(4)});
    }
    return words;
}

// The fret number's word, read as "Fret 5": the leftmost word of the page
// with that text.
std::optional<PlacedWord> FretNumber(const QList<PlacedWord> &words, int fret)
{
    std::optional<PlacedWord> leftmost;
    for (const PlacedWord &word : words) {
        if (word.text == QStringLiteral("Fret %1").arg(fret) && (!leftmost || word.x < leftmost->x))
            leftmost = word;
    }
    return leftmost;
}

// The words' texts from left to right.
QString LeftToRight(QList<PlacedWord> words)
{
    std::sort(words.begin(), words.end(), [](const PlacedWord &a, const PlacedWord &b) { return a.x < b.x; });
    QStringList texts;
    for (const PlacedWord &word : words)
        texts << word.text;
    return texts.join(' ');
}

// What a fret's row holds from left to right, up to the side column, after
// its number, as a reader reads it: "no note no note D G B no note".
QString FretRow(const QList<PlacedWord> &words, int fret, double sideColumnX = 360)
{
    const std::optional<PlacedWord> number = FretNumber(words, fret);
    if (!number)
        return QStringLiteral("no fret %1").arg(fret);
    QList<PlacedWord> row;
    for (const PlacedWord &word : words) {
        // The cells' bold letters are centred on the numbers' line.
        if (std::abs(word.Middle() - number->Middle()) < 3 && word.x > number->x && word.x < sideColumnX)
            row.append(word);
    }
    return LeftToRight(row);
}

// The words between the title and the first fret row, left to right.
QString AboveTheChart(const QList<PlacedWord> &words, int firstFret)
{
    const std::optional<PlacedWord> first = FretNumber(words, firstFret);
    QList<PlacedWord> above;
    // The row of string names, under the reader's line of key and tuning.
    for (const PlacedWord &word : words) {
        if (first && word.bottom < first->y && word.y > first->y - 32)
            above.append(word);
    }
    return LeftToRight(above);
}

// Whether anything is drawn in a box of the first page, in points from its
// top-left corner, rendered at 72 dpi so that a pixel is a point.
bool InkIn(const QString &pdf, const QRect &box)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "72", "-gray", "-png", "-singlefile", pdf, picture});
    const QImage page(picture + QStringLiteral(".png"));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (page.valid(x, y) && qGray(page.pixel(x, y)) < 160)
                return true;
        }
    }
    return false;
}

// Prints the window's page into a PDF file, as the command line's export
// lays it out: Letter with quarter-inch margins.
class PdfFilePrinter final : public PrinterAccess {
public:
    explicit PdfFilePrinter(QString file) : m_file(std::move(file)) {}
    PrinterDevice CreateDefaultPrinterDevice() override
    {
        Paper paper;
        paper.layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
        paper.resolution = 1200;
        return {std::make_unique<PageDevice>(PageDevice::Format::Pdf, paper,
                                             [this](const QByteArray &pdf, const QString &) {
                                                 QFile out(m_file);
                                                 return out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size()
                                                            ? 1
                                                            : 0;
                                             }),
                {}};
    }

private:
    QString m_file;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void versionAndHelp_data();
    void versionAndHelp();
    void lists_data();
    void lists();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void unwritableFiles_data();
    void unwritableFiles();
    void exportsOnePage_data();
    void exportsOnePage();
    void pictureAt150Dpi();
    void handEditsAfterTheChord();
    void titlesPrintLiterally();
    void longTitlesFitThePage_data();
    void longTitlesFitThePage();
    void samePageAsTheWindowPrints();
    void leftHandedWindowPrintsItsPage();
    void exportTargets_data();
    void exportTargets();
    void fullDisk_data();
    void fullDisk();
    void unwritableOutput_data();
    void unwritableOutput();
    void spellings_data();
    void spellings();
    void windowOpensInTheGivenState();
    void desktopOptionsOpenTheWindow_data();
    void desktopOptionsOpenTheWindow();
    void noDisplay();
    void titlesInEveryFormat_data();
    void titlesInEveryFormat();
    void messagesShowControlCharacters();
    void lowMemoryFailsWithAWord();
    void valuesAreNeverQtOptions_data();
    void valuesAreNeverQtOptions();
    void qtOptionsChecked_data();
    void qtOptionsChecked();
    void books_data();
    void books();
    void bookPageIsTheSheet();
    void flatsOnTheSheet();
    void notesAsTheReaderWritesThem_data();
    void notesAsTheReaderWritesThem();
    void sheetLooks_data();
    void sheetLooks();
    void taggedPdfReadsAsATable();
    void samePageAsTheQtWriters();
    void bookmarks_data();
    void bookmarks();
    void svgSheet();
    void sheetInTheUsersLanguage_data();
    void sheetInTheUsersLanguage();
    void refusalInTheUsersLanguage_data();
    void refusalInTheUsersLanguage();
    void fretRangeKeepsTheGrid();
    void textSheets();
    void windowTakesWhatFitsIt_data();
    void windowTakesWhatFitsIt();
    void sharedMachine_data();
    void sharedMachine();
    void fretboardReadsAsTheChart();
    void fretboardLook();
    void chordBoxes();
    void chordsGuitaristsWrite();
    void songSheets();
    void positionSheetsReadBack_data();
    void positionSheetsReadBack();
    void positionBooksAndRefusals();
    void otherInstrumentsReadBack_data();
    void otherInstrumentsReadBack();
    void otherInstrumentsRefused_data();
    void otherInstrumentsRefused();
    void banjoShortStringOnTheFretboard();
    void badSongFilesWriteNothing_data();
    void badSongFilesWriteNothing();
    void chordBoxesMirrored();
    void interruptedBookLeavesNoFile_data();
    void interruptedBookLeavesNoFile();

private:
    QTemporaryDir m_folder;
    QString Path(const QString &name) const { return m_folder.filePath(name); }
};

void CommandLineTest::versionAndHelp_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines"); // lines the help holds
    QTest::newRow("English") << "" << QStringList{"Usage: velvorn [options]", "Shows this help and exits.",
                                                  "the window.", "--export <FILE>"};
    QTest::newRow("German") << "de" << QStringList{"Aufruf: velvorn [Optionen]", "Zeigt diese Hilfe und beendet",
                                                   "Fenster", "--export <FILE>"};
    QTest::newRow("French") << "fr" << QStringList{"Affiche cette aide et quitte.", "la fenêtre.", "--export <FILE>"};
    QTest::newRow("Spanish") << "es" << QStringList{"Muestra esta ayuda y sale.", "la ventana.", "--export <FILE>"};
    QTest::newRow("Italian") << "it" << QStringList{"Mostra questo aiuto ed esce.", "finestra.", "--export <FILE>"};
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR" << QStringList{"Mostra esta ajuda e sai.", "a janela.", "--export <FILE>"};
}

// The help in the user's language, its option names and values as they are.
void CommandLineTest::versionAndHelp()
{
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    const Outcome version = Velvorn({QStringLiteral("--version")}, m_folder.path());
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("velvorn 1.0\n"));
    QCOMPARE(version.err, QString());
    const Outcome help = Velvorn({QStringLiteral("--help")}, m_folder.path(), {QStringLiteral("LANGUAGE=") + language});
    QCOMPARE(help.status, 0);
    for (const char *option : {"--export", "--print", "--list", "--tuning", "--include", "--exclude", "--paper",
                               "--note-names", "--left-handed", "--frets", "--legend", "letters|german|solfege"})
        QVERIFY2(help.out.contains(QLatin1String(option)), option);
    for (const QString &line : lines)
        QVERIFY2(help.out.contains(line), qPrintable(help.out));
    // Read linearly: within 80 columns, a short indent, and no example
    // broken across lines.
    for (const QString &line : help.out.split('\n')) {
        QVERIFY2(line.size() <= 80, qPrintable(line));
        QVERIFY2(line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size() <= 8,
                 qPrintable(line));
    }
    QVERIFY2(help.out.contains(QStringLiteral("x 0 2 2 1 0")), qPrintable(help.out));
    QVERIFY(help.out.contains(QStringLiteral("x 0 2 2 1 0  - - 2 3 1 -")));
}

// The lists and every refusal are read in tst_readwork; here, that a run
// writes what was read, and that a name listed is taken back.
void CommandLineTest::lists_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("names");
    QTest::newRow("keys with flats") << QStringList{"keys", "--flats"} << "G|Ab|A|Bb|B|C|Db|D|Eb|E|F|Gb";
    QTest::newRow("solfege keys for file names") << QStringList{"keys", "--note-names", "solfege", "--file-names"}
                                                 << "Sol|Sols|La|Las|Si|Do|Dos|Re|Res|Mi|Fa|Fas";
}

void CommandLineTest::lists()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, names);
    const Outcome listed = Velvorn(QStringList{QStringLiteral("--list")} + arguments, m_folder.path());
    QCOMPARE(listed.status, 0);
    QCOMPARE(listed.out, names.replace('|', '\n') + '\n');
    // Every name listed is taken back as it was written out, a line of
    // chords or scales whole.
    const QString list = arguments.first().toLower();
    QStringList noteNames = arguments.mid(arguments.indexOf(QStringLiteral("--note-names")), 2);
    if (!arguments.contains(QStringLiteral("--note-names")))
        noteNames.clear();
    const QString option = list == "keys" ? "--key" : list == "chords" ? "--chord" : list == "scales" ? "--scale" : "";
    for (const QString &line : names.split('\n', Qt::SkipEmptyParts)) {
        if (option.isEmpty())
            break;
        const QString pdf = Path(QStringLiteral("listed.pdf"));
        QCOMPARE(Velvorn(QStringList{"--export", pdf, option, line} + noteNames, m_folder.path()).status, 0);
    }
}

void CommandLineTest::badInputWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("listed");
    const QString out = QStringLiteral("sheet.pdf");
    QTest::newRow("unknown chord") << QStringList{"--export", out, "--chord", "Major 19th"} << "\"Major 19th\""
                                   << "Half Diminished 7th";
    QTest::newRow("unknown option") << QStringList{"--export", out, "--tempo", "92"} << "'tempo'" << "--help";
    QTest::newRow("empty title") << QStringList{"--export", out, "--title", ""} << "title" << "empty";
    QTest::newRow("a book as a picture") << QStringList{"--export", "book.png", "--key", "all"} << "\"book.png\""
                                         << ".pdf";
}

void CommandLineTest::badInputWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, quoted);
    QFETCH(QString, listed);
    // A file of that name that is there already stays as it was.
    QFile existing(Path(QStringLiteral("sheet.pdf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("an earlier sheet");
    existing.close();
    const QStringList before = QDir(m_folder.path()).entryList(QDir::Files);

    const Outcome run = Velvorn(arguments, m_folder.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(quoted) && run.err.contains(listed), qPrintable(run.err));
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), before);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("an earlier sheet"));
}

void CommandLineTest::unwritableFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "no-such-folder/sheet.pdf" << "No such file or directory";
    QTest::newRow("a folder in the way") << "taken.pdf" << "";
    QTest::newRow("not a folder") << "plain-file/sheet.png" << "";
}

void CommandLineTest::unwritableFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("taken.pdf")));
    QFile plain(Path(QStringLiteral("plain-file")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QStringList before = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const Outcome run = Velvorn({QStringLiteral("--export"), file}, m_folder.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(QStringLiteral("\"%1\"").arg(file)) && run.err.contains(reason), qPrintable(run.err));
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QFileInfo(Path(QStringLiteral("taken.pdf"))).isDir());
}

void CommandLineTest::exportsOnePage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size");
    QTest::newRow("Letter by choice") << QStringList{"--paper", "letter"} << "de_DE.UTF-8" << "612 x 792 pts";
    QTest::newRow("A4 by choice") << QStringList{"--paper", "A4"} << "en_US.UTF-8" << "595 x 842 pts";
    QTest::newRow("Letter in the US") << QStringList{} << "en_US.UTF-8" << "612 x 792 pts";
    QTest::newRow("Letter in Canada") << QStringList{} << "fr_CA.UTF-8" << "612 x 792 pts";
    QTest::newRow("A4 elsewhere") << QStringList{} << "en_GB.UTF-8" << "595 x 842 pts";
}

void CommandLineTest::exportsOnePage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, size);
    const QString pdf = Path(QStringLiteral("blues.pdf"));
    QFile::remove(pdf);
    const Outcome run = Velvorn(arguments + QStringList{"--export", pdf, "--tuning", "open g", "--scale", "BLUES",
                                                          "--key", "bb"},
                                m_folder.path(), {QStringLiteral("LC_ALL="), QStringLiteral("LC_PAPER="),
                                                  QStringLiteral("LANG=") + locale,
                                                  // The words in English whatever the paper.
                                                  QStringLiteral("LANGUAGE=en")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(size), qPrintable(info));
    // A single sheet's title names its key.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Bb Blues\\n"))), qPrintable(info));
    const QString text = PdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Key: B flat")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Tuning:\\s+D\\s+G\\s+D\\s+G\\s+B\\s+D"))));
    // Open D string, fret 0, in B flat blues (Bb Db Eb Fb F Ab): D is not in it,
    // Eb at fret 1 is.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\n\\s*Fret 1\\s+E flat\\s"))));
    QCOMPARE(QDir(m_folder.path()).entryList({QStringLiteral("blues.pdf*")}, QDir::Files),
             QStringList{QStringLiteral("blues.pdf")});
}

void CommandLineTest::pictureAt150Dpi()
{
    const QString png = Path(QStringLiteral("chart.png"));
    const Outcome run = Velvorn({"--export", png, "--paper", "letter", "--chord", "minor 7th", "--numbers"},
                                m_folder.path());
    QCOMPARE(run.status, 0);
    const QImage page(png);
    QCOMPARE(page.size(), QSize(1275, 1650));
    QCOMPARE(qRound(page.dotsPerMeterX() * 0.0254), 150);
    // White margins, and ink on the page.
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const bool ink = qGray(page.pixel(x, y)) < 128;
            dark += ink ? 1 : 0;
            if (ink && (x < 37 || y < 37 || x >= 1275 - 37 || y >= 1650 - 37))
                QFAIL("ink in the margin");
        }
    }
    QVERIFY(dark > 2000);
}

void CommandLineTest::handEditsAfterTheChord()
{
    // G major with F included and B left out: F shows on the strings, B
    // only in the tuning line.
    const QString pdf = Path(QStringLiteral("edits.pdf"));
    const Outcome run = Velvorn({"--export", pdf, "--include", "F", "--exclude", "b"}, m_folder.path());
    QCOMPARE(run.status, 0);
    const QStringList words = Words(pdf);
    QVERIFY(words.count(QStringLiteral("F")) > 5);
    // In the tuning line and the second string's header.
    QCOMPARE(words.count(QStringLiteral("B")), 2);
    QVERIFY(words.count(QStringLiteral("G")) > 5);

    // The root can go too; in degrees, no "1" is left but the fret number.
    const Outcome noRoot = Velvorn({"--export", pdf, "--exclude", "G", "--numbers"}, m_folder.path());
    QCOMPARE(noRoot.status, 0);
    QCOMPARE(Words(pdf).count(QStringLiteral("1")), 1);
    QVERIFY(Words(pdf).count(QStringLiteral("3")) > 5);
}

void CommandLineTest::titlesPrintLiterally()
{
    const QString pdf = Path(QStringLiteral("title.pdf"));
    const QString formats = QStringLiteral("%s%n%d Practice");
    QCOMPARE(Velvorn({"--export", pdf, "--title", formats}, m_folder.path()).status, 0);
    QVERIFY(PdfText(pdf).contains(formats));

    const QString hebrew = QString::fromUtf8("\xD7\x90\xD7\xA7\xD7\x95\xD7\xA8\xD7\x93");
    QCOMPARE(Velvorn({"--export", pdf, "--title", hebrew}, m_folder.path()).status, 0);
    QVERIFY(PdfText(pdf).contains(hebrew));

    // The document's own title is the whole title, where a book's title
    // stands alone; only the print queue's job name is cut short.
    const QString longTitle = QString(10000, 'x');
    QCOMPARE(Velvorn({"--export", pdf, "--title", longTitle}, m_folder.path()).status, 0);
    QVERIFY(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(
        QStringLiteral("Title:\\s+x{10000}\\n"))));
    const QString bookTitle = QStringLiteral("Blues in open G for the Thursday workshop");
    QCOMPARE(Velvorn({"--export", pdf, "--scale", "blues", "--key", "all", "--title", bookTitle}, m_folder.path()).status,
             0);
    QVERIFY(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Title:           ") + bookTitle + '\n'));
}

void CommandLineTest::longTitlesFitThePage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("shown"); // the title's words as printed, '|' between them
    const QString words75 = QStringLiteral("Open G blues in every position with the minor third and flat five added");
    QTest::newRow("75 characters on A4") << words75 << "a4" << QString(words75).replace(' ', '|');
    const QString words80 = words75 + QStringLiteral(" again");
    QTest::newRow("80 characters on Letter") << words80 << "letter" << QString(words80).replace(' ', '|');
    QTest::newRow("cut short") << QString(200, 'w') << "letter" << "";
    QTest::newRow("a line break") << "Line1\nLine2" << "letter" << "Line1|Line2";
    QTest::newRow("a title that fits") << "Minor 7th" << "letter" << "Minor|7th";
}

// A title always stays on the page: made smaller, then cut short with an
// ellipsis, on one line.
void CommandLineTest::longTitlesFitThePage()
{
    QFETCH(QString, title);
    QFETCH(QString, paper);
    QFETCH(QString, shown);
    const QString pdf = Path(QStringLiteral("title.pdf"));
    QCOMPARE(Velvorn({"--export", pdf, "--paper", paper, "--title", title}, m_folder.path()).status, 0);
    const double sheetWidth = paper == "a4" ? 595.28 : 612;
    // The title's words: those before the key, whose line follows the title
    // for a reader.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QStringList printed;
    QList<double> tops;
    const QString boxes = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(4).startsWith(QStringLiteral("Key:")))
            break;
        printed << found.captured(4);
        tops << found.captured(2).toDouble();
        QVERIFY2(found.captured(1).toDouble() >= 18 - 0.5 && found.captured(3).toDouble() <= sheetWidth - 18 + 0.5,
                 qPrintable(found.captured(0)));
    }
    QVERIFY(!printed.isEmpty());
    QVERIFY(std::all_of(tops.begin(), tops.end(), [&tops](double top) { return std::abs(top - tops[0]) < 0.5; }));
    if (shown.isEmpty())
        QVERIFY2(printed.join(' ').endsWith(QChar(0x2026)) && printed.join(' ').startsWith("www"),
                 qPrintable(printed.join(' ')));
    else
        QCOMPARE(printed.join('|'), shown);
    // The document's own title is the whole title, on one line, however
    // the page fits it.
    const QString oneLine = QString(title).replace('\n', ' ');
    QVERIFY(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Title:           ") + oneLine + '\n'));
}

void CommandLineTest::samePageAsTheWindowPrints()
{
    // The same state in the window, printed, and from the command line.
    const QString fromWindow = Path(QStringLiteral("window.pdf"));
    PdfFilePrinter printer(fromWindow);
    VELVORN_SHOW_WINDOW(f, &printer);
    WindowDriver::ChooseItem(f.Tunings(), 8); // Dad Gad
    WindowDriver::ClickItem(f.Keys(), 7);     // D
    WindowDriver::Click(f.Radio(Id::Scales));
    WindowDriver::ClickItem(f.Scales(), 8); // Minor Pentatonic
    WindowDriver::Click(f.Radio(Id::Numbers));
    PrintRun run;
    run.Run(f);
    QVERIFY(run.messages.isEmpty());

    const QString fromCommandLine = Path(QStringLiteral("command-line.pdf"));
    // Under the title the window gives the page.
    const Outcome exported = Velvorn({"--export", fromCommandLine, "--paper", "letter", "--tuning", "Dad Gad", "--key",
                                      "D", "--scale", "Minor Pentatonic", "--numbers", "--title", "Minor Pentatonic"},
                                     m_folder.path());
    QCOMPARE(exported.status, 0);
    const QString text = PdfText(fromCommandLine);
    QVERIFY(text.contains(QStringLiteral("Minor Pentatonic")) && text.contains(QStringLiteral("flat 7")));
    QCOMPARE(text, PdfText(fromWindow));
    // Every word at the same place, to a hundredth of a point.
    QCOMPARE(WordLines(fromCommandLine), WordLines(fromWindow));
    QVERIFY(WordLines(fromWindow).size() > 100);
}

namespace {

enum class Target { Absent, Regular, ReadOnly, LinkToRegular, LinkToMissing, Fifo, LinkToDevice, NotUtf8Name };

struct stat StatOf(const QByteArray &path, bool followLinks = true)
{
    struct stat status {};
    if ((followLinks ? ::stat(path.constData(), &status) : ::lstat(path.constData(), &status)) != 0)
        status.st_mode = 0;
    return status;
}

QByteArray Contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool IsPdf(const QByteArray &contents)
{
    return contents.startsWith("%PDF-") && contents.trimmed().endsWith("%%EOF");
}

// The program run by a shell, so that a file name may be any bytes.
Outcome VelvornInShell(const QString &folder, const QByteArray &script)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(script),
                                            QStringLiteral(VELVORN_EXECUTABLE)});
    if (!shell.waitForFinished(30000))
        return {};
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
            QString::fromUtf8(shell.readAllStandardOutput()), QString::fromUtf8(shell.readAllStandardError())};
}

// Whether qpdf finds a PDF whole: every object, the cross-reference table
// and the trailer.
bool WholePdf(const QString &file)
{
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    return check.waitForFinished(60000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
}

// The arguments split as main() splits its argv.
CommandLine::Arguments Split(QByteArrayList given)
{
    std::vector<char *> argv;
    for (QByteArray &argument : given)
        argv.push_back(argument.data());
    return CommandLine::SplitArguments(int(argv.size()), argv.data());
}

} // namespace

void CommandLineTest::exportTargets_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    const bool root = ::geteuid() == 0;
    QTest::newRow("absent") << Target::Absent << 0 << "";
    QTest::newRow("regular, its mode kept") << Target::Regular << 0 << "";
    // As the file could be opened for writing: by root, not by others.
    QTest::newRow("read-only") << Target::ReadOnly << (root ? 0 : 1) << (root ? "" : "Permission denied");
    QTest::newRow("link to a regular file") << Target::LinkToRegular << 0 << "";
    QTest::newRow("link to a missing file") << Target::LinkToMissing << 0 << "";
    QTest::newRow("FIFO") << Target::Fifo << 1 << "not a regular file";
    QTest::newRow("link to a device") << Target::LinkToDevice << 1 << "not a regular file";
    QTest::newRow("name that is not UTF-8") << Target::NotUtf8Name << 0 << "";
}

void CommandLineTest::exportTargets()
{
    QFETCH(Target, target);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QByteArray sheet = QFile::encodeName(folder.filePath(QStringLiteral("sheet.pdf")));
    const QByteArray real = QFile::encodeName(folder.filePath(QStringLiteral("real.pdf")));
    const QByteArray old = "an earlier sheet";
    const auto writeOld = [&old](const QByteArray &path, mode_t mode) {
        QFile out(QFile::decodeName(path));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(old) == old.size());
        out.close();
        QCOMPARE(::chmod(path.constData(), mode), 0);
    };
    switch (target) {
    case Target::Regular:
        writeOld(sheet, 0640);
        break;
    case Target::ReadOnly:
        writeOld(sheet, 0444);
        break;
    case Target::LinkToRegular:
        writeOld(real, 0604);
        QCOMPARE(::symlink("real.pdf", sheet.constData()), 0);
        break;
    case Target::LinkToMissing:
        QCOMPARE(::symlink("real.pdf", sheet.constData()), 0);
        break;
    case Target::Fifo:
        QCOMPARE(::mkfifo(sheet.constData(), 0644), 0);
        break;
    case Target::LinkToDevice:
        QCOMPARE(::symlink("/dev/null", sheet.constData()), 0);
        break;
    case Target::Absent:
    case Target::NotUtf8Name:
        break;
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    Outcome run;
    QByteArray written = sheet;
    if (target == Target::NotUtf8Name) {
        written = QFile::encodeName(folder.path()) + "/caf\xe9.pdf";
        run = VelvornInShell(folder.path(), "exec \"$0\" --export \"$(printf 'caf\\351.pdf')\"");
    } else {
        run = Velvorn({QStringLiteral("--export"), QFile::decodeName(sheet)}, folder.path());
    }
    QCOMPARE(run.status, status);
    if (status != 0) {
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(QStringLiteral("sheet.pdf")) && run.err.contains(reason), qPrintable(run.err));
        // Nothing replaced, nothing left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    }
    switch (target) {
    case Target::Absent: {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(StatOf(sheet).st_mode & 07777, 0666 & ~mask);
        QVERIFY(IsPdf(Contents(QFile::decodeName(sheet))));
        break;
    }
    case Target::Regular:
    case Target::ReadOnly:
        QCOMPARE(StatOf(sheet).st_mode & 07777, target == Target::Regular ? 0640u : 0444u);
        QCOMPARE(IsPdf(Contents(QFile::decodeName(sheet))), status == 0);
        if (status != 0)
            QCOMPARE(Contents(QFile::decodeName(sheet)), old);
        break;
    case Target::LinkToRegular:
    case Target::LinkToMissing:
        QVERIFY(S_ISLNK(StatOf(sheet, false).st_mode));
        QVERIFY(IsPdf(Contents(QFile::decodeName(real))));
        if (target == Target::LinkToRegular)
            QCOMPARE(StatOf(real).st_mode & 07777, 0604u);
        break;
    case Target::Fifo:
        QVERIFY(S_ISFIFO(StatOf(sheet, false).st_mode));
        break;
    case Target::LinkToDevice:
        QVERIFY(S_ISLNK(StatOf(sheet, false).st_mode));
        QVERIFY(S_ISCHR(StatOf("/dev/null").st_mode));
        break;
    case Target::NotUtf8Name:
        QVERIFY(S_ISREG(StatOf(written, false).st_mode));
        QVERIFY(StatOf(written).st_size > 10000);
        QCOMPARE(StatOf(QFile::encodeName(folder.filePath(QStringLiteral("caf\uFFFD.pdf"))), false).st_mode, 0u);
        break;
    }
    if (status == 0)
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral(".*.pdf.*")}, QDir::Files | QDir::Hidden),
                 QStringList());
}

void CommandLineTest::fullDisk_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("a new file") << false;
    QTest::newRow("over an old file") << true;
}

void CommandLineTest::fullDisk()
{
    QFETCH(bool, oldFile);
    if (::geteuid() != 0)
        QSKIP("a full disk is a small tmpfs mounted for the test, which needs root");
    QTemporaryDir folder;
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=60k") != 0)
        QSKIP("this machine does not let the test mount a tmpfs");
    const auto unmount = qScopeGuard([&mountPoint] { ::umount2(mountPoint.constData(), MNT_DETACH); });

    const QString first = folder.filePath(QStringLiteral("a.pdf"));
    QCOMPARE(Velvorn({"--export", first}, folder.path()).status, 0);
    const QByteArray firstSheet = Contents(first);
    QVERIFY(IsPdf(firstSheet) && firstSheet.size() > 10000);

    // The disk has no room for a second sheet.
    const QString second = oldFile ? first : folder.filePath(QStringLiteral("b.pdf"));
    const Outcome run = Velvorn({"--export", second, "--chord", "minor"}, folder.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(QFileInfo(second).fileName()) && run.err.contains(QStringLiteral("No space left on device")),
             qPrintable(run.err));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("a.pdf")});
    QCOMPARE(Contents(first), firstSheet);
}

void CommandLineTest::unwritableOutput_data()
{
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QByteArray>("output"); // where standard output goes
    for (const QByteArray arguments : {"--list chords", "--list shapes --chord Am", "--name x02210", "--help",
                                       "--version"})
        QTest::newRow(arguments.constData()) << arguments << QByteArray("/dev/full");
    // More than a buffer's worth, cut by a full disk after the first.
    QTest::newRow("shapes onto a full disk") << QByteArray("--list shapes --chord G --key G --span 6")
                                             << QByteArray("full/shapes.txt");
}

// Output a script never got is a failure with a word, not a success.
void CommandLineTest::unwritableOutput()
{
    QFETCH(QByteArray, arguments);
    QFETCH(QByteArray, output);
    QTemporaryDir folder;
    std::optional<QScopeGuard<std::function<void()>>> unmount;
    if (output.startsWith("full/")) {
        if (::geteuid() != 0)
            QSKIP("a full disk is a small tmpfs mounted for the test, which needs root");
        const QByteArray mountPoint = QFile::encodeName(folder.filePath(QStringLiteral("full")));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("full")));
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=8k") != 0)
            QSKIP("this machine does not let the test mount a tmpfs");
        unmount.emplace([mountPoint] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    }
    const Outcome run = VelvornInShell(folder.path(), "exec \"$0\" " + arguments + " > " + output);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("cannot write to standard output: No space left on device"))
                 && run.err.count('\n') == 1,
             qPrintable(run.err));
}

void CommandLineTest::spellings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // a pattern in the page's text
    const QString standardWithFlats
        = QStringLiteral("Tuning:\\s+E flat\\s+A flat\\s+D flat\\s+G flat\\s+B flat\\s+E flat");
    const QString dadgad = QStringLiteral("Tuning:\\s+D\\s+A\\s+D\\s+G\\s+A\\s+D\\.");
    QTest::newRow("DADGAD") << QStringList{"--tuning", "DADGAD"} << dadgad;
    QTest::newRow("dadgad") << QStringList{"--tuning", "dadgad"} << dadgad;
    QTest::newRow("D-A-D-G-A-D") << QStringList{"--tuning", "D-A-D-G-A-D"} << dadgad;
    QTest::newRow("DROP D") << QStringList{"--tuning", "DROP D"} << "Tuning:\\s+D\\s+A\\s+D\\s+G\\s+B\\s+E";
    QTest::newRow("dropd") << QStringList{"--tuning", "dropd"} << "Tuning:\\s+D\\s+A\\s+D\\s+G\\s+B\\s+E";
    QTest::newRow("flats run together") << QStringList{"--tuning", "EbAbDbGbBbEb"} << standardWithFlats;
    QTest::newRow("sharps run together") << QStringList{"--tuning", "C#G#C#F#A#D#"}
                                         << "Tuning:\\s+C sharp\\s+G sharp\\s+C sharp\\s+F sharp\\s+A sharp\\s+D sharp";
    QTest::newRow("scale spelt right") << QStringList{"--scale", "diminished whole tone"} << "Diminshed Whole Tone";
    QTest::newRow("chord in capitals") << QStringList{"--chord", "HALF DIMINISHED 7TH"} << "Half Diminished 7th";
    QTest::newRow("flat sign") << QStringList{"--key", "B\u266D"} << "Key: B flat";
    QTest::newRow("sharp sign") << QStringList{"--key", "A\u266F", "--chord", "minor"} << "Key: A sharp";
    // A# major has ten sharps: its key is written Bb.
    QTest::newRow("sharp key by its signature") << QStringList{"--key", "A\u266F"} << "Key: B flat";
    QTest::newRow("sharps throughout") << QStringList{"--key", "B\u266D", "--spelling", "sharps"} << "Key: A sharp";
}

void CommandLineTest::spellings()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const QString pdf = Path(QStringLiteral("spelt.pdf"));
    const Outcome run = Velvorn(QStringList{"--export", pdf} + arguments, m_folder.path());
    QCOMPARE(run.status, 0);
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(QRegularExpression(expected)), qPrintable(text));
}

void CommandLineTest::windowOpensInTheGivenState()
{
    // As main() hands them on: Qt's option to Qt, the rest to the window.
    const CommandLine::Arguments arguments = Split({"velvorn", "-style", "fusion", "--key", "d", "--chord", "minor",
                                                    "--tuning", "dadgad", "--exclude", "F", "--numbers"});
    QCOMPARE(arguments.qt, (QByteArrayList{"-style", "fusion"}));
    int status = -1;
    const std::optional<CommandLine::WindowStart> start = CommandLine::ReadWindowStart(arguments, status);
    QCOMPARE(status, 0);
    QVERIFY(start);

    TestPrinterAccess printers;
    CFinderDlg window(printers);
    window.OpenIn(start->state, start->tuningRow);
    window.Create();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto list = [&window](int id) { return window.Item<ListBox>(id); };
    QCOMPARE(list(Id::KeyList)->GetText(list(Id::KeyList)->GetCurSel()), QStringLiteral("D"));
    QCOMPARE(list(Id::ChordList)->GetText(list(Id::ChordList)->GetCurSel()), QStringLiteral("Minor"));
    QCOMPARE(window.Item<DropDownList>(Id::CommonTunings)->currentText(), QStringLiteral("Dad Gad"));
    QVERIFY(window.Item<RadioButton>(Id::Numbers)->isChecked());
    // D minor without F: D and A, as degrees.
    QCOMPARE(list(Id::IncludedNotes)->GetSelItems(), (std::vector<int>{0, 7}));
    QStringList lowString;
    for (int fret = 0; fret < 8; ++fret)
        lowString << window.Item<TextLabel>(Id::Cell(0, fret))->text();
    QCOMPARE(lowString.join(' '), QStringLiteral("1 | | | | | | 5"));

    // "all" makes books, not windows; the window's chord list has neither
    // the command line's chords nor a chord over another bass.
    for (const char *chord : {"all", "C9", "Am/G"}) {
        QVERIFY(!CommandLine::ReadWindowStart(Split({"velvorn", "--chord", chord}), status));
        QCOMPARE(status, 2);
    }
    QVERIFY(!CommandLine::ReadWindowStart(Split({"velvorn", "--key", "all"}), status));
    QCOMPARE(status, 2);
}

void CommandLineTest::desktopOptionsOpenTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-style fusion") << QStringList{"-style", "fusion"};
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("-stylesheet FILE") << QStringList{"-stylesheet", "look.qss"};
    QTest::newRow("-session ID") << QStringList{"-session", "1234"};
    QTest::newRow("state options alone") << QStringList{"--key", "D", "--chord", "minor"};
}

void CommandLineTest::desktopOptionsOpenTheWindow()
{
    QFETCH(QStringList, arguments);
    QFile sheet(Path(QStringLiteral("look.qss")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QLabel { color: black; }");
    sheet.close();
    QProcess window;
    window.setWorkingDirectory(m_folder.path());
    window.start(QStringLiteral(VELVORN_EXECUTABLE), arguments);
    QVERIFY(window.waitForStarted());
    // The window waits for its user; anything else ends the program.
    const bool ended = window.waitForFinished(2000);
    const QString err = QString::fromUtf8(window.readAllStandardError());
    window.kill();
    window.waitForFinished();
    QVERIFY2(!ended, qPrintable(err));
    QVERIFY2(!err.contains(QStringLiteral("velvorn:")), qPrintable(err));
}

void CommandLineTest::noDisplay()
{
    const QStringList noDisplay{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY="),
                                QStringLiteral("WAYLAND_DISPLAY=")};
    const QString pdf = Path(QStringLiteral("headless.pdf"));
    QFile::remove(pdf);
    const Outcome exported = Velvorn({"--export", pdf}, m_folder.path(), noDisplay);
    QCOMPARE(exported.status, 0);
    QVERIFY(IsPdf(Contents(pdf)));
    QCOMPARE(Velvorn({"--list", "keys"}, m_folder.path(), noDisplay).status, 0);

    const Outcome window = Velvorn({}, m_folder.path(), noDisplay);
    QCOMPARE(window.status, 1);
    QCOMPARE(window.err.count('\n'), 1);
    QVERIFY2(window.err.startsWith(QStringLiteral("velvorn: cannot open the display")), qPrintable(window.err));
}

void CommandLineTest::titlesInEveryFormat_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("read"); // what a reader gets back from each format
    QTest::newRow("terminal codes") << QString::fromUtf8("ctl\x01\x1b[31mred\x1b[0m\x1b]0;PWNED\x07 end")
                                    << "ctl[31mred[0m]0;PWNED end";
    QTest::newRow("C1 controls and DEL") << QString::fromUtf8("a\u009b31mb\u007fc") << "a31mbc";
    QTest::newRow("noncharacters") << QString::fromUtf8("a\uFFFEb\uFFFFc") << "abc";
    QTest::newRow("right to left") << QString::fromUtf8("\u05E2\u05D1\u05E8\u05D9\u05EA \u05E9\u05DC\u05D5\u05DD")
                                   << QString::fromUtf8("\u05E2\u05D1\u05E8\u05D9\u05EA \u05E9\u05DC\u05D5\u05DD");
}

// Every format takes the same titles, and none carries a control character
// that could work a terminal or break the document; a right-to-left title
// reads in the order it is written.
void CommandLineTest::titlesInEveryFormat()
{
    QFETCH(QString, title);
    QFETCH(QString, read);
    QTemporaryDir folder;
    for (const QString format : {"pdf", "png", "svg", "txt"}) {
        const Outcome run = Velvorn({"--export", "sheet." + format, "--title", title}, folder.path());
        QVERIFY2(run.status == 0, qPrintable(format + ": " + run.err));
    }
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    // The reader's marks of a right-to-left line are not the title's.
    const QString firstLine = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                  .section('\n', 0, 0)
                                  .remove(QRegularExpression(QStringLiteral("[\u202A-\u202E]")));
    QCOMPARE(firstLine, read);
    QVERIFY(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Title:           ") + read + '\n'));
    const QByteArray svg = Contents(folder.filePath(QStringLiteral("sheet.svg")));
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(svg.contains("<title>" + read.toUtf8() + "</title>"));
    const QByteArray text = Contents(folder.filePath(QStringLiteral("sheet.txt")));
    QCOMPARE(text.left(text.indexOf('\n')), read.toUtf8());
    QVERIFY(std::none_of(text.begin(), text.end(), [](char byte) { return byte != '\n' && uchar(byte) < 0x20; }));
    QVERIFY(!QImage(folder.filePath(QStringLiteral("sheet.png"))).isNull());
}

// A message shows a control character in a name it quotes, never sends it.
void CommandLineTest::messagesShowControlCharacters()
{
    const Outcome run =
        VelvornInShell(m_folder.path(), "exec \"$0\" --export \"$(printf '/nonexistent/bad\\033]0;X\\007.pdf')\"");
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("bad\\x1b]0;X\\x07.pdf")), qPrintable(run.err));
    QVERIFY(!run.err.contains(QChar(0x1b)) && !run.err.contains(QChar(0x07)));
    // Nor one that would turn the rest of the line around on the terminal.
    const Outcome reversed = Velvorn({QStringLiteral("--key"), QStringLiteral("\u202eG \u2067x\u2069"),
                                      QStringLiteral("--export"), QStringLiteral("sheet.pdf")},
                                     m_folder.path());
    QCOMPARE(reversed.status, 2);
    QVERIFY2(reversed.err.contains(QStringLiteral("\"\\u202eG \\u2067x\\u2069\"")), qPrintable(reversed.err));
    QVERIFY(!reversed.err.contains(QChar(0x202e)) && !reversed.err.contains(QChar(0x2067)));
}

// gcc says it builds with the address sanitizer in a macro, clang through
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VELVORN_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELVORN_ADDRESS_SANITIZER
#endif
#endif

// Under a tight limit on its memory, from the least the program starts in
// to well past what a book needs, an export succeeds or fails with a line
// and status 1: it never crashes, and leaves nothing behind.
void CommandLineTest::lowMemoryFailsWithAWord()
{
#if defined(VELVORN_ADDRESS_SANITIZER)
    QSKIP("the address sanitizer needs more address space than any limit tried");
#endif
    QTemporaryDir folder;
    const auto runUnder = [&folder](int kilobytes, const QByteArray &arguments) {
        return VelvornInShell(folder.path(), "ulimit -v " + QByteArray::number(kilobytes) + " && exec \"$0\" "
                                                 + arguments);
    };
    // The least limit the program starts in at all, to within a megabyte.
    int low = 16 << 10;
    int high = 1 << 20;
    while (high - low > 1024) {
        const int middle = (low + high) / 2;
        (runUnder(middle, "--version").status == 0 ? high : low) = middle;
    }
    // Each export replaces a page of its own; the largest book grows its
    // document past 2 and 4 MiB, where the document's buffer grows. A run
    // that succeeds leaves what an export without a limit leaves, apart from
    // the PDF's creation date; one that fails leaves the old file.
    const QList<QByteArray> exports = {"--export book.pdf --chord all --key all",
                                       "--export big.pdf --scale all --key all --frets 0-24 --legend",
                                       "--export page.png --look fretboard --frets 0-24 --legend",
                                       "--export page.svg"};
    const auto withoutDate = [](QByteArray contents) {
        static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
        return QString::fromLatin1(contents).remove(date);
    };
    QMap<QByteArray, QString> whole;
    QMap<QByteArray, QByteArray> before;
    for (const QByteArray &arguments : exports) {
        const QByteArray file = arguments.split(' ').at(1);
        const QString path = folder.filePath(QString::fromLatin1(file));
        QCOMPARE(runUnder(1 << 22, arguments).status, 0);
        QVERIFY(!file.endsWith(".pdf") || WholePdf(path));
        whole[file] = withoutDate(Contents(path));
        QCOMPARE(runUnder(1 << 22, "--export " + file + " --title OLD").status, 0);
        before[file] = Contents(path);
    }
    QStringList outcomes;
    for (int limit = high; limit < high + (48 << 10); limit += 2048) {
        for (const QByteArray &arguments : exports) {
            const QByteArray file = arguments.split(' ').at(1);
            const QString path = folder.filePath(QString::fromLatin1(file));
            const Outcome run = runUnder(limit, arguments);
            outcomes << QStringLiteral("%1 %2:%3").arg(QString::fromLatin1(file)).arg(limit).arg(run.status);
            const QString at = QStringLiteral("%1 KB, %2: %3").arg(limit).arg(QString::fromLatin1(arguments), run.err);
            QVERIFY2(run.status == 0 || (run.status == 1 && run.err.count('\n') == 1), qPrintable(at));
            if (run.status == 0) {
                QVERIFY2(withoutDate(Contents(path)) == whole[file], qPrintable(at));
                // The next run replaces the old page again.
                QCOMPARE(runUnder(1 << 22, "--export " + file + " --title OLD").status, 0);
                before[file] = Contents(path);
            }
            // A failure leaves the old page byte for byte.
            QVERIFY2(Contents(path) == before[file], qPrintable(at));
            // No temporary file beside the target.
            QVERIFY2(QDir(folder.path()).entryList({QStringLiteral(".*")}, QDir::Hidden | QDir::Files).isEmpty(),
                     qPrintable(at));
        }
    }
    qInfo("file limit in KB:status %s", qPrintable(outcomes.join(' ')));
}

void CommandLineTest::valuesAreNeverQtOptions_data()
{
    QTest::addColumn<QByteArrayList>("given");
    QTest::addColumn<QByteArrayList>("qt"); // what goes to Qt
    QTest::addColumn<bool>("exports");      // whether the run writes its file, to be read back
    QTest::newRow("a title like -reverse") << QByteArrayList{"--export", "a.pdf", "--title", "-reverse"}
                                           << QByteArrayList{} << true;
    QTest::newRow("a file name like -name=x.pdf") << QByteArrayList{"--export", "-name=x.pdf"} << QByteArrayList{}
                                                  << true;
    QTest::newRow("a key like -style") << QByteArrayList{"--key", "-style", "-reverse"}
                                       << QByteArrayList{"-reverse"} << false;
    QTest::newRow("-reverse itself") << QByteArrayList{"--export", "a.pdf", "-reverse"}
                                     << QByteArrayList{"-reverse"} << false;
}

// The value of an option that takes one is that value, whatever it starts
// with; only arguments in an option's place are Qt's.
void CommandLineTest::valuesAreNeverQtOptions()
{
    QFETCH(QByteArrayList, given);
    QFETCH(QByteArrayList, qt);
    QFETCH(bool, exports);
    const CommandLine::Arguments arguments = Split(QByteArrayList{"velvorn"} + given);
    QCOMPARE(arguments.qt, qt);
    QByteArrayList own = given;
    for (const QByteArray &option : qt)
        own.removeOne(option);
    QCOMPARE(arguments.own, own);
    if (!exports)
        return;
    QTemporaryDir folder;
    QStringList run;
    for (const QByteArray &argument : given)
        run << QString::fromLatin1(argument);
    QCOMPARE(Velvorn(run, folder.path()).status, 0);
    const QString file = folder.filePath(QString::fromLatin1(given[1]));
    QVERIFY(IsPdf(Contents(file)));
    if (given.contains("--title"))
        QVERIFY(PdfText(file).contains(QStringLiteral("-reverse")));
}

void CommandLineTest::qtOptionsChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("-title with an export") << QStringList{"--export", "x.pdf", "-title", "X"} << 2
                                          << "-title is an option of the window, which does not open with --export, "
                                             "--print, --list, --help or --version; did you mean --title?";
    QTest::newRow("-style with a list") << QStringList{"--list", "keys", "-style", "fusion"} << 2
                                        << "-style is an option of the window";
    QTest::newRow("-stylesheet naming a FIFO") << QStringList{"-stylesheet", "fifo"} << 2
                                               << "-stylesheet \"fifo\": not a regular file";
    QTest::newRow("-qwindowicon naming a device") << QStringList{"-qwindowicon=/dev/zero"} << 2
                                                  << "-qwindowicon=/dev/zero \"/dev/zero\": not a regular file";
    QTest::newRow("-stylesheet naming nothing") << QStringList{"-stylesheet", "missing.qss"} << 2
                                                << "not a regular file";
    QTest::newRow("a platform that cannot start") << QStringList{"-platform", "bogus"} << 1
                                                  << "cannot start the platform \"bogus\"";
}

// Qt's own options are checked before Qt sees them, and a window that
// cannot start says what was asked for.
void CommandLineTest::qtOptionsChecked()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo"))).constData(), 0644), 0);
    const Outcome run = Velvorn(arguments, folder.path());
    QCOMPARE(run.status, status);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("fifo")});
}

namespace {

// The first line of each page of a PDF: its title.
QStringList PageTitles(const QString &pdf)
{
    QStringList titles;
    for (const QString &page : Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split('\f')) {
        const QString title = page.section('\n', 0, 0, QString::SectionSkipEmpty).trimmed();
        if (!title.isEmpty())
            titles << title;
    }
    return titles;
}

QStringList Combined(const QString &names, const QString &keys)
{
    QStringList titles;
    for (const QString &name : names.split('|'))
        for (const QString &key : keys.split('|'))
            titles << key + ' ' + name;
    return titles;
}

} // namespace

void CommandLineTest::books_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("titles");
    // Keys by their usual key signatures: the minor keys for the blues.
    QTest::newRow("blues in every key") << QStringList{"--scale", "blues", "--key", "all"}
                                        << Combined(QStringLiteral("Blues"),
                                                    QStringLiteral("G|G#|A|Bb|B|C|C#|D|D#|E|F|F#"));
    QTest::newRow("major in every key") << QStringList{"--scale", "major", "--key", "all"}
                                        << Combined(QStringLiteral("Ionian Mode (Major)"),
                                                    QStringLiteral("G|Ab|A|Bb|B|C|Db|D|Eb|E|F|F#"));
    QTest::newRow("every chord in C") << QStringList{"--chord", "all", "--key", "C"}
                                      << Combined(kChords, QStringLiteral("C"));
    // The window's sharps, as before the key's spelling came.
    QTest::newRow("every chord in every key") << QStringList{"--chord", "all", "--key", "all", "--spelling", "sharps"}
                                              << Combined(kChords, kKeys);
    QTest::newRow("every scale in every key") << QStringList{"--scale", "ALL", "--key", "all", "--spelling", "sharps"}
                                              << Combined(kScales, kKeys);
    QTest::newRow("flat keys") << QStringList{"--scale", "blues", "--key", "all", "--flats"}
                               << Combined(QStringLiteral("Blues"), QStringLiteral("G|Ab|A|Bb|B|C|Db|D|Eb|E|F|Gb"));
    QTest::newRow("solfege keys") << QStringList{"--scale", "blues", "--key", "all", "--note-names", "solfege"}
                                  << Combined(QStringLiteral("Blues"),
                                              QStringLiteral("Sol|Sol#|La|Sib|Si|Do|Do#|Re|Re#|Mi|Fa|Fa#"));
    QTest::newRow("German chords in H") << QStringList{"--chord", "all", "--key", "h", "--note-names", "german"}
                                        << Combined(kChords, QStringLiteral("H"));
}

void CommandLineTest::books()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, titles);
    const QString pdf = Path(QStringLiteral("book.pdf"));
    const Outcome run = Velvorn(QStringList{"--export", pdf, "--title", "Term one"} + arguments, m_folder.path());
    QCOMPARE(run.status, 0);
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(titles.size()))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Term one\\n"))), qPrintable(info));
    QCOMPARE(PageTitles(pdf), titles);
    // Each page's key line follows its title.
    const QStringList pages = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split('\f');
    for (int page = 0; page < titles.size(); page += 7) {
        const QString key = titles[page]
                                .section(' ', 0, 0)
                                .replace(QStringLiteral("#"), QStringLiteral(" sharp"))
                                .replace(QRegularExpression(QStringLiteral("(?<=.)b$")), QStringLiteral(" flat"));
        QVERIFY2(pages[page].contains(QStringLiteral("Key: ") + key), qPrintable(pages[page]));
    }
}

void CommandLineTest::bookPageIsTheSheet()
{
    const QString book = Path(QStringLiteral("book.pdf"));
    const QString sheet = Path(QStringLiteral("sheet.pdf"));
    const QStringList state{"--scale", "minor pentatonic", "--tuning", "open g", "--exclude", "G", "--paper", "a4"};
    QCOMPARE(Velvorn(QStringList{"--export", book, "--key", "all"} + state, m_folder.path()).status, 0);
    QCOMPARE(Velvorn(QStringList{"--export", sheet, "--key", "Bb", "--title", "Bb Minor Pentatonic"} + state,
                     m_folder.path())
                 .status,
             0);
    const auto placedWords = [](const QString &pdf, int page) {
        const QString number = QString::number(page);
        return Tool(QStringLiteral("pdftotext"), {"-bbox", "-f", number, "-l", number, pdf, "-"})
            .split('\n')
            .filter(QStringLiteral("<word"));
    };
    QVERIFY(placedWords(sheet, 1).size() > 100);
    QCOMPARE(placedWords(book, 4), placedWords(sheet, 1));
}

void CommandLineTest::flatsOnTheSheet()
{
    const QString pdf = Path(QStringLiteral("flats.pdf"));
    QCOMPARE(Velvorn({"--export", pdf, "--key", "Bb", "--scale", "blues", "--flats"}, m_folder.path()).status, 0);
    QString text = ShownText(pdf);
    QVERIFY(text.contains(QStringLiteral("Key: Bb")));
    QVERIFY(text.contains(QStringLiteral("\"Db\"")) && text.contains(QStringLiteral("\"Ab\"")));
    QVERIFY2(!text.contains('#'), qPrintable(text));

    QCOMPARE(Velvorn({"--export", pdf, "--tuning", "Eb Ab Db Gb Bb Eb", "--flats"}, m_folder.path()).status, 0);
    QVERIFY(PdfText(pdf).simplified().contains(QStringLiteral("Tuning: E flat A flat D flat G flat B flat E flat")));
    // Spelt by the key, typed notes read as typed; with sharps, as in the window.
    QCOMPARE(Velvorn({"--export", pdf, "--tuning", "Eb Ab Db Gb Bb Eb", "--key", "E"}, m_folder.path()).status, 0);
    QVERIFY(PdfText(pdf).simplified().contains(QStringLiteral("Tuning: E flat A flat D flat G flat B flat E flat")));
    QCOMPARE(
        Velvorn({"--export", pdf, "--tuning", "Eb Ab Db Gb Bb Eb", "--spelling", "sharps"}, m_folder.path()).status, 0);
    QVERIFY(PdfText(pdf).simplified().contains(
        QStringLiteral("Tuning: D sharp G sharp C sharp F sharp A sharp D sharp")));

    // Degrees stay degrees; the key line is spelt with flats.
    QCOMPARE(Velvorn({"--export", pdf, "--key", "Bb", "--scale", "blues", "--flats", "--numbers"}, m_folder.path())
                 .status,
             0);
    text = ShownText(pdf);
    QVERIFY(text.contains(QStringLiteral("Key: Bb")));
    QVERIFY(text.contains(QStringLiteral("\"5b\"")) && text.contains(QStringLiteral("\"7b\"")));
    QVERIFY(!text.contains(QStringLiteral("\"Db\"")));
}

void CommandLineTest::notesAsTheReaderWritesThem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // a pattern in the page's text
    QTest::newRow("German H") << QStringList{"--note-names", "german", "--key", "H", "--tuning", "eadghe"}
                              << "Key: H\\..*Tuning:\\s+E\\s+A\\s+D\\s+G\\s+H\\s+E";
    QTest::newRow("German B is B flat") << QStringList{"--note-names", "german", "--key", "B", "--flats"}
                                        << "Key: B\\.";
    QTest::newRow("German sharps") << QStringList{"--note-names", "german", "--key", "fis", "--scale", "major"}
                                   << "Key: F sharp.*E sharp";
    QTest::newRow("solfege") << QStringList{"--note-names", "solfege", "--key", "sol#", "--chord", "minor", "--tuning",
                                            "r\u00E9 la r\u00E9 sol la r\u00E9"}
                             << "Key: Sol sharp\\..*Tuning:\\s+Re\\s+La\\s+Re\\s+Sol\\s+La\\s+Re";
    QTest::newRow("solfege flats") << QStringList{"--note-names", "solfege", "--key", "Sib", "--flats"}
                                   << "Key: Si flat\\.";
    QTest::newRow("degrees keep their names") << QStringList{"--note-names", "solfege", "--numbers", "--chord", "m7"}
                                              << "Key: Sol\\.";
    QTest::newRow("a chord symbol sets the key") << QStringList{"--chord", "F#m7b5"}
                                                 << "Half Diminished 7th.*Key: F sharp";
    QTest::newRow("a chord symbol with flats") << QStringList{"--chord", "Bbmaj7", "--flats"} << "Major 7th.*Key: B flat";
    QTest::newRow("a symbol agreeing with the key") << QStringList{"--chord", "Am7", "--key", "A"}
                                                    << "Minor 7th.*Key: A\\.";
    QTest::newRow("a German chord symbol") << QStringList{"--chord", "Hm", "--note-names", "german"}
                                           << "Minor.*Key: H\\.";
    QTest::newRow("a scale's short name") << QStringList{"--scale", "dorian"} << "Dorian Mode";
    QTest::newRow("six lower-case letters") << QStringList{"--tuning", "dgdgbd"}
                                            << "Tuning:\\s+D\\s+G\\s+D\\s+G\\s+B\\s+D";
}

// The names apply to the cells, the key and tuning lines and a book's titles.
void CommandLineTest::notesAsTheReaderWritesThem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const QString pdf = Path(QStringLiteral("names.pdf"));
    const Outcome run = Velvorn(QStringList{"--export", pdf} + arguments, m_folder.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QString text = PdfText(pdf).simplified();
    QVERIFY2(text.contains(QRegularExpression(expected)), qPrintable(text));
    if (arguments.contains(QStringLiteral("german")))
        QVERIFY2(!Words(pdf).contains(QStringLiteral("B")) || arguments.contains(QStringLiteral("--flats")),
                 qPrintable(text));
}


void CommandLineTest::sheetLooks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("fret");
    QTest::addColumn<QString>("row");   // that fret's row, after its number
    QTest::addColumn<QString>("above"); // what stands between the title and fret 0
    QTest::addColumn<QString>("legend"); // a line only the legend adds, or nothing
    // G major in standard tuning; the header row above is there for a
    // reader, and seen with the legend only.
    const QString strings = QStringLiteral("String 6, E String 5, A String 4, D String 3, G String 2, B String 1, E");
    const QString mirrored = QStringLiteral("String 1, E String 2, B String 3, G String 4, D String 5, A String 6, E");
    const QString none = QStringLiteral("no note");
    QTest::newRow("the window's page") << QStringList{} << 0 << none + " " + none + " D G B " + none << strings << "";
    QTest::newRow("left-handed") << QStringList{"--left-handed"} << 0 << none + " B G D " + none + " " + none
                                 << mirrored << "";
    QTest::newRow("left-handed, fret 3") << QStringList{"--left-handed"} << 3
                                         << "G D " + none + " " + none + " " + none + " G" << mirrored << "";
    QTest::newRow("legend") << QStringList{"--legend"} << 0 << none + " " + none + " D G B " + none << strings
                            << "G B D, 1 3 5";
    QTest::newRow("legend, a dot at 3") << QStringList{"--legend"} << 3
                                        << "G " + none + " " + none + " " + none + " D G" << strings << "G B D, 1 3 5";
    QTest::newRow("legend, two dots at 12") << QStringList{"--legend"} << 12 << none + " " + none + " D G B " + none
                                            << strings << "G B D, 1 3 5";
    QTest::newRow("legend, none at 4") << QStringList{"--legend"} << 4
                                       << none + " " + none + " " + none + " B " + none + " " + none << strings
                                       << "G B D, 1 3 5";
    QTest::newRow("left-handed legend") << QStringList{"--legend", "--left-handed"} << 0
                                        << none + " B G D " + none + " " + none << mirrored << "G B D, 1 3 5";
    QTest::newRow("legend by degree") << QStringList{"--legend", "--numbers", "--chord", "Am7"} << 0
                                      << "5 1 " + none + " flat 7 " + none + " 5" << strings << "A C E G, 1 b3 5 b7";
    QTest::newRow("a dot at 15") << QStringList{"--legend", "--frets", "12-24"} << 15
                                 << "G " + none + " " + none + " " + none + " D G" << strings << "G B D, 1 3 5";
    QTest::newRow("two dots at 24") << QStringList{"--legend", "--frets", "0-24"} << 24
                                    << none + " " + none + " D G B " + none << strings << "G B D, 1 3 5";
}

// What each option adds to the page, read back with the words' places;
// the tuning line keeps its order.
void CommandLineTest::sheetLooks()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, fret);
    QFETCH(QString, row);
    QFETCH(QString, above);
    QFETCH(QString, legend);
    const QString pdf = Path(QStringLiteral("look.pdf"));
    const Outcome run = Velvorn(QStringList{"--export", pdf, "--paper", "letter"} + arguments, m_folder.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QList<PlacedWord> words = PlacedWords(pdf);
    QCOMPARE(FretRow(words, fret), row);
    const int firstFret = arguments.contains(QStringLiteral("12-24")) ? 12 : 0;
    QCOMPARE(AboveTheChart(words, firstFret), above);
    // The string names and the position dots are seen with the legend only.
    const bool legendShown = arguments.contains(QStringLiteral("--legend"));
    const PlacedWord header = *std::find_if(words.begin(), words.end(),
                                            [](const PlacedWord &word) { return word.text.startsWith("String"); });
    QCOMPARE(InkIn(pdf, QRect(int(header.x), int(header.y), 6, int(header.bottom - header.y))), legendShown);
    const PlacedWord number = *FretNumber(words, fret);
    const bool dotted = QByteArray(QTest::currentDataTag()).contains("dot");
    QCOMPARE(InkIn(pdf, QRect(int(number.x) + 12, int(number.y), 30, int(number.bottom - number.y))), dotted);
    const QString text = PdfText(pdf).simplified();
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Tuning: E A D G B E"))));
    if (legend.isEmpty())
        QVERIFY2(!text.contains(QStringLiteral(", 1 ")), qPrintable(text));
    else
        QVERIFY2(text.contains(legend), qPrintable(text));
    // The root's cells are boxed with the legend, and only then: a box is
    // four strokes besides the side column's eleven rules.
    const QString lines = Tool(QStringLiteral("sh"), {"-c", "pdftocairo -svg " + pdf + " - | grep -c stroke-width"});
    const bool boxed = arguments.contains(QStringLiteral("--legend"));
    QVERIFY2(boxed == (lines.trimmed().toInt() > 11), qPrintable(lines));
}

const QStringList kMinorPentatonicInOpenG{"--paper", "letter", "--tuning", "Open G", "--key", "A",
                                          "--scale", "Minor Pentatonic", "--numbers"};

// The sheet is a tagged PDF: a heading, three paragraphs, a table of a
// header row and a row for each fret and the lines for notes, read in that
// order with the cells as the window speaks them, both as drawn and by
// where the words stand.
void CommandLineTest::taggedPdfReadsAsATable()
{
    const QString pdf = Path(QStringLiteral("tagged.pdf"));
    QCOMPARE(Velvorn(QStringList{"--export", pdf} + kMinorPentatonicInOpenG, m_folder.path()).status, 0);
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Tagged:\\s+yes\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+A Minor Pentatonic\\n"))), qPrintable(info));

    // The tree's element names in order, the texts left out.
    QStringList tree;
    for (const QString &line : ShownText(pdf).split('\n')) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('"'))
            tree << line.section(QLatin1Char('('), 0, 0).trimmed();
    }
    QStringList expected{"Document", "H1", "P", "P", "P", "Table", "TR"};
    for (int string = 0; string < 6; ++string)
        expected << "TH";
    for (int fret = 0; fret < 15; ++fret)
        expected << "TR" << "TH" << "TD" << "TD" << "TD" << "TD" << "TD" << "TD";
    expected << "P";
    QCOMPARE(tree, expected);

    // Read in order: the title, then the key, the tuning and the scale's
    // notes, then the header row and the rows, no side text among them,
    // and last the heading of the lines for notes, with nothing under it.
    // A minor pentatonic in D G D G B D by degree: A 1, C flat 3, D 4, E 5,
    // G flat 7, each cell as a person says it.
    const QStringList rows{"A Minor Pentatonic", "Key: A. Tuning: D G D G B D. A Minor Pentatonic: 1, flat 3, 4, 5, flat 7.",
                           "String 6, D String 5, G String 4, D String 3, G String 2, B String 1, D",
                           "Fret 0 4 flat 7 4 flat 7 no note 4",
                           "Fret 1 no note no note no note no note flat 3 no note",
                           "Fret 2 5 1 5 1 no note 5",
                           "Fret 3 no note no note no note no note 4 no note",
                           "Fret 4 no note no note no note no note no note no note",
                           "Fret 5 flat 7 flat 3 flat 7 flat 3 5 flat 7",
                           "Fret 6 no note no note no note no note no note no note",
                           "Fret 7 1 4 1 4 no note 1",
                           "Fret 8 no note no note no note no note flat 7 no note",
                           "Fret 9 no note 5 no note 5 no note no note",
                           "Fret 10 flat 3 no note flat 3 no note 1 flat 3",
                           "Fret 11 no note no note no note no note no note no note",
                           "Fret 12 4 flat 7 4 flat 7 no note 4",
                           "Fret 13 no note no note no note no note flat 3 no note",
                           "Fret 14 5 1 5 1 no note 5", "Notes:"};
    QCOMPARE(Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).trimmed().split('\n'), rows);
    QCOMPARE(Tool(QStringLiteral("pdftotext"), {pdf, "-"}).simplified(), rows.join(' '));

    // A line too long for the print font is read whole, on one line in a
    // smaller font that keeps it on the sheet.
    QCOMPARE(Velvorn({"--export", pdf, "--paper", "a4", "--scale", "whole tone", "--key", "Fa#", "--tuning",
                      "Mib Lab Reb Solb Sib Mib", "--note-names", "solfege", "--include", "Sol"},
                     m_folder.path(), {QStringLiteral("LANGUAGE=pt_BR")})
                 .status,
             0);
    QCOMPARE(Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).section('\n', 1, 1),
             QStringLiteral("Tom: Fá sustenido. Afinação: Mi bemol Lá bemol Ré bemol Sol bemol Si bemol Mi bemol. Fá "
                            "sustenido Tons inteiros: Fá sustenido, Sol, Sol sustenido, Lá sustenido, Si sustenido, Dó "
                            "dobrado sustenido, Mi."));
    static const QRegularExpression box(
        QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    double lineTop = -1, right = 0;
    for (const QRegularExpressionMatch &word : box.globalMatch(Tool(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"}))) {
        if (word.captured(3).startsWith(QStringLiteral("Tom:")))
            lineTop = word.captured(1).toDouble();
        if (lineTop >= 0 && std::abs(word.captured(1).toDouble() - lineTop) < 0.5)
            right = std::max(right, word.captured(2).toDouble());
    }
    QVERIFY2(right > 500 && right <= 595.28 - 18, qPrintable(QString::number(right)));
}

// The page looks as the Qt writer drew it before the PDF was tagged: the
// same render within anti-aliasing, every word within half a point of its
// place.
void CommandLineTest::samePageAsTheQtWriters()
{
    const QString pdf = Path(QStringLiteral("legend.pdf"));
    // The earlier page wrote the window's degrees ("3b").
    QCOMPARE(Velvorn(QStringList{"--export", pdf, "--legend", "--title", "Minor Pentatonic", "--spelling", "sharps"}
                         + kMinorPentatonicInOpenG,
                     m_folder.path())
                 .status,
             0);

    const QString data = QStringLiteral(VELVORN_TEST_DATA);
    QFile earlierWords(data + QStringLiteral("/minor-pentatonic-legend.words"));
    QVERIFY(earlierWords.open(QIODevice::ReadOnly));
    const QList<PlacedWord> words = PlacedWords(pdf);
    int compared = 0;
    for (const QByteArray &line : earlierWords.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The position dots say nothing to a reader, and are seen in the
        // render; so are the side column's key and tuning, whose words a
        // reader has in the line under the title.
        if (fields.size() < 5 || fields[4].startsWith("\xE2\x97\x8F"))
            continue;
        if (fields[0].toDouble() >= 370 && fields[1].toDouble() < 240)
            continue;
        const double left = fields[0].toDouble(), top = fields[1].toDouble();
        const bool placed = std::any_of(words.begin(), words.end(), [&](const PlacedWord &word) {
            return std::abs(word.x - left) <= 0.5 && std::abs(word.y - top) <= 0.5;
        });
        QVERIFY2(placed, line.constData());
        ++compared;
    }
    QVERIFY(compared > 100);

    // Render both at 100 dpi: a pixel that differs must match one of the
    // other render's within a pixel of it.
    QTemporaryDir folder;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-r", "100", "-gray", "-png", "-singlefile", pdf, folder.filePath(QStringLiteral("now"))});
    const QImage now(folder.filePath(QStringLiteral("now.png")));
    const QImage earlier(data + QStringLiteral("/minor-pentatonic-legend.png"));
    QCOMPARE(now.size(), earlier.size());
    const auto near = [](const QImage &image, int x, int y, int gray) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(x + dx, y + dy) && std::abs(qGray(image.pixel(x + dx, y + dy)) - gray) < 96)
                    return true;
        return false;
    };
    int ink = 0;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            const int a = qGray(now.pixel(x, y)), b = qGray(earlier.pixel(x, y));
            ink += b < 128 ? 1 : 0;
            if (std::abs(a - b) >= 96)
                QVERIFY2(near(earlier, x, y, a) && near(now, x, y, b), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(ink > 3000);
}

void CommandLineTest::bookmarks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outline"); // "title page" an entry, the entries under it in brackets
    QTest::newRow("a chord in every key") << QStringList{"--chord", "minor", "--key", "all", "--flats"}
                                          << "G 1, Ab 2, A 3, Bb 4, B 5, C 6, Db 7, D 8, Eb 9, E 10, F 11, Gb 12";
    QTest::newRow("every chord in a key")
        << QStringList{"--chord", "all", "--key", "C"}
        << "Major 1, Major 6th 2, Major 7th 3, Dominant 7th 4, Suspended 2nd 5, Suspended 4th 6, Minor 7, "
           "Minor 6th 8, Minor 7th 9, Augmented 10, Diminished 11, Diminished 7th 12, Half Diminished 7th 13";
    QTest::newRow("every scale in every key") << QStringList{"--scale", "all", "--key", "all"}
                                              << "Ionian Mode (Major) 1 [G 1, Ab 2, A 3, Bb 4, B 5, C 6, Db 7, D 8, Eb "
                                                 "9, E 10, F 11, F# 12], Dorian Mode 13 [G 13, G# 14";
    QTest::newRow("a single sheet") << QStringList{"--chord", "minor"} << "";
    QTest::newRow("the chord boxes of every chord in a key")
        << QStringList{"--shapes", "--chord", "all", "--key", "C"}
        << "Major 1, Major 6th 2, Major 7th 3, Dominant 7th 4, Suspended 2nd 5, Suspended 4th 6, Minor 7, "
           "Minor 6th 8, Minor 7th 9, Augmented 10, Diminished 11, Diminished 7th 12, Half Diminished 7th 13";
}

// A book's contents: an entry a chord or scale with its keys under it, or
// an entry a key.
void CommandLineTest::bookmarks()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outline);
    const QString pdf = Path(QStringLiteral("book.pdf"));
    QCOMPARE(Velvorn(QStringList{"--export", pdf} + arguments, m_folder.path()).status, 0);
    // pdftohtml writes the outline as nested lists of items with their pages.
    const QString xml = Tool(QStringLiteral("pdftohtml"), {"-xml", "-i", "-stdout", pdf});
    const qsizetype start = xml.indexOf(QStringLiteral("<outline>"));
    QString read = start < 0 ? QString() : xml.mid(start, xml.lastIndexOf(QStringLiteral("</outline>")) - start);
    read.replace(QRegularExpression(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>")), QStringLiteral("\\2 \\1,"));
    read.replace(QRegularExpression(QStringLiteral(",\\s*<outline>")), QStringLiteral(" ["));
    read.replace(QRegularExpression(QStringLiteral(",\\s*</outline>")), QStringLiteral("],"));
    read = read.remove(QStringLiteral("<outline>")).replace(QLatin1Char(','), QStringLiteral(", ")).simplified();
    read.replace(QStringLiteral("[ "), QStringLiteral("["));
    if (read.endsWith(QLatin1Char(',')))
        read.chop(1);
    if (arguments.contains(QStringLiteral("--scale")))
        QVERIFY2(read.startsWith(outline), qPrintable(read));
    else
        QCOMPARE(read, outline);
    if (arguments.contains(QStringLiteral("--scale"))) {
        // Sixteen scales, twelve keys under each, the last on page 192.
        QCOMPARE(read.count(QLatin1Char('[')), 16);
        QVERIFY2(read.contains(QStringLiteral("Chromatic 181 [G 181")) || read.contains(QStringLiteral(" 192]")),
                 qPrintable(read));
    }
}

// An SVG page: valid XML with its title and its words as text, that looks
// like the PNG export of the same sheet.
void CommandLineTest::svgSheet()
{
    const QString svg = Path(QStringLiteral("sheet.svg"));
    const QString png = Path(QStringLiteral("sheet.png"));
    const QStringList sheet = QStringList{"--legend", "--title", "Pentatonic <&> practice"} + kMinorPentatonicInOpenG;
    QCOMPARE(Velvorn(QStringList{"--export", svg} + sheet, m_folder.path()).status, 0);
    QCOMPARE(Velvorn(QStringList{"--export", png} + sheet, m_folder.path()).status, 0);

    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString title;
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("title"))
            title = xml.readElementText();
        else if (xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(title, QStringLiteral("Pentatonic <&> practice"));
    QVERIFY(texts.contains(QStringLiteral("Key: A")) && texts.contains(QStringLiteral("b7"))
            && texts.contains(QStringLiteral("A C D E G, 1 b3 4 5 b7")));

    QTemporaryDir folder;
    const QString rendered = folder.filePath(QStringLiteral("svg.png"));
    QCOMPARE(QProcess::execute(QStringLiteral("rsvg-convert"), {"-w", "1275", "-b", "white", "-o", rendered, svg}), 0);
    const QImage fromSvg(rendered), picture(png);
    QCOMPARE(fromSvg.size(), picture.size());
    // Only anti-aliasing differs: no dark pixel of one far from the other's ink.
    const auto inkNear = [](const QImage &image, int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.valid(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 192)
                    return true;
        return false;
    };
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 64) {
                ++dark;
                QVERIFY2(inkNear(fromSvg, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
            if (qGray(fromSvg.pixel(x, y)) < 64)
                QVERIFY2(inkNear(picture, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(dark > 2000);
}

void CommandLineTest::sheetInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE, a list in order of preference
    QTest::addColumn<QString>("scale");    // the scale as typed, in that language
    // The title, the key, tuning and notes under it, the strings' headers,
    // fret 2 and, last, the heading of the lines for notes, as read.
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("English") << "" << "minor pentatonic"
                             << QStringList{"A Minor Pentatonic", "Key: A. Tuning: D A D G A D. A Minor Pentatonic: A, C, D, E, G.",
                                            "String 6, D String 5, A String 4, D String 3, G String 2, A String 1, D",
                                            "Fret 2 E no note E A no note E", "Notes:"};
    QTest::newRow("German") << "de" << "moll-pentatonik"
                            << QStringList{"A Moll-Pentatonik", "Tonart: A. Stimmung: D A D G A D. A Moll-Pentatonik: A, C, D, E, G.",
                                           "Saite 6, D Saite 5, A Saite 4, D Saite 3, G Saite 2, A Saite 1, D",
                                           "Bund 2 E kein Ton E A kein Ton E", "Notizen:"};
    QTest::newRow("French, before German")
        << "fr:de" << "Pentatonique mineure"
        << QStringList{"A Pentatonique mineure", "Tonalité : A. Accordage : D A D G A D. A Pentatonique mineure : A, C, D, E, G.",
                       "Corde 6, D Corde 5, A Corde 4, D Corde 3, G Corde 2, A Corde 1, D",
                       "Case 2 E aucune note E A aucune note E", "Notes :"};
    QTest::newRow("Spanish") << "es" << "pentatónica menor"
                             << QStringList{"A Pentatónica menor", "Tonalidad: A. Afinación: D A D G A D. A Pentatónica menor: A, C, D, E, G.",
                                            "Cuerda 6, D Cuerda 5, A Cuerda 4, D Cuerda 3, G Cuerda 2, A Cuerda 1, D",
                                            "Traste 2 E sin nota E A sin nota E", "Notas:"};
    QTest::newRow("Italian") << "it" << "minor pentatonic"
                             << QStringList{"A Pentatonica minore", "Tonalità: A. Accordatura: D A D G A D. A Pentatonica minore: A, C, D, E, G.",
                                            "Corda 6, D Corda 5, A Corda 4, D Corda 3, G Corda 2, A Corda 1, D",
                                            "Tasto 2 E nessuna nota E A nessuna nota E", "Note:"};
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR" << "Pentatônica menor"
        << QStringList{"A Pentatônica menor", "Tom: A. Afinação: D A D G A D. A Pentatônica menor: A, C, D, E, G.",
                       "Corda 6, D Corda 5, A Corda 4, D Corda 3, G Corda 2, A Corda 1, D",
                       "Casa 2 E nenhuma nota E A nenhuma nota E", "Anotações:"};
    QTest::newRow("a language the program lacks")
        << "sv:nl" << "minor pentatonic"
        << QStringList{"A Minor Pentatonic", "Key: A. Tuning: D A D G A D. A Minor Pentatonic: A, C, D, E, G.",
                       "String 6, D String 5, A String 4, D String 3, G String 2, A String 1, D",
                       "Fret 2 E no note E A no note E", "Notes:"};
}

// A sheet's words, and what a reader hears of its table, in the user's
// language, the names taken in it and in English; the tuning line's words
// stay apart on the page.
void CommandLineTest::sheetInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, scale);
    QFETCH(QStringList, lines);
    const QString pdf = Path(QStringLiteral("language.pdf"));
    const Outcome run = Velvorn({"--export", pdf, "--paper", "a4", "--tuning", "Dad Gad", "--key", "A", "--scale", scale},
                                m_folder.path(), {QStringLiteral("LANGUAGE=") + language});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QStringList read = Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).split('\n');
    QCOMPARE(read.mid(0, 3) << read.value(5) << read.value(read.size() - 2), lines);
    // On the page the tuning's notes stand clear of its heading and of each
    // other, however long the heading is in the language: measured on the
    // SVG export, whose texts are the page's and keep their places.
    const QString svg = Path(QStringLiteral("language.svg"));
    QCOMPARE(Velvorn({"--export", svg, "--paper", "a4", "--tuning", "Dad Gad", "--key", "A", "--scale", scale},
                     m_folder.path(), {QStringLiteral("LANGUAGE=") + language})
                 .status,
             0);
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    struct Drawn {
        double left, right, y;
        QString text;
    };
    QList<Drawn> texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        QFont font(attributes.value("font-family").toString());
        font.setPixelSize(qRound(attributes.value("font-size").toDouble()));
        const double left = attributes.value("x").toString().section(' ', 0, 0).toDouble();
        const QString text = xml.readElementText();
        texts.append({left, left + QFontMetricsF(font).horizontalAdvance(text), attributes.value("y").toDouble(), text});
    }
    const QString tuning = lines[1].section(QStringLiteral(". "), 1, 1);
    const auto heading = std::find_if(texts.begin(), texts.end(), [&tuning](const Drawn &drawn) {
        return drawn.text.startsWith(tuning.section(QLatin1Char(' '), 0, 0));
    });
    QVERIFY(heading != texts.end());
    QList<Drawn> line;
    for (const Drawn &drawn : texts) {
        if (drawn.y == heading->y && drawn.left >= heading->left)
            line << drawn;
    }
    std::sort(line.begin(), line.end(), [](const Drawn &a, const Drawn &b) { return a.left < b.left; });
    QStringList shown;
    double right = 0;
    for (const Drawn &drawn : line) {
        QVERIFY2(drawn.left > right, qPrintable(drawn.text));
        right = drawn.right;
        shown << drawn.text.trimmed();
    }
    QCOMPARE(shown.join(' '), tuning);
    // Within the sheet less its margin, in the picture's 150 pixels an inch.
    QVERIFY(right < 1240 - 2 * 38);
}

void CommandLineTest::refusalInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    const QStringList legal{"--export", "refused.pdf", "--paper", "legal"};
    QTest::newRow("English") << "" << legal << "velvorn: unknown paper \"legal\"; the papers are: letter, a4\n";
    QTest::newRow("German") << "de" << legal
                            << "velvorn: unbekanntes Papier \u201Elegal\u201C; die Papiere sind: letter, a4\n";
    QTest::newRow("French") << "fr" << legal
                            << "velvorn: papier \u00AB legal \u00BB inconnu ; les papiers sont : letter, a4\n";
    QTest::newRow("Spanish") << "es" << legal
                             << "velvorn: papel \u00ABlegal\u00BB desconocido; los papeles son: letter, a4\n";
    QTest::newRow("Italian") << "it" << legal
                             << "velvorn: carta \u00ABlegal\u00BB sconosciuta; le carte sono: letter, a4\n";
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR" << legal << "velvorn: papel \u201Clegal\u201D desconhecido; os pap\u00E9is s\u00E3o: letter, a4\n";
    // Refused before the window's application object exists.
    const QStringList frets{"--frets", "0-5"};
    QTest::newRow("English, for the window")
        << "" << frets << "velvorn: --frets goes with --export or --print; the window shows frets 0 to 14\n";
    QTest::newRow("German, for the window")
        << "de" << frets << "velvorn: --frets passt zu --export oder --print; das Fenster zeigt die B\u00FCnde 0 bis 14\n";
}

// A refusal in the user's language, with the same status and the option's
// values as they are.
void CommandLineTest::refusalInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const Outcome run = Velvorn(arguments, m_folder.path(), {QStringLiteral("LANGUAGE=") + language});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, refusal);
    QVERIFY(!QFile::exists(Path(QStringLiteral("refused.pdf"))));
}

// However many frets a page shows, they share the window's grid height,
// each row numbered with its fret, the side column in its place.
void CommandLineTest::fretRangeKeepsTheGrid()
{
    const auto exported = [this](const QStringList &arguments) {
        const QString pdf = Path(QStringLiteral("frets.pdf"));
        const Outcome run = Velvorn(QStringList{"--export", pdf, "--paper", "a4"} + arguments, m_folder.path());
        return run.status == 0 ? PlacedWords(pdf) : QList<PlacedWord>();
    };
    const QList<PlacedWord> usual = exported({});
    const QList<PlacedWord> all = exported({"--frets", "0-24"});
    const QList<PlacedWord> middle = exported({"--frets", "5-12"});
    QVERIFY(!usual.isEmpty() && !all.isEmpty() && !middle.isEmpty());
    const double top = FretNumber(usual, 0)->y;
    const double pitch = (FretNumber(usual, 14)->y - top) / 14;
    for (int fret = 0; fret <= 24; ++fret) {
        QVERIFY2(FretNumber(all, fret), qPrintable(QString::number(fret)));
        QVERIFY(std::abs(FretNumber(all, fret)->y - (top + fret * pitch * 15 / 25)) < 1);
    }
    // Frets 5 to 12 in eight rows as high as the usual page's, from the
    // top: a compact box, not rows stretched over the page.
    QVERIFY(!FretNumber(middle, 4) && !FretNumber(middle, 13));
    for (int fret = 5; fret <= 12; ++fret) {
        QVERIFY(std::abs(FretNumber(middle, fret)->y - (top + (fret - 5) * pitch)) < 1);
        QCOMPARE(FretRow(middle, fret), FretRow(usual, fret));
    }
    // Fret 17 holds what fret 5 does.
    QCOMPARE(FretRow(all, 17), FretRow(usual, 5));
    // The side column stays: the key and the tuning where they were.
    for (const QList<PlacedWord> *page : {&all, &middle}) {
        for (const QString &side : {QStringLiteral("Key:"), QStringLiteral("Tuning:"), QStringLiteral("Notes:")}) {
            const auto at = [&side](const QList<PlacedWord> &words) {
                const auto found = std::find_if(words.begin(), words.end(),
                                                [&side](const PlacedWord &word) { return word.text == side; });
                return found == words.end() ? -1.0 : found->y;
            };
            QCOMPARE(at(*page), at(usual));
        }
    }
    // Saying the usual range gives the usual page, word for word.
    const QString explicitRange = Path(QStringLiteral("explicit.pdf"));
    const QString plain = Path(QStringLiteral("plain.pdf"));
    QCOMPARE(Velvorn({"--export", explicitRange, "--frets", "0-14", "--paper", "a4"}, m_folder.path()).status, 0);
    QCOMPARE(Velvorn({"--export", plain, "--paper", "a4"}, m_folder.path()).status, 0);
    QVERIFY(WordLines(plain).size() > 100);
    QCOMPARE(WordLines(explicitRange), WordLines(plain));
}

// The window opened left-handed in German prints the page that the command
// line makes with the same options.
void CommandLineTest::leftHandedWindowPrintsItsPage()
{
    const QStringList options{"--left-handed", "--note-names", "german", "--chord", "Hm7", "--tuning", "open g"};
    int status = -1;
    QByteArrayList argv{"velvorn"};
    for (const QString &option : options)
        argv << option.toUtf8();
    const std::optional<CommandLine::WindowStart> start = CommandLine::ReadWindowStart(Split(argv), status);
    QVERIFY(start && start->leftHanded);
    const QString fromWindow = Path(QStringLiteral("window.pdf"));
    PdfFilePrinter printer(fromWindow);
    VELVORN_SHOW_WINDOW(f, &printer, start->state, start->leftHanded);
    PrintRun run;
    run.Run(f);
    QVERIFY(run.messages.isEmpty());
    const QString fromCommandLine = Path(QStringLiteral("command-line.pdf"));
    QCOMPARE(Velvorn(QStringList{"--export", fromCommandLine, "--paper", "letter", "--title", "Minor 7th"} + options,
                     m_folder.path())
                 .status,
             0);
    QVERIFY(WordLines(fromWindow).size() > 100);
    QCOMPARE(WordLines(fromCommandLine), WordLines(fromWindow));
    // Open G mirrored: string 1's D leftmost, then H, G, D, G, D.
    QCOMPARE(FretRow(PlacedWords(fromWindow), 0), QStringLiteral("D H no note D no note D"));
}

// A text sheet for a braille display: every line within 40 characters, a
// book's pages one after another with a blank line between them.
void CommandLineTest::textSheets()
{
    const QString text = Path(QStringLiteral("book.txt"));
    const Outcome run = Velvorn({"--export", text, "--scale", "blues", "--key", "all", "--flats", "--legend",
                                 "--title", "A title long enough to be wrapped on a braille display"},
                                m_folder.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QFile file(text);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheets = QString::fromUtf8(file.readAll());
    file.close();
    const QStringList pages = sheets.split(QStringLiteral("\n\n"));
    QCOMPARE(pages.size(), 12);
    QVERIFY(pages[0].startsWith(QStringLiteral("G Blues\nKey: G\nTuning: E A D G B E\nG Bb C Db D F, 1 3b 4 5b 5 7b\n")));
    QVERIFY(pages[1].startsWith(QStringLiteral("Ab Blues\n")));
    for (const QString &line : sheets.split('\n'))
        QVERIFY2(line.size() <= 40, qPrintable(line));
    QVERIFY(pages[0].contains(QStringLiteral("\n3    G    C    F    Bb   D    G\n")));
    // A single sheet keeps the title given, wrapped.
    QCOMPARE(Velvorn({"--export", text, "--title", "A title long enough to be wrapped on a braille display"},
                     m_folder.path())
                 .status,
             0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll())
                .startsWith(QStringLiteral("A title long enough to be wrapped on a\nbraille display\nKey: G\n")));
    file.close();
    // In the user's language, the fret column as wide as its heading.
    QCOMPARE(Velvorn({"--export", text, "--scale", "blues"}, m_folder.path(), {"LANGUAGE=es"}).status, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString spanish = QString::fromUtf8(file.readAll());
    QVERIFY2(spanish.startsWith(QStringLiteral("G Blues\nTonalidad: G\nAfinaci\u00F3n: E A D G B E\n"
                                               "Traste E    A    D    G    B    E\n0      -    -    D    G    -    -\n")),
             qPrintable(spanish));
    // G blues: G Bb C Db D F.
    QVERIFY(spanish.contains(QStringLiteral("\n3      G    C    F    Bb   D    G\n")));
    file.close();
    // A book of chord boxes in every language: each line within 40
    // characters, and each string's clause ("string 2 fret 1 finger 1")
    // whole on one line.
    for (const QString language : {"", "de", "fr", "es", "it", "pt_BR"}) {
        QCOMPARE(Velvorn({"--export", text, "--shapes", "--chord", "all", "--key", "all"}, m_folder.path(),
                         {QStringLiteral("LANGUAGE=") + language})
                     .status,
                 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromUtf8(file.readAll());
        file.close();
        for (const QString &line : sheet.split('\n'))
            QVERIFY2(line.size() <= 40, qPrintable(line));
        // A box: its frets and fingers ("x 0 2 2 1 0  - - 2 3 1 -"), then
        // its words, every line but the last ending where a clause does.
        for (const QString &block : sheet.split(QStringLiteral("\n\n"))) {
            const QStringList lines = block.trimmed().split('\n');
            if (!lines.first().contains(QStringLiteral("  ")))
                continue;
            for (qsizetype i = 1; i + 1 < lines.size(); ++i)
                QVERIFY2(lines[i].endsWith(',') || lines[i].endsWith(':'), qPrintable(language + ": " + block));
        }
    }
}

void CommandLineTest::windowTakesWhatFitsIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal"); // empty when the window opens
    QTest::newRow("German") << QStringList{"--note-names", "german", "--key", "H"} << "";
    QTest::newRow("left-handed") << QStringList{"--left-handed"} << "";
    QTest::newRow("a chord symbol") << QStringList{"--chord", "Am7"} << "";
    QTest::newRow("solfege") << QStringList{"--note-names", "solfege"} << "too narrow for names such as Sol#";
    QTest::newRow("frets") << QStringList{"--frets", "0-24"} << "frets 0 to 14";
    QTest::newRow("legend") << QStringList{"--legend"} << "goes with --export or --print";
    QTest::newRow("positions") << QStringList{"--scale", "major", "--positions", "caged"}
                               << "goes with --export or --print";
}

void CommandLineTest::windowTakesWhatFitsIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    QByteArrayList argv{"velvorn"};
    for (const QString &argument : arguments)
        argv << argument.toUtf8();
    int status = -1;
    const std::optional<CommandLine::WindowStart> start = CommandLine::ReadWindowStart(Split(argv), status);
    QCOMPARE(status, refusal.isEmpty() ? 0 : 2);
    QCOMPARE(bool(start), refusal.isEmpty());
    if (!refusal.isEmpty()) {
        // The line said, from the program as a user starts it.
        const Outcome run = Velvorn(arguments, m_folder.path(), {"QT_QPA_PLATFORM=offscreen"});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(refusal) && run.err.count('\n') == 1, qPrintable(run.err));
    }
}

namespace {

// A shell command's standard output, or nothing when it failed.
std::optional<QString> Shell(const QString &command)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    if (!shell.waitForFinished(20000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(shell.readAllStandardOutput());
}

enum class Shared {
    OthersLinkInSharedFolder,
    OthersLinkOnThePath,
    OthersLinkInGroupsFolder,
    OwnLinkInSharedFolder,
    DefaultAccessList,
    ReplacedUnderDefaultAccessList,
    AccessListAndAttributes,
    GroupMember,
    LongestName,
    LongestPath,
    NewlineInName,
    FileSizeLimit,
    ProcessLimit,
    DeepWorkingFolder,
};

} // namespace

Q_DECLARE_METATYPE(Shared)

void CommandLineTest::sharedMachine_data()
{
    QTest::addColumn<Shared>("situation");
    QTest::addColumn<bool>("needsRoot");
    QTest::newRow("another user's link in a shared folder") << Shared::OthersLinkInSharedFolder << true;
    QTest::newRow("another user's folder link on the way") << Shared::OthersLinkOnThePath << true;
    QTest::newRow("another member's link in a group's sticky folder") << Shared::OthersLinkInGroupsFolder << true;
    QTest::newRow("the user's own link in a shared folder") << Shared::OwnLinkInSharedFolder << false;
    QTest::newRow("a new file as the folder's default access list says") << Shared::DefaultAccessList << true;
    QTest::newRow("a replaced file gains no access from the folder")
        << Shared::ReplacedUnderDefaultAccessList << false;
    QTest::newRow("access list and attributes kept") << Shared::AccessListAndAttributes << false;
    QTest::newRow("a group member keeps the group") << Shared::GroupMember << true;
    QTest::newRow("a name of 255 bytes") << Shared::LongestName << false;
    QTest::newRow("a path of 4,095 bytes") << Shared::LongestPath << false;
    QTest::newRow("a newline in a refused name") << Shared::NewlineInName << false;
    QTest::newRow("a file-size limit") << Shared::FileSizeLimit << false;
    QTest::newRow("no thread to draw with") << Shared::ProcessLimit << true;
    QTest::newRow("a working folder deeper than a path may be") << Shared::DeepWorkingFolder << false;
}

// Exports as careless users and a second user on the machine would meet
// them: the file replaced is only ever the user's to replace, keeps who
// may use it, and every name the system takes is taken.
void CommandLineTest::sharedMachine()
{
    QFETCH(Shared, situation);
    QFETCH(bool, needsRoot);
    if (needsRoot && ::geteuid() != 0)
        QSKIP("needs root, to act as a second user (runuser -u nobody)");
    QTemporaryDir scratch;
    QVERIFY(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ExeGroup | QFile::ExeOther));
    const QString folder = scratch.path();
    const QByteArray settings = "settings of the first user";
    const QString q = QStringLiteral("'%1'").arg(folder);
    switch (situation) {
    case Shared::OthersLinkInSharedFolder:
    case Shared::OwnLinkInSharedFolder: {
        // A folder like /tmp: sticky and world-writable.
        QVERIFY(Shell(QStringLiteral("mkdir -m 1777 %1/shared && printf '%2' > %1/settings.conf")
                          .arg(q, QString::fromLatin1(settings))));
        const QString maker = situation == Shared::OthersLinkInSharedFolder ? QStringLiteral("runuser -u nobody -- ")
                                                                            : QString();
        QVERIFY(Shell(maker + QStringLiteral("ln -s %1/settings.conf %1/shared/chart.pdf").arg(q)));
        const Outcome run = Velvorn({"--export", folder + "/shared/chart.pdf"}, folder);
        if (situation == Shared::OthersLinkInSharedFolder) {
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains("shared folder") && run.err.count('\n') == 1, qPrintable(run.err));
            QCOMPARE(Contents(folder + "/settings.conf"), settings);
        } else {
            QCOMPARE(run.status, 0);
            QVERIFY(IsPdf(Contents(folder + "/settings.conf")));
            QVERIFY(S_ISLNK(StatOf(QFile::encodeName(folder + "/shared/chart.pdf"), false).st_mode));
        }
        break;
    }
    case Shared::OthersLinkOnThePath: {
        // The second user points a folder of a shared folder at the user's
        // own: neither a page nor a text sheet may land there.
        QVERIFY(Shell(QStringLiteral("mkdir -m 1777 %1/shared && mkdir %1/docs && printf '%2' > %1/docs/out.pdf "
                                     "&& printf '%2' > %1/docs/notes.txt && runuser -u nobody -- ln -s %1/docs "
                                     "%1/shared/evildir").arg(q, QString::fromLatin1(settings))));
        for (const QString name : {"out.pdf", "notes.txt"}) {
            const Outcome run = Velvorn({"--export", folder + "/shared/evildir/" + name}, folder);
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains("shared folder") && run.err.count('\n') == 1, qPrintable(run.err));
            QCOMPARE(Contents(folder + "/docs/" + name), settings);
        }
        // The user's own folder link there is followed, and ".." after it
        // goes up from where it leads, as the kernel goes.
        QVERIFY(Shell(QStringLiteral("ln -s %1/docs %1/shared/mine").arg(q)));
        QCOMPARE(Velvorn({"--export", folder + "/shared/mine/../docs/out.pdf"}, folder).status, 0);
        QVERIFY(IsPdf(Contents(folder + "/docs/out.pdf")));
        break;
    }
    case Shared::OthersLinkInGroupsFolder: {
        // drwxrwx--T root:users, shared by its members.
        QVERIFY(Shell(QStringLiteral("mkdir -m 1770 %1/team && chgrp users %1/team && printf '%2' > "
                                     "%1/settings.conf && runuser -u nobody -g nogroup -G users -- ln -s "
                                     "%1/settings.conf %1/team/chart.pdf").arg(q, QString::fromLatin1(settings))));
        const Outcome run = Velvorn({"--export", folder + "/team/chart.pdf"}, folder);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("shared folder"), qPrintable(run.err));
        QCOMPARE(Contents(folder + "/settings.conf"), settings);
        break;
    }
    case Shared::DefaultAccessList: {
        // A private folder by its default list, and a group's folder whose
        // list keeps others out: an export's new file gets what touch's gets.
        QVERIFY(Shell(QStringLiteral("mkdir %1/private %1/team && setfacl -d -m u::rwx,g::---,o::--- %1/private "
                                     "&& chgrp users %1/team && chmod 2775 %1/team && setfacl -d -m o::--- %1/team")
                          .arg(q)));
        for (const QString sub : {"private", "team"}) {
            const QString in = folder + '/' + sub;
            const Outcome run = VelvornInShell(in, "umask 022 && touch touched && exec \"$0\" --export new.pdf");
            QVERIFY2(run.status == 0, qPrintable(run.err));
            const auto access = [&in](const QString &name) {
                return Shell(QStringLiteral("cd '%1' && stat -c '%a %G' %2 && getfacl -cp %2").arg(in, name));
            };
            QVERIFY(access(QStringLiteral("touched")));
            QCOMPARE(access(QStringLiteral("new.pdf")), access(QStringLiteral("touched")));
        }
        break;
    }
    case Shared::ReplacedUnderDefaultAccessList: {
        // A file nobody else may read, in a folder whose default list would
        // give another user access to anything new there.
        QVERIFY(Shell(QStringLiteral("printf old > %1/sheet.pdf && chmod 0640 %1/sheet.pdf && "
                                     "setfacl -d -m u:nobody:rwx %1").arg(q)));
        QCOMPARE(Velvorn({"--export", folder + "/sheet.pdf"}, folder).status, 0);
        QVERIFY(IsPdf(Contents(folder + "/sheet.pdf")));
        QCOMPARE(Shell(QStringLiteral("stat -c %a %1/sheet.pdf && getfacl -cps %1/sheet.pdf").arg(q)),
                 std::optional(QStringLiteral("640\n")));
        break;
    }
    case Shared::AccessListAndAttributes: {
        const QString sheet = folder + "/sheet.pdf";
        QVERIFY(Shell(QStringLiteral("printf old > %1/sheet.pdf && chmod 0640 %1/sheet.pdf && "
                                     "setfacl -m u:nobody:rw- %1/sheet.pdf && setfattr -n user.note -v kept "
                                     "%1/sheet.pdf").arg(q)));
        const std::optional<QString> access = Shell(QStringLiteral("getfacl -cp %1/sheet.pdf").arg(q));
        QVERIFY(access && access->contains("user:nobody:rw-"));
        const mode_t mode = StatOf(QFile::encodeName(sheet)).st_mode & 07777;
        QCOMPARE(Velvorn({"--export", sheet}, folder).status, 0);
        QVERIFY(IsPdf(Contents(sheet)));
        QCOMPARE(Shell(QStringLiteral("getfacl -cp %1/sheet.pdf").arg(q)), access);
        QCOMPARE(Shell(QStringLiteral("getfattr --only-values -n user.note %1/sheet.pdf").arg(q)),
                 std::optional(QStringLiteral("kept")));
        QCOMPARE(StatOf(QFile::encodeName(sheet)).st_mode & 07777, mode);
        break;
    }
    case Shared::GroupMember: {
        // A file of the group's, in the group's folder, exported over by a
        // member who is not its owner, whose own group is another. The
        // program is copied where the second user may run it, whatever the
        // build folder's permissions.
        QVERIFY(Shell(QStringLiteral("mkdir -m 0775 %1/group && chgrp users %1/group && printf old > "
                                     "%1/group/sheet.pdf && chgrp users %1/group/sheet.pdf && chmod 0664 "
                                     "%1/group/sheet.pdf && install -m 0755 '%2' %1/velvorn")
                          .arg(q, QStringLiteral(VELVORN_EXECUTABLE))));
        const std::optional<QString> exported = Shell(
            QStringLiteral("runuser -u nobody -g nogroup -G users -- %1/velvorn --export %1/group/sheet.pdf && "
                           "stat -c '%U:%G %a' %1/group/sheet.pdf").arg(q));
        QCOMPARE(exported, std::optional(QStringLiteral("nobody:users 664\n")));
        QVERIFY(IsPdf(Contents(folder + "/group/sheet.pdf")));
        break;
    }
    case Shared::LongestName:
    case Shared::LongestPath: {
        QString path = folder;
        if (situation == Shared::LongestPath) {
            // Folders of 200 bytes down to just short of the limit.
            while (path.size() + 201 < 4095 - 60) {
                path += '/' + QString(200, 'f');
                QVERIFY(QDir().mkdir(path));
            }
        }
        const int nameBytes = situation == Shared::LongestName ? 255 : 4095 - int(path.size()) - 1;
        QVERIFY(nameBytes <= 255);
        const QString sheet = path + '/' + QString(nameBytes - 4, 'n') + ".pdf";
        QCOMPARE(QFile::encodeName(sheet).size(), situation == Shared::LongestName ? sheet.size() : 4095);
        for (int pass = 0; pass < 2; ++pass) { // new, then replaced
            const Outcome run = Velvorn({"--export", sheet}, folder);
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QVERIFY(IsPdf(Contents(sheet)));
        }
        QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden).size(), 1);
        break;
    }
    case Shared::DeepWorkingFolder: {
        // 25 folders of 200 bytes, 5,000 bytes deep, made and reached by the
        // shell a folder at a time: the sheets are written there, by their
        // names alone, and replaced.
        const QByteArray down = "for depth in $(seq 25); do mkdir -p " + QByteArray(200, 'd') + " && cd -P "
                                + QByteArray(200, 'd') + " || exit 9; done";
        for (const QByteArray sheet : {"sheet.pdf", "sheet.txt"}) {
            for (int pass = 0; pass < 2; ++pass) { // new, then replaced
                const Outcome run = VelvornInShell(folder, down + " && \"$0\" --export " + sheet + " && test -s "
                                                               + sheet + " && ls -A | wc -l");
                QVERIFY2(run.status == 0, qPrintable(run.err));
                QCOMPARE(run.out.trimmed(), QStringLiteral("%1").arg(sheet == "sheet.pdf" ? 1 : 2));
            }
        }
        break;
    }
    case Shared::NewlineInName: {
        QVERIFY(Shell(QStringLiteral("mkfifo %1/\"$(printf 'two\\nlines.pdf')\"").arg(q)));
        const Outcome run = VelvornInShell(folder, "exec \"$0\" --export \"$(printf 'two\\nlines.pdf')\"");
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains("two\\nlines.pdf"), qPrintable(run.err));
        break;
    }
    case Shared::ProcessLimit: {
        // A user who may run no other process or thread: the picture, whose
        // large fills Qt shares out to a thread, is refused with a word.
#if defined(VELVORN_ADDRESS_SANITIZER)
        QSKIP("the leak checker needs a thread of its own as the program ends");
#endif
        QVERIFY(Shell(QStringLiteral("chmod 0777 %1 && install -m 0755 '%2' %1/velvorn")
                          .arg(q, QStringLiteral(VELVORN_EXECUTABLE))));
        QProcess run;
        run.start(QStringLiteral("runuser"), {"-u", "nobody", "--", "bash", "-c",
                                              "ulimit -u 1 && exec \"$0\" --export \"$1\" --look fretboard",
                                              folder + "/velvorn", folder + "/neck.png"});
        QVERIFY(run.waitForFinished(30000));
        const QString said = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(said.contains("thread") && said.count('\n') == 1, qPrintable(said));
        QVERIFY(!QFile::exists(folder + "/neck.png"));
        break;
    }
    case Shared::FileSizeLimit: {
        const Outcome run =
            VelvornInShell(folder, "ulimit -f 100; exec \"$0\" --export book.pdf --chord all --key all");
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("File too large") && run.err.count('\n') == 1, qPrintable(run.err));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        break;
    }
    }
}

// Waits until a file whose name starts with `prefix` is created in, or
// renamed into, `folder`, or until `process` ends; false when it ended or
// nothing came within 30 s.
static bool WaitForFile(const QString &folder, const QByteArray &prefix, QProcess &process)
{
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0 || ::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0)
        return false;
    bool seen = false;
    QDeadlineTimer deadline(30000);
    while (!seen && process.state() == QProcess::Running && !deadline.hasExpired()) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        alignas(inotify_event) char events[4096];
        const ssize_t got = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; got > 0 && at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            seen = seen || (event->len > 0 && QByteArray(event->name).startsWith(prefix));
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    return seen;
}

void CommandLineTest::interruptedBookLeavesNoFile_data()
{
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("mayFinish");
    QTest::newRow("at the start") << QByteArray() << SIGTERM << false;
    QTest::newRow("while the file is written") << QByteArray(".book.pdf.") << SIGTERM << true;
    QTest::newRow("user signal while the file is written") << QByteArray(".book.pdf.") << SIGUSR1 << true;
    QTest::newRow("once the file is in place") << QByteArray("book.pdf") << SIGTERM << true;
}

void CommandLineTest::interruptedBookLeavesNoFile()
{
    QFETCH(QByteArray, after);
    QFETCH(int, signalNumber);
    QFETCH(bool, mayFinish);
    // Ended at a moment of a long book: the whole book and success, or no
    // file and the signal; a book in place is never reported killed.
    QTemporaryDir folder;
    QProcess book;
    book.setWorkingDirectory(folder.path());
    book.start(QStringLiteral(VELVORN_EXECUTABLE), {"--export", "book.pdf", "--chord", "all", "--key", "all"});
    QVERIFY(book.waitForStarted());
    const bool reached = after.isEmpty() || WaitForFile(folder.path(), after, book);
    ::kill(pid_t(book.processId()), signalNumber);
    QVERIFY(book.waitForFinished(30000));
    const QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const bool finished = book.exitStatus() == QProcess::NormalExit && book.exitCode() == 0;
    QVERIFY2(finished || book.exitStatus() == QProcess::CrashExit,
             qPrintable(QStringLiteral("exit status %1: %2").arg(book.exitCode()).arg(QString::fromUtf8(book.readAllStandardError()))));
    QVERIFY2(mayFinish || !finished, "finished before it could be interrupted");
    if (after == "book.pdf" && reached)
        QVERIFY2(finished, "the book was in place, but the run was reported killed");
    const QStringList expected = finished ? QStringList{QStringLiteral("book.pdf")} : QStringList();
    QVERIFY2(left == expected, qPrintable(QStringLiteral("%1, and the folder holds: %2")
                                              .arg(finished ? QStringLiteral("finished") : QStringLiteral("killed"),
                                                   left.isEmpty() ? QStringLiteral("nothing") : left.join(u' '))));
}

// The fretboard reads as the chart does: the same table of frets, with the
// same header cells and cells, after the title, the key and the tuning.
void CommandLineTest::fretboardReadsAsTheChart()
{
    const auto table = [this](const QStringList &extra) {
        const QString pdf = Path(QStringLiteral("look.pdf"));
        const Outcome run = Velvorn(QStringList{"--export", pdf, "--scale", "minor pentatonic", "--key", "A",
                                                "--tuning", "open g", "--numbers", "--frets", "0-24"} + extra,
                                    m_folder.path());
        const QString tree = run.status == 0 ? ShownText(pdf) : run.err;
        // The table alone: the chart's lines for notes follow it.
        const QString fromTable = tree.mid(tree.indexOf(QStringLiteral("Table")));
        return fromTable.left(fromTable.indexOf(QStringLiteral("\n  P "))).trimmed();
    };
    const QString chart = table({});
    QVERIFY(chart.count(QStringLiteral("TR")) == 26 && chart.contains(QStringLiteral("\"b7\"")));
    QCOMPARE(table({"--look", "fretboard"}), chart);
    QCOMPARE(table({"--look", "fretboard", "--left-handed"}), table({"--left-handed"}));
    const QString pdf = Path(QStringLiteral("look.pdf"));
    QCOMPARE(Velvorn({"--export", pdf, "--look", "fretboard", "--scale", "minor pentatonic", "--key", "A"},
                     m_folder.path())
                 .status,
             0);
    QVERIFY(Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"})
                .startsWith(QStringLiteral("A Minor Pentatonic\nKey: A Tuning: E A D G B E\nString 6, E\n")));
}

// What the fretboard draws, read from its SVG: a circle for each note, the
// root's darker, the inlays of frets 3, 5, 7, 9 and 12 (two), and left-handed
// the frets counted from the right.
void CommandLineTest::fretboardLook()
{
    struct Drawn {
        QMap<QString, int> circles; // by fill
        QMap<QString, int> texts;   // by text
        QMap<QString, double> x;    // the last of each text's places
    };
    const auto drawn = [this](const QStringList &extra) {
        const QString svg = Path(QStringLiteral("look.svg"));
        Drawn seen;
        if (Velvorn(QStringList{"--export", svg, "--look", "fretboard", "--scale", "minor pentatonic", "--key", "A"}
                        + extra,
                    m_folder.path())
                .status
            != 0)
            return seen;
        QFile file(svg);
        if (!file.open(QIODevice::ReadOnly))
            return seen;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("ellipse"))
                ++seen.circles[xml.attributes().value("fill").toString()];
            if (xml.name() == QLatin1String("text")) {
                const double x = xml.attributes().value("x").toString().section(' ', 0, 0).toDouble();
                const QString text = xml.readElementText();
                ++seen.texts[text];
                seen.x[text] = x;
            }
        }
        return seen;
    };
    const Drawn right = drawn({});
    // A minor pentatonic's A is the root: its circles are the darker ones;
    // every other note (C, D, E, G) has a light one. The letters drawn
    // outside circles are the string names E A D G B E.
    const auto inCircles = [&right](const char *note, int stringNames) {
        return right.texts.value(QLatin1String(note)) - stringNames;
    };
    QCOMPARE(right.circles.value(QStringLiteral("#969696")), inCircles("A", 1));
    QCOMPARE(right.circles.value(QStringLiteral("#d7d7d7")),
             inCircles("C", 0) + inCircles("D", 1) + inCircles("E", 2) + inCircles("G", 1));
    QCOMPARE(right.circles.value(QStringLiteral("#b9b9b9")), 6);
    QVERIFY(right.x.value(QStringLiteral("0")) < right.x.value(QStringLiteral("14")));
    const Drawn left = drawn({"--left-handed"});
    QVERIFY(left.x.value(QStringLiteral("0")) > left.x.value(QStringLiteral("14")));
    QCOMPARE(left.circles, right.circles);
}

// A sheet of chord boxes: twelve figures, each read as what it shows, the
// easiest first; the same as text, for a braille display.
void CommandLineTest::chordBoxes()
{
    const QString pdf = Path(QStringLiteral("boxes.pdf"));
    const Outcome run = Velvorn({"--export", pdf, "--shapes", "--chord", "Am7"}, m_folder.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QStringList tree;
    for (const QString &line : ShownText(pdf).split('\n')) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('"'))
            tree << line.section(QLatin1Char('('), 0, 0).trimmed();
    }
    QStringList expected{"Document", "H1", "P"};
    for (int box = 0; box < 12; ++box)
        expected << "Figure";
    QCOMPARE(tree, expected);
    // The open A minor 7th, held with two fingers, comes first.
    const QString openShape = QStringLiteral("A Minor 7th, open position: string 6 muted, string 5 open, string 4 fret 2 "
                                             "finger 2, string 3 open, string 2 fret 1 finger 1, string 1 open");
    const QString raw = Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"});
    QVERIFY2(raw.startsWith(QStringLiteral("A Minor 7th\nKey: A. Tuning: E A D G B E. 12 of ")), qPrintable(raw));
    QVERIFY2(raw.section('\n', 2).startsWith(openShape), qPrintable(raw));
    QCOMPARE(raw.count(QStringLiteral("A Minor 7th, ")), 12);
    // Each figure's alternative text is its box's words, in the boxes'
    // order, in a document still whole after they were written in.
    QVERIFY(WholePdf(pdf));
    QStringList alternates;
    const QRegularExpression alternate(QStringLiteral("\"/Alt\": \"u:([^\"]*)\""));
    for (const QRegularExpressionMatch &match : alternate.globalMatch(Tool(QStringLiteral("qpdf"), {"--json", pdf})))
        alternates << match.captured(1);
    QCOMPARE(alternates.size(), 12);
    QCOMPARE(alternates[0], openShape);
    qsizetype readUpTo = 0;
    for (const QString &words : alternates) {
        const qsizetype at = raw.indexOf(words, readUpTo);
        QVERIFY2(at >= readUpTo, qPrintable(words));
        readUpTo = at + words.size();
    }
    // F's barre, said as a player says it.
    QCOMPARE(Velvorn({"--export", pdf, "--shapes", "--chord", "F"}, m_folder.path()).status, 0);
    QVERIFY(Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"})
                .contains(QStringLiteral("F Major, at fret 1, barre from string 6 to string 1: string 6 fret 1 finger 1, "
                                         "string 5 fret 3 finger 3, string 4 fret 3 finger 4, string 3 fret 2 finger 2, "
                                         "string 2 fret 1 finger 1, string 1 fret 1 finger 1")));

    const QString text = Path(QStringLiteral("boxes.txt"));
    QCOMPARE(Velvorn({"--export", text, "--shapes", "--chord", "Am7"}, m_folder.path()).status, 0);
    QFile file(text);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    for (const QString &line : sheet.split('\n'))
        QVERIFY2(line.size() <= 40, qPrintable(line));
    const QStringList boxes = sheet.split(QStringLiteral("\n\n"));
    QCOMPARE(boxes.size(), 13);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("A Minor 7th\nKey: A\nTuning: E A D G B E\n12 of ")), qPrintable(boxes[0]));
    QCOMPARE(boxes[1].section('\n', 0, 0), QStringLiteral("x 0 2 0 1 0  - - 2 - 1 -"));
    QCOMPARE(boxes[1].section('\n', 1).simplified(), openShape);

    // A chord no hand holds on those frets: said, and nothing written.
    const QString none = Path(QStringLiteral("none.pdf"));
    const Outcome empty = Velvorn({"--export", none, "--shapes", "--chord", "Bm", "--frets", "1-2"}, m_folder.path());
    QCOMPARE(empty.status, 1);
    QVERIFY2(empty.err.contains(QStringLiteral("B Minor has no shape")), qPrintable(empty.err));
    QVERIFY(!QFile::exists(none));
}

// Left-handed, the boxes are mirrored: F's barre shape, its notes and
// fingers under the strings from the high string.
// The command line's own chords, and a chord over another bass, on the
// sheets: a bass from outside the chord lowest in every box and on the chart.
void CommandLineTest::chordsGuitaristsWrite()
{
    const auto exported = [this](const QStringList &arguments) {
        const QString text = Path(QStringLiteral("sheet.txt"));
        const Outcome run = Velvorn(QStringList{"--export", text} + arguments, m_folder.path());
        QFile file(text);
        if (run.status != 0 || !file.open(QIODevice::ReadOnly))
            return run.err;
        return QString::fromUtf8(file.readAll());
    };
    const QStringList boxes = exported({"--shapes", "--chord", "Am/G"}).split(QStringLiteral("\n\n"));
    QCOMPARE(boxes.size(), 13);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("A Minor/G\nKey: A\n")), qPrintable(boxes[0]));
    QCOMPARE(boxes[1].section('\n', 0, 0), QStringLiteral("3 0 2 2 1 0  4 - 2 3 1 -"));
    // The bass is the lowest note by pitch, an open string's too.
    const int openStrings[] = {40, 45, 50, 55, 59, 64}; // E2 A2 D3 G3 B3 E4, as MIDI notes
    for (const QString &box : boxes.mid(1)) {
        const QStringList frets = box.section('\n', 0, 0).section(QStringLiteral("  "), 0, 0).split(' ');
        int lowest = 1000;
        for (qsizetype string = 0; string < frets.size(); ++string) {
            if (frets[string] != QLatin1String("x"))
                lowest = std::min(lowest, openStrings[string] + frets[string].toInt());
        }
        QVERIFY2(lowest < 1000 && lowest % 12 == 7, qPrintable(box)); // G
    }
    const QString chart = exported({"--chord", "Am/G"});
    QVERIFY2(chart.startsWith(QStringLiteral("A Minor/G\n")), qPrintable(chart));
    QVERIFY2(chart.contains(QRegularExpression(QStringLiteral("\\n3 +G +C "))), qPrintable(chart)); // fret 3: G on string 6
    const QString ninth = exported({"--shapes", "--chord", "Cmaj9"});
    QVERIFY2(ninth.startsWith(QStringLiteral("C Major 9th\nKey: C\n")), qPrintable(ninth));
    QCOMPARE(ninth.split(QStringLiteral("\n\n")).size(), 13);
}

// A song read from its file: the title, the artist and the capo over its
// chords' boxes, each a figure read as the shape played and the chord that
// sounds; the same as text, and its chords given on the command line.
void CommandLineTest::songSheets()
{
    const QString song = QStringLiteral(VELVORN_TEST_DATA "/rain-on-the-window.cho");
    const QString pdf = Path(QStringLiteral("song.pdf"));
    const Outcome run = Velvorn({"--export", pdf, "--song", song}, m_folder.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QStringList tree;
    for (const QString &line : ShownText(pdf).split('\n')) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('"'))
            tree << line.section(QLatin1Char('('), 0, 0).trimmed();
    }
    QCOMPARE(tree, (QStringList{"Document", "H1", "P"} + QStringList(8, QStringLiteral("Figure"))));
    const QString raw = Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"});
    QVERIFY2(raw.startsWith(QStringLiteral("Rain on the Window\nThe Velvorn Band. Key: G Major. Tuning: E, A, D, G, "
                                           "B, E. Capo 2. 8 chords\nG Major, sounding A Major, open position: ")),
             qPrintable(raw));
    QVERIFY(raw.contains(QStringLiteral("A Minor, sounding B Minor, open position: string 6 muted, string 5 open")));

    const QString text = Path(QStringLiteral("song.txt"));
    QCOMPARE(Velvorn({"--export", text, "--song", song}, m_folder.path()).status, 0);
    QFile file(text);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    for (const QString &line : sheet.split('\n'))
        QVERIFY2(line.size() <= 40, qPrintable(line));
    QStringList names;
    for (const QString &box : sheet.split(QStringLiteral("\n\n")).mid(1))
        names << box.section('\n', 0, 1);
    QCOMPARE(names, (QStringList{"G (A)\n3 2 0 0 0 3  2 1 - - - 3", "Em (F#m)\n0 2 2 0 0 0  - 1 2 - - -",
                                 "C (D)\nx 3 2 0 1 0  - 3 2 - 1 -", "D (E)\nx x 0 2 3 2  - - - 1 3 2",
                                 "Am (Bm)\nx 0 2 2 1 0  - - 2 3 1 -", "Bm (C#m)\nx 2 4 4 3 2  - 1 3 4 2 1",
                                 "G/B (A/C#)\nx 2 0 0 0 x  - 1 - - - -", "D7 (E7)\nx x 0 2 1 2  - - - 2 1 3"}));

    // Chords given on the command line, moved, in German; their first shapes.
    const Outcome listed = Velvorn({"--list", "shapes", "--chords", "C G Am F", "--transpose", "2"}, m_folder.path());
    QCOMPARE(listed.status, 0);
    QCOMPARE(listed.out, QStringLiteral("D\tx x 0 2 3 2  - - - 1 3 2\nA\tx 0 2 2 2 0  - - 1 2 3 -\n"
                                        "Bm\tx 2 4 4 3 2  - 1 3 4 2 1\nG\t3 2 0 0 0 3  2 1 - - - 3\n"));
    const Outcome german = Velvorn({"--export", text, "--chords", "H E7", "--note-names", "german", "--capo", "2"},
                                   m_folder.path(), {QStringLiteral("LANGUAGE=de")});
    QVERIFY2(german.status == 0, qPrintable(german.err));
    QFile again(text);
    QVERIFY(again.open(QIODevice::ReadOnly));
    const QString germanSheet = QString::fromUtf8(again.readAll());
    QVERIFY2(germanSheet.contains(QStringLiteral("\nA (H)\n")) && germanSheet.contains(QStringLiteral("\nD7 (E7)\n")),
             qPrintable(germanSheet));
}

void CommandLineTest::positionSheetsReadBack_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("positions");
    QTest::newRow("CAGED of C major") << QStringList{"--scale", "major", "--key", "C", "--positions", "caged"} << 5;
    QTest::newRow("boxes of A minor, left-handed, with the legend")
        << QStringList{"--scale", "minor pentatonic", "--key", "A", "--positions", "boxes", "--left-handed", "--legend"}
        << 5;
    QTest::newRow("three notes a string of E minor, degrees")
        << QStringList{"--scale", "minor", "--key", "E", "--positions", "3nps", "--numbers"} << 7;
    QTest::newRow("CAGED of G major as fretboards, left-handed")
        << QStringList{"--scale", "major", "--key", "G", "--positions", "caged", "--look", "fretboard", "--left-handed"}
        << 5;
}

// Each position read back from the tagged PDF, a heading and then a table
// of a row a string, its name and the notes it holds with their frets, holds
// the frets --list positions gives for each string; the text sheet has the
// same headings in lines of a braille display's width.
void CommandLineTest::positionSheetsReadBack()
{
    QFETCH(QStringList, asked);
    QFETCH(int, positions);
    QStringList listAsked = asked;
    listAsked.removeAll(QStringLiteral("--left-handed"));
    listAsked.removeAll(QStringLiteral("--numbers"));
    listAsked.removeAll(QStringLiteral("--legend"));
    if (const qsizetype look = listAsked.indexOf(QStringLiteral("--look")); look >= 0)
        listAsked.remove(look, 2);
    const Outcome listed = Velvorn(QStringList{"--list", "positions"} + listAsked, m_folder.path());
    QCOMPARE(listed.status, 0);
    const QStringList expected = listed.out.trimmed().split(QStringLiteral("\n\n"));
    QCOMPARE(expected.size(), positions);

    const QString pdf = Path(QStringLiteral("positions.pdf"));
    const Outcome run = Velvorn(QStringList{"--export", pdf} + asked, m_folder.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // The structure: after the title, the key and the tuning, a heading and
    // a table of six rows, each headed by its string, for every position.
    QStringList tree;
    for (const QString &line : ShownText(pdf).split('\n')) {
        const QString item = line.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!item.isEmpty() && !item.startsWith('"') && item != QLatin1String("TD"))
            tree << item;
    }
    QStringList table{"Table"};
    for (int string = 0; string < 6; ++string)
        table << "TR" << "TH";
    QStringList wanted = QStringList{"Document", "H1", "P", "P"};
    if (asked.contains(QStringLiteral("--legend")))
        wanted << "P";
    for (int position = 0; position < positions; ++position)
        wanted << "H2" << table;
    QCOMPARE(tree, wanted);
    // What a reader hears: each heading, then each string and the frets of
    // its notes.
    const QString heard = Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).simplified();
    for (const QString &position : expected) {
        const QStringList lines = position.split('\n');
        const QString heading = QString(lines.front()).replace(QLatin1Char('-'), QStringLiteral(" to "));
        const qsizetype from = heard.indexOf(heading);
        QVERIFY2(from >= 0, qPrintable(heading));
        const QString section = heard.mid(from + heading.size()).section(QStringLiteral(", frets "), 0, 0);
        QStringList read{lines.front()};
        // What comes before "String 6, " is the heading's end.
        const QStringList strings = section.split(QRegularExpression(QStringLiteral("String \\d, ")));
        QCOMPARE(strings.size(), 7);
        for (const QString &string : strings.mid(1)) {
            QStringList frets;
            for (const QRegularExpressionMatch &match :
                 QRegularExpression(QStringLiteral("at fret (\\d+)")).globalMatch(string))
                frets << match.captured(1);
            read << frets.join(QLatin1Char(' '));
        }
        QCOMPARE(read.join('\n'), position);
    }

    const QString text = Path(QStringLiteral("positions.txt"));
    QCOMPARE(Velvorn(QStringList{"--export", text} + asked, m_folder.path()).status, 0);
    QFile file(text);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    for (const QString &line : sheet.split('\n'))
        QVERIFY2(line.size() <= 40, qPrintable(line));
    for (const QString &position : expected)
        QVERIFY2(sheet.contains(QLatin1Char('\n') + position.section('\n', 0, 0) + QLatin1Char('\n')), qPrintable(sheet));
}

// A book of every scale in a key has a page for each, one without positions
// of that kind saying so; that scale alone is refused and nothing written.
void CommandLineTest::positionBooksAndRefusals()
{
    const QString pdf = Path(QStringLiteral("caged-book.pdf"));
    const Outcome book = Velvorn({"--export", pdf, "--scale", "all", "--key", "C", "--positions", "caged"}, m_folder.path());
    QVERIFY2(book.status == 0, qPrintable(book.err));
    const QString words = Tool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"});
    QCOMPARE(words.count(QStringLiteral("E shape, frets")), 7);
    QCOMPARE(words.count(QStringLiteral("The CAGED positions are drawn for the major scale and its modes.")), 9);
    QCOMPARE(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+16\n"))), true);

    // The headings in German, the shape named in the note names asked for.
    const Outcome german = Velvorn({"--list", "positions", "--scale", "major", "--key", "Do", "--positions", "caged",
                                    "--note-names", "solfege"},
                                   m_folder.path(), {QStringLiteral("LANGUAGE=de")});
    QCOMPARE(german.status, 0);
    QVERIFY2(german.out.startsWith(QStringLiteral("Do-Form, B\u00FCnde 0-3\n0 1 3\n")), qPrintable(german.out));

    const QString alone = Path(QStringLiteral("whole-tone.pdf"));
    const Outcome refused = Velvorn({"--export", alone, "--scale", "whole tone", "--positions", "caged"}, m_folder.path());
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.err, QStringLiteral("velvorn: The CAGED positions are drawn for the major scale and its modes.\n"));
    QVERIFY(!QFile::exists(alone));
}

namespace {

// A tagged table's rows, each its cells' texts: "TH 0|TD |TD D".
QStringList TableRows(const QString &structure)
{
    QStringList rows;
    const QStringList lines = structure.split('\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString element = lines[at].trimmed();
        if (element == QLatin1String("TR")) {
            rows << QString();
        } else if ((element == QLatin1String("TH") || element == QLatin1String("TD")) && !rows.isEmpty()) {
            const QString next = at + 1 < lines.size() ? lines[at + 1].trimmed() : QString();
            const QString text = next.startsWith('"') ? next.mid(1, next.size() - 2) : QString();
            rows.last() += (rows.last().isEmpty() ? "" : "|") + element + ' ' + text;
        }
    }
    return rows;
}

} // namespace

void CommandLineTest::otherInstrumentsReadBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("header"); // the table's row of string names
    QTest::addColumn<QString>("fret5");  // its row of fret 5
    QTest::newRow("A minor pentatonic on the ukulele")
        << QStringList{"--instrument", "ukulele", "--scale", "minor pentatonic", "--key", "A"}
        << "TH G|TH C|TH E|TH A" << "TH 5|TD C|TD no note|TD A|TD D";
    QTest::newRow("G major on the banjo, its short string from fret 5")
        << QStringList{"--instrument", "banjo", "--scale", "major", "--key", "G"} << "TH G|TH D|TH G|TH B|TH D"
        << "TH 5|TD G|TD G|TD C|TD E|TD G";
    QTest::newRow("the banjo's fretboard") << QStringList{"--instrument", "banjo", "--scale", "major", "--key", "G",
                                                          "--look", "fretboard"}
                                           << "TH G|TH D|TH G|TH B|TH D" << "TH 5|TD G|TD G|TD C|TD E|TD G";
    QTest::newRow("E minor on the eight-string, left-handed")
        << QStringList{"--instrument", "guitar-8", "--scale", "minor", "--key", "E", "--left-handed"}
        << "TH E|TH B|TH G|TH D|TH A|TH E|TH B|TH F#" << "TH 5|TD A|TD E|TD C|TD G|TD D|TD A|TD E|TD B";
    QTest::newRow("C major on the bass, in drop D") << QStringList{"--instrument", "bass", "--tuning", "drop d",
                                                                  "--scale", "major", "--key", "C"}
                                                    << "TH D|TH A|TH D|TH G" << "TH 5|TD G|TD D|TD G|TD C";
}

// Each instrument's tagged table: a header a string, low string first
// (high first left-handed), then a row a fret with a cell a string; a
// banjo's short string holds nothing below its own nut.
void CommandLineTest::otherInstrumentsReadBack()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, header);
    QFETCH(QString, fret5);
    const QString pdf = Path(QStringLiteral("instrument.pdf"));
    const Outcome run = Velvorn(QStringList{"--export", pdf, "--spelling", "sharps"} + arguments, m_folder.path());
    QCOMPARE(run.status, 0);
    const QStringList rows = TableRows(ShownText(pdf));
    QCOMPARE(rows.size(), 16);
    QCOMPARE(rows[0], header);
    QCOMPARE(rows[6], fret5.replace(QStringLiteral("no note"), QStringLiteral("|")));
    const int strings = int(header.count(QStringLiteral("TH")));
    for (const QString &row : rows.mid(1))
        QCOMPARE(row.count(QStringLiteral("TD")), strings);
    if (arguments.contains(QStringLiteral("banjo"))) {
        for (int fret = 0; fret < 5; ++fret)
            QVERIFY2(rows[1 + fret].section('|', 1, 1) == QLatin1String("TD "), qPrintable(rows[1 + fret]));
    }
    // The text sheet, strings in columns as on the page.
    const QString text = Path(QStringLiteral("instrument.txt"));
    QCOMPARE(Velvorn(QStringList{"--export", text} + arguments, m_folder.path()).status, 0);
    QFile file(text);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    const qsizetype grid = lines.indexOf(QRegularExpression(QStringLiteral("Fret .*")));
    QVERIFY(grid > 0);
    QCOMPARE(lines[grid].split(' ', Qt::SkipEmptyParts).size(), strings + 1);
}

void CommandLineTest::otherInstrumentsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("an unknown instrument") << QStringList{"--instrument", "lute"}
                                           << QStringList{"\"lute\"", "guitar, guitar-7", "banjo"};
    QTest::newRow("five notes for the ukulele")
        << QStringList{"--instrument", "ukulele", "--tuning", "G C E A D"}
        << QStringList{"five notes", "--instrument ukulele has 4 strings", "four notes", "\"G4 C4 E4 A4\""};
    QTest::newRow("an octave past 8") << QStringList{"--instrument", "bass", "--tuning", "E9 A1 D2 G2"}
                                      << QStringList{"\"E9 A1 D2 G2\"", "octaves 0 to 8"};
    QTest::newRow("frets past 24") << QStringList{"--instrument", "mandolin", "--frets", "0-25"}
                                   << QStringList{"\"0-25\"", "24"};
    QTest::newRow("a bass's chord boxes") << QStringList{"--instrument", "bass", "--shapes", "--chord", "E"}
                                          << QStringList{"--instrument bass", "single notes"};
    QTest::newRow("a capo on the banjo") << QStringList{"--instrument", "banjo", "--capo", "2"}
                                         << QStringList{"--capo", "short string"};
    QTest::newRow("a bass's song") << QStringList{"--instrument", "bass", "--chords", "E A B"}
                                   << QStringList{"--instrument bass", "single notes"};
    QTest::newRow("a guitar's shape in a ukulele's song")
        << QStringList{"--instrument", "ukulele", "--chords", "C:x32010 G"} << QStringList{"\"C:x32010\"", "4 frets"};
    QTest::newRow("positions on the ukulele's high G")
        << QStringList{"--instrument", "ukulele", "--positions", "boxes", "--scale", "minor pentatonic"}
        << QStringList{"--instrument ukulele", "rise in pitch"};
}

// Asked what an instrument cannot give, the run says why, status 2, and
// writes nothing; the window, a six-string guitar, takes no --instrument.
void CommandLineTest::otherInstrumentsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, said);
    const QString pdf = Path(QStringLiteral("refused.pdf"));
    const Outcome run = Velvorn(QStringList{"--export", pdf} + arguments, m_folder.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err.count('\n'), 1);
    for (const QString &part : said)
        QVERIFY2(run.err.contains(part), qPrintable(run.err));
    QVERIFY(!QFile::exists(pdf));
    int status = 0;
    QVERIFY(!CommandLine::ReadWindowStart(Split({"velvorn", "--instrument", "guitar"}), status, false));
    QCOMPARE(status, 2);
}

// On the banjo's fretboard its short string starts at the fret line before
// its fifth fret, where its own nut is drawn; the other strings start at
// the nut. Left-handed, the same mirrored.
void CommandLineTest::banjoShortStringOnTheFretboard()
{
    for (const bool leftHanded : {false, true}) {
        const QString svg = Path(QStringLiteral("banjo.svg"));
        QStringList arguments{"--export", svg, "--instrument", "banjo", "--scale", "major", "--key", "G", "--look",
                              "fretboard"};
        if (leftHanded)
            arguments << QStringLiteral("--left-handed");
        QCOMPARE(Velvorn(arguments, m_folder.path()).status, 0);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMap<int, QPair<int, int>> strings; // by y, the ends of its line
        QList<int> fretLines;               // their x, in the order drawn: from the nut
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("line"))
                continue;
            const auto at = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toInt(); };
            if (at("y1") == at("y2"))
                strings[at("y1")] = {std::min(at("x1"), at("x2")), std::max(at("x1"), at("x2"))};
            else if (at("x1") == at("x2"))
                fretLines << at("x1");
        }
        QCOMPARE(strings.size(), 5);
        QCOMPARE(fretLines.size(), 15); // the nut's and those of frets 1 to 14
        const int nut = fretLines[0], beforeFifth = fretLines[4];
        const QPair<int, int> fifth = strings.last(); // the lowest on the page
        QCOMPARE(leftHanded ? fifth.second : fifth.first, beforeFifth);
        for (const QPair<int, int> &string : strings.values().mid(0, 4))
            QCOMPARE(leftHanded ? string.second : string.first, nut);
    }
}

void CommandLineTest::badSongFilesWriteNothing_data()
{
    QTest::addColumn<QByteArray>("song");
    QTest::addColumn<QStringList>("said");
    QByteArray eleven = "{title: Eleven}\n";
    for (int line = 2; line <= 11; ++line)
        eleven += "[Am]line\n";
    QTest::newRow("an unclosed bracket") << QByteArray("[Am]one [G two\n") << QStringList{"line 1", "[G two"};
    QTest::newRow("an unknown chord on line 12") << eleven + "[Xm7]twelve\n" << QStringList{"line 12", "\"Xm7\""};
    QTest::newRow("a define with five frets") << QByteArray("[Am]x\n{define: Am base-fret 1 frets x 0 2 2 1}\n")
                                              << QStringList{"line 2", "six frets"};
    QTest::newRow("a 10 MB file") << QByteArray(10'000'000, '[') << QStringList{"4 MiB"};
    QTest::newRow("binary bytes") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10) << QStringList{"line 1", "UTF-8"};
    QTest::newRow("no chords") << QByteArray("{title: Words alone}\nla la la\n") << QStringList{"no chord"};
}

// A song file that cannot be read is named with its line, status 2, and
// nothing is written.
void CommandLineTest::badSongFilesWriteNothing()
{
    QFETCH(QByteArray, song);
    QFETCH(QStringList, said);
    QFile file(Path(QStringLiteral("bad.cho")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(song), song.size());
    file.close();
    const QStringList before = QDir(m_folder.path()).entryList(QDir::Files);
    const Outcome run = Velvorn({"--export", Path(QStringLiteral("song.pdf")), "--song", file.fileName()},
                                m_folder.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err.count('\n'), 1);
    for (const QString &part : said)
        QVERIFY2(run.err.contains(part), qPrintable(run.err));
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), before);
}

void CommandLineTest::chordBoxesMirrored()
{
    const auto firstBox = [this](const QStringList &extra) {
        const QString svg = Path(QStringLiteral("boxes.svg"));
        const Outcome run = Velvorn(QStringList{"--export", svg, "--shapes", "--chord", "F", "--paper", "letter"} + extra,
                                    m_folder.path());
        QFile file(svg);
        if (run.status != 0 || !file.open(QIODevice::ReadOnly))
            return QStringList{run.err};
        // Single letters and digits in the leftmost third, by row, left to right.
        QMap<double, QMap<double, QString>> rows;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text"))
                continue;
            const double x = xml.attributes().value("x").toString().section(' ', 0, 0).toDouble();
            const double y = xml.attributes().value("y").toDouble();
            const QString shown = xml.readElementText();
            if (x < 400 && shown.size() == 1 && QStringLiteral("FAC1234").contains(shown))
                rows[y][x] = shown;
        }
        QStringList firstRows;
        for (auto row = rows.cbegin(); row != rows.cend() && firstRows.size() < 2; ++row)
            firstRows << QStringList(row->values()).join(' ');
        return firstRows;
    };
    QCOMPARE(firstBox({}), (QStringList{"1 3 4 2 1 1", "F C F A C F"}));
    QCOMPARE(firstBox({"--left-handed"}), (QStringList{"1 1 2 4 3 1", "F C A F C F"}));
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
