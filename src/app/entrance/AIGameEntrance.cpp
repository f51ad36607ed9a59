/*
 * Opens the playing scenes, each with its parameters, orientation and optional data. An entry
 * first does what its scene needs, such as copying clips, testing latency or fetching grades, and
 * passes the remaining steps on as a callback; the paths meet in open(). Since much of this ends
 * later, the callbacks hold copies of their arguments. Missing chord grades do not keep a scene
 * shut, but a missing chord score does, because that score is the scene's data.
 */
#include "app/entrance/AIGameEntrance.h"

#include "app/core/ApplicationData.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/resources/CopyFileUtil.h"
#include "app/entrance/SceneParameters.h"
#include "app/native/midi/SoundFont.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "app/records/OrvescoScoreData.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

namespace {

using enum ScreenOrientation;

constexpr const char* scoreScene = "MultiScoreScene";
constexpr const char* trainerScene = "AITrainerScene";
constexpr const char* gameScene = "GameScene";
constexpr const char* faceScene = "ARFaceScene";
constexpr int intoScoreScene = 1;
constexpr int intoTrainer = 2;

void open(const std::string& scene, StringMap params, ScreenOrientation orientation, Arg data = {}) {
    // Every one of these scenes plays through the synthesiser; its font is read while the loading page shows.
    com::brisolt::Midi::readSoundFontAhead();
    // Holds until ExitGameScene switches it off again.
    Screen::setKeepsAwake(true);
    AISceneManager::Instance().Open(scene, std::move(params), orientation, std::move(data));
}

void afterVoiceClipCopy(const Action& next) {
    // Only Android copies the clips; elsewhere the next step runs at once, within this call.
    if (!PlatformUtil::isAndroid())
        return next();
    showSpinner("正在加载资源...");
    Utils::CopyFileUtil::Instance().copyMp3List([next] {
        logError("mp3 copy finish!");
        hideToast();
        next();
    });
}

enum class Grades { Optional, Required };

/// The scene opens whether or not the server has chord grades for the score.
void openWithFreshGrades(const std::string& scene, const StringMap& params, ScreenOrientation orientation,
                         Grades grades = Grades::Optional) {
    const std::string scoreId = params.get("score_id");
    UserHelper::Instance().GetCustomOpernData(scoreId, [=](const APIReply& reply) {
        UserHelper& user = UserHelper::Instance();
        if (reply.ok()) {
            // True only if the caller requires grades and none are stored for this score yet, so
            // it has to be worked out before the reply is stored. A reply that is not ok leaves
            // the stored grades as they are.
            const bool forced = grades == Grades::Required && user.GetCustomOpernData(scoreId).empty();
            user.SetCustomOpernData(scoreId, reply.responseText, forced);
        }
        open(scene, params, orientation);
    });
}

} // namespace

void AIGameEntrance::enterMusicNotation(const std::string& bgtPath, const Json& node, int mode, int instrument) {
    // A function rather than a value, so that in recording mode the parameters are built after the
    // latency test and not before it.
    const auto params = [=] { return SceneParameters::forScore(bgtPath, node, mode); };
    if (mode == recordingMode)
        afterLatencyTest([params] { openWithFreshGrades(scoreScene, params(), LandscapeLeft); });
    else if (mode == chordSheetMode)
        getOrvescoData(params(), Portrait, intoScoreScene, instrument);
    else
        openWithFreshGrades(scoreScene, params(), Portrait);
}

void AIGameEntrance::enterCustom(const std::string& bgtPath, const Json& node, int mode, int instrument,
                                 AISceneManager::CustomCallbackDelegete customCallback) {
    // Handed over before any request is sent, so it is in place by the time the scene opens. It
    // replaces the callback of an earlier course.
    AISceneManager::Instance().customCallback = std::move(customCallback);
    const StringMap params = SceneParameters::forCustomCourse(bgtPath, node);
    if (mode == chordSheetMode)
        getOrvescoData(params, Portrait, intoScoreScene, instrument);
    else
        openWithFreshGrades(scoreScene, params, Portrait, Grades::Required);
}

// Runs the next step at once unless this is an Android device without a measured delay. In that
// case the step goes to the test panel as an argument, and when it runs is up to that panel.
void AIGameEntrance::afterLatencyTest(const Action& next) {
    if (PlatformUtil::isAndroid() && !ApplicationData::Instance().hasAudioDelay())
        PanelManager::Instance().ShowPanle(UIName::AudioDelayTestPanel, {}, {next});
    else
        next();
}

void AIGameEntrance::enterMSPracticeScene(const std::shared_ptr<NodeInfo>& nodeInfo) {
    if (!nodeInfo)
        return logError("There is no piece to practise");
    open(scoreScene, SceneParameters::forLesson(*nodeInfo), Portrait, nodeInfo);
}

// The scene gets the whole row as its data, while its parameters come from the first piece alone.
// enterMSPracticeScene passes a single piece for both.
void AIGameEntrance::enterMSScene(const std::shared_ptr<NodeItemInfo>& nodeItemInfo) {
    if (!nodeItemInfo || nodeItemInfo->listNodeInfo.empty())
        return logError("The lesson has no pieces");
    open("ScoreTrainerScene", SceneParameters::forLesson(*nodeItemInfo->listNodeInfo.front()), LandscapeLeft,
         nodeItemInfo);
}

void AIGameEntrance::enterAITrainer(const std::string& bgtPath, const Json& node, const CanvasScaler*, bool,
                                    int instrument) {
    // Runs last, after the clips and the latency test, so the shared rules stay untouched until
    // the trainer is about to be opened.
    const Action enter = [=] {
        // A score without rules has the rhythm lesson's defaults, not the rules of the score trained before.
        ApplicationData::Instance().gameRuleDict =
            SceneParameters::hasSniffInfo(node) ? node["sniffinfo"]["rule"] : Json();
        const StringMap params = SceneParameters::forTrainer(bgtPath, node);
        // Here the path serves as a marker: this one value means a chord score to be fetched, and
        // any other is passed on as the path of the score.
        if (bgtPath == isOrvescoData)
            getOrvescoData(params, LandscapeLeft, intoTrainer, instrument);
        else
            openWithFreshGrades(trainerScene, params, LandscapeLeft);
    };
    // Neither the clips nor the test are worth the wait for a scene that is not there.
    if (AISceneManager::checkBuilt(trainerScene))
        afterVoiceClipCopy([enter] { afterLatencyTest(enter); });
}

void AIGameEntrance::enterGameScene(const std::string& bgtPath, const Json& node) {
    if (AISceneManager::checkBuilt(gameScene))
        afterLatencyTest([=] { open(gameScene, SceneParameters::forGame(bgtPath, node), LandscapeLeft); });
}

void AIGameEntrance::enterARFace(const std::string& bgtPath, const Json& node) {
    if (AISceneManager::checkBuilt(faceScene))
        afterLatencyTest([=] { open(faceScene, SceneParameters::forARFace(bgtPath, node), LandscapeLeft); });
}

void AIGameEntrance::enterTuner(const List<uint8_t>& tuneArr, AISceneManager::TunerSceneCloseCallback callback,
                                bool isTool) {
    AISceneManager& scenes = AISceneManager::Instance();
    // Stored before the scene opens, replacing the callback of an earlier visit.
    scenes.tunerSceneCloseCallback = std::move(callback);
    open("TunerScene", SceneParameters::forTuner(tuneArr, isTool), scenes.CurOrientation());
}

void AIGameEntrance::enterMetronome() {
    open("Metronome", {{"loading", ""}}, AISceneManager::Instance().CurOrientation());
}

// The counterpart of open(): a scene left by another way would keep the screen awake.
void AIGameEntrance::ExitGameScene() {
    AISceneManager::Instance().BackScene();
    Screen::setKeepsAwake(false);
}

void AIGameEntrance::getOrvescoData(StringMap paramDict, ScreenOrientation screenOrientation, int enterScene,
                                    int instrumentType) {
    // The scene is given the fetched record as its data in place of a path.
    paramDict.erase("bgtPath");
    const std::string scoreId = paramDict.get("score_id");
    // An instrument of -1 stands for the one set in the app; any other number, 0 included, is sent
    // as it is.
    const int instrument = instrumentType == -1 ? ApplicationData::Instance().instrumentTypeInt() : instrumentType;

    // Runs only once the record has arrived, so after a failed request no scene opens. The two
    // constants choose the scene here, and below they also decide whether the record is read for
    // the trainer.
    const Callback<void(std::shared_ptr<OrvescoScoreData>)> onRecord = [=](std::shared_ptr<OrvescoScoreData> record) {
        open(enterScene == intoScoreScene ? scoreScene : trainerScene, paramDict, screenOrientation, std::move(record));
    };
    fetchChordScore(scoreId, {{"instrument", toText(instrument)}}, enterScene == intoTrainer, onRecord);
}

void fetchChordScore(const std::string& scoreId, const StringMap& query, bool forTrainer,
                     Callback<void(std::shared_ptr<OrvescoScoreData>)> onRecord) {
    const auto onReply = [=](const APIReply& reply) {
        // Only a refusal by the server has a message to log. A request that got no answer ends
        // here without one, and in neither case does onRecord run.
        if (reply.isSuccess && !reply.ok())
            logError("{}", reply.msg());
        if (!reply.ok())
            return;
        const auto record =
            std::make_shared<OrvescoScoreData>(OrvescoScoreData::JSONNode2OrvescoScoreData(reply.data(), forTrainer));
        // Set from the request, so the record carries the id it was asked for, whatever the reply
        // holds.
        record->score_id = scoreId;
        onRecord(record);
    };
    StringMap fields{{"score_id", scoreId}};
    for (const auto& [key, value] : query)
        fields.set(key, value);
    APIRequest::Create(kAPIPianoUrl)->Send(Get, "kp/chord_score", fields, onReply);
}

} // namespace app
