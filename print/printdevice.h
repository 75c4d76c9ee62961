// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <span>

// The description of a font on a device: a negative height is the character
// height, a positive one the cell height, both in device pixels.
struct LogFont {
    int height = 0;
    int width = 0;
    int weight = 400; // 700 is bold
    bool italic = false;
    QString faceName;
};

// A font made on a device; 0 is no font.
using FontHandle = int;

// A device that a page is drawn on, in its own pixels: the origin is the
// top-left corner of the printable area and y grows downwards. Fonts are
// made, selected and released on the device by handle.
// Why a document did not reach the printer: the print service's reason,
// where it gave one, and whether the user declined to give a password.
struct PrintProblem {
    QString reason;
    bool declined = false;
};

class PrintDevice {
public:
    // The printable area's size, its pixels an inch, and the whole sheet's
    // size, in device pixels.
    enum class Cap { HorzRes, VertRes, LogPixelsX, LogPixelsY, PhysicalWidth, PhysicalHeight };

    PrintDevice() = default;
    PrintDevice(const PrintDevice &) = delete;
    PrintDevice &operator=(const PrintDevice &) = delete;
    virtual ~PrintDevice() = default;

    virtual int GetDeviceCaps(Cap cap) const = 0;
    virtual void SetMapModeText() = 0;
    virtual void SetBkModeTransparent() = 0;

    // 0 on failure.
    virtual FontHandle CreateFontIndirect(const LogFont &description) = 0;
    virtual bool GetFontDescription(FontHandle font, LogFont &description) const = 0;
    // Answers the font selected before.
    virtual FontHandle SelectFont(FontHandle font) = 0;
    virtual bool DeleteFont(FontHandle font) = 0;

    // Width and height of a text in the selected font.
    virtual std::optional<QSize> GetTextExtent(const QString &text) = 0;
    // Draws a text with its top-left corner at (x, y); false on failure.
    virtual bool TextOut(int x, int y, const QString &text) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual bool LineTo(int x, int y) = 0;
    // Many lines at once, which a device may draw as one path.
    virtual bool DrawLines(std::span<const QLine> lines)
    {
        for (const QLine &line : lines) {
            MoveTo(line.x1(), line.y1());
            if (!LineTo(line.x2(), line.y2()))
                return false;
        }
        return true;
    }
    // Fills rectangles, or the ellipses inside them, in a grey from 0
    // (black) to 255 (white); false where the device cannot.
    enum class Shape { Rectangle, Ellipse };
    virtual bool Fill(Shape /*shape*/, std::span<const QRect> /*boxes*/, int /*grey*/ = 0) { return false; }

    // The page's structure for a reader that follows it, such as a screen
    // reader in a PDF viewer; a device without structure ignores it.
    // A section's heading is one level under the page's.
    enum class Structure { Heading, SectionHeading, Paragraph, Table, Row, HeaderCell, Cell, Figure };
    virtual void BeginStructure(Structure) {}
    virtual void EndStructure() {}
    // A figure, such as a chord box, that a reader hears as `description`
    // where the device can say so; ended by EndStructure.
    virtual void BeginFigure(const QString & /*description*/) { BeginStructure(Structure::Figure); }
    // Draws `text` as TextOut does, to be read as `readAs` ("flat 3" for
    // "b3") where the device can tell a reader. A hidden text is there only
    // for a reader: a device that cannot hide it leaves it out.
    virtual bool TextOutReadAs(int x, int y, const QString &text, const QString & /*readAs*/, bool hidden)
    {
        return hidden || TextOut(x, y, text);
    }
    // Whether a reader of the document takes its words in the order they
    // stand on the page, as PDF viewers and pdftotext do, rather than in
    // the order they were drawn.
    virtual bool ReadByPlace() const { return false; }
    // An entry in the document's table of contents for the page under way,
    // under the entry `parent` (0 for the top level); answers the entry, or
    // 0 where the device keeps no contents.
    virtual int AddBookmark(const QString & /*label*/, int /*parent*/) { return 0; }

    // The document's own title, whole, for a device that keeps one (a
    // PDF's); StartDoc's name is the print queue's, which may be cut short.
    virtual void SetDocumentTitle(const QString & /*title*/) {}
    // -1 when the document cannot be started.
    virtual int StartDoc(const QString &documentName) = 0;
    // Above 0 when the page has started.
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    // Drops the document: nothing of it reaches the printer.
    virtual void AbortDoc() = 0;
    // Why the last document ended did not reach the printer.
    virtual PrintProblem DeliveryProblem() const { return {}; }
};

// Owns one font made on a device and releases it when it goes.
class FontObject {
public:
    FontObject() = default;
    FontObject(const FontObject &) = delete;
    FontObject &operator=(const FontObject &) = delete;
    ~FontObject() { DeleteObject(); }

    void Attach(PrintDevice &device, FontHandle font)
    {
        DeleteObject();
        m_device = &device;
        m_font = font;
    }
    void DeleteObject()
    {
        if (m_device && m_font)
            m_device->DeleteFont(m_font);
        m_device = nullptr;
        m_font = 0;
    }
    FontHandle Handle() const { return m_font; }
    bool IsEmpty() const { return m_font == 0; }

private:
    PrintDevice *m_device = nullptr;
    FontHandle m_font = 0;
};
