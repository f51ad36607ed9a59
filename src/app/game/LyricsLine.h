// The ball game's karaoke line: the lyrics of two measures at a time, the next line below, and the width of the mask
// that uncovers a syllable each time the ball lands on its beat.
#pragma once

#include "app/native/score/MusicScoreRender.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class LyricsLine {
public:
    /// Width of a text in the lyric font.
    using Measure = std::function<float(std::string_view)>;

    static constexpr int oneLyricContainMeasureCount = 2;
    static constexpr float maskHeight = 50;
    /// The mask's width is half the line's width plus this while playing, and the other after a seek.
    static constexpr float playingMargin = 420, seekMargin = 480, fullMaskWidth = 840;
    static constexpr std::string_view sungColour = "#C9C9C9FF";

    /// What the HUD shows of a line.
    struct Texts {
        std::string highlighted, plain, next;
    };
    /// What reaching a beat changes: the line when it switches, with the mask set at once to `maskWidth`, and the
    /// mask's move past the beat's syllable over `seconds`.
    struct Reach {
        std::optional<Texts> line;
        float maskWidth = 0;
        std::optional<float> moveTo;
        float seconds = 0;
    };

    LyricsLine() = default;
    LyricsLine(List<BeatRender> beats, Measure measure);

    int lineOf(int beatIndex) const;
    /// The first line with words, as the HUD shows it before the ball moves. None for a track without lyrics.
    std::optional<Texts> firstTexts() const;
    /// Line `line` with the line after it, as the HUD shows it once a seek has put the ball there.
    Texts lineTexts(int line) const;
    /// The ball lands on beat `beatIndex`.
    Reach reach(int beatIndex);
    /// After a seek that puts the ball on beat `beatIndex`: the line with its sung part grey, as rich text.
    std::string seek(int beatIndex);
    /// The mask's width once a seek or a track switch has settled.
    float restoredMaskWidth() const;

    int lyricsRenderIndex = 0;
    int curLyricsKey = -1;
    int lineCount() const { return static_cast<int>(_lines.size()); }
    const std::string& text(int line) const;

private:
    float width(std::string_view text) const;
    std::string sungBefore(int beatIndex) const;
    std::string nextWords(int line) const;

    List<BeatRender> _beats;
    Measure _measure;
    std::map<int, std::string> _lines;
    std::string _next;
    float _lineWidth = 0;
    std::string _sung, _rest; ///< After a seek.
};

} // namespace app
