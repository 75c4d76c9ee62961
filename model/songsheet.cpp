// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/songsheet.h"

#include "model/notenames.h"
#include "model/spelling.h"

#include <algorithm>

namespace model {

namespace {

// The song's key as written ("Em"), or none.
struct SongKey {
    PitchClass tonic = kNoPitch;
    int letter = -1;
    const CatalogueEntry *scale = nullptr; // major or natural minor
};

SongKey keyOf(const Song &song, NameSystem system)
{
    const ChordSymbol key = readChordSymbol(song.key, system);
    if (!isPitchClass(key.root) || key.chord.row < 0)
        return {};
    const bool minor = ChordCatalogue[size_t(key.chord.row)].name == "Minor";
    const int scale = readEntry(ScaleCatalogue, minor ? "minor" : "major").row;
    return {key.root, letterOfName(song.key, system), &ScaleCatalogue[size_t(scale)]};
}

// How the chords moved by `shift` semitones are spelt: the song's key moved
// with them, or each chord on its own root.
class SongSpelling {
public:
    SongSpelling(const SongKey &key, int shift) : m_shift(shift)
    {
        if (isPitchClass(key.tonic)) {
            const PitchClass tonic = (key.tonic + shift + 2 * kPitchCount) % kPitchCount;
            m_key = spellKey(tonic, shift == 0 ? key.letter : -1, key.scale, false);
            m_hasKey = true;
        }
    }

    PitchClass Moved(PitchClass note) const { return (note + m_shift + 2 * kPitchCount) % kPitchCount; }

    // The chord's root; as written where nothing moves it.
    SpelledNote Root(const SongChord &chord, NameSystem system) const
    {
        const PitchClass root = Moved(chord.symbol.root);
        const int written = letterOfName(chord.written, system);
        if (m_shift == 0 && written >= 0 && isWritable(spelledWith(root, written)))
            return spelledWith(root, written);
        if (m_hasKey)
            return m_key.notes[size_t(semitonesAbove(pitchOf(m_key.key), root))];
        return spellKey(root, -1, &ChordCatalogue[size_t(chord.symbol.chord.row)], true).key;
    }

private:
    int m_shift = 0;
    bool m_hasKey = false;
    KeySpelling m_key;
};

// A chord as shown and said: "D/F#", "D Major/F sharp".
struct ChordNaming {
    std::string shown;
    std::string spoken;
    KeySpelling notes; // its notes as its root spells them
};

ChordNaming nameOf(const SongChord &chord, const SongSpelling &spelling, NameSystem system, const Speech &speech)
{
    const size_t row = size_t(chord.symbol.chord.row);
    const SpelledNote root = spelling.Root(chord, system);
    ChordNaming naming{{}, {}, spellFrom(root, &ChordCatalogue[row], true)};
    const auto name = [system](SpelledNote note, const SpelledNameTable &table) {
        return std::string(table[spelledIndex(note.letter, note.accidental)]);
    };
    const SpelledNameTable &shown = spelledNames(system);
    const SpelledNameTable &said = *speech.spelledNotes[size_t(system)];
    naming.shown = name(root, shown) + std::string(ChordCatalogue[row].symbol);
    naming.spoken = fillIn(speech.keyWithName, name(root, said),
                           row < speech.chordNames.size() ? speech.chordNames[row] : ChordCatalogue[row].name);
    if (isPitchClass(chord.symbol.bass)) {
        SpelledNote bass = naming.notes.notes[size_t(semitonesAbove(pitchOf(root), spelling.Moved(chord.symbol.bass)))];
        if (std::abs(bass.accidental) > 1)
            bass = plainSpelling(pitchOf(bass), naming.notes.signature < 0);
        naming.shown += '/' + name(bass, shown);
        naming.spoken += '/' + name(bass, said);
    }
    return naming;
}

} // namespace

SongSheets songSheets(const Song &song, const FinderState &base, const SongPlay &play, const ShapeLimits &limits,
                      const Speech &speech, const ShapeWords &words, const SheetWords &sheetWords)
{
    SongSheets result;
    const NameSystem system = base.names;
    const SongKey key = keyOf(song, system);
    // The chords as written are the shapes played, or what sounds over a capo.
    const int playedShift = play.transpose - (play.asPlayed ? 0 : play.capo);
    const SongSpelling played(key, playedShift), sounding(key, playedShift + play.capo);
    const int frets = std::max(kBoxFrets, limits.span);
    for (const SongChord &chord : song.chords) {
        const size_t row = size_t(chord.symbol.chord.row);
        const PitchClass root = played.Moved(chord.symbol.root);
        std::optional<ChordShape> shape;
        if (chord.frets && playedShift == 0) {
            shape = ChordShape{*chord.frets, fingerFrets(*chord.frets, base.strings.count).value_or(Fingering{}),
                               base.strings.count, kNoPitch, true, 0};
        } else {
            const PitchClass bass = isPitchClass(chord.symbol.bass) ? played.Moved(chord.symbol.bass) : kNoPitch;
            const FirstShapes first =
                firstWholeShapes(base.strings, root, ChordCatalogue[row].formula, limits, bass, 1);
            if (!first.shapes.empty())
                shape = first.shapes.front();
        }
        if (!shape) {
            result.unheld = chord.written;
            return result;
        }
        const ChordNaming asPlayed = nameOf(chord, played, system, speech);
        ShapeBox box{*shape, 1, {}, {}, asPlayed.shown, play.capo};
        if (play.capo > 0) {
            const ChordNaming asSounding = nameOf(chord, sounding, system, speech);
            box.name = fillIn(words.sounding, asPlayed.shown, asSounding.shown);
            box.description =
                describeShape(*shape, fillIn(words.spokenSounding, asPlayed.spoken, asSounding.spoken), words);
        } else {
            box.description = describeShape(*shape, asPlayed.spoken, words);
        }
        if (*std::max_element(shape->frets.begin(), shape->frets.end()) > frets)
            box.firstFret = shape->position();
        for (int string = 0; string < base.strings.count; ++string) {
            const int fret = shape->frets[size_t(string)];
            if (fret == kMuted || !isPitchClass(base.strings.notes[size_t(string)]))
                continue;
            const size_t offset = size_t(semitonesAbove(root, base.strings.noteAt(string, fret)));
            const SpelledNote note = asPlayed.notes.notes[offset];
            const SpelledDegree degree = asPlayed.notes.degrees[offset];
            box.notes[size_t(string)] = base.naming == Naming::Degrees
                                            ? spelledDegreeNames()[spelledIndex(degree.number - 1, degree.accidental)]
                                            : spelledNames(system)[spelledIndex(note.letter, note.accidental)];
        }
        if (result.sheets.empty() || result.sheets.back().boxes.size() == size_t(kBoxesPerSheet))
            result.sheets.push_back({{}, frets, 0, {}});
        result.sheets.back().boxes.push_back(std::move(box));
    }
    for (ShapeSheet &sheet : result.sheets)
        sheet.found = int(song.chords.size());

    // The line over the boxes.
    if (!song.artist.empty())
        result.lineParts.push_back({song.artist, song.artist});
    if (isPitchClass(key.tonic)) {
        SongChord tonic{song.key, readChordSymbol(song.key, system), std::nullopt};
        const ChordNaming named = nameOf(tonic, SongSpelling(key, play.transpose), system, speech);
        result.lineParts.push_back(
            {std::string(sheetWords.key) + named.shown, std::string(sheetWords.key) + named.spoken});
    }
    const NoteWriting writing = noteWriting(base, speech);
    std::string tuning(sheetWords.tuning), spokenTuning(sheetWords.tuning);
    for (int string = 0; string < base.strings.count; ++string) {
        tuning += std::string(string ? " " : "") + std::string(writing.openNotes[size_t(string)]);
        spokenTuning += std::string(string ? ", " : "") + std::string(writing.spokenOpenNotes[size_t(string)]);
    }
    result.lineParts.push_back({tuning, spokenTuning});
    if (play.capo > 0) {
        const std::string capo = fillIn(words.capo, std::to_string(play.capo));
        result.lineParts.push_back({capo, capo});
    }
    const std::string count = fillIn(words.chords, std::to_string(song.chords.size()));
    result.lineParts.push_back({count, count});
    return result;
}

} // namespace model
