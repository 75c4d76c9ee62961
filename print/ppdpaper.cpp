// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ppdpaper.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>

namespace {

// The value of a PPD line "*Keyword Option/Text: value", quotes removed.
QByteArray PpdValue(const QByteArray &ppd, const QByteArray &keyword, const QByteArray &option = {})
{
    // Without an option the keyword itself must be followed by the colon or slash. The first line
    // that matches gives the value, and a keyword not found gives an empty one.
    const QByteArray key = '*' + keyword + (option.isEmpty() ? QByteArray() : ' ' + option);
    for (const QByteArray &line : ppd.split('\n')) {
        if (!line.startsWith(key))
            continue;
        // "*PaperDimension A4/..." is A4's, "*PaperDimension A4Small/..." is not.
        const QByteArray rest = line.mid(key.size());
        if (!rest.startsWith(':') && !rest.startsWith('/'))
            continue;
        // Skips the readable text after the slash: "*PaperDimension A4/A4 sheet: "595 842"" gives
        // 595 842.
        const qsizetype colon = rest.indexOf(':');
        return colon < 0 ? QByteArray() : rest.mid(colon + 1).trimmed().replace('"', "");
    }
    return {};
}

// A length in points from a PPD custom size's number and unit.
double PpdPoints(double value, const QByteArray &unit)
{
    if (unit == "in")
        return value * 72.0;
    if (unit == "mm")
        return value * 72.0 / 25.4;
    if (unit == "cm")
        return value * 72.0 / 2.54;
    if (unit == "m")
        return value * 72.0 / 0.0254;
    if (unit == "ft")
        return value * 72.0 * 12.0;
    // No unit, or one not listed, means the number is in points already.
    return value;
}

} // namespace

// `media` is to be used only when this returns true; sizes may have been written to it before a
// failure.
bool MediaFromPpd(const QByteArray &ppd, MediaSize &media)
{
    const QByteArray name = PpdValue(ppd, "DefaultPageSize");
    // An inch is 72 points or 2540 hundredths of a millimetre, so 595 points become 20990.
    const auto hundredths = [](double points) { return int(std::lround(points * 2540.0 / 72.0)); };
    static const QRegularExpression custom(QStringLiteral("^Custom\\.([0-9.]+)x([0-9.]+)([a-z]*)$"));
    if (const QRegularExpressionMatch size = custom.match(QString::fromLatin1(name)); size.hasMatch()) {
        const QByteArray unit = size.captured(3).toLatin1();
        media.width = hundredths(PpdPoints(size.captured(1).toDouble(), unit));
        media.length = hundredths(PpdPoints(size.captured(2).toDouble(), unit));
        // These four are margin widths in points, in the order left, bottom, right, top, whatever
        // unit the custom size has.
        const QList<QByteArray> margins = PpdValue(ppd, "HWMargins").simplified().split(' ');
        if (margins.size() == 4) {
            media.left = hundredths(margins[0].toDouble());
            media.bottom = hundredths(margins[1].toDouble());
            media.right = hundredths(margins[2].toDouble());
            media.top = hundredths(margins[3].toDouble());
            media.hasMargins = true;
        }
        return media.width > 0 && media.length > 0;
    }
    const QList<QByteArray> dimension = PpdValue(ppd, "PaperDimension", name).simplified().split(' ');
    // A missing line splits into one empty part, so it fails the count too.
    if (name.isEmpty() || dimension.size() != 2)
        return false;
    const double width = dimension[0].toDouble();
    const double length = dimension[1].toDouble();
    media.width = hundredths(width);
    media.length = hundredths(length);
    const QList<QByteArray> area = PpdValue(ppd, "ImageableArea", name).simplified().split(' ');
    if (area.size() == 4) {
        media.left = hundredths(area[0].toDouble());
        media.bottom = hundredths(area[1].toDouble());
        // The area is given by two corners measured from the sheet's bottom left, so the right and
        // top margins are what remains: on 595 x 842 points, "18 36 577 806" leaves 595 - 577 = 18
        // at the right and 842 - 806 = 36 at the top.
        media.right = hundredths(width - area[2].toDouble());
        media.top = hundredths(length - area[3].toDouble());
        media.hasMargins = true;
    }
    return media.width > 0 && media.length > 0;
}

