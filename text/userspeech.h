// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {
struct PositionWords;
struct ShapeWords;
struct SheetWords;
struct Speech;
}

// The words in the user's language, made on the GUI thread when the
// language changes and read-only afterwards; views made before keep their
// words. Another thread takes copies of texts made from them, never these.

// What a screen reader hears.
const model::Speech &UsersSpeech();
// The words of a sheet, printed or as text.
const model::SheetWords &UsersSheetWords();
// The words of a sheet of chord boxes.
const model::ShapeWords &UsersShapeWords();
// The words of a sheet of scale positions.
const model::PositionWords &UsersPositionWords();
