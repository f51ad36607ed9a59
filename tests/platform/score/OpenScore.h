// A score behind the library's C entries, and the rules that every layout of it must keep.
#pragma once

#include "platform/score/ScoreEntries.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::score {

struct View {
    std::vector<int> tracks{0};
    int type = 1;
    float lineWidth = -1;
    int noTail = 0;
    float baseNoteWidth = 25, spaceHeight = 20;
};

class OpenScore {
public:
    explicit OpenScore(const std::string& text, raw::BgtConfig config = {});

    BgtRender* handle() const { return _handle.get(); }
    /// Null when the text could not be read.
    const raw::BgtInfor* summary() const { return _summary.get(); }

    const raw::MusicScoreRender& render(const View& view = {}) const;
    void slice(int headNum, const std::vector<int>& bars) const;

private:
    std::unique_ptr<BgtRender, decltype(&bgtRender_free)> _handle;
    std::unique_ptr<raw::BgtInfor, decltype(&bgtInfor_free)> _summary;
};

/// The texts of content/scores/samples, by file name.
std::vector<std::pair<std::string, std::string>> sampleScores();
/// The texts of the scores that the catalogue offers, by file name.
std::vector<std::pair<std::string, std::string>> catalogueScores();

/// Checks what the score views, the players and the game rely on.
void expectSoundLayout(const raw::MusicScoreRender& render, const View& view);

template <class T>
std::vector<T> listOf(const T* items, int count) {
    return {items, items + count};
}

inline std::span<const raw::BeatRender> beatsOf(const raw::TrackRender& track) {
    return {track.beatRenderArr, static_cast<size_t>(track.beatRenderLength)};
}

/// What `projection` makes of each item.
template <class Range, class Projection>
auto each(const Range& items, Projection projection) {
    std::vector<std::decay_t<std::invoke_result_t<Projection, decltype(*items.begin())>>> values;
    for (const auto& item : items)
        values.push_back(std::invoke(projection, item));
    return values;
}

} // namespace platform::score
