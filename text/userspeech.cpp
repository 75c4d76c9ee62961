// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/userspeech.h"
#include "text/translatedspeech.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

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

} // namespace

const TranslatedSpeech *CurrentWords()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    // The words are made and read on the GUI thread alone, with nothing to
    // guard them: another thread is handed copies of what was made of them.
    if (QThread::currentThread() != application->thread())
        qFatal("The user's words were asked for off the GUI thread");
    static QPointer<LanguageWatch> watch;
    // A speech stays once made, since the views made with it point into it;
    // one of the same words is made once, however often the language changes.
    static std::vector<std::unique_ptr<TranslatedSpeech>> made;
    static const TranslatedSpeech *current = nullptr;
    if (!watch)
        watch = new LanguageWatch(application);
    if (watch->changed) {
        auto speech = std::make_unique<TranslatedSpeech>();
        const auto same = std::find_if(made.begin(), made.end(),
                                       [&speech](const auto &kept) { return kept->SameWords(*speech); });
        current = same != made.end() ? same->get() : made.emplace_back(std::move(speech)).get();
        watch->changed = false;
    }
    return current;
}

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

const model::PositionWords &UsersPositionWords()
{
    static const model::PositionWords english;
    const TranslatedSpeech *words = CurrentWords();
    return words ? words->PositionWords() : english;
}
