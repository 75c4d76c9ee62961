// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/modeltext.h"

#include "model/catalogue.h"
#include "model/sheets.h"
#include "model/speech.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

// A speech in the translators' words, holding the texts it points to.
class TranslatedSpeech {
public:
    // Starts from the model's English speech and swaps in the translated texts piece by piece. The
    // tables are filled in this object's own arrays, and the speech is pointed at them.
    TranslatedSpeech()
    {
        const model::Speech &english = model::englishSpeech();
        // Copying the English speech first gives each field a usable value: a field that no step
        // below replaces keeps its English words instead of being empty.
        m_speech = english;
        // The note tables' contexts, by name system, as the model marks them.
        static constexpr const char *noteContexts[] = {"Notes, as said", "German note names, as said",
                                                       "Solfege, as said"};
        // The loop runs over the model's count of name systems, while noteContexts, m_notes and
        // m_spelledNotes have three entries each. One more system in the model needs one more
        // entry in all three.
        for (size_t system = 0; system < english.notes.size(); ++system) {
            for (size_t spelling = 0; spelling < 2; ++spelling) {
                model::PitchNameTable &table = m_notes[system][spelling];
                for (size_t note = 0; note < table.size(); ++note)
                    table[note] = Keep(noteContexts[system], (*english.notes[system][spelling])[note]);
                // The speech points into this object's own array, so a copied or moved
                // TranslatedSpeech would still point at the tables of the one it came from.
                // CurrentWords keeps each on the heap, where its address stays the same.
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
        // The names are kept in the catalogue's order, so an index into the catalogue is also the
        // index of its translated name. The same holds for the scales.
        for (const model::CatalogueEntry &entry : model::ChordCatalogue)
            m_chordNames.push_back(Keep(kChordNames, entry.name));
        for (const model::CatalogueEntry &entry : model::ScaleCatalogue)
            m_scaleNames.push_back(Keep(kScaleNames, entry.name));
        // Handed over only after the last push_back, so that the speech gets all the names and no
        // later growth of the vectors moves them.
        m_speech.chordNames = m_chordNames;
        m_speech.scaleNames = m_scaleNames;

        const char *const phrases = "Speech";
        // Each pointer to a member reads the English field and writes the same field of the
        // translated speech. A phrase added to the model stays in English until it is listed here
        // or in one of the steps below.
        for (std::string_view model::Speech::*said :
             {&model::Speech::noNote, &model::Speech::noneIncluded, &model::Speech::noNotesOnLine,
              &model::Speech::included, &model::Speech::leftOut, &model::Speech::heading,
              &model::Speech::stringNumber, &model::Speech::stringWithOpenNote, &model::Speech::fretNumber})
            m_speech.*said = Keep(phrases, english.*said);
        // Qt looks a translation up by its context as well as its text, so these phrases are found
        // only under the contexts given here, not under "Speech".
        m_speech.keyWithName = Keep("Speech, a key and its chord or scale", english.keyWithName);
        m_speech.noteAtFret = Keep("Speech, a note and its fret", english.noteAtFret);
        for (std::string_view model::Speech::*said :
             {&model::Speech::cellPlace, &model::Speech::tuningHeading, &model::Speech::openNoteKey})
            m_speech.*said = Keep("Chart", english.*said);

        // A SheetWords made by default holds the English words, the same ones that UsersSheetWords
        // falls back on without an application.
        const model::SheetWords page;
        m_sheetWords.key = Keep("Page", page.key);
        m_sheetWords.tuning = Keep("Page", page.tuning);
        m_sheetWords.notes = Keep("Page", page.notes);
        m_sheetWords.fret = Keep("Text sheet", page.fret);
        m_sheetWords.allChords = Keep("Sheets", page.allChords);
        m_sheetWords.allScales = Keep("Sheets", page.allScales);

        const model::ShapeWords boxes;
        // Copied whole first, as the speech is, so that a word not in the list below still has its
        // English text.
        m_shapeWords = boxes;
        for (std::string_view model::ShapeWords::*word :
             {&model::ShapeWords::count, &model::ShapeWords::openPosition, &model::ShapeWords::atFret,
              &model::ShapeWords::barre, &model::ShapeWords::muted, &model::ShapeWords::open,
              &model::ShapeWords::fretted, &model::ShapeWords::described})
            m_shapeWords.*word = Keep("Chord boxes", boxes.*word);
    }

    const model::Speech &Speech() const { return m_speech; }
    const model::SheetWords &SheetWords() const { return m_sheetWords; }
    const model::ShapeWords &ShapeWords() const { return m_shapeWords; }
    // The constructor keeps its texts in the same order each time, so two equal deques mean the
    // same words in the same fields. Comparing the texts is enough; the speeches themselves hold
    // views and pointers, which differ between two objects.
    bool SameWords(const TranslatedSpeech &other) const { return m_texts == other.m_texts; }

private:
    // Translates one text, stores it at the end of m_texts and returns a view of the stored
    // string, which is good for as long as this object lives. In a container that moved its
    // strings, the view of a short text could dangle, as its characters may lie inside the string
    // object itself.
    std::string_view Keep(const char *context, std::string_view english)
    {
        return m_texts.emplace_back(TranslatedName(context, english).toStdString());
    }

    std::deque<std::string> m_texts; // a deque, so that its texts never move
    std::array<std::array<model::PitchNameTable, 2>, 3> m_notes{};
    model::PitchNameTable m_degrees{};
    std::array<model::SpelledNameTable, 3> m_spelledNotes{};
    model::SpelledNameTable m_spelledDegrees{};
    std::vector<std::string_view> m_chordNames;
    std::vector<std::string_view> m_scaleNames;
    // Points into the tables and texts above, so it is of use only while this object exists.
    model::Speech m_speech;
    model::SheetWords m_sheetWords;
    model::ShapeWords m_shapeWords;
};

// Notes that the user's language changed, which installing or removing a
// translator tells the application.
class LanguageWatch final : public QObject {
public:
    // The application is the parent too, so the watch is deleted with it, and the QPointer in
    // CurrentWords then turns null.
    explicit LanguageWatch(QObject *application) : QObject(application) { application->installEventFilter(this); }

    // True from the start, so that the first call of CurrentWords makes a speech without waiting
    // for a change of language.
    bool changed = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees the events of other objects as well, and windows
        // get a LanguageChange of their own. Only the application's own one counts here.
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            changed = true;
        // The event goes on to its receiver, which may have texts of its own to translate again.
        return false;
    }
};

// The words in the user's language as they stand; nothing without an
// application object, whose translators they come from.
const TranslatedSpeech *CurrentWords()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    // Turns null when the application is destroyed. The next application then gets a new watch,
    // whose flag is set, so the words are made again from its translators.
    static QPointer<LanguageWatch> watch;
    // A speech stays once made, since the views made with it point into it;
    // one of the same words is made once, however often the language changes.
    static std::vector<std::unique_ptr<TranslatedSpeech>> made;
    static const TranslatedSpeech *current = nullptr;
    if (!watch)
        watch = new LanguageWatch(application);
    // A change of language only sets the flag; the translating is done here, when the words are
    // next asked for. Several changes in between cost one new speech.
    if (watch->changed) {
        auto speech = std::make_unique<TranslatedSpeech>();
        // Going from English to German and back makes three speeches but keeps two: the third
        // equals the first, so it is dropped and the first becomes current again.
        const auto same = std::find_if(made.begin(), made.end(),
                                       [&speech](const auto &kept) { return kept->SameWords(*speech); });
        // When the vector grows it moves the unique_ptrs, not the speeches they own, so references
        // given out earlier stay good.
        current = same != made.end() ? same->get() : made.emplace_back(std::move(speech)).get();
        watch->changed = false;
    }
    return current;
}

} // namespace

// The reference stays usable after a change of language, as the speeches made are kept, but it
// goes on giving the old words. Call again to get the new ones.
const model::Speech &UsersSpeech()
{
    const TranslatedSpeech *words = CurrentWords();
    return words ? words->Speech() : model::englishSpeech();
}

const model::SheetWords &UsersSheetWords()
{
    // Static, so that the reference returned without an application outlives the call.
    static const model::SheetWords english;
    const TranslatedSpeech *words = CurrentWords();
    return words ? words->SheetWords() : english;
}

const model::ShapeWords &UsersShapeWords()
{
    static const model::ShapeWords english;
    const TranslatedSpeech *words = CurrentWords();
    return words ? words->ShapeWords() : english;
}
