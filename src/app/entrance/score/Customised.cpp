/*
 * Reads the list entries of customised scores and opens such a score in the trainer or the score
 * screen. scoreIn joins an entry with its record and version; enterCustomised then picks the
 * scene, downloading the file first unless the score is chords-only. Statistics are sent after the
 * call that opens the scene, so a failed download counts nothing.
 */
#include "app/entrance/score/Customised.h"

#include "app/catalogue/ScoreRecord.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/net/ApiManager.h"
#include "app/net/UserHelper.h"
#include "base/Numbers.h"
#include "base/Text.h"

using namespace engine;

namespace app {

CustomisedEntry CustomisedEntry::parse(const Json& text) {
    std::vector<std::string> fields = split(text.asText(), ',');
    // Pads or cuts to three, so the reads below stay in range: "12,2" gives an empty type.
    fields.resize(3);
    return {fields[0], fields[1], fields[2]};
}

Json CustomisedEntry::scoreIn(const Json& records) const {
    Json record = records[scoreId];
    if (version == "-1")
        return record.set("score_version", toText(UserHelper::Instance().GetCustomOpernTypeInt(scoreId)));
    return record.set("score_version", version.empty() ? "0" : version);
}

std::string levelNameOf(int version) {
    constexpr std::array names{"", "入门版", "进阶版", "提升版"};
    return version >= 0 && version < std::ssize(names) ? names[version] : "";
}

void enterCustomised(Node& page, bool isAICourse, const Json& record, std::string statisticsSource,
                     std::string scoreAction) {
    if (!UserHelper::checkLoginForAction())
        return;
    ScoreRecord score{record};
    // Holds its own copies of the id and the source, because the download's callback may use them
    // after this function has returned.
    const auto count = [statisticsSource, id = score.id()](const std::string& action) {
        if (!statisticsSource.empty())
            ApiManager::StatisticsData(action, statisticsSource, id);
    };
    if (!score.isChordsOnly()) {
        downloadScore(page, record, [=](const std::string& path) {
            if (isAICourse)
                AIGameEntrance::enterAITrainer(path, record);
            else
                AIGameEntrance::enterMusicNotation(path, record, AIGameEntrance::scoreMode);
            count(isAICourse ? "进入曲谱课程" : scoreAction);
        });
    } else if (isAICourse) {
        AIGameEntrance::enterAITrainer(AIGameEntrance::isOrvescoData, score.json.set("isNeedARFace", "0"));
        count("进入和弦谱课程");
    } else {
        AIGameEntrance::enterMusicNotation("", record, AIGameEntrance::chordSheetMode);
        count("进入和弦谱");
    }
}

} // namespace app
