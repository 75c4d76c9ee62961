// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/glyphcharacters.h"

#include <QRawFont>

#include <algorithm>

std::optional<std::vector<QString>> CharactersOfGlyphs(const QList<QGlyphRun> &runs, const QString &text)
{
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isMark() || c.isSurrogate(); }))
        return std::nullopt;
    std::vector<QString> characters;
    std::vector<bool> taken(size_t(text.size()), false);
    for (const QGlyphRun &run : runs) {
        const QList<quint32> own = run.rawFont().glyphIndexesForString(text);
        QString ofRun;
        for (const quint32 glyph : run.glyphIndexes()) {
            qsizetype at = 0;
            while (at < text.size() && (taken[size_t(at)] || own.value(at) != glyph))
                ++at;
            if (at == text.size())
                return std::nullopt;
            taken[size_t(at)] = true;
            ofRun += text[at];
        }
        characters.push_back(ofRun);
    }
    if (std::find(taken.begin(), taken.end(), false) != taken.end())
        return std::nullopt;
    return characters;
}
