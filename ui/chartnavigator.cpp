// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chartnavigator.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

ChartNavigator::ChartNavigator(const Cells &cells, QObject *parent) : QObject(parent), m_cells(cells)
{
    // Each cell leaves the Tab order here, and the top left one is put back below, in step with
    // m_row and m_column, which both start at 0.
    for (QLabel *cell : m_cells) {
        cell->setFocusPolicy(Qt::NoFocus);
        cell->installEventFilter(this);
    }
    // Reached by Tab only: a click on a cell takes no focus.
    Cell(0, 0)->setFocusPolicy(Qt::TabFocus);
}

void ChartNavigator::MoveTo(int row, int column)
{
    // A step past an edge lands on the cell it came from: Up in row 0 asks for row -1, which
    // becomes 0, and the move ends below.
    row = std::clamp(row, 0, kRows - 1);
    column = std::clamp(column, 0, kColumns - 1);
    QLabel *from = Cell(m_row, m_column);
    QLabel *to = Cell(row, column);
    if (from == to)
        return;
    const bool focused = from->hasFocus();
    // The position is updated before the focus moves, so that key presses reaching the new cell
    // pass the filter's test.
    m_row = row;
    m_column = column;
    to->setFocusPolicy(Qt::TabFocus);
    if (focused)
        to->setFocus(Qt::OtherFocusReason);
    from->setFocusPolicy(Qt::NoFocus);
}

bool ChartNavigator::eventFilter(QObject *watched, QEvent *event)
{
    // Keys handled below are consumed even when the move is clamped to nothing, so an arrow at the
    // edge does not go on to the window.
    if (event->type() != QEvent::KeyPress || watched != Cell(m_row, m_column))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Up:
        MoveTo(m_row - 1, m_column);
        return true;
    case Qt::Key_Down:
        MoveTo(m_row + 1, m_column);
        return true;
    case Qt::Key_Left:
        MoveTo(m_row, m_column - 1);
        return true;
    case Qt::Key_Right:
        MoveTo(m_row, m_column + 1);
        return true;
    case Qt::Key_Home:
        // From row 5, column 2, Home goes to (0, 2) and Ctrl+Home to (0, 0); End goes to (14, 2)
        // and Ctrl+End to (14, 5).
        MoveTo(0, control ? 0 : m_column);
        return true;
    case Qt::Key_End:
        MoveTo(kRows - 1, control ? kColumns - 1 : m_column);
        return true;
    default:
        return false;
    }
}
