/*
 * Keeps the opened scenes as a stack of levels, each with its orientation, parameters and the root
 * nodes that were hidden when another scene covered it. `Open` pushes a level at once and leaves
 * activation to the loading page; when the engine reports the scene as loaded, `onSceneLoaded`
 * hides the level below. `BackScene` undoes this by popping the level, unloading its scene,
 * restoring the orientation and showing the hidden roots, and then tells the waiting callbacks.
 * While the newest scene is still loading, neither opening on top nor going back has an effect.
 */
#include "app/core/scenes/AISceneManager.h"

#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/LoadingScenePanel.h"
#include "app/core/scenes/ScreenResolution.h"
#include "base/Text.h"
#include "engine/render/Sprite.h"

#include <ranges>

using namespace engine;

namespace app {

namespace {

constexpr std::string_view scoreScene = "MultiScoreScene";
constexpr float homeReadySeconds = 0.5f;
constexpr float collectSeconds = 0.4f;
constexpr float tunerCallbackSeconds = 0.25f;

// Matters only in portrait; `_setOrientation` ignores it for other orientations.
bool scalesPortrait(std::string_view sceneName) {
    return sceneName == scoreScene || sceneName == "PScene" || sceneName == "TunerScene" || sceneName == "Metronome";
}

bool isLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

std::string_view nameOf(ScreenOrientation orientation) {
    // Indexed by the enum's value, so the order must match `ScreenOrientation`.
    constexpr std::array names{"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation"};
    return names.at(static_cast<size_t>(orientation));
}

/// Unlike a URL's query, nothing is escaped, and a key without a value is skipped.
StringMap parseParams(std::string_view text) {
    StringMap params;
    for (const std::string& pair : split(text, '&')) {
        // Splits at the first equals sign: "a=1&b=x=y&c=&=d" gives a as "1" and b as "x=y", while
        // "c=" and "=d" are skipped.
        const size_t equals = pair.find('=');
        if (equals != pair.npos && equals > 0 && equals + 1 < pair.size())
            params.set(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return params;
}

} // namespace

void AISceneManager::Init() {
    // Without this the scene below would stay visible under a new one, and `onHomeSceneReady`
    // would not be called.
    Scenes::onLoaded().add(bind(&AISceneManager::onSceneLoaded));
}

bool AISceneManager::checkBuilt(const std::string& sceneName) {
    if (Scenes::exists(sceneName))
        return true;
    logError("Don't build this scene : {}", sceneName);
    showNotAvailableToast();
    return false;
}

void AISceneManager::OpenForDeveloper(const std::string& sceneName, StringMap paramsDict) {
    const std::string asked = paramsDict.get("orientation");
    // Taken out so that the scene does not receive it as a parameter of its own.
    paramsDict.erase("orientation");
    // Any text other than "landscape" means portrait; the scene's own layout decides only when
    // nothing was asked.
    const bool isLandscape = asked.empty() ? Scenes::isWide(sceneName) : asked == "landscape";
    Open(sceneName, std::move(paramsDict),
         isLandscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

void AISceneManager::Open(const std::string& sceneName, StringMap paramsDict, ScreenOrientation orientation,
                          Arg paramsData) {
    logInfo("Open Scene : {}", sceneName);
    if (!checkBuilt(sceneName))
        return;
    // Comes before the first change of state, so a dropped call leaves the stack, the name and the
    // parameters as they were.
    if (isLoading())
        return;

    _cureentSceneName = sceneName;
    _curParamsData = std::move(paramsData);
    _currentParamsDict = paramsDict;
    const Ref<Scene> scene = Scenes::loadAdditive(sceneName);
    // Pushed before the scene has loaded, because `onSceneLoaded` recognises a scene opened here
    // by finding it on top.
    _levels.push_back({scene, orientation, std::move(paramsDict)});
    _setOrientation(orientation, scalesPortrait(sceneName));

    const Action activate = scene->bind([scene] { scene->allowActivation(); });
    // If the loading page cannot be shown, nobody else would run `activate`, and the scene would
    // wait for its activation.
    if (!PanelManager::Instance().ShowPanle(UIName::LoadingScenePanel, {}, {scene, activate}))
        activate();
    logInfo("LoadSceneAsyncCoroutine {} isDone", sceneName);
}

void AISceneManager::Open(const std::string& sceneName, ScreenOrientation orientation, std::string_view paramsUrl) {
    Open(sceneName, parseParams(paramsUrl), orientation);
}

void AISceneManager::OpenScene(const std::string& sceneName, ScreenOrientation orientation) {
    const Ref<Scene> scene = Scenes::load(sceneName);
    if (!scene)
        return;
    _cureentSceneName = sceneName;
    // The whole stack goes, with its parameters and hidden roots. A failed load returns above and
    // keeps it.
    _levels = {{scene, orientation}};
    _setOrientation(orientation, false);
}

void AISceneManager::onSceneLoaded(Scene& scene) {
    // A scene that is not the top level was loaded by other means, so the stack starts anew with
    // it alone, in the current orientation.
    if (_levels.empty() || _levels.back().scene.get() != &scene) {
        _levels = {{scene, _curOrientation}};
        _cureentSceneName = scene.name();
    }
    // Hidden only now, so the old scene remains in view while the new one loads.
    if (_levels.size() > 1)
        hide(_levels[_levels.size() - 2]);
    if (scene.name() == "HomeScene")
        Timers::after(homeReadySeconds, onHomeSceneReady, Clock::Real, "secneLoaded_notification");
    logInfo("SceneManager_secneLoaded [{}] Loaded. ", scene.name());
}

void AISceneManager::BackScene(const Args& param) {
    if (_levels.size() < 2 || isLoading())
        return;
    // Both are held in variables of their own, as `pop_back` destroys the level that `closing`
    // came from.
    const Ref<Scene> closing = _levels.back().scene;
    const Ref<Scene> returning = _levels[_levels.size() - 2].scene;
    _cureentSceneName = returning->name();
    Scenes::setActive(returning);

    // The callbacks may open the next scene, so they run once the stack is in order again.
    _levels.pop_back();
    Scenes::unload(closing);
    _setOrientation(_levels.back().orientation, returning->name() == scoreScene);
    show(_levels.back());
    // Collecting is left out in one case: the score scene closes with exactly two values, the
    // second false. {true, false} keeps the loading page; {true} or {true, true} does not.
    if (closing->name() != scoreScene || param.size() != 2 || param[1].asBool())
        callAfter(collectSeconds, &AISceneManager::Collect);
    reportClosing(closing->name(), param);
}

void AISceneManager::lateUpdate() {
    // The conditions on the stack come first, so at the bottom or during loading the key is not
    // taken.
    if (_levels.size() > 1 && !isLoading() && takeKey(*this, Key::Escape))
        BackScene();
}

void AISceneManager::reportClosing(const std::string& sceneName, const Args& param) {
    if (const TunerSceneCloseCallback reported = tunerSceneCloseCallback; reported && sceneName == "TunerScene") {
        callAfter(tunerCallbackSeconds, [this, reported] {
            // Cleared after a delay and only if it is still the same callback, so one set in the
            // meantime survives.
            if (tunerSceneCloseCallback == reported)
                tunerSceneCloseCallback = nullptr;
        });
        reported(param[0].asBool());
    }
    // Runs for the tuner scene too. The answer is true only for a single true value, so {true,
    // false} reports false. It is emptied first, which lets the callback set another for the next
    // return.
    std::exchange(customCallback, nullptr)(param.size() == 1 && param[0].asBool());
}

void AISceneManager::hide(Level& level) {
    for (const Ref<Node>& root : level.scene->rootList()) {
        // Only active roots are noted, so one that the scene had switched off itself stays off
        // when `show` wakes the others.
        if (root && root->activeSelf()) {
            level.hiddenRoots.push_back(root);
            root->setActive(false);
        }
    }
    logInfo("=================DisableScene {}", level.scene->name());
}

void AISceneManager::show(Level& level) {
    logInfo("=================EnableScene {}", level.scene->name());
    for (const Ref<Node>& root : std::exchange(level.hiddenRoots, {})) {
        if (root)
            root->setActive(true);
    }
}

std::optional<std::string> AISceneManager::GetParams(std::string_view key) const {
    const std::string* value = currentParamsDict().find(key);
    return value ? std::optional(*value) : std::nullopt;
}

const StringMap& AISceneManager::currentParamsDict() const {
    // The bottom level has no parameters and falls back to those of the last `Open`. The result is
    // a reference, so it should not be kept across opening or closing a scene.
    return !_levels.empty() && _levels.back().params ? *_levels.back().params : _currentParamsDict;
}

Ref<Scene> AISceneManager::GetCurrentScene() const {
    // With the home scene loaded and another still loading above it, this gives the home scene.
    for (const Level& level : _levels | std::views::reverse) {
        if (level.scene && level.scene->isLoaded())
            return level.scene;
    }
    return {};
}

Ref<Scene> AISceneManager::getLastScene() const {
    // Asks the engine and not `_levels`, so scenes loaded by other means count as well.
    const std::vector<Ref<Scene>> scenes = Scenes::all();
    return scenes.empty() ? nullptr : scenes.back();
}

bool AISceneManager::isLoading() const {
    const Ref<Scene> last = getLastScene();
    return last && !last->isLoaded();
}

void AISceneManager::Collect() {
    releaseUnusedSprites();
    // Not simply the topmost loading page: that may by now belong to the next scene.
    for (const Ref<LoadingScenePanel>& page : Scenes::active().holder().componentsInChildren<LoadingScenePanel>()) {
        // Pages whose `isLoad` is still false are left for a later call.
        if (page && page->isLoad())
            PanelManager::Instance().closePage(page->node());
    }
}

void AISceneManager::_setOrientation(ScreenOrientation orientation, bool scalePortrait) {
    const bool portrait = orientation == ScreenOrientation::Portrait;
    // From landscape to landscape neither side is forced. Portrait to LandscapeLeft sets
    // LandscapeLeft and then AutoRotation; LandscapeLeft to LandscapeRight sets only AutoRotation;
    // portrait stays fixed.
    if (portrait || !isLandscape(_curOrientation))
        Screen::setOrientation(orientation);
    if (!portrait)
        Screen::setOrientation(ScreenOrientation::AutoRotation);
    logError("SceneScreen=[{}]  _setOrientation={}", _cureentSceneName, nameOf(orientation));
    // Stored after the test above, which needs the previous orientation. It holds what was asked
    // for, not AutoRotation.
    _curOrientation = orientation;

    if (portrait && scalePortrait)
        ScreenResolution::setPortaitResolutionScale();
    else
        ScreenResolution::resetResolution(orientation);
}

} // namespace app
