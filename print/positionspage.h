// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/chartpage.h"
#include "print/pagemeasures.h"
#include "print/printdevice.h"

#include "model/positionsheet.h"

#include <QString>

// A page of scale positions: the title, the key and the tuning (and the
// legend) under it, then each position as a compact chart of its own frets
// under its heading, four across in bands down the page. Each is a table
// of its own after its heading for a reader. False when the device fails
// to draw a text or a cell.
bool DrawPositionsPage(PrintDevice &device, const model::PositionSheet &sheet, const model::ChartPageWords &words,
                       const QString &title, const PageMeasures &page, FontHandle printFont, PageFonts &fonts,
                       const PageLook &look);
