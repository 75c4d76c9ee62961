// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readrequest.h"

#include "app/readinstrument.h"

#include "model/spelling.h"
#include "text/modeltext.h"


#include <iterator>
#include <optional>
#include <span>

namespace CommandLine {

// Turns the parsed command line into the request for a page or a book, and into the page's look.
// ReadRequest leads: it settles note names, spelling and instrument first, because tuning, key,
// chord and single notes are all read by them, and each later step writes into the same
// request.state. Hand edits are gathered next, and the page's state is worked out from the whole
// request before FitsInstrument checks it. Each reader returns false at the first thing it cannot
// read, having put the message in Problem, so the caller must stop there and not use a half-filled
// request.
std::string ToModel(const QString &text)
{
    return text.toUtf8().toStdString();
}

// Any case will do, but spaces are not trimmed: "ALL" makes a book, while " all" is looked up as
// an ordinary name.
bool IsAll(const QString &value)
{
    return value.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
}

// The names come in pitch order, the order in which other functions here index pitchNames by a
// pitch class.
QStringList KeyNames(model::Spelling spelling, model::NameSystem system)
{
    QStringList names;
    for (std::string_view name : model::pitchNames(spelling, system))
        names << ModelText(name);
    return names;
}

namespace {

// The words are compared in any case. The refusal in ReadNameSystem spells out the same three
// words by hand, so a new row needs a change there too.
constexpr std::pair<const char *, model::NameSystem> kNameSystems[] = {
    {"letters", model::NameSystem::Letters},
    {"german", model::NameSystem::German},
    {"solfege", model::NameSystem::Solfege}};

} // namespace

// The system is set to Letters before anything is checked, so it holds a usable value even after a
// refusal. ReadRequest calls this first, as the result decides how every later note is read.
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

namespace {

// "five notes", as a count is said in a sentence.
QString NotesCounted(size_t count)
{
    // Each text stands at the index of its own count, from 0 to 12, so kCounts[5] is "five notes"
    // and the order must not change. The macro only marks the text for the translators; the
    // translation is looked up when a count is asked for.
    static const char *const kCounts[] = {
        QT_TRANSLATE_NOOP("CommandLine", "no notes"),    QT_TRANSLATE_NOOP("CommandLine", "one note"),
        QT_TRANSLATE_NOOP("CommandLine", "two notes"),   QT_TRANSLATE_NOOP("CommandLine", "three notes"),
        QT_TRANSLATE_NOOP("CommandLine", "four notes"),  QT_TRANSLATE_NOOP("CommandLine", "five notes"),
        QT_TRANSLATE_NOOP("CommandLine", "six notes"),   QT_TRANSLATE_NOOP("CommandLine", "seven notes"),
        QT_TRANSLATE_NOOP("CommandLine", "eight notes"), QT_TRANSLATE_NOOP("CommandLine", "nine notes"),
        QT_TRANSLATE_NOOP("CommandLine", "ten notes"),   QT_TRANSLATE_NOOP("CommandLine", "eleven notes"),
        QT_TRANSLATE_NOOP("CommandLine", "twelve notes")};
    // A count past the table is written in digits: 13 gives "13 notes".
    return count < std::size(kCounts) ? Messages::tr(kCounts[count])
                                      : Messages::tr("%1 notes").arg(QString::number(count));
}

// How a refused tuning was read, for the user to see the mistake, each
// note written with the letter it was typed with, in the names asked for:
// "read as E A D Gb E: five notes", "read as His Es: two notes".
QString ReadingOf(const model::TuningReading &reading, model::NameSystem system)
{
    // Without a single note read there is nothing to echo back, so the list and the count are left
    // out.
    if (reading.notes.empty() && !reading.whole)
        return Messages::tr("not read as notes");
    QStringList names;
    // The letters run parallel to the notes, one for each. The pitch alone would not tell Gb from
    // F#, and the user should see the one that was typed.
    for (size_t i = 0; i < reading.notes.size(); ++i) {
        const model::SpelledNote note = model::spelledWith(reading.notes[i], reading.letters[i]);
        names << ModelText(model::spelledNames(system)[model::spelledIndex(note.letter, note.accidental)]);
    }
    const QString said =
        Messages::tr("read as %1: %2").arg(names.join(QLatin1Char(' ')), NotesCounted(reading.notes.size()));
    // Reading stopped early when `whole` is false: the notes before that point are still shown, so
    // that the user can see where it went wrong.
    return reading.whole ? said : Messages::tr("%1 and then something that is not a note").arg(said);
}

// An instrument's first tuning as its pitches are written, "G4 C4 E4 A4".
QString PitchesOf(const model::Instrument &instrument)
{
    // Needs an instrument with at least one tuning, as ReadRequest does when it takes the first
    // one as the default.
    return ModelText(instrument.tunings.front().pitches);
}

// The last of the common tunings, D A D G A D, in solfege names.
QString SolfegeDadGad()
{
    // Depends on D A D G A D staying last in CommonTuning: a row added after it would change the
    // example in the refusal. The table holds letter names, so each is parsed to a pitch, which
    // then picks its solfege name.
    QStringList names;
    for (std::string_view note : model::CommonTuning.back().openNotes)
        names << ModelText(model::pitchNames(model::Spelling::Sharps, model::NameSystem::Solfege)[size_t(
            model::parseNoteName(note))]);
    return names.join(QLatin1Char(' '));
}

// `unknown` says what the note is for: "unknown key \"%1\"; %2".
bool ReadNote(Problem &problem, const QString &unknown, const QString &text, model::NameSystem system,
              model::PitchClass &note)
{
    // On failure `note` is left holding a value that is no pitch class, so callers may use it only
    // after a true result.
    note = model::parseNoteName(ToModel(text.trimmed()), system);
    // A flat as that system writes one: B flat, but E flat in German names,
    // where B alone is B flat.
    const model::PitchClass flatted = model::parseNoteName(system == model::NameSystem::German ? "D#" : "A#");
    // The sharp above is parsed in letter names whatever the system, then written as a flat in the
    // system asked for: A# comes out as Bb in letters, D# as Es in German.
    const QString flat = ModelText(model::pitchNames(model::Spelling::Flats, system)[size_t(flatted)]);
    return model::isPitchClass(note)
           || problem.Refuse(unknown, text,
                             Messages::tr("a note is one of %1, or a flat such as %2")
                                 .arg(KeyNames(model::Spelling::Sharps, system).join(QStringLiteral(", ")), flat));
}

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

// Names only the rows given, which are indexes into the catalogue and must lie within it; used for
// the candidates of an ambiguous name.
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
    // The first row whose translated name matches wins. Text that matches none is handed on
    // untouched, so English names, short names, chord symbols and typed notes still reach the
    // model's own readers.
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
    // Expects exactly one of --chord and --scale to be set, which ReadRequest has made sure of,
    // and the name system and spelling to be settled already.
    const Options &o = parsed.options;
    model::FinderState &state = request.state;
    const bool scales = parsed.IsSet(o.scale);
    state.source = scales ? model::Source::Scales : model::Source::Chords;
    const std::span<const model::CatalogueEntry> catalogue = model::catalogueOf(state.source);
    const QString name = parsed.Value(scales ? o.scale : o.chord);
    // For "all" the first entry stands in as the chosen one, so the state describes the book's
    // first page. No symbol is read, so the key is left to --key.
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
        // A symbol may carry a root and a bass besides the chord. A name without a root leaves
        // symbolRoot empty, and the key then stays as --key or the default gave it.
        const model::ChordSymbol symbol = model::readChordSymbol(ToModel(typed), state.names);
        match = symbol.chord;
        if (model::isPitchClass(symbol.root)) {
            symbolRoot = symbol.root;
            state.keyLetter = model::letterOfName(ToModel(typed.trimmed()), state.names);
        }
        // A bass from outside the chord is on the chart too, as written.
        state.bass = symbol.bass;
        // This edit is added before those of --include and --exclude, which ReadRequest appends
        // later.
        if (model::isPitchClass(symbol.bass))
            request.handEdits.emplace_back(symbol.bass, true, symbol.bassLetter);
        // Not a refusal: the symbol reading is used, and a note tells the user which other chord
        // the same text names. The plain reading is looked up again just for its name, so it must
        // have a row whenever twoReadings is set.
        if (symbol.twoReadings) {
            const model::CatalogueEntry &asNamed = catalogue[size_t(model::readEntry(catalogue, ToModel(typed)).row)];
            problem.notes << Messages::tr("--chord \"%1\" is read as %2 %3, not as %4")
                                 .arg(name,
                                      ModelText(model::pitchNames(state.spelling, state.names)[size_t(symbol.root)]),
                                      TranslatedName(kChordNames, catalogue[size_t(match.row)].name),
                                      TranslatedName(kChordNames, asNamed.name));
        }
    }
    state.chosen = match.row;
    const char *context = scales ? kScaleNames : kChordNames;
    // No row but some candidates means the name is ambiguous. This has to be tested before the
    // plain "unknown" below, which would otherwise hide the short list under the whole catalogue.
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

} // namespace

bool ReadSpelling(Problem &problem, const Parsed &parsed, model::Spelling &spelling)
{
    const Options &o = parsed.options;
    // --flats decides unless --spelling is given too, and this value also stands if --spelling is
    // refused.
    spelling = parsed.IsSet(o.flats) ? model::Spelling::Flats : model::Spelling::ByKey;
    if (!parsed.IsSet(o.spelling))
        return true;
    static constexpr std::pair<const char *, model::Spelling> kSpellings[] = {
        {"key", model::Spelling::ByKey}, {"sharps", model::Spelling::Sharps}, {"flats", model::Spelling::Flats}};
    const QString typed = parsed.Value(o.spelling);
    for (const auto &[name, spelt] : kSpellings) {
        if (typed.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
            continue;
        // Saying the same thing twice is accepted: --flats with --spelling flats passes, while
        // --flats with --spelling key or sharps is refused.
        if (parsed.IsSet(o.flats) && spelt != model::Spelling::Flats)
            return problem.Say(Messages::tr("--flats is --spelling flats; give one of them"));
        spelling = spelt;
        return true;
    }
    return problem.Refuse(Messages::tr("unknown spelling \"%1\"; %2"), typed,
                          Messages::tr("the spellings are: key, sharps, flats"));
}

namespace {

// What is wrong with a tuning typed for an instrument.
bool RefuseTuning(Problem &problem, const QString &typed, const model::InstrumentTuning &read,
                  const model::Instrument &instrument, model::NameSystem system)
{
    // Here the notes themselves were understood, so only the octave is named, without the reading
    // or the list of tunings.
    if (read.problem == model::TuningProblem::OctaveOutOfRange)
        return problem.Say(Messages::tr("the tuning \"%1\" has a note outside octaves %2 to %3 (C4 is middle C)")
                               .arg(typed)
                               .arg(model::kLowestOctave)
                               .arg(model::kHighestOctave));
    const QString readAs = ReadingOf(read.reading, system);
    const QString names = ShownNames(instrument.tunings, kTuningNames);
    // Compared by address, so the caller must pass the model's own object: a copy of the guitar
    // would get the general message below.
    if (&instrument == &model::sixStringGuitar()) {
        // The example has to be readable in the names the user asked for, and letters would not be
        // in solfege.
        const QString example = system == model::NameSystem::Solfege
                                    ? QStringLiteral("\"%1\"").arg(SolfegeDadGad())
                                    : Messages::tr("\"D A D G A D\" or \"DADGAD\"");
        return problem.Say(Messages::tr("unknown tuning \"%1\" (%2); the tunings are: %3; or six notes, low "
                                        "string first, such as %4")
                               .arg(typed, readAs, names, example));
    }
    return problem.Say(Messages::tr("unknown tuning \"%1\" (%2); --instrument %3 has %4 strings, and its tunings "
                                    "are: %5; or %6, low string first, each with its octave where it matters, "
                                    "such as \"%7\"")
                           .arg(typed, readAs, ModelText(instrument.id))
                           .arg(instrument.strings())
                           .arg(names, NotesCounted(size_t(instrument.strings())), PitchesOf(instrument)));
}

} // namespace

bool ReadRequest(Problem &problem, const Parsed &parsed, model::SheetRequest &request)
{
    const Options &o = parsed.options;
    model::FinderState &state = request.state;
    // The order matters, and so does stopping at the first failure: after an unknown instrument
    // the pointer is null, and it is dereferenced just below.
    if (!ReadNameSystem(problem, parsed, state.names) || !ReadSpelling(problem, parsed, state.spelling)
        || !ReadInstrument(problem, parsed, request.instrument))
        return false;
    const model::Instrument &instrument = *request.instrument;
    // The instrument's first tuning holds unless --tuning gives another.
    state.strings = model::tunedStrings(instrument, instrument.tunings.front());
    if (parsed.IsSet(o.tuning)) {
        const QString typed = EnglishName(parsed.Value(o.tuning), instrument.tunings, kTuningNames);
        // This row is found from the text alone, while the reading below it also depends on the
        // instrument and the note names, and only that one decides whether the tuning is refused.
        request.tuningRow = model::matchTuning(ToModel(typed));
        const model::InstrumentTuning read = model::readInstrumentTuning(instrument, ToModel(typed), state.names);
        if (read.problem != model::TuningProblem::None)
            return RefuseTuning(problem, typed, read, instrument, state.names);
        state.strings = read.strings;
        // Notes typed one by one keep their letters: "Eb Ab Db Gb Bb Eb" is not D# G# C# F# A# D#.
        if (read.row < 0)
            std::copy(read.reading.letters.begin(), read.reading.letters.end(), state.openLetters.begin());
    }
    if (parsed.IsSet(o.key)) {
        // With "all" no single note is read, and state.key keeps the value it had. This must come
        // before the chord, whose root is compared with the key.
        request.allKeys = IsAll(parsed.Value(o.key));
        if (!request.allKeys
            && !ReadNote(problem, Messages::tr("unknown key \"%1\"; %2"), parsed.Value(o.key), state.names,
                         state.key))
            return false;
        state.keyLetter = model::letterOfName(ToModel(parsed.Value(o.key).trimmed()), state.names);
    }
    // Checked before the entry is read, since ReadChordOrScale would take the scale and drop the
    // chord without a word.
    if (parsed.IsSet(o.chord) && parsed.IsSet(o.scale))
        return problem.Say(Messages::tr("give --chord or --scale, not both"));
    std::optional<model::PitchClass> symbolRoot;
    if ((parsed.IsSet(o.scale) || parsed.IsSet(o.chord)) && !ReadChordOrScale(problem, parsed, request, symbolRoot))
        return false;
    // "--chord Am7" alone sets the key to A. --key all counts as a contradiction as well, because
    // a symbol with a root cannot run through every key.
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
        // An option may be repeated, and its values come in the order typed. The order between the
        // two options is not kept: "--exclude E --include E" still puts the exclusion last.
        for (const QString &text : parsed.parser.values(include ? o.include : o.exclude)) {
            model::PitchClass note = model::kNoPitch;
            if (!ReadNote(problem, Messages::tr("unknown note \"%1\"; %2"), text, state.names, note))
                return false;
            // The letter typed goes along with the pitch, so that Gb and F# stay apart.
            request.handEdits.emplace_back(note, include, model::letterOfName(ToModel(text.trimmed()), state.names));
        }
    }
    // Comes after all the edits above, because the page's state is worked out from the request as
    // a whole, for the chosen entry and key.
    state = request.pageState(state.chosen, state.key);
    return FitsInstrument(problem, parsed, request);
}

bool ReadLook(Problem &problem, const Parsed &parsed, PageLook &look)
{
    const Options &o = parsed.options;
    look.leftHanded = parsed.IsSet(o.leftHanded);
    look.legend = parsed.IsSet(o.legend);
    if (parsed.IsSet(o.look)) {
        const QString typed = parsed.Value(o.look);
        // Any case is taken. "chart" leaves this false and passes the check below; another word is
        // refused. Without --look the caller's value stays.
        look.fretboard = typed.compare(QLatin1String("fretboard"), Qt::CaseInsensitive) == 0;
        if (!look.fretboard && typed.compare(QLatin1String("chart"), Qt::CaseInsensitive) != 0)
            return problem.Refuse(Messages::tr("unknown look \"%1\"; %2"), typed,
                                  Messages::tr("the looks are: chart, fretboard"));
    }
    // Read from left to right: without --frets the caller's range stays and nothing is parsed;
    // otherwise "5-12" is parsed into look.frets, and only a range that fails reaches the refusal.
    return !parsed.IsSet(o.frets) || model::parseFretRange(ToModel(parsed.Value(o.frets)), look.frets)
           || problem.Refuse(Messages::tr("unknown fret range \"%1\"; %2"), parsed.Value(o.frets),
                             Messages::tr("give the first and the last fret as A-B, 0 <= A < B <= 24, such as "
                                          "0-24 or 5-12"));
}


} // namespace CommandLine
