// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/translatedspeech.h"

#include "model/catalogue.h"
#include "text/modeltext.h"

TranslatedSpeech::TranslatedSpeech()
{
    const model::Speech &english = model::englishSpeech();
    m_speech = english;
    // The note tables' contexts, by name system, as the model marks them.
    static constexpr const char *noteContexts[] = {"Notes, as said", "German note names, as said",
                                                   "Solfege, as said"};
    for (size_t system = 0; system < english.notes.size(); ++system) {
        for (size_t spelling = 0; spelling < 2; ++spelling) {
            model::PitchNameTable &table = m_notes[system][spelling];
            for (size_t note = 0; note < table.size(); ++note)
                table[note] = Keep(noteContexts[system], (*english.notes[system][spelling])[note]);
            m_speech.notes[system][spelling] = &table;
        }
        model::SpelledNameTable &spelled = m_spelledNotes[system];
        for (size_t note = 0; note < spelled.size(); ++note)
            spelled[note] = Keep(noteContexts[system], (*english.spelledNotes[system])[note]);
        m_speech.spelledNotes[system] = &spelled;
    }
    for (size_t degree = 0; degree < m_spelledDegrees.size(); ++degree)
        m_spelledDegrees[degree] = Keep("Degrees, as said", (*english.spelledDegrees)[degree]);
    m_speech.spelledDegrees = &m_spelledDegrees;
    for (size_t degree = 0; degree < m_degrees.size(); ++degree)
        m_degrees[degree] = Keep("Degrees, as said", (*english.degrees)[degree]);
    m_speech.degrees = &m_degrees;
    for (const model::CatalogueEntry &entry : model::ChordCatalogue)
        m_chordNames.push_back(Keep(kChordNames, entry.name));
    for (const model::CatalogueEntry &entry : model::ScaleCatalogue)
        m_scaleNames.push_back(Keep(kScaleNames, entry.name));
    m_speech.chordNames = m_chordNames;
    m_speech.scaleNames = m_scaleNames;

    const char *const phrases = "Speech";
    for (std::string_view model::Speech::*said :
         {&model::Speech::noNote, &model::Speech::noneIncluded, &model::Speech::noNotesOnLine,
          &model::Speech::included, &model::Speech::leftOut, &model::Speech::heading,
          &model::Speech::stringNumber, &model::Speech::stringWithOpenNote, &model::Speech::fretNumber})
        m_speech.*said = Keep(phrases, english.*said);
    m_speech.keyWithName = Keep("Speech, a key and its chord or scale", english.keyWithName);
    m_speech.noteAtFret = Keep("Speech, a note and its fret", english.noteAtFret);
    for (std::string_view model::Speech::*said :
         {&model::Speech::cellPlace, &model::Speech::tuningHeading, &model::Speech::openNoteKey})
        m_speech.*said = Keep("Chart", english.*said);

    const model::SheetWords page;
    m_sheetWords.key = Keep("Page", page.key);
    m_sheetWords.tuning = Keep("Page", page.tuning);
    m_sheetWords.withCapo = Keep("Page", page.withCapo);
    m_sheetWords.notes = Keep("Page", page.notes);
    m_sheetWords.fret = Keep("Text sheet", page.fret);
    m_sheetWords.allChords = Keep("Sheets", page.allChords);
    m_sheetWords.allScales = Keep("Sheets", page.allScales);

    const model::ShapeWords boxes;
    m_shapeWords = boxes;
    for (std::string_view model::ShapeWords::*word :
         {&model::ShapeWords::count, &model::ShapeWords::openPosition, &model::ShapeWords::atFret,
          &model::ShapeWords::barre, &model::ShapeWords::muted, &model::ShapeWords::open,
          &model::ShapeWords::fretted, &model::ShapeWords::described, &model::ShapeWords::chords,
          &model::ShapeWords::capo, &model::ShapeWords::sounding, &model::ShapeWords::spokenSounding})
        m_shapeWords.*word = Keep("Chord boxes", boxes.*word);

    const model::PositionWords positions;
    for (std::string_view model::PositionWords::*word :
         {&model::PositionWords::caged, &model::PositionWords::box, &model::PositionWords::position,
          &model::PositionWords::spokenRange, &model::PositionWords::noCaged, &model::PositionWords::noBoxes,
          &model::PositionWords::noThreeNotes, &model::PositionWords::standardOnly,
          &model::PositionWords::offTheNeck})
        m_positionWords.*word = Keep("Positions", positions.*word);
    AddNames();
}

std::string_view TranslatedSpeech::Keep(const char *context, std::string_view english)
{
    return m_texts.emplace_back(TranslatedName(context, english).toStdString());
}

// Every name a view, a page or a list holds: the model's tables as they
// are written, and all that this language says.
void TranslatedSpeech::AddNames()
{
    const auto add = [this](std::string_view name) {
        m_names.try_emplace(name, QString::fromUtf8(name.data(), qsizetype(name.size())));
    };
    const auto addAll = [&add](const auto &table) {
        for (const std::string_view name : table)
            add(name);
    };
    for (const model::NameSystem system : {model::NameSystem::Letters, model::NameSystem::German,
                                           model::NameSystem::Solfege}) {
        for (const model::Spelling spelling : {model::Spelling::Sharps, model::Spelling::Flats}) {
            addAll(model::pitchNames(spelling, system));
            addAll(model::spokenPitchNames(spelling, system));
        }
        addAll(model::spelledNames(system));
        addAll(model::spokenSpelledNames(system));
    }
    addAll(model::spelledDegreeNames());
    addAll(model::DegreeLabel);
    addAll(model::SpokenDegreeLabel);
    add(model::kEmptyFret);
    add(model::kSpokenEmptyFret);
    for (const model::CatalogueEntry &entry : model::ChordCatalogue)
        add(entry.name);
    for (const model::CatalogueEntry &entry : model::ScaleCatalogue)
        add(entry.name);
    addAll(m_texts);
    m_names.rehash(4 * m_names.size());
}

const QString *TranslatedSpeech::Name(std::string_view text) const
{
    const auto found = m_names.find(text);
    return found == m_names.end() ? nullptr : &found->second;
}
