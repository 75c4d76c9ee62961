// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

// cairo 1.16 writes no attributes on a structure element, so a figure's
// alternative text (its /Alt, which PDF checkers ask for and some readers
// read in place of the figure) is written into the finished document: the
// Figure elements, in the order cairo writes them (the order in which they
// were begun), take the texts in turn, and the cross-reference table is
// moved with the bytes. Nothing when the document is not laid out as cairo
// writes it or the counts differ.
std::optional<QByteArray> WithFigureAlternates(const QByteArray &document, std::span<const QString> alternates);
