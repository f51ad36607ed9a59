/*
 * Starts the video page in one of three ways, chosen by its arguments: the demo video, an address
 * with settings, or a player that is already open. The base view drives the player and calls
 * SetVideo() at the first frame, which here picks the direction. The embedded variant opens this
 * page on its own player.
 */
#include "app/widgets/video/PlayVideoPanel.h"

#include "app/core/pages/PanelManager.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(PlayVideoPanel);
REGISTER_COMPONENT(CommentPlayVideo);

void PlayVideoPanel::onStart() {
    InitPanel();
    InitListener();
    if (parameter.empty()) {
        InitAudio();
    } else if (const auto data = parameter[0].as<PlayVideoData>(); data.hasData) {
        // Set before open(), so that events of the new video find both settings in place.
        _isFullScreen = data.defaultFullscreen;
        onPlayFinish = data.playOverAction;
        open(data.url, data.autoPlay);
        SetVideo();
    } else if (parameter[1].asBool()) {
        _isFullScreen = parameter[3].asBool();
        SetVideo();
    }
}

void PlayVideoPanel::update() {
    VideoView::update();
    if (takeBackKey(*this))
        OnBackBtnClick();
    // Space plays and pauses, as the play button does.
    else if (takeKey(*this, Key::Space))
        playVideo();
}

void PlayVideoPanel::SetVideo() {
    const Texture& picture = mediaPlayer->texture();
    // 720 by 1280 stands upright; 1280 by 720 and a square lie on their side.
    if (_isFullScreen && picture && picture.width() < picture.height())
        SetPortrait();
    else
        ClosePortrait();
    // Until there is something to watch, the way back stays in sight.
    if (picture)
        showBarsBriefly();
}

void CommentPlayVideo::onFullScreenClick() {
    PanelManager::Instance().ShowPanle(UIName::PlayVideoPanel, {}, {mediaPlayer, true});
}

} // namespace app
