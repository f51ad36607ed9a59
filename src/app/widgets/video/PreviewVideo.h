// The video player that other screens embed, as `<include src="Prefabs/PreviewVideo"/>`, and drive from outside.
#pragma once

#include "app/widgets/video/VideoView.h"

namespace app {

class PreviewVideo : public VideoView {
public:
    static void describe(engine::Schema<PreviewVideo> schema);

    /// Opens a path or URL and plays it.
    void setVideoPath(std::string path) { open(std::move(path), true); }
    /// Closes the video, which takes the controls back to zero.
    void ResetUI() { mediaPlayer->close(); }
    /// `{player, isOpen, actionAfterBack}` drives that player; no arguments play the demo video.
    void initVideo(const Args& arguments);

    void OnBackBtnClick() override;

    void onCreate() override;
    void onStart() override;

    /// Whether it runs `initVideo` by itself when it starts.
    bool isInit = false;
    /// Otherwise the picture lies on its side, whatever its shape.
    bool isForcePortrait = false;

protected:
    void SetVideo() override;
};

} // namespace app
