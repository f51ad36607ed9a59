/*
 * Keeps one score with its latest render and hides whether it lives in the library's shared state
 * or behind a handle of its own. Parsing or adopting replaces the summary and drops the old
 * render, and `renderBGT` then makes the one that is shown.
 */
#include "app/score/layout/model/ScoreSource.h"

#include "app/native/score/BGTUtil.h"
#include "app/native/score/ConvertUtil.h"
#include "base/Log.h"

namespace app::MultiScore {

namespace {

constexpr int keepsLastLineShort = 0;

} // namespace

// The library's old render and score are freed before the new one is parsed into their place.
void ScoreSource::parseBGT(const std::string& bgtPath, bool isStaves, int headNum, int isTieLyrics) {
    BGTParse::bgt_freeRender();
    BGTParse::bgt_freeBgtInfor();
    _headNum = headNum;
    const GenGroupCallback grouping = isStaves ? BGTUtil::standardGroupCallback1 : GenGroupCallback();
    adopt(BGTParse::parse(bgtPath, BgtConfig(headNum, isTieLyrics), {}, grouping), nullptr);
}

void ScoreSource::parseStr(const std::string& text) {
    _headNum = 1;
    adopt(BGTParse::parseStr(text, BgtConfig(_headNum)), nullptr);
}

void ScoreSource::adopt(const BgtInfor& summary, MSRenderPtr renderPtr) {
    _summary = summary;
    // Without tracks there can be no lyrics track, whatever the summary says.
    if (!hasScore())
        _summary.lyricsTrackIndex = -1;
    baseScoreIndex = 0;
    _render = {};
    _renderPtr = renderPtr;
}

// A track that was rendered but has no micro-beats does not count. An empty list of tracks counts
// as rendered.
bool ScoreSource::hasRendered(const List<int>& tracks) const {
    return std::ranges::all_of(tracks, [&](int index) {
        const TrackRender* track = _render.trackRenderArr.find(index);
        return track && !track->microBeatTimeArr.empty();
    });
}

void ScoreSource::renderBGT(const RenderInfor& request, const List<int>& tracks, float lineWidth) {
    const List<int> noExtraVoices{-1, -1, -1};
    if (handle) {
        _render = BGTParse::_render(_renderPtr, handle, request, tracks, noExtraVoices, lineWidth, keepsLastLineShort);
    } else {
        // The shared score draws whichever stored render is selected, so the selection comes first
        // and the pointer is fetched only after rendering.
        BGTParse::setMusicScoreRenderIndex(lastRenderIndex);
        _render = BGTParse::render(request, tracks, noExtraVoices, lineWidth, keepsLastLineShort);
        _renderPtr = BGTParse::currentMSRenderPtr();
    }
    base::logInfo("{} ,tempo={}, instrumentArr={}, lyricsIndex={}", _render.title, _render.tempo,
                  ConvertUtil::arrToString(_summary.instrumentArr), _summary.lyricsTrackIndex);
}

// Leaves `_render` and `_renderPtr` as they are, so it can be called while a layout is being
// prepared.
MusicScoreRender ScoreSource::renderAside(int track) const {
    // Nobody reads the positions, so any sizes do.
    const RenderInfor request{.spaceHeight = 15, .baseNoteWidth = 25, .type = 1};
    MSRenderPtr unused = nullptr;
    return handle ? BGTParse::_render(unused, handle, request, {track}) : BGTParse::render(request, {track});
}

} // namespace app::MultiScore
