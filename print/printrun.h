// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/chartpage.h"
#include "print/pagemeasures.h"
#include "print/printdevice.h"

#include "model/finderview.h"
#include "model/positionsheet.h"
#include "model/shapesheet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

struct ScreenFont;

// The steps of a print run on a device, shared by the window's Print and
// the command line: before the title is known, and after.

// The window shows them in the user's language, from this context.
inline constexpr char kPrintContext[] = "Printing";
inline constexpr char kNoPrinterMessage[] = QT_TRANSLATE_NOOP("Printing", "Can not set up default printer.");
inline constexpr char kNoPrintFontMessage[] =
    QT_TRANSLATE_NOOP("Printing", "Failed to set up the printer font.");
inline constexpr char kFailedToPrint[] =
    QT_TRANSLATE_NOOP("Printing", "Failed to print.  Make sure the printer is on and has paper.");

// A message followed by the print service's reason, where it gave one.
QString WithReason(const QString &message, const QString &reason);

// Checks the page, lays it out and makes the print font. Answers the message
// that ends the run, or an empty text when the device is ready.
QString PreparePage(PrintDevice &device, const ScreenFont &screen, PageMeasures &layout, FontObject &printFont);

enum class PageOutcome {
    Printed,
    NotStarted, // the document or its page could not be started
    Failed,     // drawing failed or the printer did not take the document
};

// What became of a document, and why the printer did not take it.
struct PrintResult {
    PageOutcome outcome;
    PrintProblem problem;
};

// One page under `title`, from the start of the document to its end; a
// page that cannot be drawn whole is dropped.
PrintResult PrintPage(PrintDevice &device, const model::FinderView &view, const model::ChartPageWords &words,
                      const QString &title, const PageMeasures &layout, FontHandle printFont,
                      const PageLook &look = {});

// A page of a document of several: what it shows, under its own title, and
// how it is laid out.
struct ChartPage {
    model::FinderView view;
    model::ChartPageWords words; // the chart's, as the model gave them for the view and the look's frets
    QString title;
    PageLook look = {};
    // Its place in the document's contents, from the top level down: a
    // new entry wherever it differs from the page before's.
    QStringList bookmark = {};
    // The chord's boxes, drawn instead of the chart.
    std::optional<model::ShapeSheet> shapes = {};
    // The scale's positions, drawn instead of the chart.
    std::optional<model::PositionSheet> positions = {};
};
// Every page in one document named `documentTitle`; nothing comes out of
// it unless every page is drawn whole.
PrintResult PrintPages(PrintDevice &device, std::span<const ChartPage> pages, const QString &documentTitle,
                       const PageMeasures &layout, FontHandle printFont);
