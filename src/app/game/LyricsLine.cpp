/*
 * Gathers the beats' lyrics into lines once, in the constructor, and then answers what to show and
 * how wide the mask must be. reach() serves normal play and carries the current line, its width
 * and the next words from beat to beat. seek() serves jumps and leaves the sung and unsung parts
 * behind for restoredMaskWidth(), which therefore has to be called after it.
 */
#include "app/game/LyricsLine.h"

#include "base/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {

LyricsLine::LyricsLine(List<BeatRender> beats, Measure measure)
    : _beats(std::move(beats)), _measure(std::move(measure)) {
    for (const BeatRender& beat : _beats)
        _lines[beat.measureRenderIndex / oneLyricContainMeasureCount] += beat.lyrics;
}

float LyricsLine::width(std::string_view text) const {
    return _measure && !text.empty() ? _measure(text) : 0;
}

int LyricsLine::lineOf(int beatIndex) const {
    const BeatRender* beat = _beats.find(beatIndex);
    return beat ? beat->measureRenderIndex / oneLyricContainMeasureCount : -1;
}

const std::string& LyricsLine::text(int line) const {
    static const std::string none;
    const auto found = _lines.find(line);
    return found == _lines.end() ? none : found->second;
}

std::string LyricsLine::nextWords(int line) const {
    if (line >= lineCount() - 2)
        return {};
    for (auto it = _lines.upper_bound(line); it != _lines.end(); ++it) {
        if (!it->second.empty())
            return it->second;
    }
    return _next;
}

std::optional<LyricsLine::Texts> LyricsLine::firstTexts() const {
    for (const auto& [line, words] : _lines) {
        if (!words.empty())
            return Texts{words, words, _next};
    }
    return std::nullopt;
}

LyricsLine::Texts LyricsLine::lineTexts(int line) const {
    const std::string& words = text(line);
    return {words, words, nextWords(line)};
}

std::string LyricsLine::sungBefore(int beatIndex) const {
    // The beats of a line follow each other, so its sung part starts where the line does.
    const int line = lineOf(beatIndex);
    // If a line holds beats 8 to 11 and the ball is on 10, this walks back to 8, and the sung part
    // is the lyrics of 8 and 9.
    int first = beatIndex;
    while (first > 0 && lineOf(first - 1) == line)
        --first;
    std::string sung;
    for (int i = first; i < beatIndex; ++i)
        sung += _beats[i].lyrics;
    return sung;
}

LyricsLine::Reach LyricsLine::reach(int beatIndex) {
    Reach reach;
    const BeatRender* beat = _beats.find(beatIndex);
    if (!beat)
        return reach;
    lyricsRenderIndex = lineOf(beatIndex);
    // The key changes on a wordless line too, but the shown texts and _lineWidth then stay those
    // of the last line with words.
    if (lyricsRenderIndex != curLyricsKey) {
        curLyricsKey = lyricsRenderIndex;
        if (const std::string& words = text(lyricsRenderIndex); !words.empty()) {
            _next = nextWords(lyricsRenderIndex);
            _lineWidth = width(words);
            reach.line = Texts{words, words, _next};
            reach.maskWidth = _lineWidth * 0.5f + playingMargin;
        }
    }
    if (!beat->lyrics.empty()) {
        const float before = _lineWidth * 0.5f + playingMargin - width(sungBefore(beatIndex));
        reach.moveTo = before - width(beat->lyrics);
        // The syllable is uncovered a little before the next beat, so that it reads as sung when the ball leaves.
        reach.seconds = std::max(beat->beatTime - 0.04f, 0.0f);
    }
    return reach;
}

std::string LyricsLine::seek(int beatIndex) {
    lyricsRenderIndex = std::max(lineOf(beatIndex), 0);
    const std::string& words = text(lyricsRenderIndex);
    _sung = sungBefore(beatIndex);
    // The sung part is the line's beginning; only that is cut, not its repeats later in the line.
    _rest = words.starts_with(_sung) ? words.substr(_sung.size()) : words;
    // The parts are escaped after the cut, so that a bracket in the lyrics is not read as a tag
    // and the colour tag stays the only markup.
    return fmt::format("<color={}>{}</color>{}", sungColour, base::escapeMarkup(_sung), base::escapeMarkup(_rest));
}

float LyricsLine::restoredMaskWidth() const {
    if (lyricsRenderIndex == 0)
        return fullMaskWidth;
    return width(_sung + _rest) * 0.5f + seekMargin - width(_sung);
}

} // namespace app
