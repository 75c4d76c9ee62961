// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listanswers.h"

#include "app/readrequest.h"
#include "model/catalogue.h"
#include "model/chordnames.h"
#include "model/keychords.h"
#include "model/shapesheet.h"
#include "model/sheets.h"
#include "model/songsheet.h"
#include "model/tuning.h"
#include "text/modeltext.h"
#include "text/userspeech.h"

namespace CommandLine {

namespace {

// A chord on `root`, which its own intervals spell.
model::FinderState ChordOn(const model::FinderState &state, model::PitchClass root, int chord)
{
    model::FinderState named = state;
    named.source = model::Source::Chords;
    named.chosen = chord;
    named.key = root;
    named.keyLetter = -1;
    return named;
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

// The twelve keys, as --key reads them, or as file names may hold them.
QStringList KeyLines(const ListQuestion &question)
{
    QStringList names = KeyNames(question.spelling, question.system);
    if (question.fileNames) {
        for (QString &name : names)
            name = ComposedText(model::fileSafeName(ToModel(name), question.system));
    }
    return names;
}

QStringList ShapeLines(const ListQuestion &question)
{
    QStringList lines;
    const model::FinderState &state = question.state;
    if (question.kind == ListQuestion::Kind::ShapeWords) {
        // Said as the sheet's boxes are, in the user's language.
        for (const std::string &described :
             model::shapeDescriptions(state, question.limits, UsersSpeech(), UsersShapeWords()))
            lines << ComposedText(described);
        return lines;
    }
    // The strings stay low to high in text, left-handed or not; a header
    // says what the columns are, as a listener needs to know. A variant is
    // indented under its whole shape.
    for (const model::ChordShape &shape : model::chordShapes(state.strings, state.key,
                                                             model::ChordCatalogue[size_t(state.chosen)].formula,
                                                             question.limits, state.bass))
        lines << (shape.variant ? QStringLiteral("  ") : QString()) + ComposedText(model::shapeLine(shape));
    if (!lines.isEmpty())
        lines.prepend(QStringLiteral("# %1 shapes: frets of strings %2 to 1 (x muted), then fingers (- none); "
                                     "indented, the shape above with strings left out or added")
                          .arg(lines.size())
                          .arg(state.strings.count));
    return lines;
}

QStringList ChordNameLines(const ListQuestion &question)
{
    QStringList lines;
    const model::FinderState &state = question.state;
    // The symbol a guitarist writes, then the chord in words.
    // Strings that do not rise in pitch have no bass string to name an
    // inversion by: a ukulele's C is C, not C/G through its high G.
    const bool trueBass = !state.strings.reentrant();
    for (const model::ChordName &name :
         model::namesOfNotes(model::soundingNotes(state.strings, question.frets), trueBass)) {
        model::FinderState chord = ChordOn(state, name.root, name.chord);
        if (name.bass != name.root)
            chord.bass = name.bass;
        lines << ComposedText(model::chordSymbol(chord, UsersSpeech())) + QLatin1Char('\t') + KeyedEntryName(chord);
    }
    return lines;
}

QStringList KeyChordLines(const ListQuestion &question)
{
    QStringList lines;
    const model::FinderState &state = question.state;
    // Each chord's numeral, then its symbol, the root as the scale writes it
    // (or with the sharps or flats asked for).
    for (const model::KeyChord &chord :
         model::chordsOfKey(state.key, state.keyLetter, model::ScaleCatalogue[size_t(state.chosen)])) {
        const QString symbol =
            state.spelling == model::Spelling::ByKey
                ? ComposedText(model::keyChordSymbol(chord, state.names))
                : ModelText(model::pitchNames(state.spelling, state.names)[size_t(chord.root)])
                      + ModelText(model::ChordCatalogue[size_t(chord.chord)].symbol);
        lines << ComposedText(model::romanNumeral(chord)) + QLatin1Char(' ') + symbol;
    }
    return lines;
}

} // namespace

QString KeyedEntryName(const model::FinderState &state)
{
    return ComposedText(model::keyedEntryName(state, UsersSpeech()));
}

QString NoShapes(const model::FinderState &state, const model::ShapeLimits &limits)
{
    return NoShapes(KeyedEntryName(state), limits);
}

QString NoShapes(const QString &chord, const model::ShapeLimits &limits)
{
    return Messages::tr("%1 has no shape a hand can hold in this tuning on frets %2 to %3 within a span of %4 frets")
        .arg(chord)
        .arg(limits.frets.first)
        .arg(limits.frets.last)
        .arg(limits.span);
}

Found Answer(const ListQuestion &question)
{
    Found found;
    switch (question.kind) {
    case ListQuestion::Kind::Instruments:
        // Each as --instrument takes it, a tab, its name and its strings.
        for (const model::Instrument &instrument : model::instruments())
            found.lines << ModelText(instrument.id) + QLatin1Char('\t')
                               + TranslatedName(kInstrumentNames, instrument.name) + QStringLiteral(": ")
                               + ModelText(instrument.tunings.front().pitches);
        break;
    case ListQuestion::Kind::Tunings:
        found.lines = NamesOf(question.instrument->tunings);
        break;
    case ListQuestion::Kind::Chords:
        found.lines = NamesWithShortNames(model::ChordCatalogue);
        break;
    case ListQuestion::Kind::Scales:
        found.lines = NamesWithShortNames(model::ScaleCatalogue);
        break;
    case ListQuestion::Kind::Keys:
        found.lines = KeyLines(question);
        break;
    case ListQuestion::Kind::Shapes:
    case ListQuestion::Kind::ShapeWords:
        found.lines = ShapeLines(question);
        if (found.lines.isEmpty())
            found.nothing = NoShapes(question.state, question.limits);
        break;
    case ListQuestion::Kind::ChordName:
        found.lines = ChordNameLines(question);
        if (found.lines.isEmpty())
            found.nothing = Messages::tr("the frets \"%1\" make no chord of the chord list").arg(question.typed);
        break;
    case ListQuestion::Kind::KeyChords:
        found.lines = KeyChordLines(question);
        break;
    case ListQuestion::Kind::Positions:
        found.lines = ComposedText(model::positionList(question.state, question.positions, UsersSpeech(),
                                                       UsersPositionWords()))
                          .split(QLatin1Char('\n'));
        found.lines.removeLast(); // after the last line's break
        break;
    case ListQuestion::Kind::SongShapes: {
        // Each chord's name, a tab, its first shape.
        const model::SongSheets song = model::songSheets(question.song->song, question.state, question.song->play,
                                                         question.limits, UsersSpeech(), UsersShapeWords(),
                                                         UsersSheetWords());
        if (!song.unheld.empty())
            found.nothing = NoShapes(ComposedText(song.unheld), question.limits);
        for (const model::ShapeSheet &sheet : song.sheets) {
            for (const model::ShapeBox &box : sheet.boxes)
                found.lines << ComposedText(box.name) + QLatin1Char('\t') + ComposedText(model::shapeLine(box.shape));
        }
        if (!found.nothing.isEmpty())
            found.lines.clear();
        break;
    }
    }
    return found;
}

} // namespace CommandLine
