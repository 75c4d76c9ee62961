// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The character of `text` that each glyph of each of its shaped runs stands
// for, a glyph a character, in the run's glyph order: each glyph is its
// font's own glyph for a character no other glyph took. Nothing where some
// glyph is no character's own or some character has no glyph (shaping
// joined or changed them, or marks sit on letters); such a text is read as
// a whole.
std::optional<std::vector<QString>> CharactersOfGlyphs(const QList<QGlyphRun> &runs, const QString &text);
