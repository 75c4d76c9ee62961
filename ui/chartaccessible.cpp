// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chartaccessible.h"

#include "controls/textlabel.h"
#include "model/spokenview.h"
#include "text/modeltext.h"
#include "text/userspeech.h"
#include "ui/fretchart.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace {

// The chart of the window a cell label is on, with the cell's place, or
// nothing for any other object.
struct ChartPlace {
    FretChart *chart;
    FretChart::Place place;
};

FretChart *ChartOf(const QObject *window)
{
    return window ? window->findChild<FretChart *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

std::optional<ChartPlace> PlaceOf(QObject *object)
{
    auto *label = qobject_cast<TextLabel *>(object);
    FretChart *chart = label ? ChartOf(label->parentWidget()) : nullptr;
    const std::optional<FretChart::Place> place = chart ? chart->PlaceOf(label) : std::nullopt;
    if (!place)
        return std::nullopt;
    return ChartPlace{chart, *place};
}

// The chart as a table whose cells are the chart's labels: a row for each
// string and a column for each fret, the screen's chart turned a quarter.
// Walking a string is then moving along a row, and screen readers say the
// one cell with its fret, rather than reading the whole row of strings at
// a fret. The keys keep their meaning on the screen.
// Its role is a grouping, not a table, though it answers as a table: Orca
// reads a table's whole row whenever the row changes (its default for the
// tables of applications), so that crossing to the next string would read
// fifteen cells; for a grouping it says the one cell landed on, with its
// string and fret in the cell's description.
class ChartTableAccessible final : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit ChartTableAccessible(FretChart *chart) : QAccessibleObject(chart), m_chart(chart) {}
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }
    bool isValid() const override { return QAccessibleObject::isValid() && m_chart; }
    QWindow *window() const override { return Parent() ? Parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return Parent(); }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::optional<ChartPlace> place = child ? PlaceOf(child->object()) : std::nullopt;
        return place && place->chart == m_chart
                   ? m_chart->ColumnOf(place->place.string) * columnCount() + place->place.fret
                   : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (child(index)->rect().contains(x, y))
                return child(index);
        }
        return nullptr;
    }
    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name:
            return QCoreApplication::translate("Chart", "Fret chart");
        case QAccessible::Description:
            return m_chart->Description();
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        QRect area;
        for (int index = 0; index < childCount(); ++index)
            area = area.united(child(index)->rect());
        return area;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (!isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        // The rows follow the strings' order on the screen.
        return QAccessible::queryAccessibleInterface(m_chart->Cell(m_chart->StringInColumn(row), column));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    // The headers: a fret, and a string with its open note.
    QString columnDescription(int column) const override
    {
        return ComposedText(model::spokenFretHeader(column, UsersSpeech()));
    }
    QString rowDescription(int row) const override
    {
        const int string = m_chart->StringInColumn(row);
        return ComposedText(
            model::spokenStringHeader(string, m_chart->SpokenOpenNotes()[size_t(string)], UsersSpeech()));
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return model::kFretCount; }
    int rowCount() const override { return model::kGuitarStrings; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    QAccessibleInterface *Parent() const { return QAccessible::queryAccessibleInterface(m_chart->parent()); }

    QPointer<FretChart> m_chart;
};

// A cell of the chart: it says the note it shows, and its place is in its
// description and in the table's headers.
class ChartCellAccessible final : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    ChartCellAccessible(TextLabel *cell, const ChartPlace &place)
        : QAccessibleWidget(cell, QAccessible::Cell), m_place(place)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessibleInterface *parent() const override { return Table(); }
    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name:
            return ModelText(Cell().spoken);
        case QAccessible::Description:
            return ComposedText(model::spokenCellPlace(Place().string, Place().fret, UsersSpeech()));
        default:
            return QAccessibleWidget::text(type);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    bool isSelected() const override { return false; }
    // A screen reader says a cell's headers before the cell whenever its row
    // or column changes; the string and the fret are in the cell's
    // description instead, said after the note, so that every move says its
    // note first. The table's own headers still name each string and fret.
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Place().fret; }
    int rowIndex() const override { return m_place.chart->ColumnOf(Place().string); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return Table(); }

private:
    QAccessibleInterface *Table() const { return QAccessible::queryAccessibleInterface(m_place.chart); }
    const FretChart::Place &Place() const { return m_place.place; }
    const model::ChartCell &Cell() const
    {
        return m_place.chart->Cells()[size_t(Place().string)][size_t(Place().fret)];
    }

    ChartPlace m_place;
};

// The "Tuning" header and the open-string labels: the header says the whole
// tuning ("Tuning E A D G B E"), which is what a screen reader announces of
// the window besides its title; an open-string label says its note, and
// which string it is in its description.
class TuningLabelAccessible final : public QAccessibleWidget {
public:
    TuningLabelAccessible(QWidget *label, FretChart *chart, std::optional<int> string)
        : QAccessibleWidget(label, QAccessible::StaticText), m_chart(chart), m_string(string)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (!m_chart)
            return QAccessibleWidget::text(type);
        if (type == QAccessible::Name && m_string)
            return ModelText(m_chart->SpokenOpenNotes()[size_t(*m_string)]);
        if (type == QAccessible::Name)
            return ComposedText(model::spokenTuning(m_chart->SpokenOpenNotes(), UsersSpeech()));
        if (type == QAccessible::Description && m_string)
            return ComposedText(model::spokenOpenNoteKey(*m_string, UsersSpeech()));
        return QAccessibleWidget::text(type);
    }

private:
    QPointer<FretChart> m_chart;
    std::optional<int> m_string;
};

// A window with a chart, whose chart cells are children of the chart's
// table rather than of the window.
class WindowWithChartAccessible final : public QAccessibleWidget {
public:
    explicit WindowWithChartAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(Children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> Children() const
    {
        QList<QAccessibleInterface *> children;
        FretChart *chart = ChartOf(widget());
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface *child = QAccessibleWidget::child(index);
            if (child && !(chart && chart->PlaceOf(child->object())))
                children << child;
        }
        if (chart)
            children << QAccessible::queryAccessibleInterface(chart);
        return children;
    }
};

QAccessibleInterface *MakeInterface(const QString &, QObject *object)
{
    if (auto *chart = qobject_cast<FretChart *>(object))
        return new ChartTableAccessible(chart);
    if (const std::optional<ChartPlace> place = PlaceOf(object))
        return new ChartCellAccessible(static_cast<TextLabel *>(object), *place);
    if (auto *label = qobject_cast<TextLabel *>(object)) {
        FretChart *chart = ChartOf(label->parentWidget());
        if (chart && (chart->IsHeader(label) || chart->OpenStringOf(label)))
            return new TuningLabelAccessible(label, chart, chart->OpenStringOf(label));
    }
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->isWindow() && ChartOf(widget))
        return new WindowWithChartAccessible(widget);
    return nullptr;
}

} // namespace

void InstallChartAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void ForgetEarlierInterfaces(const FretChart &chart, QWidget *window)
{
    const auto forget = [](QObject *object) {
        if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(object))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    };
    forget(window);
    forget(chart.Header());
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        forget(chart.OpenString(string));
        for (int fret = 0; fret < model::kFretCount; ++fret)
            forget(chart.Cell(string, fret));
    }
}
