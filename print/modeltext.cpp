// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/modeltext.h"

#include <array>
#include <unordered_map>

const QString &ModelText(std::string_view text)
{
    // The chart's texts, at most two characters, are found by their
    // characters; the longer names by where the model stores them.
    if (text.size() <= 2) {
        static std::array<QString, 128 * 128> shortTexts;
        const auto character = [&text](size_t i) { return i < text.size() ? size_t(text[i]) & 127 : 0; };
        QString &shown = shortTexts[character(0) * 128 + character(1)];
        if (shown.isNull())
            shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
        return shown;
    }
    static std::unordered_map<const char *, QString> names;
    auto found = names.find(text.data());
    if (found == names.end())
        found = names.emplace(text.data(), QString::fromLatin1(text.data(), qsizetype(text.size()))).first;
    return found->second;
}
