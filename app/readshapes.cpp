// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readshapes.h"

#include "app/readrequest.h"
#include "app/readwork.h"
#include "model/chordnames.h"
#include "text/modeltext.h"
#include "text/userspeech.h"

namespace CommandLine {

namespace {

// A note as the state's key, chord or scale writes it.
QString NoteName(const model::FinderState &state, model::PitchClass note)
{
    return ModelText(model::noteWriting(state).names[size_t(model::semitonesAbove(state.key, note))]);
}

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

// The request's state for one chord or scale in one key.
bool ReadOneState(Problem &problem, const Parsed &parsed, model::SheetRequest &request, const QString &list)
{
    return ReadRequest(problem, parsed, request)
           && (!request.isBook()
               || problem.Say(Messages::tr("%1 takes one key and one chord or scale; \"all\" makes a book").arg(list)));
}

} // namespace

QString KeyedEntryName(const model::FinderState &state)
{
    return ComposedText(model::keyedEntryName(state, UsersSpeech()));
}

QString NoShapes(const model::FinderState &state, const model::ShapeLimits &limits)
{
    return Messages::tr("%1 has no shape a hand can hold in this tuning on frets %2 to %3 within a span of %4 frets")
        .arg(KeyedEntryName(state))
        .arg(limits.frets.first)
        .arg(limits.frets.last)
        .arg(limits.span);
}

bool ReadSpan(Problem &problem, const Parsed &parsed, int &span)
{
    span = model::kUsualSpan;
    if (!parsed.IsSet(parsed.options.span))
        return true;
    const bool number = model::parseWholeNumber(ToModel(parsed.Value(parsed.options.span)), model::kWidestSpan, span);
    return (number && span >= model::kLeastSpan)
           || problem.Refuse(Messages::tr("unknown span \"%1\"; %2"), parsed.Value(parsed.options.span),
                             Messages::tr("give the frets a hand spans, from %1 to %2")
                                 .arg(model::kLeastSpan)
                                 .arg(model::kWidestSpan));
}

bool ReadShapeList(Problem &problem, const Parsed &parsed, Found &found)
{
    const Options &o = parsed.options;
    model::SheetRequest request;
    PageLook look;
    model::ShapeLimits limits;
    if (!RefuseAny(problem, parsed,
                   {&o.scale, &o.include, &o.exclude, &o.numbers, &o.title, &o.paper, &o.legend, &o.look,
                    &o.fileNames, &o.shapes},
                   Messages::tr("%1 does not go with --list shapes"))
        || !ReadOneState(problem, parsed, request, QStringLiteral("--list shapes")) || !ReadLook(problem, parsed, look)
        || !ReadSpan(problem, parsed, limits.span))
        return false;
    limits.frets = look.frets;
    const model::FinderState &state = request.state;
    if (parsed.IsSet(o.words)) {
        // Said as the sheet's boxes are, in the user's language.
        for (const std::string &described : model::shapeDescriptions(state, limits, UsersSpeech(), UsersShapeWords()))
            found.lines << ComposedText(described);
    } else {
        // The strings stay low to high in text, left-handed or not; a
        // header says what the columns are, as a listener needs to know.
        for (const model::ChordShape &shape : model::chordShapes(
                 state.openNotes, state.key, model::ChordCatalogue[size_t(state.chosen)].formula, limits))
            found.lines << ComposedText(model::shapeLine(shape));
        if (!found.lines.isEmpty())
            found.lines.prepend(QStringLiteral("# %1 shapes: frets of strings 6 to 1 (x muted), then fingers (- none)")
                                    .arg(found.lines.size()));
    }
    if (found.lines.isEmpty())
        found.nothing = NoShapes(state, limits);
    return true;
}

bool ReadChordName(Problem &problem, const Parsed &parsed, Found &found)
{
    const Options &o = parsed.options;
    model::SheetRequest request;
    if (!RefuseAny(problem, parsed, {&o.key, &o.chord, &o.scale, &o.include, &o.exclude, &o.numbers, &o.title,
                                     &o.paper, &o.leftHanded, &o.frets, &o.legend, &o.look, &o.fileNames, &o.shapes,
                                     &o.span},
                   Messages::tr("%1 does not go with --name"))
        || !ReadRequest(problem, parsed, request))
        return false;
    const QString typed = parsed.Value(o.name);
    const model::TypedFrets frets = model::readFrets(ToModel(typed));
    const QString example = Messages::tr("give a fret from 0 to 24 or x (muted) for each of the six strings, low "
                                         "string first, such as \"x 0 2 2 1 0\" or x02210");
    switch (frets.problem) {
    case model::FretsProblem::None:
        break;
    case model::FretsProblem::NotSixStrings:
        return problem.Refuse(Messages::tr("the frets \"%1\" are not six; %2"), typed, example);
    case model::FretsProblem::FretTooHigh:
        return problem.Refuse(Messages::tr("the frets \"%1\" go above fret 24; %2"), typed, example);
    case model::FretsProblem::NotAFret:
        return problem.Refuse(Messages::tr("the frets \"%1\" hold something that is not a fret; %2"), typed,
                              example);
    }
    const model::FinderState &state = request.state;
    for (const model::ChordName &name : model::namesOfNotes(model::soundingNotes(state.openNotes, frets.frets))) {
        const model::FinderState chord = ChordOn(state, name.root, name.chord);
        QString line = KeyedEntryName(chord);
        if (name.bass != name.root)
            line += QLatin1Char('/') + NoteName(chord, name.bass);
        found.lines << line;
    }
    if (found.lines.isEmpty())
        found.nothing = Messages::tr("the frets \"%1\" make no chord of the chord list").arg(typed);
    return true;
}

bool ReadKeyChords(Problem &problem, const Parsed &parsed, Found &found)
{
    const Options &o = parsed.options;
    model::SheetRequest request;
    if (!RefuseAny(problem, parsed, {&o.tuning, &o.chord, &o.include, &o.exclude, &o.numbers, &o.title, &o.paper,
                                     &o.leftHanded, &o.frets, &o.legend, &o.look, &o.fileNames, &o.shapes, &o.span},
                   Messages::tr("%1 does not go with --list chords"))
        || !ReadOneState(problem, parsed, request, QStringLiteral("--list chords --scale")))
        return false;
    const model::FinderState &state = request.state;
    // Each chord's root as the scale writes it.
    for (const model::KeyChord &chord :
         model::chordsOfKey(state.key, model::ScaleCatalogue[size_t(state.chosen)].formula))
        found.lines << QString::number(chord.degree) + QLatin1Char(' ')
                           + ComposedText(model::chordNameIn(state, chord.root, chord.chord, UsersSpeech()));
    return true;
}

} // namespace CommandLine
