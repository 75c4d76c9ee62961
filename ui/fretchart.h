// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/finderview.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>

#include <array>
#include <bitset>
#include <optional>

class SpokenNotice;
class TextLabel;
class QWidget;

// The fret chart on the window: the "Tuning" header, the six open-string
// labels and fifteen cells a string, all addressed by (string, fret),
// string 0 the lowest and leftmost (rightmost when left-handed). It shows what a view gives it and
// nothing else; it keeps the view's chart so that a screen reader and the
// colours read it back. One cell at a time is the chart's Tab stop, which
// the arrow keys move; for assistive technology the chart is a table with
// a row for each string.
class FretChart final : public QObject {
    Q_OBJECT
public:
    using StringLabels = std::array<TextLabel *, model::kFretCount>;
    struct Labels {
        TextLabel *header = nullptr;
        std::array<TextLabel *, model::kGuitarStrings> openStrings{};
        std::array<StringLabels, model::kGuitarStrings> cells{};
    };
    using Strings = std::bitset<model::kGuitarStrings>;

    // Takes over labels that the window made: their focus, keys and colour
    // are the chart's from now on.
    FretChart(const Labels &labels, QWidget *window);

    // Shows the open notes of `strings` as `view` has them, and the tuning
    // in the header.
    void ShowOpenNotes(const model::FinderView &view, Strings strings);
    // Shows one string's fifteen cells as `view` has them.
    void ShowString(const model::FinderView &view, int string);
    const std::array<std::string_view, model::kGuitarStrings> &SpokenOpenNotes() const { return m_spokenOpenNotes; }
    const std::array<model::StringCells, model::kGuitarStrings> &Cells() const { return m_cells; }

    TextLabel *Cell(int string, int fret) const { return m_labels.cells[size_t(string)][size_t(fret)]; }
    TextLabel *OpenString(int string) const { return m_labels.openStrings[size_t(string)]; }
    TextLabel *Header() const { return m_labels.header; }
    struct Place {
        int string;
        int fret;
    };
    // Where a cell is, or nothing for any other object.
    std::optional<Place> PlaceOf(const QObject *object) const;
    // The string whose open-string label `object` is, or nothing.
    std::optional<int> OpenStringOf(const QObject *object) const;
    bool IsHeader(const QObject *object) const;

    // A left-handed chart shows string 0 in the rightmost column; its
    // labels must already stand there. The Tab stop goes to the top left.
    void SetLeftHanded(bool leftHanded);
    // The column, 0 leftmost, that shows a string, and the string a column
    // shows: the same on either chart.
    int ColumnOf(int string) const { return m_leftHanded ? model::kGuitarStrings - 1 - string : string; }
    int StringInColumn(int column) const { return ColumnOf(column); }

    // The cell that is the chart's Tab stop; moving it focuses it when the
    // chart has the focus.
    Place FocusCell() const { return m_focus; }
    void MoveFocusTo(int string, int fret);
    // Gives the focus to the focus cell, as a key that jumps to the chart.
    void TakeFocus(Qt::FocusReason reason);
    // What assistive technology is told of the chart besides its name.
    void SetDescription(const QString &description) { m_description = description; }
    const QString &Description() const { return m_description; }

    // The text colour of a label of the chart on `background`: red for an
    // included note's cell, blue for the tuning; nothing for the style's own.
    std::optional<QColor> Colour(const QWidget *label, const QColor &background) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Labels m_labels;
    QHash<const QObject *, Place> m_places;
    std::array<std::string_view, model::kGuitarStrings> m_openNotes{};
    std::array<std::string_view, model::kGuitarStrings> m_spokenOpenNotes{};
    std::array<model::StringCells, model::kGuitarStrings> m_cells{};
    // The Included Notes list's names as the cells show them, made into Qt
    // text once for all the strings shown with them.
    void TakeNames(const model::FinderView &view);
    std::array<std::string_view, model::kPitchCount> m_names{};
    std::array<QString, model::kPitchCount> m_nameTexts{};
    QString m_emptyFret;
    // Says the chart's size and how to read it.
    void SayWhatItIs();
    // Say where the chart ends when a move would leave it: the string or
    // the fret of the focus cell.
    void SayStringEdge(int string);
    void SayFretEdge(int fret);

    Place m_focus{0, 0};
    bool m_leftHanded = false;
    QString m_description;
    SpokenNotice *m_edgeNotice = nullptr;
};
