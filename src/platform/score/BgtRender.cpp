/*
 * Keeps a parsed score, the scores derived from it and a list of results, and lays a result out
 * when it is asked for. Adding a score or a slice queues a result without a tree; `render` fills
 * the newest one if it matches the selection, and otherwise appends another. The selected score,
 * the selected slice and a slice still waiting for its render steer that choice. Until there is a
 * score, slicing and rendering do nothing.
 */
#include "platform/score/BgtRender.h"

#include "base/Log.h"
#include "platform/score/model/PlayedOrder.h"

#include <utility>

namespace platform::score {

// Assigning a fresh object also drops the kept objects and the layouts, so pointers handed out
// before go dead.
void BgtRender::reset(std::optional<Score> score) {
    *this = {};
    if (score)
        addScore(std::move(*score));
}

const Score* BgtRender::score() const {
    return _scores.empty() ? nullptr : &_scores[_selectedScore];
}

int BgtRender::addScore(Score score) {
    const int index = std::ssize(_scores);
    _scores.push_back(std::move(score));
    // A score derived in two steps is still one result: the app keeps results 0 and 1 and removes the rest.
    if (Result* step = newestUnused(); step && step->score > 0 && !step->slice)
        step->score = index;
    else
        _results.push_back({index});
    return index;
}

void BgtRender::selectScore(int index) {
    if (index >= 0 && index < std::ssize(_scores))
        _selectedScore = index;
    else
        base::logWarning("There is no score {} to select", index);
}

void BgtRender::slice(std::span<const int> bars, int leadIn, Lyrics lyrics) {
    if (!score())
        return;
    PlayedOrder order = sliceOrder(*score(), bars, leadIn);
    if (order.empty())
        order.push_back({leadInMeasure});
    // A block of its own for each slice lets pointer equality tell slices apart, even when their
    // bars agree.
    _newSlice = std::make_shared<const Bars>(std::move(order), lyrics);
    _results.push_back({_selectedScore, _newSlice});
}

const raw::MusicScoreRender* BgtRender::render(const LayoutRequest& request) {
    if (!score())
        return nullptr;
    // The new slice is used up here while the selection stays: the first render after a slice
    // shows it, and the second goes back to the selected bars.
    const Slice slice = _newSlice ? std::exchange(_newSlice, nullptr) : _selectedSlice;
    const Result* unused = newestUnused();
    if (!unused || unused->score != _selectedScore || unused->slice != slice)
        _results.push_back({_selectedScore, slice});
    return layOut(_results.back(), request);
}

const raw::MusicScoreRender* BgtRender::result(int index) {
    if (!hasResult(index))
        return nullptr;
    Result& result = _results[index];
    return result.tree ? &result.tree->root() : layOut(result, {});
}

void BgtRender::removeResult(int index) {
    if (!hasResult(index))
        return;
    // Otherwise the next `render` could bring back the bars just removed.
    for (Slice* slice : {&_selectedSlice, &_newSlice}) {
        if (*slice == _results[index].slice)
            slice->reset();
    }
    // Later results move down: with 1 gone, 2 becomes 1.
    _results.erase(_results.begin() + index);
}

void BgtRender::selectResult(int index) {
    _selectedSlice = hasResult(index) ? _results[index].slice : nullptr;
    if (_selectedSlice)
        _newSlice.reset();
}

BgtRender::Result* BgtRender::newestUnused() {
    return _results.empty() || _results.back().tree ? nullptr : &_results.back();
}

const raw::MusicScoreRender* BgtRender::layOut(Result& result, const LayoutRequest& request) {
    const Score& score = _scores[result.score];
    const Timeline timeline =
        result.slice ? Timeline(score, result.slice->order, result.slice->lyrics) : Timeline(score);
    result.tree = std::make_unique<RenderTree>(timeline, request);
    return &result.tree->root();
}

} // namespace platform::score
