// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/exportfile.h"
#include "model/sheets.h"
#include "print/chartpage.h"
#include "print/defaultprinter.h"
#include "print/pagedevice.h"
#include "print/printrun.h"
#include "res/templates.h"
#include "text/modeltext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <vector>

#include <sys/stat.h>

namespace {

// A line on standard error, which is where every message goes: one line,
// whatever a file name or a title quoted in it holds.
void Complain(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    std::fprintf(stderr, "velvorn: %s\n", text.toLocal8Bit().constData());
}

// A line of output on standard output, for a script to read.
void WriteLine(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

std::string ToModel(const QString &text)
{
    return text.toUtf8().toStdString();
}

// Qt's own options that take a value, and those that take none. Given with
// one dash or two; the program's --title is its own.
constexpr const char *kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "name", "style", "stylesheet",
    "icon", "title", "visual", "im", "inputstyle"};
constexpr const char *kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The Qt option that `argument` is, with whether it takes the next argument
// as its value; nothing for any other argument.
std::optional<bool> QtOption(const QByteArray &argument)
{
    if (!argument.startsWith('-') || argument == "-" || argument == "--")
        return std::nullopt;
    const bool twoDashes = argument.startsWith("--");
    QByteArray name = argument.mid(twoDashes ? 2 : 1);
    const qsizetype equals = name.indexOf('=');
    const bool joined = equals >= 0;
    if (joined)
        name.truncate(equals);
    if (twoDashes && name == "title")
        return std::nullopt;
    for (const char *option : kQtValueOptions) {
        if (name == option)
            return !joined;
    }
    for (const char *option : kQtFlagOptions) {
        if (name == option && !joined)
            return false;
    }
    return std::nullopt;
}

// The command line's words in the user's language: Messages::tr("...").
struct Messages {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// An option's description in the user's language.
QString Help(const char *description)
{
    return Messages::tr(description);
}

// The program's options, each named once.
struct Options {
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        Help(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and exits."))};
    QCommandLineOption version{
        QStringLiteral("version"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Shows the version and exits."))};
    QCommandLineOption list{
        QStringLiteral("list"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Prints the names of the tunings, chords, scales or keys.")),
        QStringLiteral("tunings|chords|scales|keys")};
    QCommandLineOption exportTo{
        QStringLiteral("export"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Writes the printed page to FILE (.pdf, .png or .svg), a book of pages "
                                              "to a .pdf, or a text sheet (.txt).")),
        QStringLiteral("FILE")};
    QCommandLineOption print{
        QStringLiteral("print"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Prints the page on the default printer."))};
    QCommandLineOption paper{
        QStringLiteral("paper"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Paper of an export: letter or a4 (default: the locale's).")),
        QStringLiteral("letter|a4")};
    QCommandLineOption tuning{
        QStringLiteral("tuning"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "A tuning by name, or six notes, low string first.")),
        QStringLiteral("NAME")};
    QCommandLineOption key{
        QStringLiteral("key"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "The key (default G), or all: a page for each.")),
        QStringLiteral("NOTE")};
    QCommandLineOption chord{
        QStringLiteral("chord"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "A chord by name or symbol (default Major; Am7 sets the key too), or "
                                              "all: a page for each.")),
        QStringLiteral("NAME")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "A scale by name, or all: a page for each.")),
        QStringLiteral("NAME")};
    QCommandLineOption include{
        QStringLiteral("include"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Includes a note besides the chord's or scale's (repeatable).")),
        QStringLiteral("NOTE")};
    QCommandLineOption exclude{
        QStringLiteral("exclude"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Leaves a note out, the root too (repeatable).")),
        QStringLiteral("NOTE")};
    QCommandLineOption numbers{
        QStringLiteral("numbers"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Shows degrees above the key instead of note names."))};
    QCommandLineOption flats{
        QStringLiteral("flats"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Spells note names with flats (Bb, not A#) on the page and in --list "
                                              "keys."))};
    QCommandLineOption fileNames{
        QStringLiteral("file-names"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "With --list keys: names safe in file names (As, not A#)."))};
    QCommandLineOption noteNames{
        QStringLiteral("note-names"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Writes and reads notes as letters (default), german (H, and B for B "
                                              "flat) or solfege (Do Re Mi).")),
        QStringLiteral("letters|german|solfege")};
    QCommandLineOption leftHanded{
        QStringLiteral("left-handed"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Mirrors the chart: the highest string leftmost."))};
    QCommandLineOption frets{
        QStringLiteral("frets"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "The frets on the page, from A to B, 0 <= A < B <= 24 (default 0-14).")),
        QStringLiteral("A-B")};
    QCommandLineOption legend{
        QStringLiteral("legend"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Adds the notes and degrees, the string names and the position dots, "
                                              "and boxes the root."))};
    QCommandLineOption title{
        QStringLiteral("title"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "The page's title (default: the chord's or scale's name); a book's "
                                              "document title.")),
        QStringLiteral("TEXT")};

    std::vector<const QCommandLineOption *> All() const
    {
        return {&help,    &version, &list,    &exportTo, &print,     &paper,     &tuning,
                &key,     &chord,   &scale,   &include,  &exclude,   &numbers,   &flats,
                &fileNames, &noteNames, &leftHanded, &frets, &legend, &title};
    }
    // What a state is made of, for the window as for a page.
    std::vector<const QCommandLineOption *> StateOptions() const
    {
        return {&tuning, &key, &chord, &scale, &include, &exclude, &numbers};
    }
};

QString Dashed(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().constLast();
}

// What the readers below found wrong: the line to show. Bad input ends the
// run before anything is written or sent.
struct Problem {
    QString message;

    // `unknown` is a whole sentence with the value and what is valid:
    // "unknown paper \"%1\"; %2".
    bool Refuse(const QString &unknown, const QString &value, const QString &valid)
    {
        message = unknown.arg(value, valid);
        return false;
    }
    bool Say(const QString &text)
    {
        message = text;
        return false;
    }
};

// The options as parsed, with the export file's name as its bytes were given.
struct Parsed {
    const Options &options;
    QCommandLineParser parser;
    QByteArray exportPath;

    bool IsSet(const QCommandLineOption &option) const { return parser.isSet(option); }
    QString Value(const QCommandLineOption &option) const { return parser.value(option); }
};

bool Parse(Problem &problem, const QByteArrayList &own, Parsed &parsed)
{
    for (const QCommandLineOption *option : parsed.options.All())
        parsed.parser.addOption(*option);
    QStringList arguments{QStringLiteral("velvorn")};
    for (const QByteArray &argument : own)
        arguments << QString::fromLocal8Bit(argument);
    if (!parsed.parser.parse(arguments)) {
        QString error = parsed.parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return problem.Say(Messages::tr("%1; see velvorn --help").arg(error));
    }
    if (!parsed.parser.positionalArguments().isEmpty())
        return problem.Say(Messages::tr("unexpected \"%1\"; see velvorn --help")
                               .arg(parsed.parser.positionalArguments().constFirst()));
    // An option said twice is a mistake to point out, not a choice to guess;
    // notes to include or leave out are a list.
    const QStringList given = parsed.parser.optionNames();
    for (const QCommandLineOption *option : parsed.options.All()) {
        if (option == &parsed.options.include || option == &parsed.options.exclude)
            continue;
        const auto times = std::count_if(given.begin(), given.end(),
                                         [option](const QString &name) { return option->names().contains(name); });
        if (times > 1)
            return problem.Say(QStringLiteral("%1 is given %2 times; give it once").arg(Dashed(*option)).arg(times));
    }
    // The file name as its bytes stand on the command line, which need not
    // be text in the locale's encoding.
    for (qsizetype i = 0; i < own.size(); ++i) {
        const QByteArray &argument = own[i];
        if (argument == "--")
            break;
        if (argument.startsWith("--export=")) {
            parsed.exportPath = argument.mid(int(std::strlen("--export=")));
        } else if (argument.startsWith("--") && !argument.contains('=') && i + 1 < own.size()) {
            const QString name = QString::fromLatin1(argument.mid(2));
            for (const QCommandLineOption *option : parsed.options.All()) {
                if (option->names().contains(name) && !option->valueName().isEmpty()) {
                    if (option == &parsed.options.exportTo)
                        parsed.exportPath = own[i + 1];
                    ++i;
                }
            }
        }
    }
    if (parsed.exportPath.isEmpty())
        parsed.exportPath = parsed.Value(parsed.options.exportTo).toLocal8Bit();
    return true;
}

bool IsAll(const QString &value)
{
    return value.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
}

QStringList KeyNames(model::Spelling spelling, model::NameSystem system = model::NameSystem::Letters)
{
    QStringList names;
    for (std::string_view name : model::pitchNames(spelling, system))
        names << ModelText(name);
    return names;
}

constexpr std::pair<const char *, model::NameSystem> kNameSystems[] = {
    {"letters", model::NameSystem::Letters},
    {"german", model::NameSystem::German},
    {"solfege", model::NameSystem::Solfege}};

bool ReadNameSystem(Problem &problem, const Parsed &parsed, model::NameSystem &system)
{
    system = model::NameSystem::Letters;
    if (!parsed.IsSet(parsed.options.noteNames))
        return true;
    const QString typed = parsed.Value(parsed.options.noteNames);
    for (const auto &[name, named] : kNameSystems) {
        if (typed.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            system = named;
            return true;
        }
    }
    return problem.Refuse(Messages::tr("unknown note names \"%1\"; %2"), typed,
                          Messages::tr("the note names are: letters, german, solfege"));
}

// "five notes", as a count is said in a sentence.
QString NotesCounted(size_t count)
{
    static const char *const kCounts[] = {
        QT_TRANSLATE_NOOP("CommandLine", "no notes"),    QT_TRANSLATE_NOOP("CommandLine", "one note"),
        QT_TRANSLATE_NOOP("CommandLine", "two notes"),   QT_TRANSLATE_NOOP("CommandLine", "three notes"),
        QT_TRANSLATE_NOOP("CommandLine", "four notes"),  QT_TRANSLATE_NOOP("CommandLine", "five notes"),
        QT_TRANSLATE_NOOP("CommandLine", "six notes"),   QT_TRANSLATE_NOOP("CommandLine", "seven notes"),
        QT_TRANSLATE_NOOP("CommandLine", "eight notes"), QT_TRANSLATE_NOOP("CommandLine", "nine notes"),
        QT_TRANSLATE_NOOP("CommandLine", "ten notes"),   QT_TRANSLATE_NOOP("CommandLine", "eleven notes"),
        QT_TRANSLATE_NOOP("CommandLine", "twelve notes")};
    return count < std::size(kCounts) ? Messages::tr(kCounts[count])
                                      : Messages::tr("%1 notes").arg(QString::number(count));
}

// How a refused tuning was read, for the user to see the mistake:
// "read as E A D Gb E: five notes".
QString ReadingOf(const QString &typed, const model::TuningReading &reading, const model::FinderState &state)
{
    // Spelt as typed: flats where the user wrote one.
    static const QRegularExpression flat(QStringLiteral("[A-Ga-g](b|\u266D)"));
    const model::Spelling spelling = typed.contains(flat) ? model::Spelling::Flats : state.spelling;
    if (reading.notes.empty() && !reading.whole)
        return Messages::tr("not read as notes");
    QStringList names;
    for (model::PitchClass note : reading.notes)
        names << ModelText(model::pitchNames(spelling, state.names)[size_t(note)]);
    const QString said =
        Messages::tr("read as %1: %2").arg(names.join(QLatin1Char(' ')), NotesCounted(reading.notes.size()));
    return reading.whole ? said : Messages::tr("%1 and then something that is not a note").arg(said);
}

template <typename Rows>
QStringList NamesOf(const Rows &rows)
{
    QStringList names;
    for (const auto &row : rows)
        names << ModelText(row.name);
    return names;
}

// `unknown` says what the note is for: "unknown key \"%1\"; %2".
bool ReadNote(Problem &problem, const QString &unknown, const QString &text, model::NameSystem system,
              model::PitchClass &note)
{
    note = model::parseNoteName(ToModel(text), system);
    const QString flat = system == model::NameSystem::Solfege ? QStringLiteral("Sib")
                         : system == model::NameSystem::German ? QStringLiteral("Eb")
                                                               : QStringLiteral("Bb");
    return model::isPitchClass(note)
           || problem.Refuse(unknown, text,
                             Messages::tr("a note is one of %1, or a flat such as %2")
                                 .arg(KeyNames(model::Spelling::Sharps, system).join(QStringLiteral(", ")), flat));
}

// Names joined for a message: "Major Pentatonic, Minor Pentatonic".
// Names as a message shows them, in the user's language: "Major
// Pentatonic, Minor Pentatonic". The lists stay English, to be read back.
template <typename Rows>
QString ShownNames(const Rows &rows, const char *context)
{
    QStringList names;
    for (const auto &row : rows)
        names << TranslatedName(context, row.name);
    return names.join(QStringLiteral(", "));
}

QString NamesOfRows(std::span<const model::CatalogueEntry> catalogue, const std::vector<int> &rows,
                    const char *context)
{
    QStringList names;
    for (int row : rows)
        names << TranslatedName(context, catalogue[size_t(row)].name);
    return names.join(QStringLiteral(", "));
}

// A chord's, scale's or tuning's name as the user's language writes it, in
// any case, as the English name the tables know; any other text as it is.
template <typename Rows>
QString EnglishName(const QString &typed, const Rows &rows, const char *context)
{
    for (const auto &row : rows) {
        if (TranslatedName(context, row.name).compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
            return ModelText(row.name);
    }
    return typed;
}

// The chord or scale named, with the key a chord symbol gives ("Am7").
bool ReadChordOrScale(Problem &problem, const Parsed &parsed, model::SheetRequest &request,
                      std::optional<model::PitchClass> &symbolRoot)
{
    const Options &o = parsed.options;
    model::FinderState &state = request.state;
    const bool scales = parsed.IsSet(o.scale);
    state.source = scales ? model::Source::Scales : model::Source::Chords;
    const std::span<const model::CatalogueEntry> catalogue = model::catalogueOf(state.source);
    const QString name = parsed.Value(scales ? o.scale : o.chord);
    request.allEntries = IsAll(name);
    if (request.allEntries) {
        state.chosen = 0;
        return true;
    }
    // A line of --list chords, its short names after a tab, names its entry;
    // a name in the user's language stands for the English one.
    const QString typed = EnglishName(name.section(QLatin1Char('\t'), 0, 0), catalogue,
                                      scales ? kScaleNames : kChordNames);
    model::EntryMatch match;
    if (scales) {
        match = model::readEntry(catalogue, ToModel(typed));
    } else {
        const model::ChordSymbol symbol = model::readChordSymbol(ToModel(typed), state.names);
        match = symbol.chord;
        if (model::isPitchClass(symbol.root))
            symbolRoot = symbol.root;
    }
    state.chosen = match.row;
    const char *context = scales ? kScaleNames : kChordNames;
    if (match.row < 0 && !match.candidates.empty())
        return problem.Say((scales ? Messages::tr("the scale \"%1\" could be %2; give the whole name")
                                   : Messages::tr("the chord \"%1\" could be %2; give the whole name"))
                               .arg(name, NamesOfRows(catalogue, match.candidates, context)));
    if (match.row < 0)
        return problem.Refuse(
            scales ? Messages::tr("unknown scale \"%1\"; %2") : Messages::tr("unknown chord \"%1\"; %2"), name,
            (scales ? Messages::tr("the scales are: %1; or all (--list scales gives their short names)")
                    : Messages::tr("the chords are: %1; or all (--list chords gives their short names)"))
                .arg(ShownNames(catalogue, context)));
    return true;
}

bool ReadRequest(Problem &problem, const Parsed &parsed, model::SheetRequest &request)
{
    const Options &o = parsed.options;
    model::FinderState &state = request.state;
    if (!ReadNameSystem(problem, parsed, state.names))
        return false;
    if (parsed.IsSet(o.flats))
        state.spelling = model::Spelling::Flats;
    if (parsed.IsSet(o.tuning)) {
        const QString typed = EnglishName(parsed.Value(o.tuning), model::CommonTuning, kTuningNames);
        request.tuningRow = model::matchTuning(ToModel(typed));
        if (!model::readTuning(ToModel(typed), state.openNotes, state.names)) {
            const QString read = ReadingOf(typed, model::readTuningNotes(ToModel(typed), state.names), state);
            const QString example = state.names == model::NameSystem::Solfege
                                        ? QStringLiteral("\"Re La Re Sol La Re\"")
                                        : Messages::tr("\"D A D G A D\" or \"DADGAD\"");
            return problem.Say(Messages::tr("unknown tuning \"%1\" (%2); the tunings are: %3; or six notes, low "
                                            "string first, such as %4")
                                   .arg(typed, read, ShownNames(model::CommonTuning, kTuningNames), example));
        }
    }
    if (parsed.IsSet(o.key)) {
        request.allKeys = IsAll(parsed.Value(o.key));
        if (!request.allKeys
            && !ReadNote(problem, Messages::tr("unknown key \"%1\"; %2"), parsed.Value(o.key), state.names,
                         state.key))
            return false;
    }
    if (parsed.IsSet(o.chord) && parsed.IsSet(o.scale))
        return problem.Say(Messages::tr("give --chord or --scale, not both"));
    std::optional<model::PitchClass> symbolRoot;
    if ((parsed.IsSet(o.scale) || parsed.IsSet(o.chord)) && !ReadChordOrScale(problem, parsed, request, symbolRoot))
        return false;
    if (symbolRoot) {
        // "--chord Am7 --key A" agrees; any other key does not.
        if (parsed.IsSet(o.key) && (request.allKeys || state.key != *symbolRoot))
            return problem.Say(Messages::tr("--chord \"%1\" names its root, which --key \"%2\" contradicts; "
                                            "give one of them")
                                   .arg(parsed.Value(o.chord), parsed.Value(o.key)));
        state.key = *symbolRoot;
    }
    if (parsed.IsSet(o.numbers))
        state.naming = model::Naming::Degrees;
    // The hand edits of the Included Notes list come after the chord or
    // scale, the notes left out last.
    for (const bool include : {true, false}) {
        for (const QString &text : parsed.parser.values(include ? o.include : o.exclude)) {
            model::PitchClass note = model::kNoPitch;
            if (!ReadNote(problem, Messages::tr("unknown note \"%1\"; %2"), text, state.names, note))
                return false;
            request.handEdits.emplace_back(note, include);
        }
    }
    state = request.pageState(state.chosen, state.key);
    return true;
}

// How the pages are laid out: the frets shown, left-handed, a legend.
bool ReadLook(Problem &problem, const Parsed &parsed, PageLook &look)
{
    const Options &o = parsed.options;
    look.leftHanded = parsed.IsSet(o.leftHanded);
    look.legend = parsed.IsSet(o.legend);
    return !parsed.IsSet(o.frets) || model::parseFretRange(ToModel(parsed.Value(o.frets)), look.frets)
           || problem.Refuse(Messages::tr("unknown fret range \"%1\"; %2"), parsed.Value(o.frets),
                             Messages::tr("give the first and the last fret as A-B, 0 <= A < B <= 24, such as "
                                          "0-24 or 5-12"));
}

// The chosen chord's or scale's name in the user's language.
QString ShownEntryName(const model::FinderState &state)
{
    const model::CatalogueEntry *chosen = model::chosenEntry(state);
    return chosen ? TranslatedName(state.source == model::Source::Chords ? kChordNames : kScaleNames, chosen->name)
                  : QString();
}

// A book page's title, "G Major", with the name in the user's language.
QString BookPageTitle(const model::SheetPage &page)
{
    const auto &keys = model::pitchNames(page.state.spelling, page.state.names);
    return ModelText(keys[size_t(page.state.key)]) + QLatin1Char(' ') + ShownEntryName(page.state);
}

// The request's pages as the page device draws them; a single sheet has
// `sheetTitle`.
std::vector<ChartPage> ChartPages(const model::SheetRequest &request, const QString &sheetTitle,
                                  const PageLook &look)
{
    std::vector<ChartPage> pages;
    const model::Speech &speech = UsersSpeech(); // what a reader of the tagged page hears
    for (const model::SheetPage &page : model::sheetPages(request)) {
        QStringList bookmark;
        for (const std::string &entry : page.bookmark)
            bookmark << ModelText(entry);
        // The chord or scale of a book's contents as its title names it.
        if (request.allEntries)
            bookmark.first() = ShownEntryName(page.state);
        pages.push_back({model::computeView(page.state, model::StringSet().set(), speech),
                         page.title.empty() ? sheetTitle : BookPageTitle(page), look, bookmark});
    }
    return pages;
}

// The document's title: as given, else the chord's or scale's name, or for
// a book of them all "Chords" or "Scales".
bool ReadTitle(Problem &problem, const Parsed &parsed, const model::SheetRequest &request, QString &title)
{
    if (parsed.IsSet(parsed.options.title))
        title = parsed.Value(parsed.options.title);
    else if (request.allEntries)
        title = TranslatedName(kSheetContext, model::defaultSheetTitle(request));
    else
        title = ShownEntryName(request.state);
    return !title.isEmpty() || problem.Say(Messages::tr("the title is empty; a printed page needs one"));
}

bool ReadPaper(Problem &problem, const Parsed &parsed, QPageSize::PageSizeId &paper)
{
    const QString name = parsed.Value(parsed.options.paper);
    if (!parsed.IsSet(parsed.options.paper))
        paper = LocalePaper();
    else if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        paper = QPageSize::Letter;
    else if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        paper = QPageSize::A4;
    else
        return problem.Refuse(Messages::tr("unknown paper \"%1\"; %2"), name,
                              Messages::tr("the papers are: letter, a4"));
    return true;
}

// What an export writes: the page as a PDF or a PNG, or a text sheet.
bool ReadFormat(Problem &problem, const QString &file, bool book, PageDevice::Format &format, bool &text)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    text = suffix == QLatin1String("txt");
    if (text)
        return true;
    if (suffix == QLatin1String("pdf"))
        format = PageDevice::Format::Pdf;
    else if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        return problem.Say(
            Messages::tr("cannot export to \"%1\": the file name must end in .pdf, .png, .svg or .txt").arg(file));
    else if (book)
        return problem.Say((suffix == QLatin1String("png")
                                ? Messages::tr("cannot export a book to \"%1\": a PNG holds one page; give a .pdf file")
                                : Messages::tr("cannot export a book to \"%1\": an SVG holds one page; give a .pdf "
                                               "file"))
                               .arg(file));
    else
        format = suffix == QLatin1String("png") ? PageDevice::Format::Png : PageDevice::Format::Svg;
    return true;
}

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
        for (size_t i = 0; i < std::size(kSignals); ++i)
            m_previous[i] = std::signal(kSignals[i], InterruptPrintRun);
    }
    InterruptibleRun(const InterruptibleRun &) = delete;
    InterruptibleRun &operator=(const InterruptibleRun &) = delete;
    // The page is with the print service: from here on an interrupt does
    // not make the run look failed, and the program ends having printed.
    void Printed() { m_printed = true; }
    // Once the run has cleaned up after itself, an interrupt ends the
    // program as it would have at once.
    ~InterruptibleRun()
    {
        g_printRun = nullptr;
        if (m_printed)
            return;
        for (size_t i = 0; i < std::size(kSignals); ++i)
            std::signal(kSignals[i], m_previous[i]);
        if (const int signalNumber = g_interruptedBy; signalNumber != 0) {
            std::signal(signalNumber, SIG_DFL);
            std::raise(signalNumber);
        }
    }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    void (*m_previous[std::size(kSignals)])(int) = {};
    bool m_printed = false;
};

int PrintOnDefaultPrinter(std::span<const ChartPage> pages, const QString &title)
{
    DefaultPrinter printers;
    // The run as a whole waits no longer for the print service than each of
    // the window's steps.
    InterruptibleRun interruptible(
        *printers.BindRunTo(QDeadlineTimer(DefaultPrinter::ServiceMsecs())));
    const PrinterDevice printer = printers.CreateDefaultPrinterDevice();
    if (!printer.device) {
        if (!g_interruptedBy)
            Complain(WithReason(QCoreApplication::translate(kPrintContext, kNoPrinterMessage), printer.problem.reason));
        return CommandLine::kFailed;
    }
    const std::optional<PrintResult> printed = PrintOnDevice(*printer.device, pages, title);
    if (printed && printed->outcome == PageOutcome::Printed) {
        interruptible.Printed();
        return CommandLine::kDone;
    }
    if (!printed || g_interruptedBy)
        return CommandLine::kFailed;
    // The window says nothing when the document cannot be started; a script
    // is told.
    Complain(WithReason(QCoreApplication::translate(kPrintContext, kFailedToPrint), printed->problem.reason));
    return CommandLine::kFailed;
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
    PageDevice device(format, paper, [&path](const QByteArray &document, const QString &) {
        const QString writeError = WriteFileWhole(path, document);
        return PageDevice::Delivered(writeError.isEmpty() ? 1 : 0, {writeError});
    });
    const std::optional<PrintResult> printed = PrintOnDevice(device, pages, title);
    if (!printed)
        return CommandLine::kFailed;
    if (!printed->problem.reason.isEmpty()) {
        Complain(Messages::tr("cannot write \"%1\": %2").arg(file, printed->problem.reason));
        return CommandLine::kFailed;
    }
    if (printed->outcome != PageOutcome::Printed) {
        Complain(Messages::tr("cannot draw the page for \"%1\"").arg(file));
        return CommandLine::kFailed;
    }
    return CommandLine::kDone;
}

// The sheets as text, a blank line between the pages of a book, written
// whole or not at all.
int ExportText(const QByteArray &path, const model::SheetRequest &request, const PageLook &look,
               const QString &sheetTitle)
{
    std::string sheets;
    // The sheet's words in the user's language, as the page has them.
    const model::TextSheetWords english;
    const std::string key = ToModel(TranslatedName("Page", english.key));
    const std::string tuning = ToModel(TranslatedName("Page", english.tuning));
    const std::string fret = ToModel(TranslatedName("Text sheet", english.fret));
    for (const model::SheetPage &page : model::sheetPages(request)) {
        if (!sheets.empty())
            sheets += '\n';
        sheets += model::textSheet(model::computeView(page.state),
                                   ToModel(page.title.empty() ? sheetTitle : BookPageTitle(page)), look.frets,
                                   look.leftHanded, look.legend, {key, tuning, fret});
    }
    if (const QString writeError = WriteFileWhole(path, QByteArray::fromStdString(sheets)); !writeError.isEmpty()) {
        Complain(Messages::tr("cannot write \"%1\": %2").arg(QString::fromLocal8Bit(path), writeError));
        return CommandLine::kFailed;
    }
    return CommandLine::kDone;
}

// Refuses any of `options` that is set, saying what it goes with.
bool RefuseAny(Problem &problem, const Parsed &parsed, std::initializer_list<const QCommandLineOption *> options,
               const QString &goesWith /* "%1 goes with ..." */)
{
    for (const QCommandLineOption *option : options) {
        if (parsed.IsSet(*option))
            return problem.Say(goesWith.arg(Dashed(*option)));
    }
    return true;
}

// An entry's name, and after a tab its short names: "Minor 7th<tab>m7, min7, -7".
QStringList NamesWithShortNames(std::span<const model::CatalogueEntry> catalogue)
{
    QStringList lines;
    for (size_t row = 0; row < catalogue.size(); ++row) {
        QStringList shortNames;
        for (std::string_view alias : model::shortNames(catalogue, int(row)))
            shortNames << ModelText(alias);
        lines << ModelText(catalogue[row].name)
                     + (shortNames.isEmpty() ? QString() : QLatin1Char('\t') + shortNames.join(QStringLiteral(", ")));
    }
    return lines;
}

// The names that --list writes, one a line.
bool ReadList(Problem &problem, const Parsed &parsed, QStringList &names)
{
    const Options &o = parsed.options;
    const QString what = parsed.Value(o.list).toLower();
    if (!RefuseAny(problem, parsed, {&o.tuning, &o.key, &o.chord, &o.scale, &o.include, &o.exclude, &o.numbers,
                                     &o.title, &o.paper, &o.leftHanded, &o.frets, &o.legend},
                   Messages::tr("%1 does not go with --list")))
        return false;
    model::NameSystem system = model::NameSystem::Letters;
    if (!ReadNameSystem(problem, parsed, system))
        return false;
    if (what == QLatin1String("tunings"))
        names = NamesOf(model::CommonTuning);
    else if (what == QLatin1String("chords") || what == QLatin1String("scales"))
        names = NamesWithShortNames(model::catalogueOf(what == QLatin1String("chords") ? model::Source::Chords
                                                                                       : model::Source::Scales));
    else if (what == QLatin1String("keys"))
        names = KeyNames(parsed.IsSet(o.flats) ? model::Spelling::Flats : model::Spelling::Sharps, system);
    else
        return problem.Refuse(Messages::tr("unknown list \"%1\"; %2"), parsed.Value(o.list),
                              Messages::tr("the lists are: tunings, chords, scales, keys"));
    if (what != QLatin1String("keys")
        && !RefuseAny(problem, parsed, {&o.flats, &o.fileNames, &o.noteNames},
                      Messages::tr("%1 goes with --list keys only")))
        return false;
    if (parsed.IsSet(o.fileNames)) {
        for (QString &name : names)
            name = ModelText(model::fileSafeName(ToModel(name)));
    }
    return true;
}

void ShowHelp(const QCommandLineParser &parser)
{
    // The usage line names the program as it is installed, not the path it
    // was started from.
    QString help = parser.helpText();
    // In Qt's own words, from Qt's catalogue in the user's language.
    const char *qtParser = "QCommandLineParser";
    help.replace(0, help.indexOf(QLatin1Char('\n')),
                 QCoreApplication::translate(qtParser, "Usage: %1")
                     .arg(QStringLiteral("velvorn ") + QCoreApplication::translate(qtParser, "[options]")));
    help += Help(QT_TRANSLATE_NOOP(
        "CommandLine",
        "\nWith none of --export, --print, --list, --help and --version the window opens, in the\n"
        "state that --tuning, --key, --chord or --scale, --include, --exclude, --numbers,\n"
        "--note-names (letters or german) and --left-handed give.\n"
        "A chord may be a symbol with its root, which sets the key: --chord Am7, --chord F#m7b5.\n"
        "Qt's own options, such as -style NAME, -platform NAME, -reverse or -session ID, go to\n"
        "the window.\n"));
    std::fputs(help.toLocal8Bit().constData(), stdout);
}

// What a run without the window is to do, read whole before anything is
// done.
struct Work {
    enum class Action { Help, Version, List, Print, Export } action = Action::Help;
    QStringList names; // to list
    model::SheetRequest request;
    PageLook look;
    QString title;
    PageDevice::Format format = PageDevice::Format::Pdf;
    bool textSheet = false; // a text sheet rather than the page
    QPageSize::PageSizeId paper = QPageSize::A4;
};

// Nothing, with `problem` set, for bad input.
std::optional<Work> ReadWork(Problem &problem, const Parsed &parsed)
{
    const Options &o = parsed.options;
    Work work;
    if (parsed.IsSet(o.help))
        return work;
    if (parsed.IsSet(o.version)) {
        work.action = Work::Action::Version;
        return work;
    }
    const bool exporting = parsed.IsSet(o.exportTo);
    const bool printing = parsed.IsSet(o.print);
    const bool listing = parsed.IsSet(o.list);
    if (int(exporting) + int(printing) + int(listing) != 1) {
        problem.Say(Messages::tr("give one of --export, --print and --list"));
        return std::nullopt;
    }
    if (listing) {
        work.action = Work::Action::List;
        return ReadList(problem, parsed, work.names) ? std::optional(work) : std::nullopt;
    }
    // The printer's own paper decides what it prints on.
    if (!RefuseAny(problem, parsed, {&o.fileNames}, Messages::tr("%1 goes with --list keys only"))
        || (printing && !RefuseAny(problem, parsed, {&o.paper},
                                   Messages::tr("%1 goes with --export only; the printer prints on its own paper"))))
        return std::nullopt;
    if (!ReadRequest(problem, parsed, work.request) || !ReadLook(problem, parsed, work.look)
        || !ReadTitle(problem, parsed, work.request, work.title))
        return std::nullopt;
    if (printing) {
        work.action = Work::Action::Print;
        return work;
    }
    work.action = Work::Action::Export;
    if (!ReadFormat(problem, parsed.Value(o.exportTo), work.request.isBook(), work.format, work.textSheet)
        || (work.textSheet
            && !RefuseAny(problem, parsed, {&o.paper}, Messages::tr("%1 goes with a .pdf, .png or .svg export")))
        || !ReadPaper(problem, parsed, work.paper))
        return std::nullopt;
    return work;
}

int Do(const Work &work, const Parsed &parsed)
{
    switch (work.action) {
    case Work::Action::Help:
        ShowHelp(parsed.parser);
        return CommandLine::kDone;
    case Work::Action::Version:
        WriteLine(QStringLiteral("velvorn ") + QCoreApplication::applicationVersion());
        return CommandLine::kDone;
    case Work::Action::List:
        for (const QString &name : work.names)
            WriteLine(name);
        return CommandLine::kDone;
    case Work::Action::Print:
        return PrintOnDefaultPrinter(ChartPages(work.request, work.title, work.look), work.title);
    case Work::Action::Export:
        if (work.textSheet)
            return ExportText(parsed.exportPath, work.request, work.look, work.title);
        return Export(parsed.exportPath, work.format, work.paper, ChartPages(work.request, work.title, work.look),
                      work.title);
    }
    return CommandLine::kFailed;
}

} // namespace

namespace CommandLine {

Arguments SplitArguments(int argc, char **argv)
{
    Arguments arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const std::optional<bool> qtOption = optionsEnded ? std::nullopt : QtOption(argument);
        if (!qtOption) {
            optionsEnded = optionsEnded || argument == "--";
            arguments.own << argument;
            continue;
        }
        arguments.qt << argument;
        if (*qtOption && i + 1 < argc)
            arguments.qt << QByteArray(argv[++i]);
    }
    return arguments;
}

int CheckQtOptions(const Arguments &arguments, bool say)
{
    const bool withoutWindow = WorksWithoutWindow(arguments);
    for (qsizetype i = 0; i < arguments.qt.size(); ++i) {
        const QByteArray &option = arguments.qt[i];
        QByteArray name = option.mid(option.startsWith("--") ? 2 : 1);
        QByteArray value;
        if (const qsizetype equals = name.indexOf('='); equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (QtOption(option).value_or(false) && i + 1 < arguments.qt.size()) {
            value = arguments.qt[++i];
        }
        const QString shown = QString::fromLocal8Bit(option);
        if (withoutWindow) {
            if (say)
                Complain((name == "title" ? Messages::tr("%1 is an option of the window, which does not open with "
                                                         "--export, --print, --list, --help or --version; did you "
                                                         "mean --title?")
                                          : Messages::tr("%1 is an option of the window, which does not open with "
                                                         "--export, --print, --list, --help or --version"))
                             .arg(shown));
            return kBadInput;
        }
        if (name == "stylesheet" || name == "qwindowicon" || name == "icon") {
            struct stat status {};
            if (::stat(value.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
                if (say)
                    Complain(Messages::tr("%1 \"%2\": not a regular file").arg(shown, QString::fromLocal8Bit(value)));
                return kBadInput;
            }
        }
    }
    return kDone;
}

bool WorksWithoutWindow(const Arguments &arguments)
{
    for (const QByteArray &argument : arguments.own) {
        if (argument == "--")
            break;
        const qsizetype equals = argument.indexOf('=');
        const QByteArray name = equals < 0 ? argument : argument.left(equals);
        for (const char *action : {"--export", "--print", "--list", "--help", "-h", "--version"}) {
            if (name == action)
                return true;
        }
    }
    return false;
}

void KeepQtQuiet()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            Complain(text);
    });
}

int RunWithoutWindow(const Arguments &arguments)
{
    const Options options;
    Problem problem;
    Parsed parsed{options, {}, {}};
    if (Parse(problem, arguments.own, parsed)) {
        if (const std::optional<Work> work = ReadWork(problem, parsed))
            return Do(*work, parsed);
    }
    Complain(problem.message);
    return kBadInput;
}

QString CheckWithoutWindow(const Arguments &arguments)
{
    const Options options;
    Problem problem;
    Parsed parsed{options, {}, {}};
    if (Parse(problem, arguments.own, parsed) && ReadWork(problem, parsed))
        return {};
    return problem.message.isEmpty() ? QStringLiteral("refused without a reason") : problem.message;
}

std::optional<WindowStart> ReadWindowStart(const Arguments &arguments, int &status, bool say)
{
    status = kDone;
    if (arguments.own.isEmpty())
        return std::nullopt;
    const Options o;
    Problem problem;
    Parsed parsed{o, {}, {}};
    model::SheetRequest request;
    const bool read =
        Parse(problem, arguments.own, parsed)
        && RefuseAny(problem, parsed, {&o.paper, &o.title, &o.flats, &o.fileNames, &o.legend},
                     Messages::tr("%1 goes with --export or --print; the window takes --tuning, --key, --chord, "
                                  "--scale, --include, --exclude, --numbers, --note-names and --left-handed"))
        && RefuseAny(problem, parsed, {&o.frets},
                     Messages::tr("%1 goes with --export or --print; the window shows frets 0 to 14"))
        && ReadRequest(problem, parsed, request)
        && (request.state.names != model::NameSystem::Solfege
            || problem.Say(Messages::tr("--note-names solfege goes with --export or --print; the window's cells "
                                        "are too narrow for names such as Sol#")))
        && (!request.isBook()
            || problem.Say(Messages::tr("the window shows one key and one chord or scale; \"all\" makes a book "
                                        "with --export or --print")));
    if (!read) {
        if (say)
            Complain(problem.message);
        status = kBadInput;
        return std::nullopt;
    }
    return WindowStart{request.state, request.tuningRow, parsed.IsSet(o.leftHanded)};
}

} // namespace CommandLine
