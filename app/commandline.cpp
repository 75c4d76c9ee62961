// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "model/finderview.h"
#include "print/chartpage.h"
#include "print/defaultprinter.h"
#include "print/modeltext.h"
#include "print/pagedevice.h"
#include "print/printrun.h"
#include "res/templates.h"
#include "ui/dialogbuilder.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSaveFile>
#include <QScreen>

#include <cstdio>
#include <optional>
#include <span>

namespace {

// A line on standard error, which is where every message goes.
void Say(const QString &text)
{
    std::fprintf(stderr, "velvorn: %s\n", text.toLocal8Bit().constData());
}

void Print(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

std::string ToModel(const QString &text)
{
    return text.toLatin1().toStdString();
}

template <typename Rows>
QStringList NamesOf(const Rows &rows)
{
    QStringList names;
    for (const auto &row : rows)
        names << ModelText(row.name);
    return names;
}

QStringList KeyNames()
{
    QStringList names;
    for (std::string_view name : model::PitchNames)
        names << ModelText(name);
    return names;
}

// What the readers below found wrong: the line to show. Bad input ends the
// run before anything is written.
struct Problem {
    QString message;

    bool Refuse(const QString &what, const QString &value, const QString &valid)
    {
        message = QStringLiteral("unknown %1 \"%2\"; %3").arg(what, value, valid);
        return false;
    }
    bool Say(const QString &text)
    {
        message = text;
        return false;
    }
};

bool ReadNote(Problem &problem, const QString &what, const QString &text, model::PitchClass &note)
{
    note = model::parseNoteName(ToModel(text));
    return model::isPitchClass(note)
           || problem.Refuse(what, text,
                             QStringLiteral("a note is one of %1, or a flat such as Bb").arg(KeyNames().join(", ")));
}

bool ReadTuning(Problem &problem, const QString &text, std::array<model::PitchClass, model::kStringCount> &openNotes)
{
    if (const int row = model::findTuning(ToModel(text)); row >= 0) {
        for (int string = 0; string < model::kStringCount; ++string)
            openNotes[string] = model::findPitchClass(model::CommonTuning[row].openNotes[string]);
        return true;
    }
    const QStringList notes = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString valid = QStringLiteral("the tunings are: %1; or six notes, low string first, such as \"D A D G A D\"")
                              .arg(NamesOf(model::CommonTuning).join(", "));
    if (notes.size() != model::kStringCount)
        return problem.Refuse(QStringLiteral("tuning"), text, valid);
    for (int string = 0; string < model::kStringCount; ++string) {
        openNotes[string] = model::parseNoteName(ToModel(notes[string]));
        if (!model::isPitchClass(openNotes[string]))
            return problem.Refuse(QStringLiteral("tuning"), text, valid);
    }
    return true;
}

bool ReadEntry(Problem &problem, model::Source source, const QString &name, int &row)
{
    const bool chords = source == model::Source::Chords;
    const std::span<const model::CatalogueEntry> catalogue =
        chords ? std::span<const model::CatalogueEntry>(model::ChordCatalogue) : model::ScaleCatalogue;
    row = model::findEntry(catalogue, ToModel(name));
    return row >= 0
           || problem.Refuse(chords ? QStringLiteral("chord") : QStringLiteral("scale"), name,
                             QStringLiteral("the %1 are: %2").arg(chords ? "chords" : "scales",
                                                                  NamesOf(catalogue).join(", ")));
}

// The state that the options describe, starting from the window's first view.
bool ReadState(Problem &problem, const QCommandLineParser &options, model::FinderState &state)
{
    state = model::firstState();
    if (options.isSet(QStringLiteral("tuning"))
        && !ReadTuning(problem, options.value(QStringLiteral("tuning")), state.openNotes))
        return false;
    if (options.isSet(QStringLiteral("key"))
        && !ReadNote(problem, QStringLiteral("key"), options.value(QStringLiteral("key")), state.key))
        return false;
    if (options.isSet(QStringLiteral("chord")) && options.isSet(QStringLiteral("scale")))
        return problem.Say(QStringLiteral("give --chord or --scale, not both"));
    if (options.isSet(QStringLiteral("scale"))) {
        state.source = model::Source::Scales;
        if (!ReadEntry(problem, state.source, options.value(QStringLiteral("scale")), state.chosen))
            return false;
    } else if (options.isSet(QStringLiteral("chord"))
               && !ReadEntry(problem, state.source, options.value(QStringLiteral("chord")), state.chosen)) {
        return false;
    }
    if (options.isSet(QStringLiteral("numbers")))
        state.naming = model::Naming::Degrees;
    // The hand edits of the Included Notes list come after the chord or scale.
    state.included = model::derivedNotes(state);
    for (const bool include : {true, false}) {
        for (const QString &text : options.values(include ? QStringLiteral("include") : QStringLiteral("exclude"))) {
            model::PitchClass note = model::kNoPitch;
            if (!ReadNote(problem, QStringLiteral("note"), text, note))
                return false;
            state.included.set(size_t(model::semitonesAbove(state.key, note)), include);
        }
    }
    return true;
}

bool ReadTitle(Problem &problem, const QCommandLineParser &options, const model::FinderView &view, QString &title)
{
    const bool given = options.isSet(QStringLiteral("title"));
    title = given ? options.value(QStringLiteral("title")) : ModelText(view.chosenName);
    return !title.isEmpty() || problem.Say(QStringLiteral("the title is empty; a printed page needs one"));
}

// The paper the locale prints on: Letter in the United States and Canada,
// A4 elsewhere.
QPageSize::PageSizeId LocalePaper()
{
    QString name;
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            break;
    }
    const QLocale::Territory territory = QLocale(name.section(QLatin1Char('.'), 0, 0)).territory();
    const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
    return letter ? QPageSize::Letter : QPageSize::A4;
}

bool ReadPaper(Problem &problem, const QCommandLineParser &options, QPageSize::PageSizeId &paper)
{
    const QString name = options.value(QStringLiteral("paper"));
    if (!options.isSet(QStringLiteral("paper")))
        paper = LocalePaper();
    else if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        paper = QPageSize::Letter;
    else if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        paper = QPageSize::A4;
    else
        return problem.Refuse(QStringLiteral("paper"), name, QStringLiteral("the papers are: letter, a4"));
    return true;
}

bool ReadFormat(Problem &problem, const QString &file, PageDevice::Format &format)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        format = PageDevice::Format::Pdf;
    else if (suffix == QLatin1String("png"))
        format = PageDevice::Format::Png;
    else
        return problem.Say(
            QStringLiteral("cannot export to \"%1\": the file name must end in .pdf or .png").arg(file));
    return true;
}

// The window's font as the page prints it, without a window.
ScreenFont WindowFont()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return ScreenFontOf(DialogBuilder::DialogFont(MainWindowTemplate()),
                        primary ? qRound(primary->logicalDotsPerInchX()) : 96,
                        primary ? qRound(primary->logicalDotsPerInchY()) : 96);
}

// One page on a device, the window's print run without the prompt. Nothing
// when the device cannot take it, after saying why.
std::optional<PageOutcome> PrintOnDevice(PrintDevice &device, const model::FinderView &view, const QString &title)
{
    PageMeasures layout;
    FontObject printFont;
    if (const QString problem = PreparePage(device, WindowFont(), layout, printFont); !problem.isEmpty()) {
        Say(problem);
        return std::nullopt;
    }
    return PrintPage(device, view, title, layout, printFont.Handle());
}

bool PrintOnPrinter(PrintDevice &printer, const model::FinderView &view, const QString &title)
{
    const std::optional<PageOutcome> outcome = PrintOnDevice(printer, view, title);
    if (!outcome)
        return false;
    if (*outcome == PageOutcome::Printed)
        return true;
    // The window says nothing when the document cannot be started; a script
    // is told.
    Say(QString::fromLatin1(kFailedToPrint));
    return false;
}

int Export(const QString &file, PageDevice::Format format, QPageSize::PageSizeId paperSize,
           const model::FinderView &view, const QString &title)
{
    // A printer's usual margins, a quarter inch all round; the PDF laid out
    // as the printer's page is, the picture at 150 dpi.
    Paper paper;
    paper.layout = QPageLayout(QPageSize(paperSize), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
    paper.resolution = format == PageDevice::Format::Pdf ? 1200 : 150;
    QString writeError;
    // Written beside the file and renamed into place only when whole, so a
    // failed export leaves the old file as it was.
    PageDevice device(format, paper, [&file, &writeError](const QByteArray &document, const QString &) {
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(document) != document.size() || !out.commit()) {
            writeError = out.errorString();
            return 0;
        }
        return 1;
    });
    const std::optional<PageOutcome> outcome = PrintOnDevice(device, view, title);
    if (!outcome)
        return CommandLine::kFailed;
    if (!writeError.isEmpty()) {
        Say(QStringLiteral("cannot write \"%1\": %2").arg(file, writeError));
        return CommandLine::kFailed;
    }
    if (*outcome != PageOutcome::Printed) {
        Say(QStringLiteral("cannot draw the page for \"%1\"").arg(file));
        return CommandLine::kFailed;
    }
    return CommandLine::kDone;
}

bool List(Problem &problem, const QString &what)
{
    QStringList names;
    if (what == QLatin1String("tunings"))
        names = NamesOf(model::CommonTuning);
    else if (what == QLatin1String("chords"))
        names = NamesOf(model::ChordCatalogue);
    else if (what == QLatin1String("scales"))
        names = NamesOf(model::ScaleCatalogue);
    else if (what == QLatin1String("keys"))
        names = KeyNames();
    else
        return problem.Refuse(QStringLiteral("list"), what,
                              QStringLiteral("the lists are: tunings, chords, scales, keys"));
    for (const QString &name : names)
        Print(name);
    return true;
}

void AddOptions(QCommandLineParser &options)
{
    options.setApplicationDescription(
        QStringLiteral("Shows where the notes of a chord or scale lie on the guitar neck in any tuning.\n"
                       "With no options the window opens; with --export or --print a practice sheet\n"
                       "is made without it."));
    options.addOptions({
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help and exits.")},
        {QStringLiteral("version"), QStringLiteral("Shows the version and exits.")},
        {QStringLiteral("list"), QStringLiteral("Prints the names of the tunings, chords, scales or keys."),
         QStringLiteral("tunings|chords|scales|keys")},
        {QStringLiteral("export"), QStringLiteral("Writes the printed page to FILE (.pdf or .png)."),
         QStringLiteral("FILE")},
        {QStringLiteral("print"), QStringLiteral("Prints the page on the default printer.")},
        {QStringLiteral("paper"), QStringLiteral("Paper of an export: letter or a4 (default: the locale's)."),
         QStringLiteral("letter|a4")},
        {QStringLiteral("tuning"), QStringLiteral("A tuning by name, or six notes, low string first."),
         QStringLiteral("NAME")},
        {QStringLiteral("key"), QStringLiteral("The key (default G)."), QStringLiteral("NOTE")},
        {QStringLiteral("chord"), QStringLiteral("A chord by name (default Major)."), QStringLiteral("NAME")},
        {QStringLiteral("scale"), QStringLiteral("A scale by name."), QStringLiteral("NAME")},
        {QStringLiteral("include"), QStringLiteral("Includes a note besides the chord's or scale's."),
         QStringLiteral("NOTE")},
        {QStringLiteral("exclude"), QStringLiteral("Leaves a note out, the root too."), QStringLiteral("NOTE")},
        {QStringLiteral("numbers"), QStringLiteral("Shows degrees above the key instead of note names.")},
        {QStringLiteral("title"), QStringLiteral("The page's title (default: the chord's or scale's name)."),
         QStringLiteral("TEXT")},
    });
}

// Answers the exit status, or nothing with `problem` set for bad input.
std::optional<int> Run(Problem &problem, const QCommandLineParser &options)
{
    if (options.isSet(QStringLiteral("help"))) {
        // The usage line names the program as it is installed, not the path
        // it was started from.
        QString help = options.helpText();
        help.replace(0, help.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: velvorn [options]"));
        std::fputs(help.toLocal8Bit().constData(), stdout);
        return CommandLine::kDone;
    }
    if (options.isSet(QStringLiteral("version"))) {
        Print(QStringLiteral("velvorn ") + QCoreApplication::applicationVersion());
        return CommandLine::kDone;
    }
    if (!options.positionalArguments().isEmpty()) {
        problem.Say(QStringLiteral("unexpected \"%1\"; see velvorn --help").arg(options.positionalArguments().first()));
        return std::nullopt;
    }
    const bool exporting = options.isSet(QStringLiteral("export"));
    const bool printing = options.isSet(QStringLiteral("print"));
    const bool listing = options.isSet(QStringLiteral("list"));
    if (int(exporting) + int(printing) + int(listing) != 1) {
        problem.Say(listing || exporting || printing
                        ? QStringLiteral("give one of --export, --print and --list")
                        : QStringLiteral("nothing to do: give --export FILE, --print or --list; see velvorn --help"));
        return std::nullopt;
    }
    if (listing)
        return List(problem, options.value(QStringLiteral("list"))) ? std::optional(CommandLine::kDone) : std::nullopt;

    model::FinderState state;
    if (!ReadState(problem, options, state))
        return std::nullopt;
    const model::FinderView view = model::computeView(state);
    QString title;
    if (!ReadTitle(problem, options, view, title))
        return std::nullopt;
    if (printing) {
        DefaultPrinter printers;
        const std::unique_ptr<PrintDevice> printer = printers.CreateDefaultPrinterDevice();
        if (!printer) {
            Say(QString::fromLatin1(kNoPrinterMessage));
            return CommandLine::kFailed;
        }
        return PrintOnPrinter(*printer, view, title) ? CommandLine::kDone : CommandLine::kFailed;
    }
    const QString file = options.value(QStringLiteral("export"));
    PageDevice::Format format = PageDevice::Format::Pdf;
    QPageSize::PageSizeId paper = QPageSize::A4;
    if (!ReadFormat(problem, file, format) || !ReadPaper(problem, options, paper))
        return std::nullopt;
    return Export(file, format, paper, view, title);
}

} // namespace

namespace CommandLine {

void KeepQtQuiet()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            Say(text);
    });
}

int Run(const QStringList &arguments)
{
    QCommandLineParser options;
    AddOptions(options);
    QStringList named = arguments;
    if (!named.isEmpty())
        named.front() = QStringLiteral("velvorn");
    if (!options.parse(named)) {
        QString error = options.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        Say(error + QStringLiteral("; see velvorn --help"));
        return kBadInput;
    }
    Problem problem;
    if (const std::optional<int> status = ::Run(problem, options))
        return *status;
    Say(problem.message);
    return kBadInput;
}

} // namespace CommandLine
