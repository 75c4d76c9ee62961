// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testprintdevice.h"

#include <algorithm>

// Plays a printer in memory: answers come from a PrintScript, and what is drawn or called goes
// into a PrintLog that tests read afterwards, here by looking up a drawn text. TestPrinterAccess
// owns both and hands them by reference to each device it makes, so it must outlive its devices,
// and the log adds up over all of them. Fonts live in the device under numeric handles, and the
// selected one decides how text is measured and recorded.
const PrintLog::Text *PrintLog::Find(const QString &text, int occurrence) const
{
    for (const Text &drawn : texts) {
        // Occurrences count from 1, and only a matching text lowers the count. The pointer
        // returned leads into `texts`, so it holds only until that vector changes.
        if (drawn.text == text && --occurrence == 0)
            return &drawn;
    }
    return nullptr;
}

TestPrintDevice::TestPrintDevice(const PrintScript &script, PrintLog &log) : m_script(script), m_log(log)
{
    ++m_log.devicesMade;
    LogFont stock;
    stock.height = -50;
    stock.faceName = QStringLiteral("Stock");
    m_fonts.emplace_back(0x7fff, stock); // the initial font, never deleted
    m_selected = 0x7fff;
}

TestPrintDevice::~TestPrintDevice()
{
    ++m_log.devicesGone;
}

int TestPrintDevice::GetDeviceCaps(Cap cap) const
{
    switch (cap) {
    case Cap::HorzRes:
        return m_script.horzRes;
    case Cap::VertRes:
        return m_script.vertRes;
    case Cap::LogPixelsX:
        return m_script.dpiX;
    case Cap::LogPixelsY:
        return m_script.dpiY;
    // Unless told, the sheet has quarter-inch margins around the printable area.
    case Cap::PhysicalWidth:
        // With the script's defaults this is 4800 + 600 / 2 = 5100: half an inch more, a quarter
        // on either side.
        return m_script.physicalWidth > 0 ? m_script.physicalWidth : m_script.horzRes + m_script.dpiX / 2;
    case Cap::PhysicalHeight:
        return m_script.physicalHeight > 0 ? m_script.physicalHeight : m_script.vertRes + m_script.dpiY / 2;
    }
    return 0;
}

FontHandle TestPrintDevice::CreateFontIndirect(const LogFont &description)
{
    // Handle 0 means failure, and real handles start at 1. A refused font is not counted as made,
    // so LiveFonts() stays balanced.
    if (m_script.failCreateFont)
        return 0;
    ++m_log.fontsMade;
    const FontHandle handle = m_nextFont++;
    m_fonts.emplace_back(handle, description);
    return handle;
}

bool TestPrintDevice::GetFontDescription(FontHandle font, LogFont &description) const
{
    const auto found = std::find_if(m_fonts.begin(), m_fonts.end(), [font](const auto &f) { return f.first == font; });
    if (found == m_fonts.end())
        return false;
    description = found->second;
    return true;
}

FontHandle TestPrintDevice::SelectFont(FontHandle font)
{
    // The lookup serves only to test that the handle exists; an unknown one leaves the selection
    // alone.
    LogFont unused;
    if (!GetFontDescription(font, unused))
        return 0;
    // The previous handle is returned so that the caller can select it again when done.
    return std::exchange(m_selected, font);
}

bool TestPrintDevice::DeleteFont(FontHandle font)
{
    const auto found = std::find_if(m_fonts.begin(), m_fonts.end(), [font](const auto &f) { return f.first == font; });
    if (found == m_fonts.end() || font == 0x7fff)
        return false;
    m_fonts.erase(found);
    ++m_log.fontsDeleted;
    return true;
}

QSize TestPrintDevice::Extent(const LogFont &font, const QString &text)
{
    const int height = std::abs(font.height);
    const int tenths = font.weight >= 700 ? 7 : 6;
    // Adding 9 before dividing rounds the width up: one plain character at height 33 gives (198 +
    // 9) / 10 = 20, not 19.
    return {int((text.size() * height * tenths + 9) / 10), height};
}

std::optional<QSize> TestPrintDevice::GetTextExtent(const QString &text)
{
    LogFont selected;
    if (!GetFontDescription(m_selected, selected))
        return std::nullopt;
    return Extent(selected, text);
}

bool TestPrintDevice::TextOut(int x, int y, const QString &text)
{
    // The counter moves only on a matching text, and only the chosen drawing fails: with
    // occurrence 2 the first is drawn, the second fails unlogged and the third is drawn.
    if (!m_script.failTextOn.isNull() && text == m_script.failTextOn
        && ++m_failingTextSeen == m_script.failTextOccurrence)
        return false;
    LogFont selected;
    GetFontDescription(m_selected, selected);
    m_log.texts.push_back({x, y, text, selected.height, selected.weight});
    return true;
}

void TestPrintDevice::MoveTo(int x, int y)
{
    m_pen = {x, y};
}

bool TestPrintDevice::Fill(Shape shape, std::span<const QRect> boxes, int /*grey*/)
{
    for (const QRect &box : boxes)
        m_log.fills.emplace_back(shape, box);
    return true;
}

bool TestPrintDevice::LineTo(int x, int y)
{
    m_log.lines.push_back({m_pen, {x, y}});
    // The pen moves to the line's end, so successive calls join up without a MoveTo between them.
    m_pen = {x, y};
    return true;
}

int TestPrintDevice::StartDoc(const QString &documentName)
{
    m_log.calls << QStringLiteral("StartDoc");
    m_log.documentName = documentName;
    // The call is logged before the result is chosen, so a failed start still shows in `calls`.
    return m_script.failStartDoc ? -1 : 1;
}

int TestPrintDevice::StartPage()
{
    m_log.calls << QStringLiteral("StartPage");
    // The hook runs after the call is logged and before the result is returned, even when the
    // script makes the page fail.
    if (m_script.whilePrinting)
        m_script.whilePrinting();
    return m_script.startPageResult;
}

int TestPrintDevice::EndPage()
{
    m_log.calls << QStringLiteral("EndPage");
    return 1;
}

int TestPrintDevice::EndDoc()
{
    m_log.calls << QStringLiteral("EndDoc");
    return m_script.endDocResult;
}

void TestPrintDevice::AbortDoc()
{
    m_log.calls << QStringLiteral("AbortDoc");
}

PrinterDevice TestPrinterAccess::CreateDefaultPrinterDevice()
{
    if (!available)
        return {};
    return {std::make_unique<TestPrintDevice>(script, log), {}};
}
