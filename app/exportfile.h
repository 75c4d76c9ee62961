// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writes an exported document so that it is never lost or half-written: the
// whole new file replaces the old one in one rename, or the old file (or no
// file) stays exactly as it was. The target must be a regular file or
// absent; a symbolic link to one is followed and stays a link. An existing
// file keeps its permissions. The path is used byte for byte, and walked
// once, folder by folder, so that no name on it can be turned elsewhere
// between a check and the write.
// A signal that would end the program during the write removes the
// unfinished file; from the rename on, such signals are held until the
// program ends, so that a finished export is never reported as killed.
// Answers an empty text when the file is in place, or the reason it is not.
QString WriteFileWhole(const QByteArray &path, const QByteArray &contents);
