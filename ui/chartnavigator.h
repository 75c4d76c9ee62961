// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>

class QLabel;

// The chart as one Tab stop: one cell at a time takes the keyboard focus,
// and the arrow keys move it (Home and End to the ends of the string's
// frets, Ctrl+Home and Ctrl+End to the corners). It moves the focus only:
// what the cells show stays as it is, and a click on a cell does nothing.
class ChartNavigator final : public QObject {
    Q_OBJECT
public:
    static constexpr int kColumns = 6; // strings, the lowest at the left
    static constexpr int kRows = 15;   // frets, the open string at the top
    using Cells = std::array<QLabel *, kColumns * kRows>; // row by row

    ChartNavigator(const Cells &cells, QObject *parent);

    int Row() const { return m_row; }
    int Column() const { return m_column; }
    // Makes (row, column) the chart's Tab stop, and focuses it when the
    // chart has the focus.
    void MoveTo(int row, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Cell(int row, int column) const { return m_cells[size_t(row * kColumns + column)]; }

    Cells m_cells;
    int m_row = 0;
    int m_column = 0;
};
