// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printeraccess.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What a test printer is told to be, and where it should fail.
struct PrintScript {
    int horzRes = 4800; // the worked example: 8 x 10.6 inches at 600 dpi
    int vertRes = 6360;
    int dpiX = 600;
    int dpiY = 600;
    int physicalWidth = 0; // the whole sheet; 0 for the printable area and quarter-inch margins
    int physicalHeight = 0;
    QString failTextOn;        // the TextOut of this text fails...
    int failTextOccurrence = 1; // ...on its n-th drawing
    bool failCreateFont = false;
    bool failStartDoc = false;
    int startPageResult = 1;
    int endDocResult = 1;
    std::function<void()> whilePrinting; // called as a page starts, as if the user acted meanwhile
};

// Everything the test printers were asked to do.
struct PrintLog {
    struct Text {
        int x, y;
        QString text;
        int fontHeight; // of the font selected when it was drawn
        int fontWeight;
    };
    struct Line {
        QPoint from, to;
    };
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<std::pair<PrintDevice::Shape, QRect>> fills;
    QStringList calls; // StartDoc, StartPage, EndPage, EndDoc, AbortDoc in order
    QString documentName;
    int devicesMade = 0;
    int devicesGone = 0;
    int fontsMade = 0;
    int fontsDeleted = 0;

    int LiveFonts() const { return fontsMade - fontsDeleted; }
    const Text *Find(const QString &text, int occurrence = 1) const;
};

// A printer device with chosen measures and deterministic text metrics: a
// text is as high as its font and 0.6 of that wide per character (0.7 in
// bold). It records every call into a PrintLog.
class TestPrintDevice final : public PrintDevice {
public:
    TestPrintDevice(const PrintScript &script, PrintLog &log);
    ~TestPrintDevice() override;

    int GetDeviceCaps(Cap cap) const override;
    void SetMapModeText() override {}
    void SetBkModeTransparent() override {}
    FontHandle CreateFontIndirect(const LogFont &description) override;
    bool GetFontDescription(FontHandle font, LogFont &description) const override;
    FontHandle SelectFont(FontHandle font) override;
    bool DeleteFont(FontHandle font) override;
    std::optional<QSize> GetTextExtent(const QString &text) override;
    bool TextOut(int x, int y, const QString &text) override;
    void MoveTo(int x, int y) override;
    bool LineTo(int x, int y) override;
    bool Fill(Shape shape, std::span<const QRect> boxes, int grey = 0) override;
    int StartDoc(const QString &documentName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    void AbortDoc() override;

    static QSize Extent(const LogFont &font, const QString &text);

private:
    const PrintScript &m_script;
    PrintLog &m_log;
    std::vector<std::pair<FontHandle, LogFont>> m_fonts;
    FontHandle m_nextFont = 1;
    FontHandle m_selected = 0;
    QPoint m_pen;
    int m_failingTextSeen = 0;
};

// Hands out test printers; `available` false is a machine with no default
// printer.
class TestPrinterAccess final : public PrinterAccess {
public:
    PrinterDevice CreateDefaultPrinterDevice() override;

    bool available = true;
    PrintScript script;
    PrintLog log;
};
