// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a name of the model's tables for the translators' tools, which read
// it as Qt's QT_TRANSLATE_NOOP (scripts/update-translations.sh). The model
// keeps the English name, which the command line and the files use; the
// window shows it in the user's language.
#define VELVORN_NAME(context, name) name
