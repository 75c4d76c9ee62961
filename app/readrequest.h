// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options.h"
#include "model/sheets.h"
#include "print/chartpage.h"
#include "text/modeltext.h"

#include <QStringList>

#include <string>

// The readers of what a page shows: the names the notes are written in, the
// chart's state with the book it may make, and the page's look. Each reads
// what the user typed, in any case and in the user's language where names
// are concerned, and says what is wrong when it cannot.
namespace CommandLine {

// The text as the model takes it.
std::string ToModel(const QString &text);
// "all", the value that makes a book.
bool IsAll(const QString &value);
// The twelve key names in a spelling and a name system.
QStringList KeyNames(model::Spelling spelling, model::NameSystem system = model::NameSystem::Letters);
// The rows' names as the tables hold them.
template <typename Rows>
QStringList NamesOf(const Rows &rows)
{
    QStringList names;
    for (const auto &row : rows)
        names << ModelText(row.name);
    return names;
}

bool ReadNameSystem(Problem &problem, const Parsed &parsed, model::NameSystem &system);
// --spelling, or --flats: by the key unless either says otherwise.
bool ReadSpelling(Problem &problem, const Parsed &parsed, model::Spelling &spelling);
// The state of the page, or of the first page of a book: names, tuning,
// key, chord or scale, degrees, notes included or left out.
bool ReadRequest(Problem &problem, const Parsed &parsed, model::SheetRequest &request);
// How the pages are laid out: the frets shown, left-handed, a legend.
bool ReadLook(Problem &problem, const Parsed &parsed, PageLook &look);

} // namespace CommandLine
