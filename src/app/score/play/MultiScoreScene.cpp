/*
 * Opens the score screen from whatever the scene was entered with, and drives the custom course
 * button. onStart chooses one source and passes it to the player. The button then either enters an
 * existing course or requests a new one, depending on the user_is_custom parameter. A successful
 * request opens a loading panel, whose action leads back out of the scene to the Mine tab. The
 * scene parameters are copied once in onStart, and the later steps read that copy.
 */
#include "app/score/play/MultiScoreScene.h"

#include "app/catalogue/HomeTabs.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/net/ApiManager.h"
#include "app/records/OrvescoScoreData.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "engine/graphics/Text.h"
#include "engine/runtime/Application.h"

using namespace engine;

namespace app {

namespace {

constexpr int framesPerSecond = 60;
constexpr float notchedBarHeight = 140;

} // namespace

void MultiScoreScene::onCreate() {
    Application::setTargetFrameRate(framesPerSecond);
}

REGISTER_COMPONENT(MultiScoreScene);

// The sources are tried in order: a bgtPath parameter wins over the scene's data object, which is
// tested first as a chord-score record and then as a catalogue node. With none of them a packaged
// sample is opened. The button parameters are applied just for the first two.
void MultiScoreScene::onStart() {
    _params = AISceneManager::Instance().currentParamsDict();
    const Arg& data = AISceneManager::Instance().CurParamsData();
    if (_params.contains("bgtPath")) {
        openScoreFile();
        applyButtonParameters();
    } else if (const auto record = data.as<std::shared_ptr<OrvescoScoreData>>()) {
        _msPlayer->InitWithOrvescoData(record);
        applyButtonParameters();
    } else if (const auto piece = data.as<std::shared_ptr<NodeInfo>>()) {
        _msPlayer->InitMSData(piece);
    } else {
        _msPlayer->Init({.title = "测试曲谱",
                         .bgtPath = packagedFile("/bgt/nanshannan.bgt"),
                         .chordTrackIndex = 0,
                         .melodyTrackIndex = 1});
    }
}

void MultiScoreScene::openScoreFile() {
    _msPlayer->practice().msLayer().is_unfinished_score = number("is_unfinished_score", 0);
    // A missing or non-numeric parameter takes the fallback given to number(). For the track
    // indexes that is ScoreTracks::none and not 0, because 0 is a real track, as the sample
    // score's chord track shows.
    _msPlayer->Init({.title = _params.get("score_name"),
                     .bgtPath = _params.get("bgtPath"),
                     .isTieLyrics = number("isTieLyrics", 0),
                     .chordTrackIndex = number("chordTrackIndex", ScoreTracks::none),
                     .melodyTrackIndex = number("melodyTrackIndex", ScoreTracks::none),
                     .mode = static_cast<ScoreMode>(number("score_mode", AIGameEntrance::scoreMode)),
                     .version = number("score_version", 0)});
}

// The three tests are independent. The label can be changed while the button stays hidden, and it
// is isCustomCourse that brings the button up in place of the control UI. Any non-empty value
// counts there, even "0".
void MultiScoreScene::applyButtonParameters() {
    if (_params.get("has_course") == "1")
        _msPlayer->showStudyButton();
    if (isCustomised())
        _customButtonNode->at<Text>("Button/Text").setText("进入课程");
    if (!_params.get("isCustomCourse").empty()) {
        _msPlayer->HiddenControlUI();
        showCustomButton();
    }
}

void MultiScoreScene::showCustomButton() {
    _customButtonNode->setActive(true);
    if (PlatformUtil::isiPhoneX())
        _customButtonNode->setHeight(notchedBarHeight);
}

void MultiScoreScene::onCustomButtonClick() {
    if (isCustomised())
        enterCourse();
    else
        SendCustomRequest();
}

// The path and the score object are built from _params before the scene is left, and the trainer
// is entered last, after the loading panel and this scene have been dismissed. The track values
// are passed on as text, not parsed as in openScoreFile. Without a bgtPath, the path carries the
// isOrvescoData marker instead.
void MultiScoreScene::enterCourse() const {
    Json tracks = Json::object();
    for (const char* key : {"chordTrackIndex", "melodyTrackIndex", "isTieLyrics"})
        tracks.set(key, _params.get(key));
    const Json score =
        Json::object({{"name", _params.get("score_name")}, {"_id", _params.get("score_id")}, {"sniffinfo", tracks}});
    const std::string path = _params.get("bgtPath", AIGameEntrance::isOrvescoData);

    PanelManager::Instance().ClosePanel(UIName::LoadingScenePanel);
    AISceneManager::Instance().BackScene({false, false});
    AIGameEntrance::enterAITrainer(path, score, nullptr, false);
}

void MultiScoreScene::SendCustomRequest() {
    // The reply closes it; until then the learner sees the request is on its way, and cannot send a second one.
    showSpinner();
    ApiManager::CustomCourseRequest(_params.get("score_id"), _params.get("score_name"),
                                    _params.get("score_version", "0"), bind(&MultiScoreScene::onCustomReply));
}

// Two kinds of failure are told apart: a request that did not succeed gives a fixed network
// message, while an answer that refuses shows its own text, taken from data first and from msg
// when data has none.
void MultiScoreScene::onCustomReply(const APIReply& reply) {
    if (!reply.isSuccess)
        return showToast("网络错误, 请稍后再试");
    if (!reply.ok())
        return showToast(reply.data().asText().empty() ? reply.msg() : reply.data().asText());
    // onCourseReady is static, so the action handed to the panel holds no pointer to this scene,
    // which that action itself leaves.
    PanelManager::Instance().ShowPanle(UIName::CourseCustomLoadingPanel, {}, {Action(&MultiScoreScene::onCourseReady)});
}

void MultiScoreScene::onCourseReady() {
    // The flag and the event are both set off before the scene is left, so the detail page is
    // marked as stale by the time it can be seen again.
    ApplicationData::Instance().needRefreshSingleDetail = true;
    EventManager::Instance().Send("SingleDetailRefresh");
    AISceneManager::Instance().BackScene({true});
    Screen::setKeepsAwake(false);

    PanelManager& pages = PanelManager::Instance();
    pages.ClosePanelWidthAnim(UIName::CourseSearchPanel);
    // The new course is among the Mine tab's lists, which showing the tab alone leaves as they were.
    EventManager::Instance().Send(HomeEvent::reloadMine);
    goToHomeTab(PanelIndex::MinePanel);
    // These pages are closed after the Mine tab has been chosen, so that tab is the one to be seen
    // once they are gone.
    for (const UIName page : {UIName::SingleDetailPanel, UIName::CourseSearchPanel, UIName::HomeSearchPanel})
        pages.ClosePanel(page);
}

// Takes the same route into the player as a record passed to onStart, but leaves the custom button
// and the study button as they are.
void MultiScoreScene::getOrvescoData(const std::string& scoreId) {
    fetchChordScore(scoreId, {}, false, bind([this](std::shared_ptr<OrvescoScoreData> record) {
                        _msPlayer->InitWithOrvescoData(std::move(record));
                    }));
}

} // namespace app
