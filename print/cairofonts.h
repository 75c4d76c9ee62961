// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cairo.h>

#include <memory>

class QRawFont;

// A cairo or fontconfig object, released by its own call when it goes.
template <typename Object, void (*Release)(Object *)>
struct Releaser {
    void operator()(Object *object) const { Release(object); }
};
template <typename Object, void (*Release)(Object *)>
using Owned = std::unique_ptr<Object, Releaser<Object, Release>>;

using Face = Owned<cairo_font_face_t, cairo_font_face_destroy>;

// The font file that Qt shaped a run with, found through fontconfig as Qt
// found it, so that the run's glyph numbers mean the same glyphs.
Face FaceOf(const QRawFont &font);

// A font by family, weight, style and size.
QString FontKey(const QRawFont &font);
