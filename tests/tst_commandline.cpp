// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a user's shell drives it: the real executable, its
// output, its exit status and the files it leaves.
#include "support/finderwindow.h"
#include "support/printrun.h"
#include "support/windowdriver.h"

#include "print/pagedevice.h"
#include "ui/titledlg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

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

// Prints the window's page into a PDF file, as the command line's export
// lays it out: Letter with quarter-inch margins.
class PdfFilePrinter final : public PrinterAccess {
public:
    explicit PdfFilePrinter(QString file) : m_file(std::move(file)) {}
    std::unique_ptr<PrintDevice> CreateDefaultPrinterDevice() override
    {
        Paper paper;
        paper.layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
        paper.resolution = 1200;
        return std::make_unique<PageDevice>(PageDevice::Format::Pdf, paper,
                                            [this](const QByteArray &pdf, const QString &) {
                                                QFile out(m_file);
                                                return out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size()
                                                           ? 1
                                                           : 0;
                                            });
    }

private:
    QString m_file;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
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
    void samePageAsTheWindowPrints();

private:
    QTemporaryDir m_folder;
    QString Path(const QString &name) const { return m_folder.filePath(name); }
};

void CommandLineTest::versionAndHelp()
{
    const Outcome version = Velvorn({QStringLiteral("--version")}, m_folder.path());
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("velvorn 1.0\n"));
    QCOMPARE(version.err, QString());
    const Outcome help = Velvorn({QStringLiteral("--help")}, m_folder.path());
    QCOMPARE(help.status, 0);
    for (const char *option : {"--export", "--print", "--list", "--tuning", "--include", "--exclude", "--paper"})
        QVERIFY2(help.out.contains(QLatin1String(option)), option);
}

void CommandLineTest::lists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("names");
    QTest::newRow("tunings") << "tunings"
                             << "Standard|Open E|Open A|Open D|Open G|Open C|Drop D|Double Drop D|Dad Gad";
    QTest::newRow("chords") << "chords"
                            << "Major|Major 6th|Major 7th|Dominant 7th|Suspended 2nd|Suspended 4th|Minor|Minor 6th|"
                               "Minor 7th|Augmented|Diminished|Diminished 7th|Half Diminished 7th";
    QTest::newRow("scales") << "scales"
                            << "Ionian Mode (Major)|Dorian Mode|Phrygian Mode|Lydian Mode|Mixolydian Mode|"
                               "Aeolian Mode (Natural Minor)|Locrian Mode|Major Pentatonic|Minor Pentatonic|Blues|"
                               "Harmonic Minor|Melodic Minor|Whole-Half Diminished|Half-Whole Diminished|"
                               "Diminshed Whole Tone|Whole Tone";
    QTest::newRow("keys") << "keys" << "G|G#|A|A#|B|C|C#|D|D#|E|F|F#";
}

void CommandLineTest::lists()
{
    QFETCH(QString, list);
    QFETCH(QString, names);
    const Outcome listed = Velvorn({QStringLiteral("--list"), list}, m_folder.path());
    QCOMPARE(listed.status, 0);
    QCOMPARE(listed.out, names.replace('|', '\n') + '\n');
}

void CommandLineTest::badInputWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("listed");
    const QString out = QStringLiteral("sheet.pdf");
    QTest::newRow("unknown chord") << QStringList{"--export", out, "--chord", "Major 9th"} << "\"Major 9th\""
                                   << "Half Diminished 7th";
    QTest::newRow("unknown scale") << QStringList{"--export", out, "--scale", "Bebop"} << "\"Bebop\""
                                   << "Diminshed Whole Tone";
    QTest::newRow("unknown tuning") << QStringList{"--export", out, "--tuning", "Open B"} << "\"Open B\"" << "Dad Gad";
    QTest::newRow("five notes") << QStringList{"--export", out, "--tuning", "D A D G A"} << "\"D A D G A\""
                                << "low string first";
    QTest::newRow("not a note in a tuning") << QStringList{"--export", out, "--tuning", "D A D G A X"}
                                            << "\"D A D G A X\"" << "Standard";
    QTest::newRow("unknown key") << QStringList{"--export", out, "--key", "H"} << "\"H\"" << "F#";
    QTest::newRow("unknown included note") << QStringList{"--export", out, "--include", "Cx"} << "\"Cx\"" << "G#";
    QTest::newRow("unknown excluded note") << QStringList{"--export", out, "--exclude", ""} << "\"\"" << "G#";
    QTest::newRow("unknown list") << QStringList{"--list", "modes"} << "\"modes\"" << "scales";
    QTest::newRow("unknown paper") << QStringList{"--export", out, "--paper", "legal"} << "\"legal\"" << "a4";
    QTest::newRow("chord and scale") << QStringList{"--export", out, "--chord", "Major", "--scale", "Blues"}
                                     << "--chord" << "--scale";
    QTest::newRow("export and print") << QStringList{"--export", out, "--print"} << "--export" << "--print";
    QTest::newRow("empty title") << QStringList{"--export", out, "--title", ""} << "title" << "empty";
    QTest::newRow("unknown extension") << QStringList{"--export", "sheet.txt"} << "\"sheet.txt\"" << ".png";
    QTest::newRow("unknown option") << QStringList{"--export", out, "--capo", "2"} << "'capo'" << "--help";
    QTest::newRow("nothing to do") << QStringList{"--key", "A"} << "--export" << "--list";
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
                                                  QStringLiteral("LANG=") + locale});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(size), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Blues\\n"))), qPrintable(info));
    const QString text = PdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Key: A#")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Tuning:\\s+D\\s+G\\s+D\\s+G\\s+B\\s+D"))));
    // Open D string, fret 0, in B flat blues (A# C# D# E F G#): D is not in it,
    // D# at fret 1 is.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\n\\s*1\\s+D#\\s"))));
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
    QCOMPARE(words.count(QStringLiteral("B")), 1);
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

    // The document's name is cut as the print queue's job name is.
    const QString longTitle = QString(10000, 'x');
    QCOMPARE(Velvorn({"--export", pdf, "--title", longTitle}, m_folder.path()).status, 0);
    QVERIFY(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(
        QStringLiteral("Title:\\s+x{32}\\n"))));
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
    const Outcome exported = Velvorn({"--export", fromCommandLine, "--paper", "letter", "--tuning", "Dad Gad", "--key",
                                      "D", "--scale", "Minor Pentatonic", "--numbers"},
                                     m_folder.path());
    QCOMPARE(exported.status, 0);
    const QString text = PdfText(fromCommandLine);
    QVERIFY(text.contains(QStringLiteral("Minor Pentatonic")) && text.contains(QStringLiteral("7b")));
    QCOMPARE(text, PdfText(fromWindow));
    // Every word at the same place, to a hundredth of a point.
    const auto placedWords = [](const QString &pdf) {
        const QStringList lines = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"}).split('\n');
        return lines.filter(QStringLiteral("<word"));
    };
    QCOMPARE(placedWords(fromCommandLine), placedWords(fromWindow));
    QVERIFY(placedWords(fromWindow).size() > 100);
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
