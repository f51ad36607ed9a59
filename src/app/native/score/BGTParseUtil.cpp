/*
 * Builds the chord-grade JSON from a local score file: load the score, pick the chord track,
 * compute its data and wrap it in an envelope.
 */
#include "app/native/score/BGTParseUtil.h"

#include "platform/score/arrangement/ChordDocuments.h"
#include "platform/score/text/ScoreParser.h"

#include <fmt/format.h>

namespace app {

using base::Json;
using namespace platform::score;

std::string BGTParseUtil::generateChordGrade(const std::string& bgtPath, int chordTrackIndex) {
    const std::optional<Score> score = loadScore(bgtPath);
    const ChordTrack track = score ? chordTrackOf(*score, chordTrackIndex) : ChordTrack();
    // An unreadable file and an unsuitable track both end here, since a default ChordTrack has no
    // tuning.
    if (track.tuning.empty())
        return Json::object({{"msg", "曲谱数据错误!"}, {"error", 1}}).dump();

    Json data = chordGradeData(track);
    data.set("content", fmt::format("此数据来自本地计算 <b>{}个</b> 和弦", data["master_list"].size()));
    data.set("simple_content", "此数据来自本地计算");
    return Json::object({{"msg", "ok"}, {"error", 0}, {"data", data}}).dump();
}

} // namespace app
