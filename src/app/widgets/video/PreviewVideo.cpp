/*
 * Wraps the video view for embedding: the host passes a player through initVideo(), or sets
 * `isInit` to have that done at the start.
 */
#include "app/widgets/video/PreviewVideo.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(PreviewVideo);

void PreviewVideo::describe(Schema<PreviewVideo> schema) {
    VideoView::describe(schema);
    schema.field("isInit", &PreviewVideo::isInit).field("isForcePortrait", &PreviewVideo::isForcePortrait);
}

// Wires the view's own player, so that setVideoPath() works without initVideo().
void PreviewVideo::onCreate() {
    InitPanel();
    InitListener();
}

void PreviewVideo::onStart() {
    if (isInit)
        initVideo(parameter);
}

void PreviewVideo::initVideo(const Args& arguments) {
    parameter = arguments;
    InitPanel();
    InitListener();
    if (parameter.empty())
        InitAudio();
    else if (parameter[1].asBool())
        SetVideo();
}

void PreviewVideo::SetVideo() {
    // With no picture yet the layout stays; the first-frame event calls this again.
    if (!mediaPlayer->texture())
        return;
    if (isForcePortrait)
        SetPortrait();
    else
        ClosePortrait();
}

void PreviewVideo::OnBackBtnClick() {
    // Closes the video before the base class pops the page and runs the caller's action.
    ResetUI();
    ClosePortrait();
    VideoView::OnBackBtnClick();
}

} // namespace app
