// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options.h"
#include "app/readshapes.h"
#include "app/readsong.h"
#include "model/positionsheet.h"
#include "model/sheets.h"
#include "print/chartpage.h"
#include "print/pagedevice.h"

#include <QPageSize>
#include <QStringList>

#include <optional>

// What a run without the window is to do, read from its options whole
// before anything is done: pure, so that it can be tested on its own.
namespace CommandLine {

// What a run without the window is to do, read whole before anything is
// done.
struct Work {
    enum class Action { Help, Version, List, Print, Export } action = Action::Help;
    ListQuestion question; // what a list is asked

    model::SheetRequest request;
    PageLook look;
    QString title;
    PageDevice::Format format = PageDevice::Format::Pdf;
    bool textSheet = false; // a text sheet rather than the page
    bool shapes = false;    // chord boxes rather than the chart
    int span = 0;           // the frets a hand spans in a chord box's shapes
    std::optional<SongAsked> song; // a song's chords as boxes, instead of the request's pages
    std::optional<model::PositionSystem> positions; // the scale's positions, instead of the chart
    QPageSize::PageSizeId paper = QPageSize::A4;
};

// Nothing, with `problem` set, for bad input.
std::optional<Work> ReadWork(Problem &problem, const Parsed &parsed);

} // namespace CommandLine
