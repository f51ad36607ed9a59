// The full-screen video page, and the player that plays in place and opens that page.
#pragma once

#include "app/widgets/video/VideoView.h"

namespace app {

/// Its arguments are `{Arg::of(PlayVideoData{...})}`, or `{player, true, actionAfterBack, isFullScreen}` for a player
/// that is already open and stays its owner's. Without any it plays the demo video.
class PlayVideoPanel : public VideoView {
public:
    struct PlayVideoData {
        bool hasData = false;
        std::string url;
        int type = 0;
        /// Lets a video that is taller than wide stand upright.
        bool defaultFullscreen = false;
        bool autoPlay = false;
        engine::Action playOverAction;
    };

    void onStart() override;
    void update() override;

protected:
    void SetVideo() override;
    bool playsAfterSeeking() const override { return true; }

private:
    bool _isFullScreen = false;
};

class CommentPlayVideo : public PlayVideoPanel {
public:
    void update() override { VideoView::update(); }

protected:
    void onFullScreenClick() override;
};

} // namespace app
