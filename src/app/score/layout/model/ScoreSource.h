// The score behind a view: where it was parsed, its summary and its latest render.
#pragma once

#include "app/native/score/BGTParse.h"

namespace app::MultiScore {

class ScoreSource {
public:
    // These two replace the library's shared score.
    void parseBGT(const std::string& bgtPath, bool isStaves, int headNum, int isTieLyrics);
    void parseStr(const std::string& text);
    /// Takes a score that someone else has parsed.
    void adopt(const BgtInfor& summary, MSRenderPtr renderPtr);

    bool hasScore() const { return _summary.trackNum > 0; }
    bool hasRendered(const List<int>& tracks) const;

    /// Makes the render that is shown. A `lineWidth` of 0 is one endless line.
    void renderBGT(const RenderInfor& request, const List<int>& tracks, float lineWidth);
    /// One track as an endless line, only to be read.
    MusicScoreRender renderAside(int track) const;

    const BgtInfor& summary() const { return _summary; }
    const MusicScoreRender& render() const { return _render; }
    MSRenderPtr renderPtr() const { return _renderPtr; }
    int headNum() const { return _headNum; }
    /// These two are the render's once there is one, which may be of a slice.
    float totalTime() const { return _render.trackNum > 0 ? _render.totalTime : _summary.totalTime; }
    int lyricsTrackIndex() const { return _render.trackNum > 0 ? _render.lyricsTrackIndex : _summary.lyricsTrackIndex; }

    BgtRenderHandle handle;  ///< Null for the shared score.
    int baseScoreIndex = 0;  ///< The shared score before any arrangement of the user's.
    int lastRenderIndex = 0; ///< The stored render of the shared score, such as a slice, that is laid out.

private:
    BgtInfor _summary{.lyricsTrackIndex = -1};
    MusicScoreRender _render;
    MSRenderPtr _renderPtr = nullptr;
    int _headNum = 1;
};

} // namespace app::MultiScore
