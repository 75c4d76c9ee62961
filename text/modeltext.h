// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace model {
struct ShapeWords;
struct SheetWords;
struct Speech;
}

// A text of the model's tables as a QString. Each is made once and then
// shared, so the window's labels and the page's texts cost no copy.
const QString &ModelText(std::string_view text);
// A text the model composed (what the chart holds, a string's notes with
// their frets): made afresh and never kept, as there is no end to them.
QString ComposedText(std::string_view text);

// The translation contexts of the model's names, as its tables mark them.
inline constexpr char kChordNames[] = "Chords";
inline constexpr char kScaleNames[] = "Scales";
inline constexpr char kTuningNames[] = "Tunings";
// A chord's, scale's or tuning's name in the user's language.
QString TranslatedName(const char *context, std::string_view name);

// What a screen reader hears, in the user's language: made again after the
// language changes, while views made before keep their words.
const model::Speech &UsersSpeech();
// The words of a sheet, printed or as text, in the user's language: kept
// with the speech, and made again with it.
const model::SheetWords &UsersSheetWords();
// The words of a sheet of chord boxes in the user's language, kept as the
// sheet's words are.
const model::ShapeWords &UsersShapeWords();
