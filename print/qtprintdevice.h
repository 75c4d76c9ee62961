#pragma once

#include "print/printdevice.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <map>

// A print device for one printer of the print service. The page is drawn
// into a PDF of the printer's own page size and resolution, and handed to
// the printer only when the document ends, so an aborted document never
// reaches it.
class QtPrintDevice final : public PrintDevice {
public:
    explicit QtPrintDevice(const QString &printerName);
    ~QtPrintDevice() override;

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
    int StartDoc(const QString &documentName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    void AbortDoc() override;

private:
    struct Font {
        LogFont description;
        QFont font;
    };
    const QFont &SelectedFont() const;

    QString m_printerName;
    QPrinter m_printer;
    QPainter m_painter;
    QTemporaryFile m_document;
    QString m_documentName;
    std::map<FontHandle, Font> m_fonts;
    FontHandle m_nextFont = 1;
    FontHandle m_selected = 0;
    QPoint m_penPosition;
};
