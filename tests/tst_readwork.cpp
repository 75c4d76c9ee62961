// SPDX-License-Identifier: GPL-3.0-or-later
// What a run without the window is to do, read from its arguments alone:
// the lists, what each refusal says, and the work a good command line
// reads to. The process itself is tested in tst_commandline.
#include "app/listanswers.h"
#include "app/options.h"
#include "app/readwork.h"
#include "model/sheets.h"

#include <QTest>

#include <bitset>

namespace {

// The arguments read, as a run reads them: the work, or what is wrong.
struct Reading {
    // Empty when the command line was refused, at either of the two stages of Read. Tests must
    // check this before they look inside it.
    std::optional<CommandLine::Work> work;
    // The refusal text from whichever stage stopped the reading. Tests with a good command line
    // use it only as the failure message, so that an unexpected refusal explains itself in the
    // test log.
    QString problem;
    QStringList notes; // how what could be read two ways was read
};

// Goes through the same two stages for every test: Parse splits the arguments into options, then
// ReadWork turns those into a piece of work or a refusal. The arguments begin with the first
// option; no program name goes in front. Each call starts from fresh Options and Problem objects,
// so nothing carries over from one reading to the next.
Reading Read(const QStringList &arguments)
{
    const CommandLine::Options options;
    CommandLine::Problem problem;
    CommandLine::Parsed parsed{options, {}, {}};
    QByteArrayList own;
    // Parse takes the arguments as bytes, so the strings are encoded first. A name with characters
    // past ASCII, such as the degree sign in the line for Diminished, comes through only if the
    // local encoding has those characters.
    for (const QString &argument : arguments)
        own << argument.toLocal8Bit();
    // A refusal here ends the reading before ReadWork, so the notes stay empty. An option that is
    // not known and an option with a bad value therefore look alike to the tests: no work, and a
    // message.
    if (!CommandLine::Parse(problem, own, parsed))
        return {std::nullopt, problem.message, {}};
    std::optional<CommandLine::Work> work = CommandLine::ReadWork(problem, parsed);
    // The notes are passed on beside good work too, since a command line that could be read two
    // ways is accepted and only remarked on; chordSymbolsReadTwoWays reads them from here.
    return {std::move(work), problem.message, problem.notes};
}

// The order matters as much as the names: a key's place here is the number that state.key holds,
// counted from G as 0. So A is 2, C is 5 and F# is 11, the numbers that the other tables in this
// file expect.
const QString kKeys = QStringLiteral("G|G#|A|A#|B|C|C#|D|D#|E|F|F#");

} // namespace

// The sheets table has a column of this type, and QTest::addColumn accepts only types declared to
// the meta-object system. The macro has to stand outside any namespace, hence its place after the
// anonymous one closes.
Q_DECLARE_METATYPE(CommandLine::Work::Action)

class ReadWorkTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot whose name ends in _data first, then runs the slot of the plain name
    // once for each row it added. The pairing is by name alone, so both must be renamed together.
    void lists_data();
    void lists();
    void badInput_data();
    void badInput();
    void sheets_data();
    void sheets();
    void chordNames_data();
    void chordNames();
    void newChordsNamedBySymbol();
    void capoOnAChart();
    void chordSymbolsReadTwoWays_data();
    void chordSymbolsReadTwoWays();
    void numbersAndSpaces_data();
    void numbersAndSpaces();
};

// Each row gives what follows --list, and the whole expected answer with its lines joined by "|".
// Since lists() splits the same string again to read the lines back, no line of a list may contain
// that character itself. A tab parts a name from its short names.
void ReadWorkTest::lists_data()
{
    // The name of the list has to come first in this column: lists() puts --list in front of the
    // arguments and takes the first of them to decide how the lines are read back.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("names");
    QTest::newRow("tunings") << QStringList{"tunings"}
                             << "Standard|Open E|Open A|Open D|Open G|Open C|Drop D|Double Drop D|Dad Gad|Half Step Down|Whole Step Down|Drop C|"
           "Drop B|Open D Minor";
    // The order of the lines is checked as well as their text. Each line is given back whole to
    // --chord and must set state.chosen to its place in the list: Major is 0, Dominant 7th is 3,
    // Minor is 6 and Minor 7th is 8.
    QTest::newRow("chords, with their short names")
        << QStringList{"chords"}
        << "Major\tM, maj|Major 6th\t6, maj6, M6|Major 7th\tmaj7, M7, \u03947, \u0394|"
           "Dominant 7th\t7, dom7, dom, dominant|Suspended 2nd\tsus2|Suspended 4th\tsus4, sus|Minor\tm, min, -|"
           "Minor 6th\tm6, min6, -6|Minor 7th\tm7, min7, -7|Augmented\taug, +|Diminished\tdim, \u00B0, o|"
           "Diminished 7th\tdim7, \u00B07, o7|"
           "Half Diminished 7th\tm7b5, min7b5, -7b5, \u00F8, \u00F87, half diminished|Power Chord\t5, power|"
           "Major 6th Add 9th\t6/9, 69|Major Add 9th\tadd9, add2|Minor Add 9th\tmadd9, m(add9)|"
           "Dominant 9th\t9, dom9|Minor 9th\tm9, min9, -9|Major 9th\tmaj9, M9, \u03949|"
           "Dominant 7th Suspended 4th\t7sus4, 7sus|Dominant 7th Flat 9th\t7b9, 7-9|"
           "Dominant 7th Sharp 9th\t7#9, 7+9|Dominant 7th Flat 5th\t7b5, 7-5|Augmented 7th\t7#5, 7+5, aug7, +7|"
           "Dominant 11th\t11|Minor 11th\tm11, min11|Dominant 13th\t13|"
           "Minor Major 7th\tm(maj7), mMaj7, mM7, m/maj7, minmaj7";
    // Scales are counted from 0 on their own, apart from chords: Minor Pentatonic is 8 and Blues
    // is 9, which the sheets table relies on. A scale without short names has no tab in its line.
    QTest::newRow("scales, with their short names")
        << QStringList{"scales"}
        << "Ionian Mode (Major)\tmajor, ionian|Dorian Mode\tdorian|Phrygian Mode\tphrygian|Lydian Mode\tlydian|"
           "Mixolydian Mode\tmixolydian|Aeolian Mode (Natural Minor)\tminor, natural minor, aeolian|"
           "Locrian Mode\tlocrian|Major Pentatonic|Minor Pentatonic|Blues\tblues|Harmonic Minor|Melodic Minor|"
           "Whole-Half Diminished|Half-Whole Diminished|Diminshed Whole Tone|Whole Tone\twhole tone";
    // Strings are given in the order they lie on the instrument, not by pitch: the ukulele and the
    // banjo both start with a G4 that is higher than the string after it. The frets given to
    // --name follow this same order.
    QTest::newRow("instruments")
        << QStringList{"instruments"}
        << "guitar\tGuitar: E2 A2 D3 G3 B3 E4|guitar-7\tSeven-String Guitar: B1 E2 A2 D3 G3 B3 E4|"
           "guitar-8\tEight-String Guitar: F#1 B1 E2 A2 D3 G3 B3 E4|bass\tBass: E1 A1 D2 G2|"
           "bass-5\tFive-String Bass: B0 E1 A1 D2 G2|bass-6\tSix-String Bass: B0 E1 A1 D2 G2 C3|"
           "ukulele\tUkulele: G4 C4 E4 A4|ukulele-low-g\tLow-G Ukulele: G3 C4 E4 A4|"
           "baritone-ukulele\tBaritone Ukulele: D3 G3 B3 E4|mandolin\tMandolin: G3 D4 A4 E5|"
           "banjo\tBanjo: G4 D3 G3 B3 D4";
    QTest::newRow("a banjo's tunings") << QStringList{"tunings", "--instrument", "Banjo"} << "Open G|Double C|Open D";
    // The frets after the colon fix the shape of that one chord, and the list repeats them as 2 0
    // 1 0. In each line the frets come first, then two spaces, then the fingers, with "-" for a
    // string that needs none: in C only the last string is pressed, at fret 3 by finger 1.
    QTest::newRow("a ukulele's song, F as given")
        << QStringList{"shapes", "--instrument", "ukulele", "--chords", "C G Am F:2010"}
        << "C\t0 0 0 3  - - - 1|G\t0 2 3 2  - 1 3 2|Am\t2 0 0 0  1 - - -|F\t2 0 1 0  2 - 1 -";
    QTest::newRow("keys") << QStringList{"keys"} << kKeys;
    // The name of a list is taken in any case, which is why lists() lowers it before comparing.
    QTest::newRow("keys in capitals") << QStringList{"KEYS"} << kKeys;
    QTest::newRow("keys with flats") << QStringList{"keys", "--flats"} << "G|Ab|A|Bb|B|C|Db|D|Eb|E|F|Gb";
    // In these names "s" stands in place of "#". They are read back through --key without
    // --file-names, so a name such as "Gs" has to be understood as a key wherever a key is given.
    QTest::newRow("keys for file names") << QStringList{"Keys", "--file-names"} << "G|Gs|A|As|B|C|Cs|D|Ds|E|F|Fs";
    // Flat names contain no "#", so asking for file names as well changes nothing here.
    QTest::newRow("flat keys for file names") << QStringList{"keys", "--file-names", "--flats"}
                                              << "G|Ab|A|Bb|B|C|Db|D|Eb|E|F|Gb";
    // German calls the note between A# and C "H". Row 4 can therefore be read back only with the
    // same --note-names; with letter names "H" is refused, as badInput shows.
    QTest::newRow("German keys") << QStringList{"keys", "--note-names", "german"} << "G|G#|A|A#|H|C|C#|D|D#|E|F|F#";
    // Here "B" is row 3, the note B flat, and "H" is row 4. Read back with letter names, "B" would
    // give key 4 and fail the comparison, so this row depends on lists() repeating the note names.
    QTest::newRow("German flat keys") << QStringList{"keys", "--note-names", "german", "--flats"}
                                      << "G|Ab|A|B|H|C|Db|D|Eb|E|F|Gb";
    // E minor on frets 0-1 is the open E, G and B strings alone: all four,
    // or three with the root in the bass, or three from G up.
    QTest::newRow("shapes") << QStringList{"shapes", "--chord", "Em", "--frets", "0-1"}
                            << "# 3 shapes: frets of strings 6 to 1 (x muted), then fingers (- none); indented, "
                               "the shape above with strings left out or added|"
                               "0 x x 0 0 0  - - - - - -|  0 x x 0 0 x  - - - - - -|  x x x 0 0 0  - - - - - -";
    // The same three shapes in the same order as in the row above, but with no header line, no
    // indentation of the variants and no fingers. Each line has to make sense by itself, so each
    // repeats the chord and the position.
    QTest::newRow("shapes in words") << QStringList{"shapes", "--chord", "Em", "--frets", "0-1", "--words"}
                                     << "E Minor, open position: string 6 open, string 5 muted, string 4 muted, "
                                        "string 3 open, string 2 open, string 1 open|"
                                        "E Minor, open position: string 6 open, string 5 muted, string 4 muted, "
                                        "string 3 open, string 2 open, string 1 muted|"
                                        "E Minor, open position: string 6 muted, string 5 muted, string 4 muted, "
                                        "string 3 open, string 2 open, string 1 open";
    // The scale has six notes a whole step apart, so each degree carries the same kinds of chord:
    // six augmented triads, then six 7#5 chords, then six 7b5 chords. The flats apply to the note
    // names alone; the degree of Gb is still written #IV.
    QTest::newRow("the chords of a whole-tone key")
        << QStringList{"chords", "--key", "C", "--scale", "whole tone", "--flats"}
        << "I+ Caug|II+ Daug|III+ Eaug|#IV+ Gbaug|#V+ Abaug|bVII+ Bbaug|I+7 C7#5|II+7 D7#5|III+7 E7#5|"
           "#IV+7 Gb7#5|#V+7 Ab7#5|bVII+7 Bb7#5|I7b5 C7b5|II7b5 D7b5|III7b5 E7b5|#IV7b5 Gb7b5|#V7b5 Ab7b5|"
           "bVII7b5 Bb7b5";
    // The chords of a key are spelt by its scale: F# major's seventh is E#;
    // triads, sevenths, then the rest, by degree.
    QTest::newRow("the chords of F# major")
        << QStringList{"chords", "--key", "F#", "--scale", "major"}
        << "I F#|ii G#m|iii A#m|IV B|V C#|vi D#m|vii\u00B0 E#dim|Imaj7 F#maj7|ii7 G#m7|iii7 A#m7|IVmaj7 Bmaj7|"
           "V7 C#7|vi7 D#m7|vii\u00F87 E#m7b5|I6 F#6|Isus2 F#sus2|Isus4 F#sus4|I5 F#5|I6/9 F#6/9|Iadd9 F#add9|"
           "Imaj9 F#maj9|IIsus2 G#sus2|IIsus4 G#sus4|ii6 G#m6|II5 G#5|iiadd9 G#madd9|ii9 G#m9|"
           "II7sus4 G#7sus4|ii11 G#m11|IIIsus4 A#sus4|III5 A#5|III7sus4 A#7sus4|IV6 B6|IVsus2 Bsus2|IV5 B5|"
           "IV6/9 B6/9|IVadd9 Badd9|IVmaj9 Bmaj9|V6 C#6|Vsus2 C#sus2|Vsus4 C#sus4|V5 C#5|V6/9 C#6/9|"
           "Vadd9 C#add9|V9 C#9|V7sus4 C#7sus4|V11 C#11|V13 C#13|VIsus2 D#sus2|VIsus4 D#sus4|VI5 D#5|"
           "viadd9 D#madd9|vi9 D#m9|VI7sus4 D#7sus4|vi11 D#m11";
    // The same answer as --flats gives: badInput shows that the refusal of both together names
    // --spelling flats as the other way to write it.
    QTest::newRow("keys spelt with flats") << QStringList{"keys", "--spelling", "flats"}
                                           << "G|Ab|A|Bb|B|C|Db|D|Eb|E|F|Gb";
    // With file names the German sharps become whole words, Gis for G#, where letter names only
    // add an "s". Both forms must read back to the same key numbers.
    QTest::newRow("German keys for file names, as German writes sharps")
        << QStringList{"keys", "--note-names", "german", "--file-names"} << "G|Gis|A|Ais|H|C|Cis|D|Dis|E|F|Fis";
    QTest::newRow("solfege keys for file names") << QStringList{"keys", "--note-names", "solfege", "--file-names"}
                                                 << "Sol|Sols|La|Las|Si|Do|Dos|Re|Res|Mi|Fa|Fas";
}

// Each list as written, and every name of it read back as the entry or key
// it names, a line of chords or scales whole.
void ReadWorkTest::lists()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, names);
    // Leaves the arguments as the table has them, since their first entry and their --note-names
    // are needed again further down.
    const Reading listed = Read(QStringList{QStringLiteral("--list")} + arguments);
    QVERIFY2(listed.work, qPrintable(listed.problem));
    QCOMPARE(listed.work->action, CommandLine::Work::Action::List);
    // Compares the complete list at once, so a line that is missing, added or out of place fails
    // as surely as a changed word.
    QCOMPARE(CommandLine::Answer(listed.work->question).lines.join(QLatin1Char('|')), names);

    const QString list = arguments.first().toLower();
    QStringList noteNames;
    // Takes the option together with its value, and nothing else: --flats and --file-names are
    // left out on purpose of the reading back, so the names they produce must be understood
    // without them.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--note-names")); at >= 0)
        noteNames = arguments.mid(at, 2);
    // Tunings, instruments and shapes get an empty option and are compared as text only; keys,
    // chords and scales go on to be read back.
    const QString option = list == "keys" ? "--key" : list == "chords" ? "--chord" : list == "scales" ? "--scale" : "";
    // The chords of a key also stop here, although their list is "chords": a line such as "ii G#m"
    // is a degree and a symbol, not a line of the chord list, and its row number is not a chord
    // number.
    if (option.isEmpty() || arguments.contains(QStringLiteral("--scale")))
        return;
    const QStringList lines = names.split(QLatin1Char('|'));
    for (int row = 0; row < lines.size(); ++row) {
        // The name is read as part of a sheet because --list does not go together with --key, as
        // badInput shows. A line of chords or scales goes in whole, tab and short names included,
        // so "Major 6th" followed by its short names must still find entry 1.
        const Reading back = Read(QStringList{"--export", "listed.pdf", option, lines[row]} + noteNames);
        QVERIFY2(back.work, qPrintable(lines[row] + QStringLiteral(": ") + back.problem));
        const model::FinderState &state = back.work->request.state;
        // Shows that the order of the list is the numbering of the state. The number in chosen
        // counts within chords or within scales, so this comparison cannot tell one from the
        // other: Minor 7th and Minor Pentatonic are both 8.
        QCOMPARE(option == "--key" ? int(state.key) : state.chosen, row);
    }
}

// Each row holds a command line to refuse and two pieces of text that the refusal must contain:
// what was wrong, as the user wrote it, and something that points to what would be right. The rest
// of the wording is free to change. The pieces are compared with their case.
void ReadWorkTest::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("listed");
    const QString out = QStringLiteral("sheet.pdf");
    // The expected name is the last line of the chord list, so the message has to carry the
    // listing through to its end.
    QTest::newRow("unknown chord") << QStringList{"--export", out, "--chord", "Major 19th"} << "\"Major 19th\""
                                   << "Minor Major 7th";
    QTest::newRow("unknown scale") << QStringList{"--export", out, "--scale", "Bebop"} << "\"Bebop\""
                                   << "Diminshed Whole Tone";
    QTest::newRow("unknown tuning") << QStringList{"--export", out, "--tuning", "Open B"} << "\"Open B\"" << "Dad Gad";
    QTest::newRow("five notes") << QStringList{"--export", out, "--tuning", "D A D G A"} << "\"D A D G A\""
                                << "low string first";
    QTest::newRow("not a note in a tuning") << QStringList{"--export", out, "--tuning", "D A D G A X"}
                                            << "\"D A D G A X\"" << "Standard";
    // "H" is a key in German names only; with letter names, which hold when no --note-names is
    // given, it must be refused.
    QTest::newRow("unknown key") << QStringList{"--export", out, "--key", "H"} << "\"H\"" << "F#";
    QTest::newRow("unknown included note") << QStringList{"--export", out, "--include", "Cx"} << "\"Cx\"" << "G#";
    // An empty value is still quoted, as a pair of quotation marks, so the message shows that
    // something was given and that it was empty.
    QTest::newRow("unknown excluded note") << QStringList{"--export", out, "--exclude", ""} << "\"\"" << "G#";
    QTest::newRow("unknown list") << QStringList{"--list", "modes"} << "\"modes\"" << "scales";
    QTest::newRow("unknown paper") << QStringList{"--export", out, "--paper", "legal"} << "\"legal\"" << "a4";
    QTest::newRow("chord and scale") << QStringList{"--export", out, "--chord", "Major", "--scale", "Blues"}
                                     << "--chord" << "--scale";
    QTest::newRow("export and print") << QStringList{"--export", out, "--print"} << "--export" << "--print";
    QTest::newRow("a list and a name") << QStringList{"--name", "x02210", "--list", "keys"} << "--name" << "--list";
    // The frets are parted by spaces here because one of them has two digits. The message offers
    // the run-together form as its example, where each character is one string.
    QTest::newRow("a fret above 24") << QStringList{"--name", "x 0 2 2 1 25"} << "\"x 0 2 2 1 25\"" << "x02210";
    QTest::newRow("seven frets") << QStringList{"--name", "x022100"} << "\"x022100\"" << "six strings";
    // The number of strings comes from the chosen instrument, so the message has to name that
    // instrument and its four strings rather than the guitar's six.
    QTest::newRow("three frets on a ukulele") << QStringList{"--name", "0 0 3", "--instrument", "ukulele"}
                                              << "\"0 0 3\"" << "4 strings of --instrument ukulele";
    QTest::newRow("an instrument for a list of keys") << QStringList{"--list", "keys", "--instrument", "bass"}
                                                      << "--instrument" << "--list";
    QTest::newRow("an unknown instrument for the chords") << QStringList{"--list", "chords", "--instrument", "lute"}
                                                          << "\"lute\"" << "mandolin";
    QTest::newRow("a key with a name") << QStringList{"--name", "x02210", "--key", "A"} << "--key" << "--name";
    QTest::newRow("a span too narrow") << QStringList{"--list", "shapes", "--span", "2"} << "\"2\"" << "3 to 6";
    QTest::newRow("a span without shapes") << QStringList{"--export", out, "--span", "4"} << "--span" << "--shapes";
    QTest::newRow("shapes of a scale") << QStringList{"--list", "shapes", "--scale", "blues"} << "--scale"
                                       << "--list shapes";
    QTest::newRow("the chords of every key") << QStringList{"--list", "chords", "--scale", "major", "--key", "all"}
                                             << "one key" << "book";
    QTest::newRow("empty title") << QStringList{"--export", out, "--title", ""} << "title" << "empty";
    QTest::newRow("unknown extension") << QStringList{"--export", "sheet.odt"} << "\"sheet.odt\"" << ".svg";
    QTest::newRow("paper for a text sheet") << QStringList{"--export", "sheet.txt", "--paper", "a4"} << "--paper"
                                            << ".pdf, .png or .svg";
    // This message quotes the option in single quotation marks and without its dashes, unlike the
    // rows above, which expect the option as typed or a value in double ones.
    QTest::newRow("unknown option") << QStringList{"--export", out, "--tempo", "92"} << "'tempo'" << "--help";
    QTest::newRow("a capo past 12") << QStringList{"--export", out, "--chords", "Am G", "--capo", "13"} << "\"13\""
                                    << "from 1 to 12";
    QTest::newRow("a capo on chord boxes") << QStringList{"--export", out, "--shapes", "--capo", "2"} << "--capo"
                                           << "--chords";
    // Twelve semitones are an octave and would give the same chords again, so eleven either way is
    // the furthest that a move can mean anything.
    QTest::newRow("moved past 11") << QStringList{"--export", out, "--chords", "Am G", "--transpose", "-12"}
                                   << "\"-12\"" << "from -11 to 11";
    QTest::newRow("as played with no capo") << QStringList{"--export", out, "--chords", "Am", "--shapes-as-played"}
                                            << "--shapes-as-played" << "--capo";
    QTest::newRow("a song's unknown chord") << QStringList{"--export", out, "--chords", "Am Xm G"} << "\"Xm\""
                                            << "--list chords";
    QTest::newRow("a song and a chord") << QStringList{"--export", out, "--chords", "Am G", "--chord", "C"}
                                        << "--chord" << "song";
    QTest::newRow("a song named by --name") << QStringList{"--name", "x02210", "--chords", "Am"} << "--chords"
                                            << "--list shapes";
    // The first value is no key at all, yet the message must be about the repetition. A value that
    // is about to be overruled is not worth complaining of first.
    QTest::newRow("key twice") << QStringList{"--export", out, "--key", "Bogus", "--key", "G"} << "--key" << "once";
    QTest::newRow("export twice") << QStringList{"--export", out, "--export", "other.pdf"} << "--export" << "once";
    QTest::newRow("paper with print") << QStringList{"--print", "--paper", "a4"} << "--paper" << "own paper";
    // As with the repeated key, the clash between the two options is what must be named here, not
    // the value "Bogus".
    QTest::newRow("list with a state") << QStringList{"--list", "keys", "--key", "Bogus"} << "--key" << "--list";
    QTest::newRow("flats with chords listed") << QStringList{"--list", "chords", "--flats"} << "--flats" << "keys";
    QTest::newRow("file names with a sheet") << QStringList{"--export", out, "--file-names"} << "--file-names"
                                             << "--list keys";
    // Run together, the small "b" is taken as a flat of the letter before it: E, A, D, Gb, E. That
    // leaves five notes for six strings, and the message spells out this reading so that the user
    // can see where a note went.
    QTest::newRow("run-together notes that are five") << QStringList{"--export", out, "--tuning", "EADGbE"}
                                                      << "\"EADGbE\"" << "read as E A D Gb E: five notes";
    // The count is taken after the names are read, and both the reading and the example tuning are
    // written in solfege, the names the user asked for.
    QTest::newRow("a solfege tuning of seven") << QStringList{"--export", out, "--note-names", "solfege", "--tuning",
                                                              "mi la re sol si mi mi"}
                                               << "read as Mi La Re Sol Si Mi Mi: seven notes" << "Re La Re Sol La Re";
    // The longest name is taken at each place: Fis, Ais, D, G and H, five notes for six strings.
    // Read letter by letter the same text would fall apart at the "i".
    QTest::newRow("German names run together, five") << QStringList{"--export", out, "--note-names", "german",
                                                                    "--tuning", "FisAisDGH"}
                                                     << "\"FisAisDGH\"" << "read as Fis Ais D G H: five notes";
    // The reading stops at "X", after Es and As, and the message tells how far it came instead of
    // refusing the whole as unreadable.
    QTest::newRow("German names refused halfway") << QStringList{"--export", out, "--note-names", "german",
                                                                 "--tuning", "EsAsXDGB"}
                                                  << "read as Es As: two notes and then" << "such as";
    QTest::newRow("words with a sheet") << QStringList{"--export", out, "--words"} << "--words" << "--list shapes";
    QTest::newRow("words with the keys") << QStringList{"--list", "keys", "--words"} << "--words" << "--list shapes";
    // A part of a name is enough only when it fits one entry. Here it fits two, and both are
    // offered rather than the first one being taken.
    QTest::newRow("a name fitting two scales") << QStringList{"--export", out, "--scale", "pentatonic"}
                                               << "\"pentatonic\"" << "Major Pentatonic, Minor Pentatonic";
    // The symbol brings its own root, A, which contradicts the key given beside it. Neither wins
    // silently; the message quotes both.
    QTest::newRow("a chord symbol against the key") << QStringList{"--export", out, "--chord", "Am7", "--key", "G"}
                                                    << "\"Am7\"" << "--key \"G\"";
    QTest::newRow("a chord symbol against every key") << QStringList{"--export", out, "--chord", "Am7", "--key", "all"}
                                                      << "\"Am7\"" << "\"all\"";
    QTest::newRow("unknown chord symbol") << QStringList{"--export", out, "--chord", "Cmaj19"} << "\"Cmaj19\""
                                          << "--list chords";
    QTest::newRow("a bass that is no note") << QStringList{"--export", out, "--chord", "C/X"} << "\"C/X\""
                                            << "--list chords";
    QTest::newRow("unknown note names") << QStringList{"--export", out, "--note-names", "dutch"} << "\"dutch\""
                                        << "letters, german, solfege";
    // In German names B flat is plain "B" and the note above it is "H", so "Bb" is not a name
    // there and the message lists the German ones.
    QTest::newRow("a key not in German") << QStringList{"--export", out, "--note-names", "german", "--key", "Bb"}
                                         << "\"Bb\"" << "H";
    QTest::newRow("a letter in solfege") << QStringList{"--export", out, "--note-names", "solfege", "--key", "G"}
                                         << "\"G\"" << "Sol#";
    QTest::newRow("frets past 24") << QStringList{"--export", out, "--frets", "0-25"} << "\"0-25\"" << "0-24";
    QTest::newRow("frets backwards") << QStringList{"--export", out, "--frets", "12-5"} << "\"12-5\"" << "A < B";
    QTest::newRow("frets twice") << QStringList{"--export", out, "--frets", "0-12", "--frets", "0-12"} << "--frets"
                                 << "once";
    QTest::newRow("legend twice") << QStringList{"--export", out, "--legend", "--legend"} << "--legend" << "once";
    QTest::newRow("left-handed with a list") << QStringList{"--list", "keys", "--left-handed"} << "--left-handed"
                                             << "--list";
    QTest::newRow("note names with chords listed") << QStringList{"--list", "chords", "--note-names", "german"}
                                                   << "--note-names" << "keys";
    // A key or a chord given as "all" asks for a book, and a book goes to a .pdf only. The row
    // below checks the same with the chord and the other picture format.
    QTest::newRow("a book as a picture") << QStringList{"--export", "book.png", "--key", "all"} << "\"book.png\""
                                         << ".pdf";
    QTest::newRow("a book as SVG") << QStringList{"--export", "book.svg", "--chord", "all"} << "\"book.svg\""
                                   << ".pdf";
    QTest::newRow("unknown spelling") << QStringList{"--export", out, "--spelling", "double"} << "\"double\""
                                      << "key, sharps, flats";
    QTest::newRow("two spellings") << QStringList{"--export", out, "--flats", "--spelling", "key"} << "--flats"
                                   << "--spelling flats";
    // The word has a meaning for --key and --chord alone; for a single note to include it is as
    // unknown as any other word.
    QTest::newRow("all is no key for a note") << QStringList{"--export", out, "--include", "all"} << "\"all\""
                                              << "Bb";
    // A command line that is good by itself, so that in the rows that build on it the positions
    // alone are the reason for the refusal.
    const QStringList major = {"--export", out, "--scale", "major", "--key", "C"};
    QTest::newRow("unknown positions") << major + QStringList{"--positions", "pentatonic"} << "\"pentatonic\""
                                       << "caged, boxes, 3nps";
    QTest::newRow("positions of a chord") << QStringList{"--export", out, "--chord", "Am", "--positions", "caged"}
                                          << "--chord" << "--positions";
    QTest::newRow("positions without a scale") << QStringList{"--export", out, "--positions", "caged"}
                                               << "--positions" << "--scale";
    // A position brings its own range of frets, so a range given beside it would contradict it.
    QTest::newRow("positions at chosen frets") << major + QStringList{"--positions", "caged", "--frets", "5-9"}
                                               << "--frets" << "--positions";
    // Each kind of position has its own conditions: CAGED needs the major scale or one of its
    // modes, and standard tuning as the next row shows, while boxes belong to the pentatonic
    // scales.
    QTest::newRow("CAGED of whole tone") << QStringList{"--export", out, "--scale", "whole tone", "--positions", "caged"}
                                         << "CAGED" << "major scale and its modes";
    QTest::newRow("CAGED in Dad Gad") << major + QStringList{"--positions", "caged", "--tuning", "dad gad"} << "CAGED"
                                      << "standard tuning";
    QTest::newRow("boxes of the major scale") << major + QStringList{"--positions", "boxes"} << "pentatonic"
                                              << "minor pentatonic";
    QTest::newRow("positions listed without a kind") << QStringList{"--list", "positions", "--scale", "major"}
                                                     << "--list positions" << "--positions";
    QTest::newRow("positions with another list") << QStringList{"--list", "tunings", "--positions", "caged"}
                                                 << "--positions" << "--list positions";
    QTest::newRow("a book of positions listed")
        << QStringList{"--list", "positions", "--scale", "major", "--key", "all", "--positions", "3nps"}
        << "--list positions" << "\"all\"";
}

// Refused with one line that quotes what was wrong and says what is right.
void ReadWorkTest::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, quoted);
    QFETCH(QString, listed);
    const Reading read = Read(arguments);
    QVERIFY(!read.work);
    // A refusal must stay one line even where it lists many names.
    QVERIFY(!read.problem.contains(QLatin1Char('\n')));
    QVERIFY2(read.problem.contains(quoted) && read.problem.contains(listed), qPrintable(read.problem));
}

// Only whether the value is accepted is recorded here, not what it is read as. Each base command
// line is good without the added option, so the added value alone decides the result.
void ReadWorkTest::numbersAndSpaces_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("taken");
    const QStringList shapes = {"--list", "shapes", "--chord", "Am"};
    const QStringList sheet = {"--export", "sheet.pdf"};
    QTest::newRow("span 4") << shapes + QStringList{"--span", "4"} << true;
    QTest::newRow("span 04") << shapes + QStringList{"--span", "04"} << true;
    QTest::newRow("span with spaces") << shapes + QStringList{"--span", " 4 "} << true;
    QTest::newRow("span +4") << shapes + QStringList{"--span", "+4"} << false;
    QTest::newRow("span -4") << shapes + QStringList{"--span", "-4"} << false;
    QTest::newRow("span 4.0") << shapes + QStringList{"--span", "4.0"} << false;
    // This is 2^32 + 4. Cut down to 32 bits it would become 4, a span that is allowed, so the row
    // fails if the number is ever narrowed before its range is checked.
    QTest::newRow("span past any int") << shapes + QStringList{"--span", "4294967300"} << false;
    QTest::newRow("frets 00-012") << sheet + QStringList{"--frets", "00-012"} << true;
    // Spaces are passed over around each number of the range, on both sides of the dash, and not
    // just at the ends of the value.
    QTest::newRow("frets with spaces") << sheet + QStringList{"--frets", " 5 - 12 "} << true;
    QTest::newRow("frets +5-12") << sheet + QStringList{"--frets", "+5-12"} << false;
    QTest::newRow("key with spaces") << sheet + QStringList{"--key", " G "} << true;
    QTest::newRow("a note with spaces") << sheet + QStringList{"--include", " Bb "} << true;
}

// One rule for numbers, whatever the option: digits, leading zeros
// allowed, no sign; and spaces around any value are passed over.
void ReadWorkTest::numbersAndSpaces()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, taken);
    const Reading read = Read(arguments);
    // The conversion to bool makes the comparison work both ways: a value wrongly accepted fails
    // as well as one wrongly refused, though only a refusal has a message to print.
    QVERIFY2(bool(read.work) == taken, qPrintable(read.problem));
}

// The expected key and chosen numbers are places in the lists checked by lists(). Where the
// arguments name neither, both stay at 0, which is G and Major.
void ReadWorkTest::sheets_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Work::Action>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("book");
    QTest::addColumn<bool>("textSheet");
    using A = CommandLine::Work::Action;
    // Keys are counted from G, as the Key list holds them.
    QTest::newRow("the first view") << QStringList{"--export", "a.pdf"} << A::Export << "G Major" << 0 << 0 << false
                                    << false;
    // The root of the symbol becomes the key and the rest becomes the chord: A is 2 counted from
    // G, and Minor 7th is entry 8. No --key is given or needed.
    QTest::newRow("a chord symbol sets the key, which the title names")
        << QStringList{"--print", "--chord", "Am7"} << A::Print << "A Minor 7th" << 2 << 8 << false << false;
    QTest::newRow("a scale with its key") << QStringList{"--export", "b.pdf", "--scale", "minor pentatonic", "--key", "A"}
                                          << A::Export << "A Minor Pentatonic" << 2 << 8 << false << false;
    // A book covers every key, so its title names the scale alone, and the key in the state stays
    // at 0 and says nothing about the book.
    QTest::newRow("a scale in every key: no key") << QStringList{"--export", "b.pdf", "--scale", "blues", "--key", "all"}
                                          << A::Export << "Blues" << 0 << 9 << true << false;
    QTest::newRow("every chord") << QStringList{"--export", "c.pdf", "--chord", "all"} << A::Export << "Chords" << 0
                                 << 0 << true << false;
    // A# major would need double sharps (C##, F## and G##), so the title says Bb although the user
    // typed A#. The key number is 3 under either name.
    QTest::newRow("a sharp key written by its key signature")
        << QStringList{"--export", "a.pdf", "--key", "A#"} << A::Export << "Bb Major" << 3 << 0 << false << false;
    // A# minor needs only single sharps, seven of them, so here the typed name is kept. Compared
    // with the row above, only the chord differs, and that alone changes the spelling.
    QTest::newRow("as typed where it reads well") << QStringList{"--export", "a.pdf", "--key", "A#", "--chord", "minor"}
                                                  << A::Export << "A# Minor" << 3 << 6 << false << false;
    // An explicit --spelling goes before both the key signature and the name as typed: Bb goes in
    // and A# comes out.
    QTest::newRow("the window's sharps") << QStringList{"--export", "a.pdf", "--key", "Bb", "--spelling", "sharps"}
                                         << A::Export << "A# Major" << 3 << 0 << false << false;
    // Two things are checked at once: the extension counts in any case, and a title that starts
    // with a dash is taken as the value of --title, not as another option.
    QTest::newRow("a text sheet with a title") << QStringList{"--export", "t.TXT", "--key", "Bb", "--title", "-x"}
                                               << A::Export << "-x" << 3 << 0 << false << true;
    // The export is dropped altogether, so the title is empty and the other fields have their
    // starting values.
    QTest::newRow("help before all else") << QStringList{"--help", "--export", "a.pdf"} << A::Help << "" << 0 << 0
                                          << false << false;
}

// A good command line read to what it asks for.
void ReadWorkTest::sheets()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Work::Action, action);
    QFETCH(QString, title);
    QFETCH(int, key);
    QFETCH(int, chosen);
    QFETCH(bool, book);
    QFETCH(bool, textSheet);
    const Reading read = Read(arguments);
    QVERIFY2(read.work, qPrintable(read.problem));
    QCOMPARE(read.work->action, action);
    QCOMPARE(read.work->title, title);
    QCOMPARE(int(read.work->request.state.key), key);
    QCOMPARE(read.work->request.state.chosen, chosen);
    QCOMPARE(read.work->request.isBook(), book);
    QCOMPARE(read.work->textSheet, textSheet);
}

// Each expected line is a symbol, a tab and the full name, with the likeliest reading first. The
// last column tells whether the answer must come with an explanation because it has no lines.
void ReadWorkTest::chordNames_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("names");
    QTest::addColumn<bool>("nothingSaid");
    // The strings sound A, E, A, C and E. C6 is C, E, G and A, so with the G left out it has the
    // same three notes, and since its root is not the lowest note it is written over A.
    QTest::newRow("A minor, which is C6 without its fifth over A")
        << QStringList{"--name", "x 0 2 2 1 0"} << "Am\tA Minor|C6/A\tC Major 6th/A" << false;
    QTest::newRow("run together, in German names") << QStringList{"--name", "x24432", "--note-names", "german"}
                                                   << "Hm\tH Minor|D6/H\tD Major 6th/H" << false;
    QTest::newRow("solfege") << QStringList{"--name", "x 3 2 0 1 0", "--note-names", "solfege"} << "Do\tDo Major"
                             << false;
    // The frets count on the tuning D A D G A D: fret 1 on A is Bb, the open string is D, and fret
    // 3 on G and on the high D gives Bb and F. The tuning's name is taken in small letters and
    // without spaces.
    QTest::newRow("flats, in DADGAD") << QStringList{"--name", "x 1 0 3 x 3", "--tuning", "dadgad", "--flats"}
                                      << "Bb\tBb Major" << false;
    // Each chord spelt by its own intervals, a flat root too; the symbol a
    // guitarist writes first.
    QTest::newRow("a flat root") << QStringList{"--name", "x 1 3 3 3 1"} << "Bb\tBb Major" << false;
    // The same frets as the row above, so only the spelling can account for the different name.
    QTest::newRow("the window's sharps") << QStringList{"--name", "x 1 3 3 3 1", "--spelling", "sharps"}
                                         << "A#\tA# Major" << false;
    // The notes are E, A#, C# and G. A diminished seventh divides the octave into four equal
    // steps, so any of its notes could be the root; the lowest one is chosen, and just one line is
    // expected instead of four.
    QTest::newRow("a diminished seventh from its bass")
        << QStringList{"--name", "x x 2 3 2 3"} << "E\u00B07\tE Diminished 7th" << false;
    QTest::newRow("a power chord") << QStringList{"--name", "x 3 5 5 x x"} << "C5\tC Power Chord" << false;
    QTest::newRow("C over E") << QStringList{"--name", "0 3 2 0 1 0"} << "C/E\tC Major/E" << false;
    QTest::newRow("D over F#") << QStringList{"--name", "2 x 0 2 3 2"} << "D/F#\tD Major/F#" << false;
    // B7#5 is B, D#, F## and A, and the lowest string sounds that F##. The chord is spelt by its
    // intervals, but the bass after the slash takes the simple name G.
    QTest::newRow("a bass written plainly, not F##") << QStringList{"--name", "3 0 1 0 0 3"}
                                                     << "B7#5/G\tB Augmented 7th/G" << false;
    // The strings sound B, F, A and D, which are all the notes of Bm7b5 and also of Dm6. Both are
    // given, the one with its root in the bass first.
    QTest::newRow("half diminished") << QStringList{"--name", "x 2 3 2 3 x"}
                                     << "Bm7b5\tB Half Diminished 7th|Dm6/B\tD Minor 6th/B" << false;
    // The open D string would supply the missing note, but the range starts at fret 1 and so
    // leaves it out. The command line is good, which is why this is an empty answer and not a
    // refusal.
    QTest::newRow("B minor has no D on frets 1-2")
        << QStringList{"--list", "shapes", "--chord", "Bm", "--frets", "1-2", "--span", "3"} << "" << true;
    QTest::newRow("a second makes no chord") << QStringList{"--name", "x x 0 1 x x"} << "" << true;
    // By pitch: a ukulele's high G and a banjo's short string are no bass.
    QTest::newRow("C on the ukulele, not C/G") << QStringList{"--name", "0003", "--instrument", "ukulele"}
                                               << "C\tC Major" << false;
    // The strings sound G4, D4, G4 and B4. D is the lowest of them, yet the expected name has no
    // "/D".
    QTest::newRow("G on the ukulele, not G/D") << QStringList{"--name", "0 2 3 2", "--instrument", "ukulele"}
                                               << "G\tG Major" << false;
    // The notes A, C and E fit both names, as they do on the guitar, but neither line has a slash
    // here. Compare the guitar's A minor above, where the second name is C6/A.
    QTest::newRow("A minor on the ukulele") << QStringList{"--name", "2000", "--instrument", "ukulele"}
                                            << "Am\tA Minor|C6\tC Major 6th" << false;
    // The same frets as C on the ukulele, but the first string is now G3, below the C4 beside it,
    // so it counts as the bass and the name gains "/G".
    QTest::newRow("C over its low G") << QStringList{"--name", "0003", "--instrument", "ukulele-low-g"}
                                      << "C/G\tC Major/G" << false;
    QTest::newRow("the banjo's open G") << QStringList{"--name", "00000", "--instrument", "banjo"}
                                        << "G\tG Major" << false;
    // The strings sound A3, D4, A4 and F#5, so the lowest note is the A and not the root.
    QTest::newRow("the mandolin's D over A") << QStringList{"--name", "2002", "--instrument", "mandolin"}
                                             << "D/A\tD Major/A" << false;
}

// The chords that frets make, and a list that finds nothing, which the run
// says and fails with.
void ReadWorkTest::chordNames()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, names);
    QFETCH(bool, nothingSaid);
    const Reading read = Read(arguments);
    QVERIFY2(read.work, qPrintable(read.problem));
    QCOMPARE(read.work->action, CommandLine::Work::Action::List);
    const CommandLine::Found found = CommandLine::Answer(read.work->question);
    QCOMPARE(found.lines.join(QLatin1Char('|')), names);
    // Holds in both directions: an empty answer must explain itself, and an answer with lines must
    // not carry an explanation.
    QCOMPARE(!found.nothing.isEmpty(), nothingSaid);
}

// Every chord past the chord list, in every key: each of its first twelve
// shapes, named by --name, has a line with the chord's symbol first.
void ReadWorkTest::newChordsNamedBySymbol()
{
    // Entries from kChordListSize on are the ones the chord list does not hold. A chord added to
    // the end of the catalogue is tested here without any change to this function.
    for (size_t row = model::kChordListSize; row < model::ChordCatalogue.size(); ++row) {
        const model::CatalogueEntry &chord = model::ChordCatalogue[row];
        for (const char *root : {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"}) {
            // The symbol is built from pointer and size because its characters may go past ASCII
            // and need not end where a C string would.
            const QString symbol = QString::fromLatin1(root) + QString::fromUtf8(chord.symbol.data(), chord.symbol.size());
            const Reading shapes = Read({"--list", "shapes", "--chord", symbol});
            QVERIFY2(shapes.work, qPrintable(symbol + QStringLiteral(": ") + shapes.problem));
            int named = 0;
            for (const QString &line : CommandLine::Answer(shapes.work->question).lines) {
                // In the list of shapes a line that starts with "#" explains the columns, and an
                // indented line is the shape above it with strings left out or added. Neither is
                // counted, so the limit below applies to main shapes alone.
                if (line.startsWith('#') || line.startsWith(' '))
                    continue; // the header, a variant
                // The count is raised before it is tested, so the thirteenth main shape ends the
                // loop unchecked and leaves the count at 13. The comparison after the loop relies
                // on exactly this.
                if (++named > 12)
                    break;
                // Single spaces part the frets from one another and a double space parts them from
                // the fingers. Everything before the first double space is therefore in the form
                // that --name reads, such as "0 x x 0 0 0".
                const QString frets = line.section(QStringLiteral("  "), 0, 0);
                const Reading name = Read({"--name", frets});
                QVERIFY2(name.work, qPrintable(frets + QStringLiteral(": ") + name.problem));
                const QStringList names = CommandLine::Answer(name.work->question).lines;
                // The symbol read back names this chord's notes (as "Gb7#9"
                // for F#7#9, which would need a double sharp, or F#7b5 for
                // C7b5 over F#, the same chord).
                const auto notesOf = [](const model::ChordSymbol &read) {
                    std::bitset<model::kPitchCount> notes;
                    // A symbol that cannot be read gives an empty set, and the catalogue is not
                    // indexed with a negative row.
                    if (read.chord.row < 0 || !model::isPitchClass(read.root))
                        return notes;
                    notes.set(size_t(read.root));
                    // The formula holds steps above the root, so the remainder brings a note that
                    // passes the last pitch class back to the first ones. Only the root and the
                    // row are used: a bass after a slash does not change the set.
                    for (int offset : model::ChordCatalogue[size_t(read.chord.row)].formula)
                        notes.set(size_t((read.root + offset) % model::kPitchCount));
                    return notes;
                };
                const model::ChordSymbol asked = model::readChordSymbol(symbol.toStdString());
                const bool found = std::any_of(names.begin(), names.end(), [&](const QString &answer) {
                    const model::ChordSymbol written =
                        model::readChordSymbol(answer.section('\t', 0, 0).toStdString());
                    // Both conditions are needed. The row alone would accept the right kind of
                    // chord on a wrong root, and the notes alone would accept a different chord
                    // that shares them, as Bm7b5 and Dm6 do.
                    return written.chord.row == int(row) && notesOf(written) == notesOf(asked);
                });
                QVERIFY2(found, qPrintable(symbol + QStringLiteral(" ") + frets + QStringLiteral(": ") + names.join('|')));
            }
            // Thirteen means that the loop stopped at its limit. A chord with twelve main shapes
            // or fewer ends with a smaller count and fails here, so an empty or short list cannot
            // pass without having been checked.
            QCOMPARE(named, 13);
        }
    }
}

// A chart over a capo: the strings sound from the capo, the frets count
// from it, and the sheet names the capo with the key.
void ReadWorkTest::capoOnAChart()
{
    const Reading read = Read({"--export", "sheet.txt", "--chord", "Am", "--capo", "3"});
    QVERIFY2(read.work, qPrintable(read.problem));
    const model::FinderState &state = read.work->request.state;
    // The capo is kept in the state as its own number; the chord asked for is not moved by it, as
    // the key A in the sheet below shows.
    QCOMPARE(state.capo, 3);
    const model::FinderView view = model::computeView(state);
    // The title is passed in by hand, and {0, 3} limits the sheet to frets 0 to 3, which gives the
    // four rows expected below.
    const std::string sheet = model::textSheet(view, "A Minor", {0, 3}, false, false);
    // A capo at 3 raises E A D G B E to G C F A# D G. The notes of A minor are then found from
    // there: fret 2 on G is A, on A# it is C, on D it is E, and the open C string is already in
    // the chord. Fret 0 is the string at the capo.
    QCOMPARE(QString::fromStdString(sheet), QStringLiteral("A Minor\nKey: A, capo 3\nTuning: G C F A# D G\n"
                                                           "Fret G    C    F    A#   D    G\n"
                                                           "0    -    C    -    -    -    -\n"
                                                           "1    -    -    -    -    -    -\n"
                                                           "2    A    -    -    C    E    A\n"
                                                           "3    -    -    -    -    -    -\n"));
}

// The last column is the remark expected beside the reading, and it stays empty where the names in
// use leave no doubt.
void ReadWorkTest::chordSymbolsReadTwoWays_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("note");
    const QStringList exported{"--export", "a.pdf"};
    // The text starts with Do, the solfege C, and the rest is m7: key 5 and chord 8. The same
    // letters are also a short name of Dominant 7th, which would leave the key at 0 and choose
    // entry 3, so the remark has to name both readings.
    QTest::newRow("Dom7 in solfege: Do minor 7th, said")
        << exported + QStringList{"--note-names", "solfege", "--chord", "Dom7"} << 5 << 8
        << "--chord \"Dom7\" is read as Do Minor 7th, not as Dominant 7th";
    // With letter names there is no note "Do", so only the short name is left: entry 3, the key
    // untouched at G, and nothing to remark on.
    QTest::newRow("dom7 in letters: the dominant 7th") << exported + QStringList{"--chord", "dom7"} << 0 << 3 << "";
    // Fis is F#, the last key at 11, and m7 is again entry 8. The longer note name has to be taken
    // first, or the text would be F followed by something unreadable.
    QTest::newRow("Fism7 in German") << exported + QStringList{"--note-names", "german", "--chord", "Fism7"} << 11
                                     << 8 << "";
    QTest::newRow("Es in German is E flat") << exported + QStringList{"--note-names", "german", "--key", "Es"} << 8
                                            << 0 << "";
}

// A chord symbol or key read as the user's names write it, and a reading
// that could have been another said.
void ReadWorkTest::chordSymbolsReadTwoWays()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, key);
    QFETCH(int, chosen);
    QFETCH(QString, note);
    const Reading read = Read(arguments);
    QVERIFY2(read.work, qPrintable(read.problem));
    QCOMPARE(int(read.work->request.state.key), key);
    QCOMPARE(read.work->request.state.chosen, chosen);
    // Compares all the remarks together, so one that is not wanted in the plain rows fails as much
    // as one that is missing.
    QCOMPARE(read.notes.join('|'), note);
}

// Supplies main() and runs the slots above. As the class is declared in this source file and not
// in a header, the moc output has to be included after it.
QTEST_MAIN(ReadWorkTest)
#include "tst_readwork.moc"
