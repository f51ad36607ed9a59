// Reads the score format, which docs/score-format.md describes.
#pragma once

#include "base/Files.h"
#include "platform/score/model/Score.h"

#include <functional>

namespace platform::score {

struct ParseOptions {
    int leadIn = 0;
    bool tiesTakeSyllables = false;
    /// Chooses a measure's `beamUnits`.
    std::function<std::vector<int>(const Voice&, TimeSignature)> beamUnits;
};

/// These three give none for what cannot be read, and log the line, the column and the reason.
std::optional<Score> parseScore(std::string_view text, const ParseOptions& options = {});
std::optional<Score> loadScore(const base::Path& path, const ParseOptions& options = {});

/// One bar's right hand. Its beats have gestures, and get their notes once they are in a track.
struct Rhythm {
    TimeSignature time;
    Voice beats;
};

std::optional<Rhythm> parseRhythm(std::string_view text);

} // namespace platform::score
