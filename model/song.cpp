// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/song.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace model {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> found;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > at)
            found.push_back(text.substr(at, end - at));
        at = end;
    }
    return found;
}

// Whether the bytes are UTF-8 text: no NUL, no byte that starts or goes on
// a character wrongly.
bool isText(std::string_view bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const int more = byte < 0x80 ? 0 : (byte & 0xE0) == 0xC0 ? 1 : (byte & 0xF0) == 0xE0 ? 2
                                           : (byte & 0xF8) == 0xF0 ? 3 : -1;
        if (byte == 0 || more < 0 || (more == 1 && byte < 0xC2) || at + size_t(more) >= bytes.size())
            return false;
        for (int next = 1; next <= more; ++next) {
            if ((static_cast<unsigned char>(bytes[at + size_t(next)]) & 0xC0) != 0x80)
                return false;
        }
        at += size_t(more) + 1;
    }
    return true;
}

// A song's chord, its root named; nothing for a name that is no chord.
std::optional<SongChord> chordNamed(std::string_view written, NameSystem system)
{
    const ChordSymbol symbol = readChordSymbol(written, system);
    if (!isPitchClass(symbol.root) || symbol.chord.row < 0)
        return std::nullopt;
    return SongChord{std::string(written), symbol, std::nullopt};
}

void keepOnce(Song &song, SongChord chord)
{
    if (std::find(song.chords.begin(), song.chords.end(), chord) == song.chords.end())
        song.chords.push_back(std::move(chord));
}

// A fret a string, "x" or "-1" or "N" for a muted string, each at or above
// `base` counted from 1 (a define's base fret), as ChordPro writes them.
std::optional<StringFrets> fretsOf(const std::vector<std::string_view> &typed, int base, const TunedStrings &strings)
{
    if (typed.size() != size_t(strings.count))
        return std::nullopt;
    StringFrets frets{};
    frets.fill(kMuted);
    for (int string = 0; string < strings.count; ++string) {
        const std::string_view fret = typed[size_t(string)];
        if (fret == "x" || fret == "X" || fret == "-1" || fret == "N" || fret == "-") {
            frets[size_t(string)] = kMuted;
            continue;
        }
        int value = 0;
        if (!parseWholeNumber(fret, kHighestFret, value))
            return std::nullopt;
        value = value > 0 ? value + base - 1 : 0;
        if (value > kHighestFret || !strings.playable(string, value))
            return std::nullopt;
        frets[size_t(string)] = value;
    }
    return frets;
}

struct Define {
    std::string name;
    std::optional<StringFrets> frets;
};

// "{define: Am base-fret 1 frets x 0 2 2 1 0}"'s value.
Define defineOf(std::string_view value, const TunedStrings &strings)
{
    const std::vector<std::string_view> parts = words(value);
    Define define;
    if (parts.empty())
        return define;
    define.name = std::string(parts.front());
    int base = 1;
    for (size_t at = 1; at < parts.size(); ++at) {
        const std::string word = lowered(parts[at]);
        if (word == "base-fret" && at + 1 < parts.size()) {
            if (!parseWholeNumber(parts[at + 1], kHighestFret, base) || base < 1)
                return define;
            ++at;
        } else if (word == "frets") {
            std::vector<std::string_view> frets;
            while (at + 1 < parts.size() && lowered(parts[at + 1]) != "fingers" && lowered(parts[at + 1]) != "keys")
                frets.push_back(parts[++at]);
            define.frets = fretsOf(frets, base, strings);
            if (!define.frets)
                return define;
        }
    }
    return define;
}

} // namespace

SongReading readChordList(std::string_view typed, NameSystem system, const TunedStrings &strings)
{
    SongReading reading;
    for (const std::string_view word : words(typed)) {
        const size_t colon = word.find(':');
        const std::string_view name = word.substr(0, colon);
        std::optional<SongChord> chord = chordNamed(name, system);
        if (!chord) {
            reading.problem = {SongProblem::Kind::UnknownChord, 0, std::string(name)};
            return reading;
        }
        if (colon != std::string_view::npos) {
            std::string frets(word.substr(colon + 1));
            std::replace(frets.begin(), frets.end(), '-', ' ');
            const TypedFrets read = readFrets(frets, strings);
            if (read.problem != FretsProblem::None) {
                reading.problem = {SongProblem::Kind::BadShape, 0, std::string(word)};
                return reading;
            }
            chord->frets = read.frets;
        }
        keepOnce(reading.song, std::move(*chord));
    }
    return reading;
}

SongReading readChordPro(std::string_view text, NameSystem system, const TunedStrings &strings)
{
    SongReading reading;
    Song &song = reading.song;
    SongProblem &problem = reading.problem;
    if (text.size() > kMostSongBytes) {
        problem = {SongProblem::Kind::TooLarge, 0, {}};
        return reading;
    }
    std::vector<Define> defines;
    std::unordered_set<std::string> seen; // the chords read so far, as written, each read once
    int lineNumber = 0;
    for (size_t at = 0; at <= text.size() && problem.kind == SongProblem::Kind::None;) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (line.size() > kMostSongLineBytes) {
            problem = {SongProblem::Kind::LineTooLong, lineNumber, {}};
            break;
        }
        if (!isText(line)) {
            problem = {SongProblem::Kind::NotText, lineNumber, {}};
            break;
        }
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        if (content.front() == '{') {
            const std::string_view inside = trimmed(content.substr(1, content.find('}') - 1));
            const size_t colon = inside.find_first_of(": ");
            const std::string name = lowered(trimmed(inside.substr(0, colon)));
            const std::string_view value =
                colon == std::string_view::npos ? std::string_view() : trimmed(inside.substr(colon + 1));
            if ((name == "title" || name == "t") && song.title.empty())
                song.title = std::string(value);
            else if ((name == "subtitle" || name == "st" || name == "artist") && song.artist.empty())
                song.artist = std::string(value);
            else if (name == "key" && song.key.empty())
                song.key = std::string(value);
            else if (name == "capo" && !parseWholeNumber(value, kHighestCapo, song.capo))
                problem = {SongProblem::Kind::BadCapo, lineNumber, std::string(value)};
            else if (name == "define") {
                Define define = defineOf(value, strings);
                if (!define.frets)
                    problem = {SongProblem::Kind::BadShape, lineNumber, std::string(value)};
                defines.push_back(std::move(define));
            }
            continue;
        }
        for (size_t open = line.find('['); open != std::string_view::npos; open = line.find('[', open + 1)) {
            const size_t close = line.find(']', open);
            if (close == std::string_view::npos) {
                problem = {SongProblem::Kind::UnclosedChord, lineNumber, std::string(line.substr(open))};
                break;
            }
            const std::string_view written = trimmed(line.substr(open + 1, close - open - 1));
            open = close;
            if (written.empty() || written.front() == '*' || written == "N.C." || written == "NC"
                || !seen.insert(std::string(written)).second)
                continue;
            std::optional<SongChord> chord = chordNamed(written, system);
            if (!chord) {
                problem = {SongProblem::Kind::UnknownChord, lineNumber, std::string(written)};
                break;
            }
            keepOnce(song, std::move(*chord));
        }
    }
    // A player's own shape takes the place of the first.
    for (SongChord &chord : song.chords) {
        for (const Define &define : defines) {
            if (define.name == chord.written)
                chord.frets = define.frets;
        }
    }
    return reading;
}

} // namespace model
