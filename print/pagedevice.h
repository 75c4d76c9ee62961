// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/pagecanvas.h"
#include "print/printdevice.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPdfWriter>

#include <functional>
#include <map>
#include <memory>

// The paper the locale prints on: Letter in the United States and Canada,
// A4 elsewhere.
QPageSize::PageSizeId LocalePaper();

// A print device that draws the page in memory, as a tagged PDF, as a PNG
// picture of the whole sheet or as SVG. The document is handed on only when
// it ends, so an aborted one never leaves the program, and no file is
// written on the way.
class PageDevice final : public PrintDevice {
public:
    enum class Format { Pdf, Png, Svg };
    // What became of a finished document: a job number, or 0 or less when
    // it was not taken, and why.
    struct Delivered {
        // A bare job number stands for a delivery with nothing to say.
        Delivered(int jobNumber, PrintProblem why = {}) : job(jobNumber), problem(std::move(why)) {}
        int job;
        PrintProblem problem;
    };
    // Receives the finished document.
    using Delivery = std::function<Delivered(const QByteArray &document, const QString &documentName)>;

    PageDevice(Format format, const Paper &paper, Delivery delivery);
    ~PageDevice() override;

    int GetDeviceCaps(Cap cap) const override;
    void SetMapModeText() override;
    void SetBkModeTransparent() override;
    FontHandle CreateFontIndirect(const LogFont &description) override;
    bool GetFontDescription(FontHandle font, LogFont &description) const override;
    FontHandle SelectFont(FontHandle font) override;
    bool DeleteFont(FontHandle font) override;
    std::optional<QSize> GetTextExtent(const QString &text) override;
    bool TextOut(int x, int y, const QString &text) override;
    void MoveTo(int x, int y) override;
    bool LineTo(int x, int y) override;
    bool DrawLines(std::span<const QLine> lines) override;
    bool Fill(Shape shape, std::span<const QRect> boxes, int grey = 0) override;
    void BeginStructure(Structure structure) override;
    void EndStructure() override;
    void BeginFigure(const QString &description) override;
    bool TextOutReadAs(int x, int y, const QString &text, const QString &readAs, bool hidden) override;
    bool ReadByPlace() const override { return m_format == Format::Pdf; }
    int AddBookmark(const QString &label, int parent) override;
    void SetDocumentTitle(const QString &title) override { m_documentTitle = title; }
    int StartDoc(const QString &documentName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    void AbortDoc() override;
    PrintProblem DeliveryProblem() const override { return m_problem; }

    // The Qt font a handle draws with, or none.
    const QFont *QtFont(FontHandle font) const;

private:
    // A text as measured and shaped once: a page measures and draws the
    // same few names over and over, and a book the same on every page.
    struct Measured {
        int width = 0;
        bool shaped = false;
        QList<QGlyphRun> runs; // with their baselines at y = 0
    };
    struct Font {
        LogFont description;
        QFont font;
        QFontMetrics metrics; // made once: measuring is most of drawing a page
        QHash<QString, Measured> texts;
        // The text last looked up: a text is measured, then drawn.
        QString lastText;
        Measured *last = nullptr;
    };
    Font *SelectedFont();
    Measured &MeasuredText(Font &font, const QString &text);
    QPaintDevice &Target();

    Format m_format;
    QRect m_printable; // in device pixels, on the whole sheet
    QSize m_sheetSize;
    // What texts are measured and shaped on: a picture's resolution, or
    // Qt's PDF writer's, which writes nothing, for a PDF.
    QBuffer m_unwritten;
    QPdfWriter m_writer;
    QImage m_measure;
    std::unique_ptr<PageCanvas> m_canvas;
    Delivery m_delivery;
    PrintProblem m_problem; // of the last document delivered
    QString m_documentName;
    QString m_documentTitle;
    std::map<FontHandle, Font> m_fonts;
    FontHandle m_nextFont = 1;
    FontHandle m_selected = 0;
    QPoint m_penPosition;
    int m_pagesEnded = 0; // of the document under way
};
