// The printed page: the title, the fifteen fret rows with the cells as the
// window shows them, and a side column with the key, the tuning and ruled
// lines for notes.
#include "ui/finderdlg.h"

#include "model/fretchart.h"
#include "model/tuning.h"
#include "res/resourceids.h"
#include "ui/listbox.h"
#include "ui/textlabel.h"

#include <cstdlib>

namespace {

// Computes the page's measures, fits a bold font to the note names and draws the chart row by row,
// with the side column filled in alongside. PageLayout and PrintFont are shared by these methods,
// so both must be set for the device before DrawChartPage runs. Texts are measured in whatever
// font is selected, which makes the order of selecting, measuring and drawing matter. A text that
// cannot be measured counts as having no size.
QSize Extent(PrintDevice &device, const QString &text)
{
    return device.GetTextExtent(text).value_or(QSize());
}

} // namespace

void CFinderDlg::ComputePageLayout(const PrintDevice &device, float pageWidthInches)
{
    PageLayout = ComputeMeasures(device.GetDeviceCaps(PrintDevice::Cap::HorzRes),
                                 device.GetDeviceCaps(PrintDevice::Cap::VertRes),
                                 device.GetDeviceCaps(PrintDevice::Cap::LogPixelsX), pageWidthInches);
}

// The caller selects the font first; the result holds for that font only.
int CFinderDlg::WidestNoteName(PrintDevice &device) const
{
    int widest = 0;
    for (const QString &name : PitchNames)
        widest = std::max(widest, Extent(device, name).width());
    return widest;
}

// On success the fitted font is left selected and `cellFont` owns it, so the caller must select
// another font before deleting it.
bool CFinderDlg::FitCellFont(FontObject &cellFont, PrintDevice &device)
{
    const int step = CellFontStep(PageLayout.RowPitch);
    LogFont description;
    if (!device.GetFontDescription(PrintFont.Handle(), description))
        return false;
    description.weight = 700;
    // Only the note names are measured, also when the cells show degrees,
    // so every marked cell of a page gets the same height.
    for (int height = PageLayout.RowPitch; height >= step; height -= step) {
        description.height = height;
        // Clears a width that belonged to the print font's height.
        description.width = 0;
        const FontHandle candidate = device.CreateFontIndirect(description);
        if (!candidate)
            return false;
        cellFont.Attach(device, candidate);
        const FontHandle replaced = device.SelectFont(candidate);
        // Three fifths in whole numbers, without rounding: at a string pitch of 50 a name 30 wide
        // fits (150 <= 150), one of 31 does not (155).
        if (5 * WidestNoteName(device) <= 3 * PageLayout.StringPitch)
            return true;
        // The rejected font is deselected before it is deleted.
        device.SelectFont(replaced);
        cellFont.DeleteObject();
    }
    return false;
}

bool CFinderDlg::DrawChartPage(PrintDevice &device)
{
    const PageMeasures &page = PageLayout;
    device.SetBkModeTransparent();
    const FontHandle initialFont = device.SelectFont(PrintFont.Handle());
    LogFont printDescription;
    device.GetFontDescription(PrintFont.Handle(), printDescription);
    // The print font's height is negative, as CreatePrintFont sets it; centring needs the plain
    // size.
    const int bandHeight = std::abs(printDescription.height);

    LogFont titleDescription = printDescription;
    titleDescription.height *= 2;
    titleDescription.width = 0;
    FontObject titleFont;
    titleFont.Attach(device, device.CreateFontIndirect(titleDescription));
    device.SelectFont(titleFont.Handle());
    const QSize title = Extent(device, PrintTitle);
    if (!device.TextOut(page.TitleCenterX - title.width() / 2, page.TitleTop, PrintTitle))
        return false;

    device.SelectFont(PrintFont.Handle());
    // Every marked cell of a page gets the same fitted height, so the search
    // runs for the first one only; the others make their font at that height.
    LogFont cellDescription;
    bool cellHeightFound = false;
    int y = page.FirstRowTop;
    for (int fret = 0; fret < model::kFretCount; ++fret) {
        if (!device.TextOut(page.FretNumberX, y, QString::number(fret)))
            return false;
        for (int string = 0; string < model::kStringCount; ++string) {
            const int centre = page.FirstStringX + string * page.StringPitch;
            // The first six controls are the open strings, then come fifteen for each string:
            // string 2 at fret 3 is 6 + 30 + 3 = 39.
            const TextLabel *cell = ChartControls[6 + 15 * string + fret];
            // A cell without a control is drawn like an unmarked one.
            const QString text = cell ? cell->text() : QStringLiteral("|");
            FontObject cellFont;
            if (text == QLatin1String("|")) {
                device.SelectFont(PrintFont.Handle());
            } else if (!cellHeightFound) {
                // FitCellFont has already selected the font; its description is read back for the
                // later cells.
                if (!FitCellFont(cellFont, device) || !device.GetFontDescription(cellFont.Handle(), cellDescription))
                    return false;
                cellHeightFound = true;
            } else {
                cellFont.Attach(device, device.CreateFontIndirect(cellDescription));
                if (cellFont.IsEmpty())
                    return false;
                device.SelectFont(cellFont.Handle());
            }
            const QSize extent = Extent(device, text);
            // A cell taller than the band is centred too: a band of 40 and a text of 60 start it
            // 10 above `y`.
            if (!device.TextOut(centre - extent.width() / 2, y + (bandHeight - extent.height()) / 2, text))
                return false;
            if (!cellFont.IsEmpty()) {
                device.SelectFont(PrintFont.Handle());
                cellFont.DeleteObject();
            }
        }
        device.SelectFont(PrintFont.Handle());

        // The side column; what it draws is not checked.
        switch (fret) {
        case 0:
            if (const ListBox *keys = KeyList()) {
                // A negative index means no selection, and leaves the key blank after its label.
                const int selected = keys->GetCurSel();
                device.TextOut(page.SideColumnX, y,
                               QStringLiteral("Key: ") + (selected >= 0 ? keys->GetText(selected) : QString()));
            }
            break;
        case 1: {
            const QString heading = QStringLiteral("Tuning: ");
            device.TextOut(page.SideColumnX, y, heading);
            const int headingWidth = Extent(device, heading).width();
            // A column 600 wide with a heading of 120 gives six slots of 80.
            const int slot = (page.SideColumnWidth - headingWidth) / 6;
            const int widest = WidestNoteName(device);
            for (int string = 0; string < model::kStringCount; ++string) {
                // Each name starts the widest name's width before its slot's end, so the names
                // line up on the left and the last stays within the column.
                if (const TextLabel *open = ChartControls[string])
                    device.TextOut(page.SideColumnX + headingWidth + (string + 1) * slot - widest, y, open->text());
            }
            break;
        }
        case 2:
            break;
        case 3:
            device.TextOut(page.SideColumnX, y, QStringLiteral("Notes:"));
            break;
        default: {
            // This text is only measured, never drawn: its height puts the ruled line at the foot
            // of a line of text.
            const int below = Extent(device, QStringLiteral("just a test")).height();
            device.MoveTo(page.SideColumnX, y + below);
            device.LineTo(page.SideColumnX + page.SideColumnWidth, y + below);
        }
        }
        y += page.RowPitch;
    }
    if (initialFont)
        device.SelectFont(initialFont);
    return true;
}
