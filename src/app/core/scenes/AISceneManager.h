// The stack of scenes. A feature scene opens on top of the one it came from, which stays loaded but hidden.
#pragma once

#include "app/core/Args.h"
#include "app/core/Singleton.h"
#include "base/OrderedMap.h"
#include "engine/render/Screen.h"

namespace app {

class AISceneManager : public SceneSingleton<AISceneManager> {
public:
    using TunerSceneCloseCallback = engine::Callback<void(bool isAllRight)>;
    using CustomCallbackDelegete = engine::Callback<void(bool isCustom)>;

    /// Called half a second after "HomeScene" has loaded, when its pages can take a push; the launch connects it.
    static inline engine::Action onHomeSceneReady;

    /// Starts following the engine's scene loads.
    void Init();

    /// Loads a scene on top, behind the loading page. It is dropped while another scene is loading, and refused with
    /// a toast when there is no such scene. `paramsData` is a shared record, such as `std::shared_ptr<NodeInfo>`.
    void Open(const std::string& sceneName, base::StringMap paramsDict, engine::ScreenOrientation orientation,
              Arg paramsData = {});
    /// A scene that nothing in the app links to, as a developer names it: "orientation" among the parameters, as
    /// "landscape" or "portrait", turns the screen; without it, a scene laid out wide opens in landscape.
    void OpenForDeveloper(const std::string& sceneName, base::StringMap paramsDict);
    /// True if this build has the scene; if not, it says so with a toast.
    static bool checkBuilt(const std::string& sceneName);
    /// With the parameters as "a=1&b=xyz".
    void Open(const std::string& sceneName, engine::ScreenOrientation orientation, std::string_view paramsUrl = {});
    /// Loads a scene alone, in place of all others.
    void OpenScene(const std::string& sceneName, engine::ScreenOrientation orientation);
    /// Closes the top scene, unless it is the only one. `param[0]` is the answer for the two callbacks below; the
    /// score screen passes false as `param[1]` to leave the loading page up for the scene that it opens next.
    void BackScene(const Args& param = {});

    /// Of the top scene. None differs from an empty value.
    std::optional<std::string> GetParams(std::string_view key) const;
    const base::StringMap& currentParamsDict() const;
    /// Of the last `Open`, even after its scene has closed.
    const Arg& CurParamsData() const { return _curParamsData; }
    const std::string& CureentSceneName() const { return _cureentSceneName; }
    engine::ScreenOrientation CurOrientation() const { return _curOrientation; }
    /// The top scene that has loaded.
    engine::Ref<engine::Scene> GetCurrentScene() const;
    /// The top scene, loaded or not.
    engine::Ref<engine::Scene> getLastScene() const;

    /// Frees unused art and closes the loading pages that have done their work.
    void Collect();
    void _setOrientation(engine::ScreenOrientation orientation, bool scalePortrait);

    /// Back that nothing took in this frame closes the top scene, unless a page is open in front of it: a scene that
    /// does not answer Back itself, as the developer scenes do not, can still be left.
    void lateUpdate() override;
    /// Only Back, which comes with a frame of its own.
    std::optional<double> updateDueIn() const override { return std::nullopt; }

    TunerSceneCloseCallback tunerSceneCloseCallback;
    /// Called once, at the next `BackScene` of whichever scene.
    CustomCallbackDelegete customCallback;

private:
    struct Level {
        engine::Ref<engine::Scene> scene;
        engine::ScreenOrientation orientation;
        std::optional<base::StringMap> params; ///< None for the scene at the bottom.
        std::vector<engine::Ref<engine::Node>> hiddenRoots;
    };

    bool isLoading() const;
    void onSceneLoaded(engine::Scene& scene);
    void reportClosing(const std::string& sceneName, const Args& param);
    static void hide(Level& level);
    static void show(Level& level);

    std::vector<Level> _levels;
    base::StringMap _currentParamsDict;
    Arg _curParamsData;
    std::string _cureentSceneName;
    engine::ScreenOrientation _curOrientation = engine::ScreenOrientation::Portrait;
};

} // namespace app
