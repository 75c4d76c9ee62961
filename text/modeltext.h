// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

// A text of the model's tables (a note, a degree, a chord's name, a word of
// a page) as a QString: found in the user's language's table of names, made
// once with it, so that a copy only shares it.
QString ModelText(std::string_view text);
// A text the model composed (what the chart holds, a string's notes with
// their frets): made afresh and never kept, as there is no end to them.
QString ComposedText(std::string_view text);

// The translation contexts of the model's names, as its tables mark them.
inline constexpr char kChordNames[] = "Chords";
inline constexpr char kScaleNames[] = "Scales";
inline constexpr char kTuningNames[] = "Tunings";
inline constexpr char kInstrumentNames[] = "Instruments";
// A chord's, scale's or tuning's name in the user's language.
QString TranslatedName(const char *context, std::string_view name);
