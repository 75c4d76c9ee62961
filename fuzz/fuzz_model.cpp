// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a user types that the music model reads: note names, tunings
// by name or by notes, chord and scale names. Whatever the bytes, each
// reader answers a note, a row or a refusal, and what it reads is sound.
#include "model/catalogue.h"
#include "model/pitch.h"
#include "model/tuning.h"

#include "require.h"

#include <cstdint>
#include <string_view>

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

    std::array<model::PitchClass, model::kStringCount> open{};
    open.fill(-1);
    if (model::readTuning(typed, open)) {
        for (const model::PitchClass string : open)
            Require(model::isPitchClass(string));
    }
    const int tuning = model::matchTuning(typed);
    Require(tuning >= -1 && tuning < int(model::CommonTuning.size()));
    const int chord = model::matchEntry(model::ChordCatalogue, typed);
    Require(chord >= -1 && chord < int(model::ChordCatalogue.size()));
    const int scale = model::matchEntry(model::ScaleCatalogue, typed);
    Require(scale >= -1 && scale < int(model::ScaleCatalogue.size()));
    return 0;
}
