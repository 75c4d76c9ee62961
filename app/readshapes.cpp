// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readshapes.h"

#include "text/modeltext.h"
#include "text/userspeech.h"

#include "app/readrequest.h"
#include "app/readwork.h"

namespace CommandLine {

namespace {

// The request's state for one chord or scale in one key.
bool ReadOneState(Problem &problem, const Parsed &parsed, model::SheetRequest &request, const QString &list)
{
    return ReadRequest(problem, parsed, request)
           && (!request.isBook()
               || problem.Say(Messages::tr("%1 takes one key and one chord or scale; \"all\" makes a book").arg(list)));
}

} // namespace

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

bool ReadShapeList(Problem &problem, const Parsed &parsed, ListQuestion &question)
{
    const Options &o = parsed.options;
    model::SheetRequest request;
    PageLook look;
    if (!RefuseAny(problem, parsed,
                   {&o.scale, &o.include, &o.exclude, &o.numbers, &o.title, &o.paper, &o.legend, &o.look,
                    &o.fileNames, &o.shapes},
                   Messages::tr("%1 does not go with --list shapes"))
        || !ReadOneState(problem, parsed, request, QStringLiteral("--list shapes")) || !ReadLook(problem, parsed, look)
        || !ReadSpan(problem, parsed, question.limits.span))
        return false;
    question.kind = parsed.IsSet(o.words) ? ListQuestion::Kind::ShapeWords : ListQuestion::Kind::Shapes;
    question.state = request.state;
    question.limits.frets = look.frets;
    if (AsksForSong(parsed)) {
        question.song = ReadSong(problem, parsed, request);
        question.kind = ListQuestion::Kind::SongShapes;
        return question.song && RefuseAny(problem, parsed, {&o.words}, Messages::tr("%1 does not go with a song's "
                                                                                   "chords"));
    }
    return true;
}

bool ReadChordName(Problem &problem, const Parsed &parsed, ListQuestion &question)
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
    const model::TunedStrings &strings = request.state.strings;
    const model::TypedFrets frets = model::readFrets(ToModel(typed), strings);
    const bool guitar = request.instrument == &model::sixStringGuitar();
    const QString example =
        guitar ? Messages::tr("give a fret from 0 to 24 or x (muted) for each of the six strings, low "
                              "string first, such as \"x 0 2 2 1 0\" or x02210")
               : Messages::tr("give a fret from 0 to 24 or x (muted) for each of the %1 strings of --instrument "
                              "%2, low string first")
                     .arg(strings.count)
                     .arg(ModelText(request.instrument->id));
    switch (frets.problem) {
    case model::FretsProblem::None:
        break;
    case model::FretsProblem::WrongStringCount:
        return problem.Refuse(guitar ? Messages::tr("the frets \"%1\" are not six; %2")
                                     : Messages::tr("the frets \"%1\" are not one a string; %2"),
                              typed, example);
    case model::FretsProblem::BelowTheNut:
        return problem.Refuse(Messages::tr("the frets \"%1\" stop a short string below its own nut; %2"), typed,
                              Messages::tr("its open note is 0, its first fret the one above its nut"));
    case model::FretsProblem::FretTooHigh:
        return problem.Refuse(Messages::tr("the frets \"%1\" go above fret 24; %2"), typed, example);
    case model::FretsProblem::NotAFret:
        return problem.Refuse(Messages::tr("the frets \"%1\" hold something that is not a fret; %2"), typed,
                              example);
    }
    question.kind = ListQuestion::Kind::ChordName;
    question.state = request.state;
    question.frets = frets.frets;
    question.typed = typed;
    return true;
}

bool ReadPositionSystem(Problem &problem, const Parsed &parsed, model::PositionSystem &system)
{
    const Options &o = parsed.options;
    if (!model::readPositionSystem(ToModel(parsed.Value(o.positions)), system))
        return problem.Refuse(Messages::tr("unknown positions \"%1\"; %2"), parsed.Value(o.positions),
                              Messages::tr("the positions are: caged, boxes, 3nps"));
    // Positions are a scale's, each at its own frets on the open strings.
    return RefuseAny(problem, parsed, {&o.chord, &o.chords, &o.song, &o.shapes, &o.frets, &o.capo, &o.span},
                     Messages::tr("%1 does not go with --positions"))
           && (parsed.IsSet(o.scale) || problem.Say(Messages::tr("--positions goes with --scale")));
}

bool PositionsOfOneScale(Problem &problem, const model::FinderState &state, model::PositionSystem system)
{
    const model::PositionsProblem missing = model::scalePositions(state, system).problem;
    return missing == model::PositionsProblem::None
           || problem.Say(ComposedText(model::positionsProblemText(missing, system, UsersPositionWords())));
}

bool ReadPositionList(Problem &problem, const Parsed &parsed, ListQuestion &question)
{
    const Options &o = parsed.options;
    model::SheetRequest request;
    if (!parsed.IsSet(o.positions))
        return problem.Say(Messages::tr("--list positions goes with --positions"));
    if (!ReadPositionSystem(problem, parsed, question.positions)
        || !RefuseAny(problem, parsed, {&o.include, &o.exclude, &o.numbers, &o.title, &o.paper, &o.leftHanded,
                                        &o.legend, &o.look, &o.fileNames},
                      Messages::tr("%1 does not go with --list positions"))
        || !ReadOneState(problem, parsed, request, QStringLiteral("--list positions"))
        || !PositionsOfOneScale(problem, request.state, question.positions))
        return false;
    question.kind = ListQuestion::Kind::Positions;
    question.state = request.state;
    return true;
}

bool ReadKeyChords(Problem &problem, const Parsed &parsed, ListQuestion &question)
{
    const Options &o = parsed.options;
    model::SheetRequest request;
    if (!RefuseAny(problem, parsed, {&o.tuning, &o.chord, &o.include, &o.exclude, &o.numbers, &o.title, &o.paper,
                                     &o.leftHanded, &o.frets, &o.legend, &o.look, &o.fileNames, &o.shapes, &o.span},
                   Messages::tr("%1 does not go with --list chords"))
        || !ReadOneState(problem, parsed, request, QStringLiteral("--list chords --scale")))
        return false;
    question.kind = ListQuestion::Kind::KeyChords;
    question.state = request.state;
    return true;
}

} // namespace CommandLine
