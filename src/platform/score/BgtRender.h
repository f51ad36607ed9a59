// What a handle of the score library holds: a parsed score, those derived from it, and the layouts made of them.
#pragma once

#include "platform/score/records/RenderTree.h"

#include <deque>
#include <span>

namespace platform::score {

/// Each parsed score, derived score and slice is a result too, laid out when first asked for. A `render` that comes
/// straight after it lays out that very result, so a score's own layout has the number that the score has.
struct BgtRender {
public:
    /// Starts afresh with this score, or with none.
    void reset(std::optional<Score> score);

    /// The selected score; null before a parse. The analyses read it whole, whatever has been sliced.
    const Score* score() const;
    /// Adds a score with the bars of the parsed one, and returns its index.
    int addScore(Score score);
    void selectScore(int index);

    /// Adds a result of just these bars, which the next `render` lays out again. Laid out without their lyrics, the
    /// beats take no room for words, and beats of one length stand equally far apart, as a stave without words wants.
    void slice(std::span<const int> bars, int leadIn, Lyrics lyrics = Lyrics::Kept);
    /// Adds a layout of the selected score: of the last slice if there is a new one, else of the selected result's
    /// bars.
    const raw::MusicScoreRender* render(const LayoutRequest& request);

    int resultCount() const { return std::ssize(_results); }
    const raw::MusicScoreRender* result(int index);
    void removeResult(int index);
    /// An index that names no result selects the whole score. Selecting a slice also sets a new slice aside.
    void selectResult(int index);

    /// Makes an object that lives until the next parse, for what an entry hands out and keeps. It is no result.
    template <class T, class... Arguments>
    T& keep(Arguments&&... arguments) {
        const auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        _kept.push_back(object);
        return *object;
    }

private:
    struct Bars {
        PlayedOrder order;
        Lyrics lyrics;
    };
    /// Null stands for the whole score, with its lyrics.
    using Slice = std::shared_ptr<const Bars>;

    struct Result {
        int score;
        Slice slice;
        std::unique_ptr<RenderTree> tree;
    };

    bool hasResult(int index) const { return index >= 0 && index < resultCount(); }
    Result* newestUnused();
    const raw::MusicScoreRender* layOut(Result& result, const LayoutRequest& request);

    std::deque<Score> _scores;
    int _selectedScore = 0;
    std::vector<Result> _results;
    Slice _selectedSlice, _newSlice;
    std::vector<std::shared_ptr<void>> _kept;
};

} // namespace platform::score
