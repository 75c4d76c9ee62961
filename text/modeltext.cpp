// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/modeltext.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace {

// Looks a text up by its characters without copying it first.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

bool IsShortAscii(std::string_view text)
{
    if (text.size() > 2)
        return false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 127)
            return false;
    }
    return true;
}

// Each text's characters are made once and kept for the program's life,
// and the QString handed out only points at them: copying it, into a label
// or back out of one, then counts no users.

// The chart's texts, at most two characters, found by their characters.
struct ShortText {
    char16_t characters[2] = {};
    QString shown;
};
std::array<ShortText, 128 * 128> shortTexts;

[[gnu::noinline]] void MakeShortText(ShortText &made, std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i)
        made.characters[i] = char16_t(text[i]);
    made.shown = QString::fromRawData(reinterpret_cast<const QChar *>(made.characters), qsizetype(text.size()));
}

// Every longer text given here is one of the tables' names, a few hundred
// in all; composed texts go through ComposedText instead. Kept out of the
// short texts' path, which the window takes ninety times an event.
[[gnu::noinline]] const QString &TableName(std::string_view text)
{
    struct Made {
        QString characters;
        QString shown;
    };
    using Texts = std::unordered_map<std::string, Made, TextHash, std::equal_to<>>;
    static Texts texts;
    // The tables hand out the same characters again and again, so a text is
    // first looked for where it was found last from the same address; its
    // characters are still compared, as a table made again (in another
    // language) may put other words there.
    struct Recent {
        const char *data = nullptr;
        const Texts::value_type *entry = nullptr;
    };
    static std::array<Recent, 256> recent;
    Recent &place = recent[(reinterpret_cast<std::uintptr_t>(text.data()) >> 3) % recent.size()];
    if (place.data == text.data() && std::string_view(place.entry->first) == text)
        return place.entry->second.shown;
    auto found = texts.find(text);
    if (found == texts.end()) {
        Made made{QString::fromUtf8(text.data(), qsizetype(text.size())), {}};
        made.shown = QString::fromRawData(made.characters.constData(), made.characters.size());
        found = texts.emplace(std::string(text), std::move(made)).first;
    }
    place = {text.data(), &*found};
    return found->second.shown;
}

} // namespace

const QString &ModelText(std::string_view text)
{
    if (!IsShortAscii(text))
        return TableName(text);
    const size_t first = text.empty() ? 0 : size_t(text[0]);
    const size_t second = text.size() < 2 ? 0 : size_t(text[1]);
    ShortText &made = shortTexts[first * 128 + second];
    if (made.shown.isNull())
        MakeShortText(made, text);
    return made.shown;
}

QString ComposedText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString TranslatedName(const char *context, std::string_view name)
{
    return QCoreApplication::translate(context, std::string(name).c_str());
}
