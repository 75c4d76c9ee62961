// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology sees of a fret chart: a table with a row for
// each string, whose cells are the chart's cell labels and say their notes,
// in place of those labels among the window's children. Installed once;
// every chart does it when it is made.
void InstallChartAccessibility();

class FretChart;
class QWidget;

// Qt makes a label's interface the first time anything asks, which may be
// while the window is still being built, before its chart exists; those
// interfaces are forgotten once it does, so that the next question finds
// the chart's.
void ForgetEarlierInterfaces(const FretChart &chart, QWidget *window);
