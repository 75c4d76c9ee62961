// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readinstrument.h"

#include "app/readrequest.h"
#include "text/modeltext.h"

#include <algorithm>

namespace CommandLine {

// Settles which instrument the sheets are drawn for, then refuses what that instrument cannot
// show. The two functions run at opposite ends of ReadRequest: the first before the tuning is
// read, the second once the strings are final. In between, the chosen instrument travels as a
// pointer in the request, null after an unknown name.
bool ReadInstrument(Problem &problem, const Parsed &parsed, const model::Instrument *&instrument)
{
    instrument = &model::sixStringGuitar();
    if (!parsed.IsSet(parsed.options.instrument))
        return true;
    const QString typed = parsed.Value(parsed.options.instrument);
    instrument = model::findInstrument(ToModel(typed.trimmed()));
    if (instrument)
        return true;
    QStringList names;
    for (const model::Instrument &known : model::instruments())
        names << ModelText(known.id);
    return problem.Refuse(Messages::tr("unknown instrument \"%1\"; %2"), typed,
                          Messages::tr("the instruments are: %1").arg(names.join(QStringLiteral(", "))));
}

bool FitsInstrument(Problem &problem, const Parsed &parsed, const model::SheetRequest &request)
{
    const Options &o = parsed.options;
    const model::Instrument &instrument = *request.instrument;
    const QString name = ModelText(instrument.id);
    const bool listsShapes = parsed.Value(o.list).compare(QLatin1String("shapes"), Qt::CaseInsensitive) == 0;
    if (!instrument.chordShapes
        && (parsed.IsSet(o.shapes) || parsed.IsSet(o.name) || listsShapes || parsed.IsSet(o.chords)
            || parsed.IsSet(o.song)))
        return problem.Say(Messages::tr("--instrument %1 plays single notes: chord shapes are drawn for the "
                                        "guitars, the ukuleles, the mandolin and the banjo")
                               .arg(name));
    // RefuseAny is true when --capo was not given. The first placeholder is filled with "%1"
    // itself, so it is still there for RefuseAny to put the option's name in.
    if (instrument.shortString >= 0
        && !RefuseAny(problem, parsed, {&o.capo},
                      Messages::tr("%1 on the neck leaves the short string of --instrument %2 alone; give its "
                                   "sheets without it")
                          .arg(QStringLiteral("%1"), name)))
        return false;
    // Taken from the request's strings, not the instrument's table, so the tuning that was read
    // decides. One nut above 0 is enough: nuts of 0 0 0 0 5 make a short string.
    const bool shortString = std::any_of(request.state.strings.nuts.begin(), request.state.strings.nuts.end(),
                                         [](int nut) { return nut > 0; });
    if (parsed.IsSet(o.positions) && (shortString || request.state.strings.reentrant()))
        return problem.Say(Messages::tr("scale positions are drawn for strings that rise in pitch from the low "
                                        "string, without a short string: not for --instrument %1 in this tuning")
                               .arg(name));
    return true;
}

} // namespace CommandLine
