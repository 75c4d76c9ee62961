// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cairofonts.h"

#include <QRawFont>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

} // namespace

Face FaceOf(const QRawFont &font)
{
    Pattern wanted(FcPatternCreate());
    const QByteArray family = font.familyName().toUtf8();
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(font.weight()));
    FcPatternAddInteger(wanted.get(), FC_SLANT, font.style() == QFont::StyleNormal ? FC_SLANT_ROMAN : FC_SLANT_ITALIC);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    if (!found)
        return nullptr;
    return Face(cairo_ft_font_face_create_for_pattern(found.get()));
}

QString FontKey(const QRawFont &font)
{
    return font.familyName() + QLatin1Char('/') + QString::number(font.weight()) + QLatin1Char('/')
           + QString::number(int(font.style())) + QLatin1Char('/') + QString::number(font.pixelSize());
}
