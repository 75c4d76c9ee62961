// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readwork.h"

#include "app/readinstrument.h"
#include "app/readrequest.h"
#include "app/readshapes.h"
#include "print/pagetitle.h"
#include "text/modeltext.h"
#include "text/userspeech.h"

#include <QFileInfo>

namespace CommandLine {

namespace {

// The document's title: as given (made printable), else the chord or scale
// with its key, "A Minor Pentatonic", as a book's pages are titled; for a
// book of every key the chord or scale, and of them all "Chords" or
// "Scales".
bool ReadTitle(Problem &problem, const Parsed &parsed, const model::SheetRequest &request, QString &title)
{
    title = parsed.IsSet(parsed.options.title)
                ? PrintableTitle(parsed.Value(parsed.options.title))
                : ComposedText(model::defaultSheetTitle(request, UsersSpeech(), UsersSheetWords()));
    return !title.isEmpty() || problem.Say(Messages::tr("the title is empty; a printed page needs one"));
}

// A chart over a capo: the strings sound from it, spelt by the key, and
// the frets count from it.
bool ReadCapo(Problem &problem, const Parsed &parsed, model::FinderState &state)
{
    int capo = 0;
    if (!ReadNumberWithin(problem, parsed, parsed.options.capo, 1, model::kHighestCapo, capo))
        return false;
    state.capo = capo;
    model::TunedStrings &strings = state.strings;
    for (int string = 0; string < strings.count; ++string) {
        if (model::isPitchClass(strings.notes[size_t(string)]))
            strings.notes[size_t(string)] = (strings.notes[size_t(string)] + capo) % model::kPitchCount;
        strings.pitches[size_t(string)] += capo;
        state.openLetters[size_t(string)] = -1;
    }
    return true;
}

// A song's title: its file's, or its chords as given, "Am F C G".
QString SongTitle(const model::Song &song)
{
    if (!song.title.empty())
        return PrintableTitle(ComposedText(song.title));
    QStringList chords;
    for (const model::SongChord &chord : song.chords)
        chords << ComposedText(chord.written);
    return PrintableTitle(chords.join(QLatin1Char(' ')));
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

// The names that --list writes, one a line.
bool ReadList(Problem &problem, const Parsed &parsed, Work &work)
{
    const Options &o = parsed.options;
    const QString what = parsed.Value(o.list).toLower();
    if (what == QLatin1String("shapes"))
        return ReadShapeList(problem, parsed, work.question);
    if (what == QLatin1String("positions"))
        return ReadPositionList(problem, parsed, work.question);
    if (what == QLatin1String("chords") && parsed.IsSet(o.scale))
        return ReadKeyChords(problem, parsed, work.question);
    ListQuestion &question = work.question;
    if (what == QLatin1String("tunings")) {
        question.kind = ListQuestion::Kind::Tunings;
        return RefuseAny(problem, parsed, {&o.tuning, &o.key, &o.chord, &o.scale, &o.include, &o.exclude,
                                           &o.numbers, &o.title, &o.paper, &o.leftHanded, &o.frets, &o.legend,
                                           &o.look, &o.shapes, &o.span, &o.flats, &o.spelling, &o.fileNames,
                                           &o.noteNames},
                         Messages::tr("%1 does not go with --list tunings"))
               && ReadInstrument(problem, parsed, question.instrument);
    }
    // The chords are the same on every instrument.
    const model::Instrument *instrument = nullptr;
    if (what == QLatin1String("chords") ? !ReadInstrument(problem, parsed, instrument)
                                        : !RefuseAny(problem, parsed, {&o.instrument},
                                                     Messages::tr("%1 does not go with --list")))
        return false;
    if (!RefuseAny(problem, parsed, {&o.tuning, &o.key, &o.chord, &o.scale, &o.include, &o.exclude, &o.numbers,
                                     &o.title, &o.paper, &o.leftHanded, &o.frets, &o.legend, &o.look, &o.shapes,
                                     &o.span},
                   Messages::tr("%1 does not go with --list"))
        || !ReadNameSystem(problem, parsed, question.system))
        return false;
    if (what == QLatin1String("instruments"))
        question.kind = ListQuestion::Kind::Instruments;
    else if (what == QLatin1String("chords") || what == QLatin1String("scales"))
        question.kind = what == QLatin1String("chords") ? ListQuestion::Kind::Chords : ListQuestion::Kind::Scales;
    else if (what == QLatin1String("keys")) {
        // A list of keys has no key to spell by: the twelve names, as --key reads them.
        question.kind = ListQuestion::Kind::Keys;
        if (!ReadSpelling(problem, parsed, question.spelling))
            return false;
        if (question.spelling != model::Spelling::Flats)
            question.spelling = model::Spelling::Sharps;
    }
    else
        return problem.Refuse(Messages::tr("unknown list \"%1\"; %2"), parsed.Value(o.list),
                              Messages::tr("the lists are: instruments, tunings, chords, scales, keys, shapes, "
                                           "positions"));
    if (what != QLatin1String("keys")
        && !RefuseAny(problem, parsed, {&o.flats, &o.spelling, &o.fileNames, &o.noteNames},
                      Messages::tr("%1 goes with --list keys only")))
        return false;
    question.fileNames = parsed.IsSet(o.fileNames);
    return true;
}

// The scale's positions, where asked for: their kind, and for one scale
// that it has them.
bool ReadPositions(Problem &problem, const Parsed &parsed, Work &work)
{
    if (!parsed.IsSet(parsed.options.positions))
        return true;
    work.positions.emplace();
    return ReadPositionSystem(problem, parsed, *work.positions)
           && (work.request.isBook() || PositionsOfOneScale(problem, work.request.state, *work.positions));
}

// Whether the work's export takes more than one page: a book, a song of
// more chords than a sheet holds, or positions that fill more than a page.
bool TakesPages(const Work &work)
{
    if (work.positions)
        return work.request.isBook()
               || model::positionSheets(work.request.state, *work.positions, model::englishSpeech(), {}, {},
                                        work.look.fretboard)
                          .size()
                      > 1;
    return work.request.isBook() || (work.song && work.song->song.chords.size() > size_t(model::kBoxesPerSheet));
}

} // namespace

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
    if (parsed.IsSet(o.words) && parsed.Value(o.list).toLower() != QLatin1String("shapes")) {
        problem.Say(Messages::tr("%1 goes with --list shapes only").arg(Dashed(o.words)));
        return std::nullopt;
    }
    const bool exporting = parsed.IsSet(o.exportTo);
    const bool printing = parsed.IsSet(o.print);
    const bool listing = parsed.IsSet(o.list);
    const bool naming = parsed.IsSet(o.name);
    if (int(exporting) + int(printing) + int(listing) + int(naming) != 1) {
        problem.Say(Messages::tr("give one of --export, --print, --list and --name"));
        return std::nullopt;
    }
    // A song's options go with a song, and a song with the sheets and its list
    // of shapes; a capo with a song or a chart.
    const bool song = AsksForSong(parsed);
    const bool chart = (exporting || printing) && !parsed.IsSet(o.shapes);
    if ((!song
         && (!RefuseAny(problem, parsed, {&o.transpose, &o.asPlayed}, Messages::tr("%1 goes with --chords or --song"))
             || (!chart
                 && !RefuseAny(problem, parsed, {&o.capo},
                               Messages::tr("%1 goes with --chords, --song, or a chart's --export or --print")))))
        || (song && (naming || (listing && parsed.Value(o.list).toLower() != QLatin1String("shapes")))
            && !RefuseAny(problem, parsed, {&o.chords, &o.song},
                          Messages::tr("%1 goes with --export, --print or --list shapes"))))
        return std::nullopt;
    // Positions go with a scale's sheets and their list.
    const bool positionList = listing && parsed.Value(o.list).toLower() == QLatin1String("positions");
    if (parsed.IsSet(o.positions) && (naming || (listing && !positionList))
        && !RefuseAny(problem, parsed, {&o.positions},
                      Messages::tr("%1 goes with --export, --print or --list positions")))
        return std::nullopt;
    if (listing || naming) {
        work.action = Work::Action::List;
        if (!(naming ? ReadChordName(problem, parsed, work.question) : ReadList(problem, parsed, work)))
            return std::nullopt;
        return work;
    }
    // The printer's own paper decides what it prints on.
    if (!RefuseAny(problem, parsed, {&o.fileNames}, Messages::tr("%1 goes with --list keys only"))
        || (printing && !RefuseAny(problem, parsed, {&o.paper},
                                   Messages::tr("%1 goes with --export only; the printer prints on its own paper"))))
        return std::nullopt;
    work.shapes = parsed.IsSet(o.shapes) || song;
    if ((!work.shapes
         && !RefuseAny(problem, parsed, {&o.span}, Messages::tr("%1 goes with --shapes and --list shapes")))
        || (work.shapes
            && !RefuseAny(problem, parsed, {&o.scale, &o.include, &o.exclude, &o.legend, &o.look},
                          Messages::tr("%1 does not go with --shapes"))))
        return std::nullopt;
    if (!ReadRequest(problem, parsed, work.request) || !ReadLook(problem, parsed, work.look)
        || !ReadSpan(problem, parsed, work.span) || !ReadTitle(problem, parsed, work.request, work.title)
        || !ReadPositions(problem, parsed, work))
        return std::nullopt;
    if (song) {
        work.song = ReadSong(problem, parsed, work.request);
        if (!work.song)
            return std::nullopt;
        if (!parsed.IsSet(o.title))
            work.title = SongTitle(work.song->song);
    } else if (parsed.IsSet(o.capo) && !ReadCapo(problem, parsed, work.request.state)) {
        return std::nullopt;
    }
    if (printing) {
        work.action = Work::Action::Print;
        return work;
    }
    work.action = Work::Action::Export;
    if (!ReadFormat(problem, parsed.Value(o.exportTo), TakesPages(work), work.format, work.textSheet)
        || (work.textSheet
            && !RefuseAny(problem, parsed, {&o.paper}, Messages::tr("%1 goes with a .pdf, .png or .svg export")))
        || !ReadPaper(problem, parsed, work.paper))
        return std::nullopt;
    return work;
}

} // namespace CommandLine
