/*
 * Turns the user's stored arrangement data into chord inputs for the view, a title tag and the
 * chooser page, and records the version chosen there. The stored data is looked up by score_id on
 * each use and not kept here, so later calls see what is stored at that time.
 */
#include "app/score/play/ScoreArrangement.h"

#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/UserHelper.h"
#include "app/records/RSChordMapUtil.h"

using namespace engine;

namespace app {

std::string ScoreArrangement::storedGrades() const {
    return UserHelper::Instance().GetCustomOpernData(_params.get("score_id"));
}

// Without a score_id the view keeps what it had. Otherwise the whole struct is replaced, so a
// field not named here falls back to its default.
void ScoreArrangement::handTo(MultiScore::ChordMapInputs& view) const {
    if (!_params.contains("score_id"))
        return;
    const RSChordData data = RSChordMapUtil::dealRSChordData(storedGrades(), _version);
    view = {.api_rsStrArr = data.rsStrArr,
            .api_ruleArr = data.ruleArr,
            .api_chordNameArr = data.chordNameArr,
            .api_fretArrArr = data.fretArrArr,
            .api_fretArrArr0 = data.fretArrArr0,
            .api_fingerArrArr = data.fingerArrArr};
}

std::string ScoreArrangement::versionTag() const {
    constexpr std::array names{"[入门版]", "[进阶版]", "[提升版]"};
    // Versions count from 1 and the array from 0, so version 2 gives names[1], "[进阶版]". Version 0
    // and anything above 3 give an empty tag.
    if (!_params.contains("score_id") || _version < 1 || _version > std::ssize(names))
        return {};
    return fmt::format("<color=#FF871B><size=30>{}</size></color>", names[_version - 1]);
}

void ScoreArrangement::openChooser(Callback<void(int)> onChosen) const {
    constexpr int chordGroupChoice = 0;
    const Json grades = Json::parse(storedGrades())["data"];
    if (grades["chords_list"].empty())
        return showToast("数据异常!");
    const Json score = Json::object({{"customOpernData", grades}, {"bgt", _params.get("bgtPath")}});
    PanelManager::Instance().ShowPanle(UIName::CustomOpernAlertPanel, {},
                                       {chordGroupChoice, _params.get("score_id"), _params.get("score_name"), score,
                                        _params.get("key_signature"), std::move(onChosen)});
}

bool ScoreArrangement::adopt(int version) {
    logError("onLevelChanged");
    _version = version;
    // A first-time user who picks version 0 still has the published score, so nothing has changed.
    // Any other pick sets the parameter to "1", which makes isFirstTime false and keeps the event
    // from being sent again; from then on version 0 is accepted as a change.
    if (isFirstTime()) {
        if (version == 0)
            return false;
        _params.set("user_is_customOpern", "1");
        EventManager::Instance().Send("CustomOpernChanged");
    }
    showToast("定制成功! ");
    return true;
}

} // namespace app
