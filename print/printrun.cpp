// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printrun.h"

#include "print/chartpage.h"
#include "print/fretboardpage.h"
#include "print/positionspage.h"
#include "print/pagetitle.h"
#include "print/shapepage.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

QString WithReason(const QString &message, const QString &reason)
{
    return reason.isEmpty() ? message : message + QStringLiteral("  ") + reason;
}

QString PreparePage(PrintDevice &device, const ScreenFont &screen, PageMeasures &layout, FontObject &printFont)
{
    if (!CheckPageSize(device, kPageWidthInches, kPageHeightInches))
        return QCoreApplication::translate("Printing", "The printer page must be at least %1 x %2.")
            .arg(double(kPageWidthInches), 0, 'f', 6)
            .arg(double(kPageHeightInches), 0, 'f', 6);
    device.SetMapModeText();
    // The title is centred on a Letter page's width, and on wider paper on
    // the paper's.
    const float paperInches = float(device.GetDeviceCaps(PrintDevice::Cap::PhysicalWidth))
                              / float(device.GetDeviceCaps(PrintDevice::Cap::LogPixelsX));
    layout = ComputePageLayout(device, std::max(kPageWidthInches, paperInches));
    const FontHandle font = CreatePrintFont(device, screen);
    if (!font)
        return QCoreApplication::translate(kPrintContext, kNoPrintFontMessage);
    printFont.Attach(device, font);
    return {};
}

namespace {

// The entries of a page's bookmark that the page before has not made.
void AddBookmarks(PrintDevice &device, const QStringList &bookmark, QStringList &before, std::vector<int> &entries)
{
    qsizetype shared = 0;
    while (shared < bookmark.size() && shared < before.size() && bookmark[shared] == before[shared])
        ++shared;
    entries.resize(size_t(shared));
    for (qsizetype level = shared; level < bookmark.size(); ++level)
        entries.push_back(device.AddBookmark(bookmark[level], entries.empty() ? 0 : entries.back()));
    before = bookmark;
}

} // namespace

PrintResult PrintPage(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                      const QString &title, const PageMeasures &layout, FontHandle printFont, const PageLook &look)
{
    const ChartPage page{view, words, title, look};
    return PrintPages(device, {&page, 1}, title, layout, printFont);
}

PrintResult PrintPages(PrintDevice &device, std::span<const ChartPage> pages, const QString &documentTitle,
                       const PageMeasures &layout, FontHandle printFont)
{
    device.SetDocumentTitle(PrintableTitle(documentTitle));
    if (device.StartDoc(JobName(documentTitle)) == -1)
        return {PageOutcome::NotStarted, {}};
    PageFonts fonts;
    QStringList contents; // the bookmark of the page before
    std::vector<int> entries; // its entries, from the top level down
    for (const ChartPage &page : pages) {
        if (device.StartPage() <= 0) {
            if (&page != pages.data()) {
                device.AbortDoc();
                return {PageOutcome::Failed, {}};
            }
            device.EndPage();
            device.EndDoc();
            return {PageOutcome::NotStarted, device.DeliveryProblem()};
        }
        AddBookmarks(device, page.bookmark, contents, entries);
        bool drawn = false;
        if (page.shapes)
            drawn = DrawShapePage(device, *page.shapes, page.words, page.title, layout, printFont, fonts,
                                  page.look.leftHanded);
        else if (page.positions)
            drawn = DrawPositionsPage(device, *page.positions, page.words, page.title, layout, printFont, fonts,
                                      page.look);
        else if (page.look.fretboard)
            drawn = DrawFretboardPage(device, page.view, page.words, page.title, layout, printFont, fonts, page.look);
        else
            drawn = DrawChartPage(device, page.view, page.words, page.title, layout, printFont, fonts, page.look);
        if (!drawn) {
            // Nothing of a half-drawn page may come out of the printer.
            device.AbortDoc();
            return {PageOutcome::Failed, {}};
        }
        device.EndPage();
    }
    if (device.EndDoc() > 0)
        return {PageOutcome::Printed, {}};
    return {PageOutcome::Failed, device.DeliveryProblem()};
}
