/*
 * Hosts the knowledge panel: `onCreate` readies the voice and its texts before the panel gets the
 * packaged score. The back button and the back key both end in `onBack`, which silences the voice
 * before leaving. `onDestroy` gives up the shared instances and caches that the page used.
 */
#include "app/trainer/knowledge/AIKnowledgeScene.h"

#include "app/core/scenes/AISceneManager.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/games/BackKey.h"
#include "app/trainer/knowledge/AIKnowledgePanel.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/widgets/chord/ChordNodeStyleData.h"
#include "base/Paths.h"

using namespace engine;

namespace app {

using AITTS::AITTSPlayer;

REGISTER_COMPONENT(AIKnowledgeScene);

void AIKnowledgeScene::describe(Schema<AIKnowledgeScene> schema) {
    schema.handler("onBack", &AIKnowledgeScene::onBack);
}

void AIKnowledgeScene::onCreate() {
    AITTSPlayer::Instance().Init();
    AITLocalizationConfig::Init();
    _aiKnowledgePanel = node().componentInChildren<AIKnowledgePanel>();
    if (!_aiKnowledgePanel)
        return logError("the knowledge page has no panel");
    // The panel makes no use of the score id, so it is left empty.
    _aiKnowledgePanel->InitData("", base::packagedFile(demoScorePath).string(), 0);
}

void AIKnowledgeScene::update() {
    if (takeGamesBackKey(*this))
        onBack();
}

void AIKnowledgeScene::onBack() {
    AITTSPlayer::Instance().stopSpeak();
    AISceneManager::Instance().BackScene({});
}

void AIKnowledgeScene::onDestroy() {
    // Repeated here because the scene can be torn down without passing through `onBack`.
    AITTSPlayer::Instance().stopSpeak();
    AITTSPlayer::Instance().Release();
    ChordNodeStyleData::ClearCacheDatas();
    // The engine's set-up took the lesson's frame list; the page leaves none behind.
    AITrainerFrameController::Instance().Release();
}

} // namespace app
