// The page that shows while a scene loads, and decides when the scene may take over. Its arguments are
// [the scene, the action that lets it in]. For a course lesson it first fetches the course's voice clips.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"

namespace app {

class LoadingScenePanel : public BasePanel {
public:
    enum class Outcome { Fetched, Failed, Unanswered };
    struct Download {
        std::string url;
        std::string savePath;
        engine::Callback<void(float progress)> onProgress;
        engine::Callback<void(Outcome outcome)> onEnd;
    };
    /// Fetches a file unless it is there already; the launch connects it to the request layer.
    static inline engine::Callback<void(const Download&)> downloadFile;

    void onEnable() override;
    void onStart() override;
    void update() override;

    /// Whether it has let its scene in.
    bool isLoad() const { return _isLoad; }

private:
    void downloadNextFile();
    void onFileEnd(Outcome outcome);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Scene> asyncOp;
    engine::Action completeCallBack;
    bool _isLoad = false;
    std::deque<std::string> fileList; ///< The addresses still to be fetched.
    int errorTimes = 0;               ///< Of the first of them.
};

} // namespace app
