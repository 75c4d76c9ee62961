// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pagetitle.h"

#include <QList>

#include <algorithm>
#include <cstdlib>

namespace {

int Width(PrintDevice &device, const QString &text)
{
    const std::optional<QSize> extent = device.GetTextExtent(text);
    return extent ? extent->width() : 0;
}

} // namespace

QString PrintableTitle(const QString &title)
{
    const QString lines = QString(title).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QList<uint> kept;
    kept.reserve(lines.size());
    for (const uint character : lines.toUcs4()) {
        if (character == '\n' || character == '\r' || character == '\t' || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator)
            kept.append(' ');
        else if (QChar::category(char32_t(character)) != QChar::Other_Control && !QChar::isNonCharacter(character))
            kept.append(character);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

QString FitTitle(PrintDevice &device, const QString &title, int room, const LogFont &printDescription,
                 FontObject &shrunk)
{
    if (Width(device, title) <= room)
        return title;
    LogFont description = printDescription;
    description.width = 0;
    const int floor = std::abs(printDescription.height);
    const int sign = printDescription.height < 0 ? -1 : 1;
    for (int height = 2 * floor - 1; height >= floor; --height) {
        description.height = sign * height;
        shrunk.Attach(device, device.CreateFontIndirect(description));
        device.SelectFont(shrunk.Handle());
        if (Width(device, title) <= room)
            return title;
    }
    // The longest beginning that fits with the ellipsis, never half a
    // character.
    const QList<uint> characters = title.toUcs4();
    qsizetype low = 0, high = characters.size();
    const auto cut = [&characters](qsizetype length) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), length).trimmed()
               + QChar(0x2026);
    };
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (Width(device, cut(middle)) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return cut(low);
}

bool DrawPageTitle(PrintDevice &device, const QString &title, int centerX, int top, FontHandle printFont,
                   FontObject &titleFont)
{
    LogFont printDescription;
    device.GetFontDescription(printFont, printDescription);
    if (titleFont.IsEmpty()) {
        LogFont titleDescription = printDescription;
        titleDescription.height *= 2;
        titleDescription.width = 0;
        titleFont.Attach(device, device.CreateFontIndirect(titleDescription));
    }
    device.SelectFont(titleFont.Handle());
    const int room = 2 * std::min(centerX, device.GetDeviceCaps(PrintDevice::Cap::HorzRes) - centerX);
    FontObject shrunkTitle;
    const QString shown = FitTitle(device, PrintableTitle(title), room, printDescription, shrunkTitle);
    const int width = device.GetTextExtent(shown).value_or(QSize()).width();
    device.BeginStructure(PrintDevice::Structure::Heading);
    const bool titled = device.TextOut(centerX - width / 2, top, shown);
    device.EndStructure();
    device.SelectFont(printFont);
    return titled;
}
