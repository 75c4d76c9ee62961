// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/dowork.h"
#include "app/options.h"
#include "app/readrequest.h"
#include "app/readwork.h"
#include "app/terminal.h"

#include <new>

namespace CommandLine {

int RunWithoutWindow(const Arguments &arguments)
{
    const Options options;
    Problem problem;
    Parsed parsed{options, {}, {}};
    if (Parse(problem, arguments.own, parsed)) {
        if (const std::optional<Work> work = ReadWork(problem, parsed)) {
            for (const QString &note : problem.notes)
                Complain(note);
            // Memory that runs out ends the work as a failure, which leaves
            // the old file as it was and nothing of the new one.
            int status = kFailed;
            try {
                status = Do(*work, parsed);
            } catch (const std::bad_alloc &) {
                Complain(Messages::tr("not enough memory to finish"));
                return kFailed;
            }
            // Output that a script never got is a failure, whatever the
            // work did.
            if (const QString unwritten = FinishOutput(); !unwritten.isEmpty()) {
                Complain(Messages::tr("cannot write to standard output: %1").arg(unwritten));
                return kFailed;
            }
            return status;
        }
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
        && RefuseAny(problem, parsed,
                     {&o.paper, &o.title, &o.flats, &o.spelling, &o.fileNames, &o.legend, &o.look, &o.shapes,
                      &o.span, &o.chords, &o.song, &o.capo, &o.asPlayed, &o.transpose, &o.positions},
                     Messages::tr("%1 goes with --export or --print; the window takes --tuning, --key, --chord, "
                                  "--scale, --include, --exclude, --numbers, --note-names and --left-handed"))
        && RefuseAny(problem, parsed, {&o.words}, Messages::tr("%1 goes with --list shapes only"))
        && RefuseAny(problem, parsed, {&o.instrument},
                     Messages::tr("%1 goes with --export, --print, --list and --name; the window is a six-string "
                                  "guitar"))
        && RefuseAny(problem, parsed, {&o.frets},
                     Messages::tr("%1 goes with --export or --print; the window shows frets 0 to 14"))
        && ReadRequest(problem, parsed, request)
        && (request.state.names != model::NameSystem::Solfege
            || problem.Say(Messages::tr("--note-names solfege goes with --export or --print; the window's cells "
                                        "are too narrow for names such as Sol#")))
        && (!request.isBook()
            || problem.Say(Messages::tr("the window shows one key and one chord or scale; \"all\" makes a book "
                                        "with --export or --print")))
        && (request.state.source != model::Source::Chords
            || (size_t(request.state.chosen) < model::kChordListSize && !model::isPitchClass(request.state.bass))
            || problem.Say(Messages::tr("--chord \"%1\" goes with --export, --print, --list and --name; the "
                                        "window's chord list has the chords of --list chords up to Half "
                                        "Diminished 7th, each on its root")
                               .arg(parsed.Value(o.chord))));
    if (!read) {
        if (say)
            Complain(problem.message);
        status = kBadInput;
        return std::nullopt;
    }
    return WindowStart{request.state, request.tuningRow, parsed.IsSet(o.leftHanded)};
}

} // namespace CommandLine
