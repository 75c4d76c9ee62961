// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/modeltext.h"

#include <QCoreApplication>

#include <array>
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

} // namespace

const QString &ModelText(std::string_view text)
{
    // The chart's texts, at most two characters, are found by their
    // characters directly: the window writes ninety of them an event.
    if (IsShortAscii(text)) {
        static std::array<QString, 128 * 128> shortTexts;
        const size_t first = text.empty() ? 0 : size_t(text[0]);
        const size_t second = text.size() < 2 ? 0 : size_t(text[1]);
        QString &shown = shortTexts[first * 128 + second];
        if (shown.isNull())
            shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
        return shown;
    }
    // Every other text given here is one of the tables' names, a few
    // hundred in all, so each is made once and kept for the program's life;
    // composed texts go through ComposedText instead.
    static std::unordered_map<std::string, QString, TextHash, std::equal_to<>> texts;
    auto found = texts.find(text);
    if (found == texts.end())
        found = texts.emplace(std::string(text), QString::fromUtf8(text.data(), qsizetype(text.size()))).first;
    return found->second;
}

QString ComposedText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString TranslatedName(const char *context, std::string_view name)
{
    return QCoreApplication::translate(context, std::string(name).c_str());
}
