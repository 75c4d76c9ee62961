// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/keychords.h"

#include "model/chordnames.h"
#include "model/notenames.h"

#include <algorithm>
#include <tuple>

namespace model {

namespace {

// Triads first, then sevenths, then the rest: how harmony is taught.
int groupOf(const CatalogueEntry &chord)
{
    static constexpr std::string_view triads[] = {"Major", "Minor", "Diminished", "Augmented"};
    static constexpr std::string_view sevenths[] = {"Major 7th",      "Dominant 7th",    "Minor 7th",
                                                    "Half Diminished 7th", "Diminished 7th", "Minor Major 7th",
                                                    "Augmented 7th"};
    if (std::find(std::begin(triads), std::end(triads), chord.name) != std::end(triads))
        return 0;
    return std::find(std::begin(sevenths), std::end(sevenths), chord.name) != std::end(sevenths) ? 1 : 2;
}

// A scale the same a few semitones up, whole tone or diminished, whose
// notes cannot each take a letter of their own.
bool symmetric(const Formula &scale)
{
    const std::bitset<kPitchCount> notes = chordOffsets(scale);
    for (int shift = 1; shift < kPitchCount; ++shift) {
        if (((notes << size_t(shift)) | (notes >> size_t(kPitchCount - shift))) == notes)
            return true;
    }
    return false;
}

// The notes of an entry on `root` as its degrees spell them.
std::vector<SpelledNote> spelledNotes(SpelledNote root, const CatalogueEntry &entry)
{
    std::vector<SpelledNote> notes;
    const KeySpelling spelling = spellFrom(root, &entry, true);
    const std::bitset<kPitchCount> offsets = chordOffsets(entry.formula);
    for (size_t offset = 0; offset < kPitchCount; ++offset) {
        if (offsets.test(offset))
            notes.push_back(spelling.notes[offset]);
    }
    return notes;
}

} // namespace

std::vector<KeyChord> chordsOfKey(PitchClass key, int keyLetter, const CatalogueEntry &scale)
{
    std::vector<KeyChord> chords;
    if (!isPitchClass(key))
        return chords;
    const KeySpelling keySpelling = spellKey(key, keyLetter, &scale, false);
    const std::bitset<kPitchCount> inScale = chordOffsets(scale.formula);
    const bool byLetters = !symmetric(scale.formula);
    std::vector<SpelledNote> scaleNotes;
    for (size_t offset = 0; offset < kPitchCount; ++offset) {
        if (inScale.test(offset))
            scaleNotes.push_back(keySpelling.notes[offset]);
    }
    int degree = 0;
    for (size_t offset = 0; offset < kPitchCount; ++offset) {
        if (!inScale.test(offset))
            continue;
        ++degree;
        const SpelledNote root = keySpelling.notes[offset];
        for (size_t row = 0; row < ChordCatalogue.size(); ++row) {
            const std::vector<SpelledNote> notes = spelledNotes(root, ChordCatalogue[row]);
            const bool fits = std::all_of(notes.begin(), notes.end(), [&](SpelledNote note) {
                return byLetters ? std::find(scaleNotes.begin(), scaleNotes.end(), note) != scaleNotes.end()
                                 : inScale.test(size_t(semitonesAbove(key, pitchOf(note))));
            });
            if (fits)
                chords.push_back({degree, pitchOf(root), int(row), root, degreeAbove(keySpelling.key, root)});
        }
    }
    std::stable_sort(chords.begin(), chords.end(), [](const KeyChord &a, const KeyChord &b) {
        return std::make_tuple(groupOf(ChordCatalogue[size_t(a.chord)]), a.degree)
               < std::make_tuple(groupOf(ChordCatalogue[size_t(b.chord)]), b.degree);
    });
    return chords;
}

std::string romanNumeral(const KeyChord &chord)
{
    static constexpr std::string_view upper[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    static constexpr std::string_view lower[] = {"i", "ii", "iii", "iv", "v", "vi", "vii"};
    const std::string_view numeral = ChordCatalogue[size_t(chord.chord)].numeral;
    const bool minor = !numeral.empty() && numeral.front() == 'i';
    std::string written(size_t(std::abs(chord.interval.accidental)), chord.interval.accidental < 0 ? 'b' : '#');
    written += (minor ? lower : upper)[size_t(chord.interval.number - 1)];
    written += numeral.substr(std::min<size_t>(1, numeral.size()));
    return written;
}

std::string keyChordSymbol(const KeyChord &chord, NameSystem system)
{
    const SpelledNote root = chord.rootName;
    if (!isWritable(root))
        return {};
    return std::string(spelledNames(system)[spelledIndex(root.letter, root.accidental)])
           + std::string(ChordCatalogue[size_t(chord.chord)].symbol);
}

} // namespace model

