// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fretchart.h"

#include "controls/screenreader.h"
#include "controls/spokennotice.h"
#include "controls/textlabel.h"
#include "text/modeltext.h"
#include "ui/chartaccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor kMarkedCellColour(255, 0, 0);
const QColor kTuningColour(0, 0, 255);

// The relative luminance of a colour, and the contrast of two, as the web's
// accessibility guidelines reckon them.
double Luminance(const QColor &colour)
{
    // Undoes the sRGB curve of one channel, since luminance adds up only in linear light. The
    // three weights sum to 1, so black gives 0 and white gives 1.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    // Sorting the two luminances first keeps the ratio at 1 or more whichever way round the
    // colours are passed. The 0.05 added to both keeps the divisor above zero: white on black
    // gives 1.05 / 0.05 = 21.
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The chart's colour as it can be read on the window's background: as it is
// on a light one, and on a dark one mixed with white until it stands out
// as the guidelines ask of text (4.5:1).
QColor ReadableOn(const QColor &colour, const QColor &background)
{
    // Below this limit the loop can always succeed: against a luminance just under 0.18, pure
    // white still reaches about 1.05 / 0.23 = 4.57.
    if (Luminance(background) >= 0.18)
        return colour;
    QColor mixed = colour;
    // Adds white in steps of a twentieth and stops at the first mix that reads well, which keeps
    // as much of the hue as possible. On black, red already has 5.25 and comes back unmixed; blue
    // starts at 2.44 and stops at 8 parts, about 4.9.
    for (int whiteParts = 1; whiteParts <= 20 && Contrast(mixed, background) < 4.5; ++whiteParts) {
        const double white = whiteParts / 20.0;
        // Each mix starts from the original colour and not from the last mix, so the share of
        // white is exactly whiteParts / 20.
        mixed = QColor::fromRgbF(float(colour.redF() + (1 - colour.redF()) * white),
                                 float(colour.greenF() + (1 - colour.greenF()) * white),
                                 float(colour.blueF() + (1 - colour.blueF()) * white));
    }
    return mixed;
}

} // namespace

// Every label in `labels` must exist already, as the cells are used here without a check. The
// cells start with no focus policy and one is then made the Tab stop, matching the initial m_focus
// of string 0, fret 0.
FretChart::FretChart(const Labels &labels, QWidget *window) : QObject(window), m_labels(labels)
{
    InstallChartAccessibility();
    m_edgeNotice = new SpokenNotice(QCoreApplication::translate("Chart", "Fret chart"), this);
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        for (int fret = 0; fret < model::kFretCount; ++fret) {
            TextLabel *cell = Cell(string, fret);
            m_places.insert(cell, Place{string, fret});
            cell->setFocusPolicy(Qt::NoFocus);
            // Every cell gets the filter because the Tab stop can move to any of them; eventFilter
            // itself ignores all but the current focus cell.
            cell->installEventFilter(this);
        }
    }
    // Reached by Tab only: a click on a cell takes no focus.
    Cell(0, 0)->setFocusPolicy(Qt::TabFocus);
    ForgetEarlierInterfaces(*this, window);
}

void FretChart::ShowOpenNotes(const model::FinderView &view, Strings strings)
{
    // What a screen reader says of the tuning is worked out when it asks;
    // it is told here that the names changed.
    const bool speaking = ScreenReaderListens();
    for (int string = 0; string < model::kGuitarStrings; ++string) {
        if (!strings.test(size_t(string)))
            continue;
        // The chart keeps string views and not copies of the names, so the characters behind them
        // must outlive the view passed in.
        const std::string_view open = view.openNotes[size_t(string)];
        OpenString(string)->setText(ModelText(open));
        m_openNotes[size_t(string)] = open;
        m_spokenOpenNotes[size_t(string)] = view.spokenOpenNotes[size_t(string)];
        if (speaking) {
            // Sent after the new spoken name is stored, so a screen reader that asks at once gets
            // the new one.
            QAccessibleEvent renamed(OpenString(string), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
    // The header stands for the whole tuning, so it is announced once after all the strings are
    // stored, and not at all for an empty set.
    if (speaking && strings.any()) {
        QAccessibleEvent renamed(m_labels.header, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void FretChart::TakeNames(const model::FinderView &view)
{
    // Compares the names by content, so showing several strings from one view converts them only
    // for the first.
    if (view.includedItems == m_names)
        return;
    m_names = view.includedItems;
    m_emptyFret = ModelText(model::kEmptyFret);
    for (int k = 0; k < model::kPitchCount; ++k)
        m_nameTexts[size_t(k)] = ModelText(m_names[size_t(k)]);
}

void FretChart::ShowString(const model::FinderView &view, int string)
{
    // A screen reader hears of every cell whose name changes.
    const bool speaking = ScreenReaderListens();
    const model::StringCells &cells = view.cells[size_t(string)];
    model::StringCells &shown = m_cells[size_t(string)];
    // Must come before the loop, which takes its texts from m_nameTexts and m_emptyFret.
    TakeNames(view);
    for (int fret = 0; fret < model::kFretCount; ++fret) {
        TextLabel *label = Cell(string, fret);
        const model::ChartCell &cell = cells[size_t(fret)];
        // The offset indexes the name texts and is read only for a marked cell, where it must lie
        // within 0 to kPitchCount - 1.
        label->SetText(cell.marked ? m_nameTexts[size_t(cell.offset)] : m_emptyFret);
        // Compared before the next line overwrites the old cell; the event follows the overwrite,
        // so a reader asking back finds the new name.
        const bool renamed = speaking && cells[size_t(fret)].text != shown[size_t(fret)].text;
        shown[size_t(fret)] = cells[size_t(fret)];
        if (renamed) {
            QAccessibleEvent event(label, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

std::optional<FretChart::Place> FretChart::PlaceOf(const QObject *object) const
{
    const auto found = m_places.constFind(object);
    return found == m_places.cend() ? std::nullopt : std::optional(*found);
}

bool FretChart::IsHeader(const QObject *object) const
{
    return object == m_labels.header;
}

std::optional<int> FretChart::OpenStringOf(const QObject *object) const
{
    // The labels are stored in string order, so the position found is the string's number.
    const auto &open = m_labels.openStrings;
    const auto found = std::find(open.begin(), open.end(), object);
    return found == open.end() ? std::nullopt : std::optional(int(found - open.begin()));
}

// Moves the chart's single Tab stop. Places outside the chart are clamped to its edge, and a move
// to the current cell does nothing.
void FretChart::MoveFocusTo(int string, int fret)
{
    string = std::clamp(string, 0, model::kGuitarStrings - 1);
    fret = std::clamp(fret, 0, model::kFretCount - 1);
    TextLabel *from = Cell(m_focus.string, m_focus.fret);
    TextLabel *to = Cell(string, fret);
    if (from == to)
        return;
    // Read before anything changes: if the focus is elsewhere in the window, only the Tab stop
    // moves and the focus is not taken. Otherwise the reason passed to setFocus marks a move
    // within the chart, which eventFilter uses to keep SayWhatItIs quiet.
    const bool focused = from->hasFocus();
    m_focus = {string, fret};
    to->setFocusPolicy(Qt::TabFocus);
    if (focused)
        to->setFocus(Qt::OtherFocusReason);
    // Done last, so that the chart has a Tab stop throughout the move.
    from->setFocusPolicy(Qt::NoFocus);
}

// The reason matters: with any but Qt::OtherFocusReason, eventFilter also has the chart described
// to a listening screen reader.
void FretChart::TakeFocus(Qt::FocusReason reason)
{
    Cell(m_focus.string, m_focus.fret)->setFocus(reason);
}

void FretChart::SetLeftHanded(bool leftHanded)
{
    // Set before the move, because StringInColumn depends on it: with six strings, column 0 is
    // string 5 on a left-handed chart and string 0 otherwise.
    m_leftHanded = leftHanded;
    MoveFocusTo(StringInColumn(0), 0);
}

bool FretChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Cell(m_focus.string, m_focus.fret))
        return false;
    // Taking the focus from elsewhere (Tab, Alt+F), not moving within, the
    // chart says what it is and how to read it, after the cell is said.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() != Qt::OtherFocusReason
        && ScreenReaderListens()) {
        // Queued, so it runs from the event loop after this focus event has been delivered;
        // returning false lets the cell handle the event as usual.
        QMetaObject::invokeMethod(this, &FretChart::SayWhatItIs, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    // The keys keep their meaning on the screen, where frets go down and
    // strings across.
    const int string = m_focus.string;
    const int fret = m_focus.fret;
    const int column = ColumnOf(string);
    const auto inColumn = [this](int to) { return StringInColumn(std::clamp(to, 0, model::kGuitarStrings - 1)); };
    // A step past the chart's edge stays where it is, and says the edge.
    const auto alongTheString = [this, string, fret](int toFret) {
        // Checked here because MoveFocusTo would clamp the step silently. The key counts as
        // handled even at the edge, so it does not go on to the cell.
        if (toFret < 0 || toFret >= model::kFretCount)
            SayFretEdge(fret);
        else
            MoveFocusTo(string, toFret);
        return true;
    };
    // Works in columns and turns the result back into a string, so Left and Right follow the
    // screen on either chart. Left-handed, Right from string 5 goes from column 0 to column 1,
    // which is string 4.
    const auto acrossTheStrings = [this, string, fret](int toColumn) {
        if (toColumn < 0 || toColumn >= model::kGuitarStrings)
            SayStringEdge(string);
        else
            MoveFocusTo(StringInColumn(toColumn), fret);
        return true;
    };
    switch (key->key()) {
    case Qt::Key_Up:
        return alongTheString(fret - 1);
    case Qt::Key_Down:
        return alongTheString(fret + 1);
    case Qt::Key_Left:
        return acrossTheStrings(column - 1);
    case Qt::Key_Right:
        return acrossTheStrings(column + 1);
    case Qt::Key_Home:
        // Home and End stay on the string unless Ctrl is held, which also goes to the outermost
        // column. Left-handed, Ctrl+End lands on string 0, at the last fret.
        MoveFocusTo(control ? inColumn(0) : string, 0);
        return true;
    case Qt::Key_End:
        MoveFocusTo(control ? inColumn(model::kGuitarStrings - 1) : string, model::kFretCount - 1);
        return true;
    default:
        return false;
    }
}

void FretChart::SayWhatItIs()
{
    // Does not ask whether a screen reader listens, as eventFilter has checked that before
    // queueing the call.
    m_edgeNotice->Say(QCoreApplication::translate("Chart", "%1 strings by %2 frets; the arrows move, Ctrl+L says the "
                                                           "string, Ctrl+Shift+L the fret, Ctrl+1 to Ctrl+6 a string "
                                                           "by its number")
                          .arg(model::kGuitarStrings)
                          .arg(model::kFretCount));
}

void FretChart::SayStringEdge(int string)
{
    // Strings are numbered from the thinnest, as players count them.
    const int number = model::kGuitarStrings - string;
    if (ScreenReaderListens())
        m_edgeNotice->Say(number == 1 ? QCoreApplication::translate("Chart", "string 1, the last string")
                                      : QCoreApplication::translate("Chart", "string %1, the first string").arg(number));
}

void FretChart::SayFretEdge(int fret)
{
    // Takes the fret the focus is on, not the one the step aimed at, so it is either 0 or the
    // last, 14 of fifteen.
    if (ScreenReaderListens())
        m_edgeNotice->Say(fret == 0 ? QCoreApplication::translate("Chart", "fret 0, the first fret")
                                    : QCoreApplication::translate("Chart", "fret %1, the last fret").arg(fret));
}

std::optional<QColor> FretChart::Colour(const QWidget *label, const QColor &background) const
{
    if (const std::optional<Place> place = PlaceOf(label)) {
        // Goes by the cell as ShowString last stored it, not by the label's text, so a colour
        // change needs the stored cell to be up to date.
        if (m_cells[size_t(place->string)][size_t(place->fret)].marked)
            return ReadableOn(kMarkedCellColour, background);
        return std::nullopt;
    }
    if (IsHeader(label) || OpenStringOf(label))
        return ReadableOn(kTuningColour, background);
    return std::nullopt;
}
