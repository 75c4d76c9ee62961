// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"

#include "model/pitch.h"
#include "model/spelling.h"

#include <algorithm>
#include <string>

namespace model {

namespace {

// The list's name as it should have been spelt, for matching typed names.
std::string correctedLooseName(std::string_view name)
{
    std::string loose = looseName(name);
    static constexpr std::string_view misspelt = "diminshed", right = "diminished";
    if (const size_t at = loose.find(misspelt); at != std::string::npos)
        loose.replace(at, misspelt.size(), right);
    return loose;
}

// The lower-case words of a name, the list's misspelling put right.
std::vector<std::string> wordsOf(std::string_view name)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(name) + ' ') {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letterOrDigit) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(correctedLooseName(word));
            word.clear();
        }
    }
    return words;
}

int rowNamed(std::span<const CatalogueEntry> catalogue, std::string_view name)
{
    for (size_t row = 0; row < catalogue.size(); ++row) {
        if (catalogue[row].name == name)
            return int(row);
    }
    return -1;
}

// A short name of lower-case words, such as "natural minor", not a symbol.
bool isWordName(std::string_view alias)
{
    return alias.size() >= 3
           && std::all_of(alias.begin(), alias.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == ' '; });
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::span<const EntryAlias> aliasesOf(std::span<const CatalogueEntry> catalogue)
{
    if (catalogue.data() == ChordCatalogue.data())
        return ChordAliases;
    if (catalogue.data() == ScaleCatalogue.data())
        return ScaleAliases;
    return {};
}

std::vector<std::string_view> shortNames(std::span<const CatalogueEntry> catalogue, int row)
{
    std::vector<std::string_view> names;
    if (row < 0 || row >= int(catalogue.size()))
        return names;
    for (const EntryAlias &alias : aliasesOf(catalogue)) {
        if (alias.entry == catalogue[size_t(row)].name)
            names.push_back(alias.alias);
    }
    return names;
}

EntryMatch readEntry(std::span<const CatalogueEntry> catalogue, std::string_view typed)
{
    typed = trimmed(typed);
    const std::span<const EntryAlias> aliases = aliasesOf(catalogue);
    for (const EntryAlias &alias : aliases) {
        if (alias.alias == typed)
            return {rowNamed(catalogue, alias.entry), {}};
    }
    // In any case, only where that leaves one entry: "MAJ7", but not "M7".
    int caseless = -1;
    bool several = false;
    for (const EntryAlias &alias : aliases) {
        if (equalIgnoringCase(alias.alias, typed)) {
            const int row = rowNamed(catalogue, alias.entry);
            several = several || (caseless >= 0 && caseless != row);
            caseless = row;
        }
    }
    if (caseless >= 0 && !several)
        return {caseless, {}};
    const std::string loose = looseName(typed);
    for (size_t row = 0; row < catalogue.size(); ++row) {
        if (looseName(catalogue[row].name) == loose || correctedLooseName(catalogue[row].name) == loose)
            return {int(row), {}};
    }
    // Names of words, as loosely as the list's own ("natural-minor").
    for (const EntryAlias &alias : aliases) {
        if (isWordName(alias.alias) && looseName(alias.alias) == loose)
            return {rowNamed(catalogue, alias.entry), {}};
    }
    // The entries whose names hold every word typed.
    const std::vector<std::string> words = wordsOf(typed);
    EntryMatch match;
    if (words.empty())
        return match;
    for (size_t row = 0; row < catalogue.size(); ++row) {
        const std::vector<std::string> entryWords = wordsOf(catalogue[row].name);
        const bool all = std::all_of(words.begin(), words.end(), [&entryWords](const std::string &word) {
            return std::find(entryWords.begin(), entryWords.end(), word) != entryWords.end();
        });
        if (all)
            match.candidates.push_back(int(row));
    }
    if (match.candidates.size() == 1) {
        match.row = match.candidates.front();
        match.candidates.clear();
    }
    return match;
}

namespace {

ChordSymbol readRootedChord(std::string_view typed, NameSystem system);

// The longest note name at the start of `typed` with a chord's name after
// it; no root when there is none.
ChordSymbol rootAndChord(std::string_view typed, NameSystem system)
{
    // A root is at most a syllable and a sign of three bytes ("Sol\u266F").
    for (size_t length = std::min<size_t>(typed.size(), 6); length > 0; --length) {
        const PitchClass root = parseNoteName(typed.substr(0, length), system);
        if (!isPitchClass(root))
            continue;
        const std::string_view rest = trimmed(typed.substr(length));
        const EntryMatch chord = rest.empty() ? EntryMatch{0, {}} : readEntry(ChordCatalogue, rest);
        if (chord.row >= 0)
            return {root, chord};
    }
    return {};
}

} // namespace

ChordSymbol readChordSymbol(std::string_view typed, NameSystem system)
{
    typed = trimmed(typed);
    const ChordSymbol whole = readRootedChord(typed, system);
    const size_t slash = typed.rfind('/');
    if (whole.chord.row >= 0 || !whole.chord.candidates.empty() || slash == std::string_view::npos)
        return whole;
    const std::string_view bassName = trimmed(typed.substr(slash + 1));
    const PitchClass bass = parseNoteName(bassName, system);
    ChordSymbol over = readRootedChord(trimmed(typed.substr(0, slash)), system);
    if (!isPitchClass(bass) || !isPitchClass(over.root) || over.chord.row < 0)
        return whole;
    over.bass = bass;
    over.bassLetter = letterOfName(bassName, system);
    return over;
}

namespace {

ChordSymbol readRootedChord(std::string_view typed, NameSystem system)
{
    ChordSymbol symbol{kNoPitch, readEntry(ChordCatalogue, typed)};
    const bool named = symbol.chord.row >= 0 || !symbol.chord.candidates.empty();
    if (named && system != NameSystem::Solfege)
        return symbol;
    ChordSymbol rooted = rootAndChord(typed, system);
    if (!isPitchClass(rooted.root))
        return symbol;
    rooted.twoReadings = named;
    return rooted;
}

} // namespace

} // namespace model
