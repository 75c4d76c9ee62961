// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readsong.h"

#include "app/readrequest.h"
#include "text/modeltext.h"

#include <QFile>
#include <QFileInfo>

namespace CommandLine {

namespace {

// What stops a song being read, in words: "line 12: unknown chord "Hm7"".
QString SongProblemText(const model::SongProblem &problem, const QString &source, int strings)
{
    const QString text = ComposedText(problem.text);
    QString said;
    switch (problem.kind) {
    case model::SongProblem::Kind::None:
        return {};
    case model::SongProblem::Kind::UnknownChord:
        said = Messages::tr("unknown chord \"%1\"; a chord is a root and a symbol, such as Am, F#m7b5 or D/F# "
                            "(--list chords gives the symbols)").arg(text);
        break;
    case model::SongProblem::Kind::BadShape:
        said = strings == model::kGuitarStrings
                   ? Messages::tr("the shape \"%1\" is not six frets from 0 to 24, low string first, x for a "
                                  "muted string")
                         .arg(text)
                   : Messages::tr("the shape \"%1\" is not %2 frets from 0 to 24, one a string, low string first, "
                                  "x for a muted string")
                         .arg(text)
                         .arg(strings);
        break;
    case model::SongProblem::Kind::UnclosedChord:
        said = Messages::tr("the chord \"%1\" has no closing ]").arg(text);
        break;
    case model::SongProblem::Kind::BadCapo:
        said = Messages::tr("the capo \"%1\" is not a fret from 1 to 12").arg(text);
        break;
    case model::SongProblem::Kind::TooLarge:
        return Messages::tr("%1 is larger than %2 MiB, the most a song file may be")
            .arg(source)
            .arg(model::kMostSongBytes >> 20);
    case model::SongProblem::Kind::LineTooLong:
        said = Messages::tr("the line is longer than %1 KiB, the most a song's line may be")
                   .arg(model::kMostSongLineBytes >> 10);
        break;
    case model::SongProblem::Kind::NotText:
        said = Messages::tr("the line is not text (a NUL byte, or bytes that are not UTF-8)");
        break;
    }
    return problem.line > 0 ? Messages::tr("%1, line %2: %3").arg(source).arg(problem.line).arg(said)
                            : Messages::tr("%1: %2").arg(source, said);
}

// A song file read whole, if it is no larger than a song may be.
std::optional<QByteArray> ReadSongFile(Problem &problem, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem.Say(Messages::tr("cannot read the song \"%1\": %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // Read one byte past the bound, so that a file that grows or lies
    // about its size is still refused.
    QByteArray bytes = file.read(qint64(model::kMostSongBytes) + 1);
    if (bytes.isEmpty() && file.error() != QFileDevice::NoError) {
        problem.Say(Messages::tr("cannot read the song \"%1\": %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool ReadNumberWithin(Problem &problem, const Parsed &parsed, const QCommandLineOption &option, int least, int most,
                int &value)
{
    const QString typed = parsed.Value(option).trimmed();
    bool negative = typed.startsWith(QLatin1Char('-'));
    int magnitude = 0;
    if (model::parseWholeNumber(ToModel(negative ? typed.mid(1) : typed), 99, magnitude)) {
        value = negative ? -magnitude : magnitude;
        if (value >= least && value <= most)
            return true;
    }
    return problem.Say(Messages::tr("%1 \"%2\" is not a number from %3 to %4")
                           .arg(Dashed(option), parsed.Value(option))
                           .arg(least)
                           .arg(most));
}

bool AsksForSong(const Parsed &parsed)
{
    const Options &o = parsed.options;
    return parsed.IsSet(o.chords) || parsed.IsSet(o.song);
}

std::optional<SongAsked> ReadSong(Problem &problem, const Parsed &parsed, const model::SheetRequest &request)
{
    const model::NameSystem system = request.state.names;
    const model::TunedStrings &strings = request.state.strings;
    const Options &o = parsed.options;
    if (parsed.IsSet(o.chords) && parsed.IsSet(o.song)) {
        problem.Say(Messages::tr("give --chords or --song, not both"));
        return std::nullopt;
    }
    if (!RefuseAny(problem, parsed, {&o.chord, &o.scale, &o.key, &o.include, &o.exclude, &o.legend, &o.look},
                   Messages::tr("%1 does not go with a song's chords")))
        return std::nullopt;
    SongAsked asked;
    model::SongReading reading;
    QString source;
    if (parsed.IsSet(o.chords)) {
        source = Dashed(o.chords);
        reading = model::readChordList(ToModel(parsed.Value(o.chords)), system, strings);
        if (reading.problem.kind == model::SongProblem::Kind::None && reading.song.chords.empty()) {
            problem.Say(Messages::tr("--chords gives no chord; give them as \"Am F C G\""));
            return std::nullopt;
        }
    } else {
        source = parsed.Value(o.song);
        const std::optional<QByteArray> bytes = ReadSongFile(problem, source);
        if (!bytes)
            return std::nullopt;
        reading = model::readChordPro(std::string_view(bytes->constData(), size_t(bytes->size())), system, strings);
        if (reading.problem.kind == model::SongProblem::Kind::None && reading.song.chords.empty()) {
            problem.Say(Messages::tr("%1 has no chord in square brackets, such as [Am]").arg(source));
            return std::nullopt;
        }
        // A file's chords are the shapes its player plays over its capo.
        asked.play.asPlayed = true;
        asked.play.capo = reading.song.capo;
        if (reading.song.title.empty())
            reading.song.title = ToModel(QFileInfo(source).completeBaseName());
    }
    if (reading.problem.kind != model::SongProblem::Kind::None) {
        problem.Say(SongProblemText(reading.problem, source, strings.count));
        return std::nullopt;
    }
    asked.song = std::move(reading.song);
    if (parsed.IsSet(o.capo) && !ReadNumberWithin(problem, parsed, o.capo, 1, model::kHighestCapo, asked.play.capo))
        return std::nullopt;
    if (asked.play.capo > 0 && request.instrument->shortString >= 0) {
        problem.Say(Messages::tr("%1 has a capo, which leaves the short string of --instrument %2 alone")
                        .arg(source, ModelText(request.instrument->id)));
        return std::nullopt;
    }
    if (parsed.IsSet(o.transpose) && !ReadNumberWithin(problem, parsed, o.transpose, -11, 11, asked.play.transpose))
        return std::nullopt;
    if (parsed.IsSet(o.asPlayed)) {
        if (!parsed.IsSet(o.chords) || asked.play.capo == 0) {
            problem.Say(Messages::tr("%1 goes with --chords and --capo").arg(Dashed(o.asPlayed)));
            return std::nullopt;
        }
        asked.play.asPlayed = true;
    }
    return asked;
}

} // namespace CommandLine
