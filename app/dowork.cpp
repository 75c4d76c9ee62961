// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dowork.h"

#include "app/commandline.h"
#include "app/drawingthread.h"
#include "app/endingsignals.h"
#include "app/exportfile.h"
#include "app/listanswers.h"
#include "app/workpages.h"
#include "app/readrequest.h"
#include "app/terminal.h"
#include "print/defaultprinter.h"
#include "model/songsheet.h"
#include "print/printrun.h"
#include "res/templates.h"
#include "text/modeltext.h"
#include "text/userspeech.h"

#include <QGuiApplication>
#include <QScreen>

#include <atomic>
#include <csignal>
#include <span>
#include <vector>

#include <sys/mman.h>

namespace CommandLine {
namespace {

// The window's font as the page prints it, without a window.
ScreenFont WindowFont()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return ScreenFontOf(MainWindowFont(),
                        primary ? qRound(primary->logicalDotsPerInchX()) : 96,
                        primary ? qRound(primary->logicalDotsPerInchY()) : 96);
}

// The pages on a device, the window's print run without the prompt. Nothing
// when the device cannot take them, after saying why.
std::optional<PrintResult> PrintOnDevice(PrintDevice &device, std::span<const ChartPage> pages, const QString &title)
{
    PageMeasures layout;
    FontObject printFont;
    if (const QString problem = PreparePage(device, WindowFont(), layout, printFont); !problem.isEmpty()) {
        Complain(problem);
        return std::nullopt;
    }
    return PrintPages(device, pages, title, layout, printFont.Handle());
}

// The run being printed, which an interrupt ends: its calls to the print
// service give up and a job it made is cancelled before the program ends
// as interrupted.
// The pages have taken their share since the start; the device loads the
// fonts next, and a printer's the print service first.
bool RoomForTheDevice(int mebibytes = kRoomToWorkMiB)
{
    if (RoomToWork(mebibytes))
        return true;
    Complain(Messages::tr("not enough memory to finish"));
    return false;
}

std::atomic<PrintService::Deadline *> g_printRun{nullptr};
volatile std::sig_atomic_t g_interruptedBy = 0;

extern "C" void InterruptPrintRun(int signalNumber)
{
    g_interruptedBy = signalNumber;
    if (PrintService::Deadline *run = g_printRun.load())
        run->Interrupt();
}

class InterruptibleRun {
public:
    explicit InterruptibleRun(PrintService::Deadline &run)
    {
        g_printRun = &run;
        if (g_interruptedBy) // before the run was known
            run.Interrupt();
    }
    InterruptibleRun(const InterruptibleRun &) = delete;
    InterruptibleRun &operator=(const InterruptibleRun &) = delete;
    // The page is with the print service: from here on an interrupt does
    // not make the run look failed, and the program ends having printed.
    void Printed()
    {
        m_printed = true;
        m_signals.KeepToTheEnd();
    }
    // Once the run has cleaned up after itself, an interrupt ends the
    // program as it would have at once.
    ~InterruptibleRun()
    {
        g_printRun = nullptr;
        if (const int signalNumber = g_interruptedBy; signalNumber != 0 && !m_printed)
            EndBySignal(signalNumber);
    }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    EndingSignals m_signals{kSignals, InterruptPrintRun};
    bool m_printed = false;
};

int PrintOnDefaultPrinter(std::span<const ChartPage> pages, const QString &title)
{
    DefaultPrinter printers;
    // The run as a whole waits no longer for the print service than each of
    // the window's steps.
    InterruptibleRun interruptible(
        *printers.BindRunTo(QDeadlineTimer(DefaultPrinter::ServiceMsecs())));
    if (!RoomForTheDevice(kRoomToWorkMiB + kPrintServiceMiB))
        return kFailed;
    const PrinterDevice printer = printers.CreateDefaultPrinterDevice();
    if (!printer.device) {
        if (!g_interruptedBy)
            Complain(WithReason(QCoreApplication::translate(kPrintContext, kNoPrinterMessage), printer.problem.reason));
        return kFailed;
    }
    const std::optional<PrintResult> printed = PrintOnDevice(*printer.device, pages, title);
    if (printed && printed->outcome == PageOutcome::Printed) {
        interruptible.Printed();
        // Too late to stop it: the run ends as a printed one, and says why
        // it did not end as interrupted.
        if (g_interruptedBy)
            Complain(Messages::tr("interrupted when the page was already with the printer: it prints"));
        return kDone;
    }
    if (!printed || g_interruptedBy)
        return kFailed;
    // The window says nothing when the document cannot be started; a script
    // is told.
    Complain(WithReason(QCoreApplication::translate(kPrintContext, kFailedToPrint), printed->problem.reason));
    return kFailed;
}

int Export(const QByteArray &path, PageDevice::Format format, QPageSize::PageSizeId paperSize,
           std::span<const ChartPage> pages, const QString &title)
{
    const QString file = QString::fromLocal8Bit(path);
    // The page is laid out inside a quarter inch of the paper's edges; the
    // PDF as the printer's page is, the picture and the SVG at 150 dpi.
    Paper paper;
    paper.layout = QPageLayout(QPageSize(paperSize), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
    paper.resolution = format == PageDevice::Format::Pdf ? 1200 : 150;
    if (!RoomForTheDevice())
        return kFailed;
    PageDevice device(format, paper, [&path](const QByteArray &document, const QString &) {
        const QString writeError = WriteFileWhole(path, document);
        return PageDevice::Delivered(writeError.isEmpty() ? 1 : 0, {writeError});
    });
    const std::optional<PrintResult> printed = PrintOnDevice(device, pages, title);
    if (!printed)
        return kFailed;
    if (!printed->problem.reason.isEmpty()) {
        Complain(Messages::tr("cannot write \"%1\": %2").arg(file, printed->problem.reason));
        return kFailed;
    }
    if (printed->outcome != PageOutcome::Printed) {
        Complain(Messages::tr("cannot draw the page for \"%1\"").arg(file));
        return kFailed;
    }
    return kDone;
}

// The sheets as text, a blank line between the pages of a book, written
// whole or not at all.
int ExportText(const QByteArray &path, const Work &work, const std::vector<ChartPage> &pages)
{
    std::string sheets;
    const PageLook &look = work.look;
    if (work.song) {
        std::vector<model::ShapeSheet> boxes;
        for (const ChartPage &page : pages)
            boxes.push_back(*page.shapes);
        std::vector<std::string> head;
        for (const model::PageText &part : SongSheetsOf(work).lineParts)
            head.push_back(part.shown);
        sheets = model::songTextSheet(boxes, head, ToModel(work.title));
    }
    for (const ChartPage &page : work.song ? std::span<const ChartPage>() : std::span<const ChartPage>(pages)) {
        if (!sheets.empty())
            sheets += '\n';
        const std::string title = ToModel(page.title);
        if (page.positions)
            sheets += model::positionTextSheet(*page.positions, page.view, title, look.leftHanded, look.legend,
                                               UsersSheetWords());
        else if (page.shapes)
            sheets += model::shapeTextSheet(*page.shapes, page.view, title, UsersSheetWords());
        else
            sheets += model::textSheet(page.view, title, look.frets, look.leftHanded, look.legend, UsersSheetWords());
    }
    if (const QString writeError = WriteFileWhole(path, QByteArray::fromStdString(sheets)); !writeError.isEmpty()) {
        Complain(Messages::tr("cannot write \"%1\": %2").arg(QString::fromLocal8Bit(path), writeError));
        return kFailed;
    }
    return kDone;
}

// Text in lines of at most `width` characters, each after `indent` spaces,
// to read well aloud and on a braille display: a quoted example ("x 0 2 2 1
// 0", « ... ») stays whole, spaces and all, and an option stays beside its
// value (--chord Am7).
QString Wrapped(const QString &text, int indent, int width = 80)
{
    static const QString openers = QStringLiteral("\"\u201E\u00AB\u201C");
    static const QString closers = QStringLiteral("\"\u201C\u00BB\u201D");
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') && !quoted) {
            if (!word.isEmpty())
                words << std::exchange(word, {});
            continue;
        }
        if (quoted && closers.contains(c))
            quoted = false;
        else if (!quoted && word.isEmpty() && openers.contains(c))
            quoted = true;
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        const QString &option = words[i];
        if (option.startsWith(QLatin1String("--")) && option.back().isLetterOrNumber()
            && !words[i + 1].startsWith(QLatin1Char('-')))
            words[i] += QLatin1Char(' ') + words.takeAt(i + 1);
    }
    const QString margin(indent, QLatin1Char(' '));
    QString wrapped;
    QString line;
    for (const QString &next : words) {
        if (!line.isEmpty() && margin.size() + line.size() + 1 + next.size() > width) {
            wrapped += margin + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + next;
    }
    if (!line.isEmpty())
        wrapped += margin + line + QLatin1Char('\n');
    return wrapped;
}

// The help as a listener or a braille reader takes it in: each option on a
// line of its own, its description under it, a short indent, no line past
// 80 characters.
void ShowHelp(const Options &options)
{
    // In Qt's own words, from Qt's catalogue in the user's language; the
    // usage line names the program as it is installed.
    const char *qtParser = "QCommandLineParser";
    QString help = QCoreApplication::translate(qtParser, "Usage: %1")
                       .arg(QStringLiteral("velvorn ") + QCoreApplication::translate(qtParser, "[options]"))
                   + QStringLiteral("\n\n") + QCoreApplication::translate(qtParser, "Options:")
                   + QLatin1Char('\n');
    for (const QCommandLineOption *option : options.All()) {
        QStringList names;
        for (const QString &name : option->names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString heading = names.join(QStringLiteral(", "));
        if (!option->valueName().isEmpty())
            heading += QStringLiteral(" <") + option->valueName() + QLatin1Char('>');
        help += QStringLiteral("  ") + heading + QLatin1Char('\n') + Wrapped(option->description(), 6);
    }
    for (const char *paragraph :
         {QT_TRANSLATE_NOOP("CommandLine",
                            "\nWith none of --export, --print, --list, --name, --help and --version the window opens,\n"
                            "in the state that --tuning, --key, --chord or --scale, --include, --exclude, --numbers,\n"
                            "--note-names (letters or german) and --left-handed give.\n"
                            "A chord may be a symbol with its root, which sets the key: --chord Am7, --chord F#m7b5.\n"
                            "How to hold a chord: --list shapes --chord Am, --shapes with --export, --name x02210.\n"
                            "Qt's own options, such as -style NAME, -platform NAME, -reverse or -session ID, go to\n"
                            "the window.\n"),
          QT_TRANSLATE_NOOP("CommandLine",
                            "A shape is listed as a fret a string from the low string (x for a muted string), two "
                            "spaces, then the finger on each string (- for none): \"x 0 2 2 1 0  - - 2 3 1 -\". "
                            "--list shapes --words says each shape in words."),
          QT_TRANSLATE_NOOP("CommandLine",
                            "--instrument draws the sheets, books and lists for guitar-7, guitar-8, bass, bass-5, "
                            "bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin or banjo (--list "
                            "instruments gives their strings); --tuning then takes a note a string, with its "
                            "octave where it matters: --instrument ukulele --tuning \"G3 C4 E4 A4\"."),
          QT_TRANSLATE_NOOP("CommandLine",
                            "Besides the window's 13 chords, sheets, books and lists take the chords guitarists "
                            "write: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, "
                            "Cm11, C13, Cm(maj7), and any chord over another bass: C/E, D/F#, Am/G. Shapes come as a "
                            "teacher shows them, the open shape first, then the barres, each followed by its "
                            "variants, indented. The chords of a key in Roman numerals: --list chords --scale "
                            "major --key C (I C, ii Dm, ... V7 G7)."),
          QT_TRANSLATE_NOOP("CommandLine",
                            "A song on one page: --chords \"Am F C G\" draws a box a chord, each the first shape a "
                            "teacher shows; --song song.cho reads a ChordPro file (its title, artist, key, capo, "
                            "{define} shapes and the chords in brackets). With --capo 3 each box is the shape "
                            "played above the capo, named with the chord that sounds: C (Eb). Example: velvorn "
                            "--export song.pdf --song song.cho --transpose -2.")})
        help += QLatin1Char('\n') + Wrapped(Help(paragraph).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed(), 0);
    WriteText(help);
}

} // namespace

bool RoomToWork(int mebibytes)
{
    const size_t bytes = size_t(mebibytes) << 20;
    void *room = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, bytes);
    return true;
}

int Do(const Work &work, const Parsed &parsed)
{
    switch (work.action) {
    case Work::Action::Help:
        ShowHelp(parsed.options);
        return kDone;
    case Work::Action::Version:
        WriteLine(QStringLiteral("velvorn ") + QCoreApplication::applicationVersion());
        return kDone;
    case Work::Action::List: {
        const Found found = Answer(work.question);
        if (!found.nothing.isEmpty()) {
            Complain(found.nothing);
            return kFailed;
        }
        for (const QString &line : found.lines)
            WriteLine(line);
        return kDone;
    }
    case Work::Action::Print:
    case Work::Action::Export:
        break;
    }
    if (work.song) {
        // A song with a chord no hand can hold is not made.
        if (const model::SongSheets song = SongSheetsOf(work); !song.unheld.empty()) {
            Complain(NoShapes(ComposedText(song.unheld), ShapeLimitsOf(work)));
            return kFailed;
        }
    }
    const std::vector<ChartPage> pages = work.song ? SongPages(work, SongSheetsOf(work)) : ChartPages(work);
    // A single sheet of boxes with none on it is not made.
    if (!work.song && work.shapes && !work.request.isBook() && pages.front().shapes->boxes.empty()) {
        Complain(NoShapes(work.request.state, ShapeLimitsOf(work)));
        return kFailed;
    }
    if (work.action == Work::Action::Print)
        return PrintOnDefaultPrinter(pages, work.title);
    if (work.textSheet)
        return ExportText(parsed.exportPath, work, pages);
    if (work.format == PageDevice::Format::Png)
        StartDrawingThread();
    return Export(parsed.exportPath, work.format, work.paper, pages, work.title);
}

} // namespace CommandLine
