// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pdfalternates.h"

#include <QList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// How cairo opens the dictionary of a Figure element, on a line of its own
// after "N 0 obj".
constexpr char kFigureOpening[] = " 0 obj\n<< /Type /StructElem\n   /S /Figure\n";

// A text as a PDF string: printable ASCII as it is, its backslashes and
// brackets escaped; any other text as UTF-16 with its byte order mark, in
// hex, so that no character needs escaping.
QByteArray PdfTextString(const QString &text)
{
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](QChar unit) { return unit.unicode() >= 0x20 && unit.unicode() < 0x7F; });
    if (ascii) {
        QByteArray literal = text.toLatin1();
        literal.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        return '(' + literal + ')';
    }
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar unit : text) {
        utf16 += char(unit.unicode() >> 8);
        utf16 += char(unit.unicode() & 0xFF);
    }
    return '<' + utf16.toHex() + '>';
}

struct Insertion {
    qsizetype at = 0; // in the document as cairo wrote it, each after the one before
    QByteArray bytes;
    qsizetype before = 0; // the bytes of the insertions before it and its own
};

// How far a byte of the old document moves: by what was put in before it.
qsizetype Moved(const std::vector<Insertion> &insertions, qsizetype offset)
{
    const auto after = std::upper_bound(insertions.begin(), insertions.end(), offset,
                                        [](qsizetype at, const Insertion &insertion) { return at < insertion.at; });
    return after == insertions.begin() ? 0 : std::prev(after)->before;
}

// The table's entries are "0000012345 00000 n \n"; its offsets are moved.
std::optional<QByteArray> MovedCrossReferences(const QByteArray &table, const std::vector<Insertion> &insertions)
{
    // "xref\n0 N\n" and N entries of twenty bytes.
    const qsizetype header = table.indexOf('\n', table.indexOf('\n') + 1) + 1;
    const QList<QByteArray> counts = table.mid(5, header - 6).split(' ');
    bool known = false;
    const qsizetype entries = counts.size() == 2 ? counts[1].toLongLong(&known) : 0;
    if (!known || table.size() < header + 20 * entries)
        return std::nullopt;
    QByteArray moved = table;
    for (qsizetype entry = 0; entry < entries; ++entry) {
        const qsizetype at = header + 20 * entry;
        if (table[at + 17] != 'n')
            continue;
        bool number = false;
        const qsizetype offset = table.mid(at, 10).toLongLong(&number);
        if (!number)
            return std::nullopt;
        moved.replace(at, 10, QByteArray::number(offset + Moved(insertions, offset)).rightJustified(10, '0'));
    }
    return moved;
}

} // namespace

std::optional<QByteArray> WithFigureAlternates(const QByteArray &document, std::span<const QString> alternates)
{
    if (alternates.empty())
        return document;
    std::vector<Insertion> insertions;
    const QByteArray opening(kFigureOpening);
    for (qsizetype found = document.indexOf(opening); found >= 0; found = document.indexOf(opening, found + 1)) {
        if (insertions.size() == alternates.size())
            return std::nullopt;
        QByteArray bytes = "   /Alt " + PdfTextString(alternates[insertions.size()]) + '\n';
        const qsizetype before = (insertions.empty() ? 0 : insertions.back().before) + bytes.size();
        insertions.push_back({found + opening.size(), std::move(bytes), before});
    }
    if (insertions.size() != alternates.size())
        return std::nullopt;

    const QByteArray startMark("startxref\n");
    const qsizetype start = document.lastIndexOf(startMark);
    if (start < 0)
        return std::nullopt;
    const qsizetype startEnd = document.indexOf('\n', start + startMark.size());
    bool number = false;
    const qsizetype table = document.mid(start + startMark.size(), startEnd - start - startMark.size()).toLongLong(&number);
    if (!number || table <= insertions.back().at || table >= start || !document.mid(table).startsWith("xref\n"))
        return std::nullopt;
    const std::optional<QByteArray> references = MovedCrossReferences(document.mid(table, start - table), insertions);
    if (!references)
        return std::nullopt;

    QByteArray patched;
    patched.reserve(document.size() + 64 * qsizetype(insertions.size()));
    qsizetype copied = 0;
    for (const Insertion &insertion : insertions) {
        patched += document.mid(copied, insertion.at - copied);
        patched += insertion.bytes;
        copied = insertion.at;
    }
    patched += document.mid(copied, table - copied);
    patched += *references;
    patched += startMark + QByteArray::number(table + Moved(insertions, table)) + document.mid(startEnd);
    return patched;
}
