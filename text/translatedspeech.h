// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/positionsheet.h"
#include "model/sheets.h"
#include "model/shapesheet.h"
#include "model/speech.h"

#include <QString>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The model's words in the translators' words for one language, holding
// the texts they point to, and every name of the model's tables, in that
// language and as the model writes it, as a QString. Made on the GUI thread
// and read-only afterwards.
class TranslatedSpeech {
public:
    TranslatedSpeech();
    TranslatedSpeech(const TranslatedSpeech &) = delete;
    TranslatedSpeech &operator=(const TranslatedSpeech &) = delete;

    const model::Speech &Speech() const { return m_speech; }
    const model::SheetWords &SheetWords() const { return m_sheetWords; }
    const model::ShapeWords &ShapeWords() const { return m_shapeWords; }
    const model::PositionWords &PositionWords() const { return m_positionWords; }
    bool SameWords(const TranslatedSpeech &other) const { return m_texts == other.m_texts; }
    // A name of the tables as Qt text; nothing for any other text.
    const QString *Name(std::string_view text) const;

private:
    std::string_view Keep(const char *context, std::string_view english);
    void AddNames();

    std::deque<std::string> m_texts; // a deque, so that its texts never move
    std::array<std::array<model::PitchNameTable, 2>, 3> m_notes{};
    model::PitchNameTable m_degrees{};
    std::array<model::SpelledNameTable, 3> m_spelledNotes{};
    model::SpelledNameTable m_spelledDegrees{};
    std::vector<std::string_view> m_chordNames;
    std::vector<std::string_view> m_scaleNames;
    model::Speech m_speech;
    model::SheetWords m_sheetWords;
    model::ShapeWords m_shapeWords;
    model::PositionWords m_positionWords;
    std::unordered_map<std::string_view, QString> m_names;
};

// The words in the user's language as they stand; nothing without an
// application object, whose translators they come from. GUI thread only.
const TranslatedSpeech *CurrentWords();
