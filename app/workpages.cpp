// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/workpages.h"

#include "text/modeltext.h"
#include "text/userspeech.h"

namespace CommandLine {

model::ShapeLimits ShapeLimitsOf(const Work &work)
{
    return {work.span, work.look.frets};
}

std::vector<ChartPage> SongPages(const Work &work, const model::SongSheets &song)
{
    std::vector<ChartPage> pages;
    const model::Speech &speech = UsersSpeech();
    for (const model::ShapeSheet &sheet : song.sheets) {
        model::FinderView view = model::computeView(work.request.state, model::StringSet().set(), speech);
        model::ChartPageWords words = model::chartPageWords(view, work.look.frets, UsersSheetWords());
        words.shapesLine = {};
        for (const model::PageText &part : song.lineParts) {
            const bool first = words.shapesLine.shown.empty();
            words.shapesLine.shown += (first ? "" : "    ") + part.shown;
            words.shapesLine.spoken += (first ? "" : ". ") + part.spoken;
        }
        pages.push_back({std::move(view), std::move(words), work.title, work.look, {}, sheet});
    }
    return pages;
}

model::SongSheets SongSheetsOf(const Work &work)
{
    return model::songSheets(work.song->song, work.request.state, work.song->play, ShapeLimitsOf(work),
                             UsersSpeech(), UsersShapeWords(), UsersSheetWords());
}

std::vector<ChartPage> ChartPages(const Work &work)
{
    std::vector<ChartPage> pages;
    const model::Speech &speech = UsersSpeech(); // what a reader of the tagged page hears
    for (const model::SheetPage &page : model::sheetPages(work.request, speech)) {
        QStringList bookmark;
        for (const std::string &entry : page.bookmark)
            bookmark << ComposedText(entry);
        const QString title = page.title.empty() ? work.title : ComposedText(page.title);
        const auto chart = [&](std::string_view shapeCount = {}) {
            model::FinderView view = model::computeView(page.state, model::StringSet().set(), speech);
            model::ChartPageWords words = model::chartPageWords(view, work.look.frets, UsersSheetWords(), shapeCount);
            return ChartPage{std::move(view), std::move(words), title, work.look, bookmark};
        };
        if (work.positions) {
            for (model::PositionSheet &positions :
                 model::positionSheets(page.state, *work.positions, speech, UsersSheetWords(), UsersPositionWords(),
                                       work.look.fretboard)) {
                pages.push_back(chart());
                pages.back().positions = std::move(positions);
            }
        } else if (work.shapes) {
            model::ShapeSheet shapes = model::shapeSheet(page.state, ShapeLimitsOf(work), speech, UsersShapeWords());
            pages.push_back(chart(shapes.count));
            pages.back().shapes = std::move(shapes);
        } else {
            pages.push_back(chart());
        }
    }
    return pages;
}

} // namespace CommandLine
