// Plays one posted recording, sound or video, over the page that lists it. It is the script of the page
// "MediaPreviewPanel", and lies hidden inside the score page.
#pragma once

#include "app/catalogue/WorkPreview.h"
#include "app/courses/preview/AudioWorkView.h"
#include "app/net/APIReply.h"

namespace app {

class PreviewVideo;

class SingleDetailVideoPreviewPanel : public engine::Component, public WorkPreview {
public:
    /// `isLike` is the state before the tap.
    using OnLikeClickCallback = engine::Callback<void(int index, bool isLike)>;

    static void describe(engine::Schema<SingleDetailVideoPreviewPanel> schema);

    /// For a work without an address there is only a toast.
    void show(const PreviewedWork& work, OnLikeClickCallback onLike = {});

    void onCreate() override;
    void update() override;
    /// Under a page that covers it, the work falls silent; it is paused when it shows again.
    void onDisable() override { pause(); }

private:
    void openOver(engine::Node& opener, const PreviewedWork& work) override;
    bool isAudio() const { return _work.fileType == PreviewedWork::audioFileType; }
    void SetData(const PreviewedWork& work);
    void showAudioPreviewPanel();
    void showVideoPreviewPanel();
    void pause();
    void close();

    void like();
    void showLiked();
    void openOwner();
    void save();
    void share();
    void setFullScreen(bool isFull);

    PreviewedWork _work;
    OnLikeClickCallback _onLikeClickCallback;
    bool _isFull = false;
    base::Vec2 _videoSize{0};
    /// The user page that opened this one, if any.
    engine::Ref<engine::Node> _opener;
    bool _hasOpener = false;

    engine::Ref<AudioWorkView> _audio;
    engine::Ref<PreviewVideo> _video;
    engine::Ref<engine::Image> _avatar, _likeImage;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Node> _likeButton, _userButton, _saveButton, _fullScreenButton;
};

} // namespace app
