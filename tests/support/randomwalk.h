// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/finderwindow.h"

#include <QRandomGenerator>
#include <QString>

#include <functional>

// A random walk of real user actions on the window, each one told to the
// oracle too, with every invariant of the window checked after each.
namespace RandomWalk {

// Every invariant of the window against the oracle; empty when all hold,
// else the first that does not.
QString BrokenInvariant(FinderWindow &f);

// Takes one random action and answers what it was. A print run that did
// not end cleanly sets `unclean`.
QString TakeAction(FinderWindow &f, QRandomGenerator &random, int &prints, bool &unclean);

// Walks `actions` steps from `seed`, calling `afterStep` (if given) with
// each step's number once it is checked. Empty when every invariant held
// after every step; else the seed, the step and the action, and what broke.
QString Walk(FinderWindow &f, quint32 seed, int actions, int *printRuns = nullptr,
             const std::function<void(int step)> &afterStep = {});

} // namespace RandomWalk
