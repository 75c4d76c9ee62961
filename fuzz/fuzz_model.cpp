// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a user types that the music model reads: note names in each
// system, tunings by name or by notes, chord and scale names and symbols,
// fret ranges, a song's chords and its ChordPro file. Whatever the bytes, each
// reader answers a note, a row or a refusal, and what it reads is sound.
#include "model/catalogue.h"
#include "model/finderview.h"
#include "model/instruments.h"
#include "model/pitch.h"
#include "model/positions.h"
#include "model/song.h"
#include "model/spelling.h"
#include "model/tuning.h"

#include "require.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// In any tuning a scale's positions lie on the neck within twelve frets,
// each string with its frets, or are refused.
void RequirePositionsOnTheNeck(const model::TunedStrings &strings, uint8_t scale)
{
    model::FinderState state = model::firstState();
    state.strings = strings;
    state.source = model::Source::Scales;
    state.chosen = int(scale % model::ScaleCatalogue.size());
    using model::PositionSystem;
    for (const PositionSystem system :
         {PositionSystem::Caged, PositionSystem::Boxes, PositionSystem::ThreeNotesAString}) {
        const model::ScalePositions found = model::scalePositions(state, system);
        Require(found.positions.empty() == (found.problem != model::PositionsProblem::None));
        for (const model::ScalePosition &position : found.positions) {
            Require(position.frets.first >= 0 && position.frets.first < model::kPitchCount);
            Require(position.frets.last <= model::kHighestFret && position.frets.count() <= model::kPitchCount);
            Require(position.held.size() == size_t(strings.count));
            for (const std::vector<int> &frets : position.held)
                Require(!frets.empty() && frets.front() >= position.frets.first && frets.back() <= position.frets.last);
        }
    }
}

// On any instrument a tuning read is a note a string, each within the
// octaves, and its positions lie on the neck.
void RequireTuningOf(const model::Instrument &instrument, std::string_view typed, model::NameSystem system,
                     uint8_t scale)
{
    const model::InstrumentTuning read = model::readInstrumentTuning(instrument, typed, system);
    if (read.problem != model::TuningProblem::None)
        return;
    Require(read.strings.count == instrument.strings());
    for (int string = 0; string < read.strings.count; ++string) {
        Require(model::isPitchClass(read.strings.notes[size_t(string)]));
        Require(read.strings.pitches[size_t(string)] >= 0 && read.strings.pitches[size_t(string)] < 120);
    }
    RequirePositionsOnTheNeck(read.strings, scale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view typed(reinterpret_cast<const char *>(data), size);

    const model::PitchClass note = model::parseNoteName(typed);
    Require(model::isPitchClass(note) || note == model::kNoPitch);
    // A note read back from its own name is the same note.
    if (model::isPitchClass(note)) {
        Require(model::parseNoteName(model::PitchNames[size_t(note)]) == note);
        Require(model::parseNoteName(model::FlatPitchNames[size_t(note)]) == note);
    }
    Require(model::spokenText(typed).size() <= typed.size() + 16);

    for (const model::NameSystem system :
         {model::NameSystem::Letters, model::NameSystem::German, model::NameSystem::Solfege}) {
        const model::PitchClass named = model::parseNoteName(typed, system);
        Require(model::isPitchClass(named) || named == model::kNoPitch);
        if (model::isPitchClass(named)) {
            for (const model::Spelling spelling : {model::Spelling::Sharps, model::Spelling::Flats}) {
                const std::string_view name = model::pitchNames(spelling, system)[size_t(named)];
                Require(model::parseNoteName(name, system) == named);
                Require(model::parseNoteName(model::fileSafeName(name, system), system) == named);
            }
            // Spelt by the key, with any chord, the key's name reads back as the key.
            model::FinderState state = model::firstState();
            state.spelling = model::Spelling::ByKey;
            state.names = system;
            state.key = named;
            state.keyLetter = model::letterOfName(typed, system);
            state.chosen = size > 0 ? int(data[0] % model::ChordCatalogue.size()) : 0;
            Require(model::parseNoteName(model::computeView(state).keyName, system) == named);
        }
        const auto instruments = model::instruments();
        RequireTuningOf(instruments[size > 1 ? data[1] % instruments.size() : 0], typed, system,
                        size > 0 ? data[0] : 0);
        const model::TuningReading reading = model::readTuningNotes(typed, system);
        Require(reading.notes.size() <= typed.size());
        for (const model::PitchClass string : reading.notes)
            Require(model::isPitchClass(string));
        Require(reading.letters.size() == reading.notes.size());
        for (const int letter : reading.letters)
            Require(letter >= 0 && letter < model::kLetterCount);
        const model::ChordSymbol symbol = model::readChordSymbol(typed, system);
        Require(symbol.root == model::kNoPitch || model::isPitchClass(symbol.root));
        Require(symbol.chord.row >= -1 && symbol.chord.row < int(model::ChordCatalogue.size()));
        Require(symbol.chord.row < 0 || symbol.chord.candidates.empty());
    }
    const int tuning = model::matchTuning(typed);
    Require(tuning >= -1 && tuning < int(model::CommonTuning.size()));
    for (const auto catalogue : {std::span<const model::CatalogueEntry>(model::ChordCatalogue),
                                 std::span<const model::CatalogueEntry>(model::ScaleCatalogue)}) {
        const model::EntryMatch match = model::readEntry(catalogue, typed);
        Require(match.row >= -1 && match.row < int(catalogue.size()));
        // Several candidates, or one row, or nothing.
        Require(match.candidates.size() != 1);
        for (const int row : match.candidates)
            Require(row >= 0 && row < int(catalogue.size()));
    }
    model::FretRange frets;
    if (model::parseFretRange(typed, frets))
        Require(frets.first >= 0 && frets.first < frets.last && frets.last <= model::kHighestFret);
    else
        Require(frets == model::FretRange{});
    // A song read is chords with roots, each once, or a refusal.
    for (const model::SongReading &song : {model::readChordPro(typed), model::readChordList(typed)}) {
        Require(song.problem.kind != model::SongProblem::Kind::None || song.song.capo <= model::kHighestCapo);
        for (const model::SongChord &chord : song.song.chords) {
            Require(model::isPitchClass(chord.symbol.root));
            Require(chord.symbol.chord.row >= 0 && chord.symbol.chord.row < int(model::ChordCatalogue.size()));
            Require(std::count(song.song.chords.begin(), song.song.chords.end(), chord) == 1);
        }
    }
    return 0;
}
