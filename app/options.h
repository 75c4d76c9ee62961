// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// The program's options and the parsing of its own arguments, for the
// readers of what a run is to do.
namespace CommandLine {

// The command line's words in the user's language: Messages::tr("...").
struct Messages {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// An option's description in the user's language.
QString Help(const char *description);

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
        Help(QT_TRANSLATE_NOOP("CommandLine", "Prints the names of the instruments, tunings, chords, scales or keys; "
                                              "the chords of a key with --scale; the shapes of a chord, easiest "
                                              "first; or a scale's positions, with --positions.")),
        QStringLiteral("instruments|tunings|chords|scales|keys|shapes|positions")};
    QCommandLineOption name{
        QStringLiteral("name"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Names the chord that frets make, one a string, low string first: "
                                              "\"x 0 2 2 1 0\" or x02210.")),
        QStringLiteral("FRETS")};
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
    QCommandLineOption instrument{
        QStringLiteral("instrument"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "The instrument of the sheets (default guitar); --list instruments "
                                              "gives them all.")),
        QStringLiteral("NAME")};
    QCommandLineOption tuning{
        QStringLiteral("tuning"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "A tuning by name, or a note a string, low string first, each with "
                                              "its octave where it matters: \"G4 C4 E4 A4\".")),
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
    QCommandLineOption spelling{
        QStringLiteral("spelling"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Spells notes as the key, chord or scale writes them (key, the "
                                              "default: Bb D F Ab for Bb7), or with sharps or flats throughout.")),
        QStringLiteral("key|sharps|flats")};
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
    QCommandLineOption look{
        QStringLiteral("look"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "The sheet's look: chart (default), the window's grid, or fretboard, "
                                              "the neck as a method book draws it.")),
        QStringLiteral("chart|fretboard")};
    QCommandLineOption positions{
        QStringLiteral("positions"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Draws the scale's positions, each a box of its own frets: caged (the "
                                              "five CAGED shapes of the major scale and its modes), boxes (a "
                                              "pentatonic's five boxes) or 3nps (seven positions of three notes a "
                                              "string).")),
        QStringLiteral("caged|boxes|3nps")};
    QCommandLineOption shapes{
        QStringLiteral("shapes"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Draws the chord's shapes as chord boxes instead of the chart."))};
    QCommandLineOption span{
        QStringLiteral("span"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "The frets a hand spans in a shape, 3 to 6 (default 4).")),
        QStringLiteral("N")};
    QCommandLineOption words{
        QStringLiteral("words"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "With --list shapes: each shape in words, as its chord box is read "
                                              "aloud."))};
    QCommandLineOption chords{
        QStringLiteral("chords"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "A song's chords as boxes, in the order given, each drawn once: \"Am "
                                              "F C G\", a shape after a colon (\"F:xx3211\").")),
        QStringLiteral("CHORDS")};
    QCommandLineOption song{
        QStringLiteral("song"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "A song's chords as boxes, read from a ChordPro file: its title, "
                                              "artist, key, capo and {define} shapes.")),
        QStringLiteral("FILE")};
    QCommandLineOption capo{
        QStringLiteral("capo"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "A capo at fret N, 1 to 12: a song's boxes show the shapes played "
                                              "above it, named with the chord that sounds; a chart counts its frets "
                                              "from it.")),
        QStringLiteral("N")};
    QCommandLineOption asPlayed{
        QStringLiteral("shapes-as-played"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "With --chords and --capo: the chords given are the shapes played, "
                                              "not what sounds."))};
    QCommandLineOption transpose{
        QStringLiteral("transpose"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "Moves a song's chords N semitones, -11 to 11, spelt in the new key.")),
        QStringLiteral("N")};
    QCommandLineOption title{
        QStringLiteral("title"),
        Help(QT_TRANSLATE_NOOP("CommandLine", "The page's title (default: the key and the chord's or scale's name, "
                                              "A Minor 7th); a book's document title.")),
        QStringLiteral("TEXT")};

    std::vector<const QCommandLineOption *> All() const
    {
        return {&help,      &version,   &list,       &name,  &exportTo, &print,  &paper,
                &instrument, &tuning,   &key,       &chord,      &scale, &include,  &exclude, &numbers,
                &flats,     &spelling,  &fileNames, &noteNames,  &leftHanded, &frets, &legend, &look,
                &positions, &shapes,    &span,      &words,      &chords, &song, &capo, &asPlayed, &transpose, &title};
    }
};

// "--name", as a message names an option.
QString Dashed(const QCommandLineOption &option);

// What a reader of the options found wrong: the line to show. Bad input ends the
// run before anything is written or sent.
struct Problem {
    QString message;
    // Said before the work is done: how something that could be read two
    // ways was read.
    QStringList notes;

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

// Parses the program's own arguments; false, with `problem` said, for a
// mistake in them: an unknown option, a stray word, an option given twice.
bool Parse(Problem &problem, const QByteArrayList &own, Parsed &parsed);

// Refuses any of `options` that is set, saying what it goes with.
bool RefuseAny(Problem &problem, const Parsed &parsed, std::initializer_list<const QCommandLineOption *> options,
               const QString &goesWith /* "%1 goes with ..." */);

} // namespace CommandLine
