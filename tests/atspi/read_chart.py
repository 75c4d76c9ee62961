#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's walk through the window, over AT-SPI: read the whole
first chart with each cell's string and fret, step the 6th string from E to
F through its tuning key's action and hear the key's new value and the
chart change, and toggle "Numbers" and hear degrees. Prints what it
checked; exits 1 on the first thing that is not as a guitarist would hear
it."""

import sys
import time

import pyatspi
from gi.repository import GLib

NAMES = "G G# A A# B C C# D D# E F F#".split()
SPOKEN = ["G", "G sharp", "A", "A sharp", "B", "C", "C sharp", "D", "D sharp", "E", "F", "F sharp"]
DEGREES = ["1", "flat 2", "2", "flat 3", "3", "4", "flat 5", "5", "sharp 5", "6", "flat 7", "7"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(find, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    return None


def pump(seconds):
    """Lets the events that the program sent arrive."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "velvorn":
            return app
    return None


def find(node, matches):
    pending = [node]
    while pending:
        current = pending.pop(0)
        if current is None:
            continue
        if matches(current):
            return current
        pending.extend(current[i] for i in range(current.childCount))
    return None


def action(node, wanted):
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == wanted:
            return lambda: actions.doAction(index)
    fail("%s offers no %s action, only %s" % (
        node.name, wanted, [actions.getName(i) for i in range(actions.nActions)]))


def expected_cells(open_notes, key, included, spoken):
    """The chart worked out here, apart from the program: column by column."""
    cells = []
    for fret in range(15):
        row = []
        for open_note in open_notes:
            note = (NAMES.index(open_note) + fret) % 12
            offset = (note - NAMES.index(key)) % 12
            row.append(spoken(note, offset) if offset in included else "no note")
        cells.append(row)
    return cells


def read_chart(table):
    """The chart as the screen shows it, fret by fret; the table has a row for
    each string and a column for each fret."""
    cells = table.queryTable()
    return [[cells.getAccessibleAt(column, fret).name for column in range(6)] for fret in range(15)]


def main():
    app = wait_for(application)
    if not app:
        fail("no application named velvorn on the accessibility bus")
    # A grouping that answers as a table, so that Orca says one cell when the
    # focus crosses to another string.
    chart = wait_for(lambda: find(app, lambda n: n.name == "Fret chart" and "Table" in pyatspi.listInterfaces(n)))
    if not chart:
        fail("no table in the window")
    if chart.getRole() == pyatspi.ROLE_TABLE:
        fail("the chart's role is a table, whose whole row Orca reads on every change of string")
    table = chart.queryTable()
    if (table.nRows, table.nColumns) != (6, 15):
        fail("the chart is %d by %d" % (table.nRows, table.nColumns))

    # The first view: G major in standard tuning, by note name.
    major = {0, 4, 7}
    by_name = lambda note, offset: SPOKEN[note]
    heard = read_chart(chart)
    if heard != expected_cells("E A D G B E".split(), "G", major, by_name):
        fail("the first chart reads %s" % heard)
    for fret in range(15):
        for column in range(6):
            cell = table.getAccessibleAt(column, fret)
            place = "String %d, fret %d" % (6 - column, fret)
            if cell.description != place:
                fail("cell %d/%d says %r, not %r" % (fret, column, cell.description, place))
    headers = [table.getRowDescription(row) for row in range(6)]
    if headers != ["String 6, E", "String 5, A", "String 4, D", "String 3, G", "String 2, B", "String 1, E"]:
        fail("the row headers read %s" % headers)
    if table.getColumnDescription(3) != "Fret 3":
        fail("column 3 is %r" % table.getColumnDescription(3))
    print("read the first chart: 90 cells with their string and fret")

    renamed = []
    pyatspi.Registry.registerEventListener(
        lambda event: renamed.append(event.source), "object:property-change:accessible-name")
    # A screen reader speaks a spin button's new value from these events.
    values = []
    pyatspi.Registry.registerEventListener(
        lambda event: values.append((event.source.name, event.source.queryValue().currentValue)),
        "object:property-change:accessible-value")

    # The 6th string from E to F, through its tuning key.
    key = find(app, lambda n: n.getRole() == pyatspi.ROLE_SPIN_BUTTON and n.name == "String 6 tuning")
    if not key:
        fail("no spin button named 'String 6 tuning'")
    if key.queryText().getText(0, -1) != "E":
        fail("the 6th string's tuning key says %r" % key.queryText().getText(0, -1))
    action(key, "increase")()
    if not wait_for(lambda: key.queryText().getText(0, -1) == "F"):
        fail("the tuning key still says %r" % key.queryText().getText(0, -1))
    pump(1)
    heard = read_chart(chart)
    if heard != expected_cells("F A D G B E".split(), "G", major, by_name):
        fail("after the step the chart reads %s" % heard)
    if table.getRowDescription(0) != "String 6, F":
        fail("the 6th string's header reads %r" % table.getRowDescription(0))
    if not renamed:
        fail("no cell told the screen reader that its name changed")
    if ("String 6 tuning", 10.0) not in values:
        fail("the tuning key did not say its new value, F (10 semitones above G): %s" % values)
    print("stepped string 6 from E to F and heard %d cells change" % len(renamed))

    # "Numbers": the chart in degrees.
    numbers = find(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == "Numbers")
    if not numbers:
        fail("no radio button named 'Numbers'")
    action(numbers, "toggle")()
    by_degree = lambda note, offset: DEGREES[offset]
    expected = expected_cells("F A D G B E".split(), "G", major, by_degree)
    if not wait_for(lambda: read_chart(chart) == expected):
        fail("after Numbers the chart reads %s" % read_chart(chart))
    if not numbers.getState().contains(pyatspi.STATE_CHECKED):
        fail("Numbers is not checked")
    print("toggled Numbers and heard degrees")
    return 0


if __name__ == "__main__":
    sys.exit(main())
