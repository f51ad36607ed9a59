// Sets lyrics in rows, with each chord's name over the syllable on which the chord changes.
#pragma once

#include "app/native/score/MusicScoreRender.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace app {

struct LyricRow {
    struct Label {
        std::string name;
        float x = 0;
        std::optional<float> syllableWidth; ///< Where the syllable is known.
    };

    std::string text;
    std::vector<Label> labels;
    bool isBold = false;
};

/// Pads the lyrics with spaces wherever one name would run into the next.
struct LyricRows {
    using Measure = std::function<float(std::string_view)>;

    Measure textWidth, labelWidth;

    /// Without the instrumental opening and ending.
    std::vector<LyricRow> fromBeats(std::span<const List<BeatRender>> lines) const;
    /// From lines such as "[G]Hello [C]world". "{comment:...}" is a bold row and other directives are left out. A line
    /// that is too wide is cut in two.
    std::vector<LyricRow> fromText(std::string_view lyrics, float availableWidth) const;

private:
    LyricRow rowOf(std::span<const BeatRender> beats) const;
    LyricRow rowOf(std::string_view line, bool isBold) const;
    void addLabel(LyricRow& row, std::string name) const;
    size_t cutOf(std::string_view line, float availableWidth) const;
};

} // namespace app
