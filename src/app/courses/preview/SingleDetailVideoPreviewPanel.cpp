/*
 * Shows one work at a time, handing its address to the audio view or the video player according to
 * the file type. Both show and openOver lead through the same steps: store the work, switch the
 * matching controls on, silence the other player and start this one. The panel can be reused for
 * one work after another, so replies that come late are checked against the work on show. Closing
 * stops both players and hides the node.
 */
#include "app/courses/preview/SingleDetailVideoPreviewPanel.h"

#include "app/catalogue/Links.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"
#include "app/widgets/video/PreviewVideo.h"
#include "base/Digest.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Url.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

using Preview = SingleDetailVideoPreviewPanel;

void Preview::describe(Schema<Preview> schema) {
    schema.field("audio", &Preview::_audio)
        .field("video", &Preview::_video)
        .field("avatarImage", &Preview::_avatar)
        .field("nameText", &Preview::_name)
        .field("likeImage", &Preview::_likeImage)
        .field("likeButton", &Preview::_likeButton)
        .field("userBtn", &Preview::_userButton)
        .field("saveButton", &Preview::_saveButton)
        .field("fullScreenBtn", &Preview::_fullScreenButton)
        .handler("close", &Preview::close)
        .handler("save", &Preview::save)
        .handler("share", &Preview::share);
}
REGISTER_COMPONENT(SingleDetailVideoPreviewPanel);

void Preview::openOver(Node& opener, const PreviewedWork& work) {
    _opener = opener;
    // Tells a panel that never had an opener from one whose opener is gone, since the reference is
    // empty in both cases.
    _hasOpener = true;
    // show() gets no like callback on this path, so the button is not offered.
    _likeButton->setActive(false);
    show(work);
}

void Preview::onCreate() {
    // Measured before the first full screen, as the size that setFullScreen(false) goes back to.
    _videoSize = _video->node().size();
    ClickListener::Get(_likeButton, 2).onClick = bind(&Preview::like);
    ClickListener::Get(_userButton, 2).onClick = bind(&Preview::openOwner);
    ClickListener::Get(_fullScreenButton, 1).onClick = bind([this] { setFullScreen(!_isFull); });
}

void Preview::update() {
    // A panel opened over another node does not outlive it. After this check, the back key leaves
    // full screen first, and only the next press closes the panel.
    if (_hasOpener && !_opener)
        return close();
    if (!takeBackKey(*this))
        return;
    if (_isFull)
        setFullScreen(false);
    else
        close();
}

void Preview::show(const PreviewedWork& work, OnLikeClickCallback onLike) {
    // Closing also stops a work that was playing before. The stored work is left as it was.
    if (work.url.empty()) {
        close();
        return showToast("作品地址为空");
    }
    node().setActive(true);
    // isAudio() reads the stored work, so this has to come before the controls and the player are
    // chosen.
    SetData(work);
    _onLikeClickCallback = std::move(onLike);

    _audio->node().setActive(isAudio());
    _video->node().setActive(!isAudio());
    _saveButton->setActive(!isAudio());
    if (isAudio())
        showAudioPreviewPanel();
    else
        showVideoPreviewPanel();
}

void Preview::SetData(const PreviewedWork& work) {
    _work = work;
    ImageLoader::Instance().LoadImage(work.avatar, _avatar);
    _name->setText(work.userName);
    showLiked();
}

void Preview::showAudioPreviewPanel() {
    // The work shown before may have been a video that is still playing.
    _video->Stop();
    _audio->play(_work.url);
}

void Preview::showVideoPreviewPanel() {
    _audio->stop();
    _video->setVideoPath(_work.url);
    _video->Play();
}

void Preview::pause() {
    if (isAudio())
        _audio->pause();
    else
        _video->Pause();
}

void Preview::close() {
    // Both players stop before the node is hidden, because hiding leads to onDisable and its
    // pause. By then the audio view has given up its claim, and that pause leaves the shared
    // player alone.
    _video->Stop();
    _audio->stop();
    node().setActive(false);
    // Inside the score page it is no page of the stack, and so stays for the next work.
    PanelManager::Instance().closePage(node());
}

void Preview::like() {
    if (!UserHelper::checkLoginForAction())
        return pause();

    // Another work may be showing by the time of the reply.
    const auto onReply = [this, liked = _work, report = _onLikeClickCallback](const APIReply& reply) {
        // Without an answer from the server nothing changes here; an answer that refuses the like
        // gets a toast.
        if (!reply.isSuccess)
            return;
        if (!reply.ok())
            return showToast("请求失败!");
        const bool isShown = _work.workId == liked.workId;
        // While the work is still on show its current state counts, not the one at the tap, as an
        // earlier reply may have changed it. Two quick taps on an unliked work report false and
        // then true, and leave it unliked. For a work no longer shown, only the copy taken at the
        // tap is left to go by.
        const bool wasLiked = isShown ? _work.isLiked : liked.isLiked;
        report(liked.index, wasLiked);
        if (isShown) {
            _work.isLiked = !wasLiked;
            showLiked();
        }
        showToast(wasLiked ? "取消成功!" : "点赞成功!");
    };
    APIRequest::Create()->Send(Post, "community/like",
                               {{"like_type", "0"}, {"to_uid", _work.userId}, {"other_id", _work.workId}},
                               bind(onReply));
}

void Preview::showLiked() {
    _likeImage->setSprite(Sprite::load(_work.isLiked ? "icon:favorite" : "icon:favorite_border"));
    _likeImage->setColor(_work.isLiked ? Templates::color("bad") : Color::white());
}

void Preview::openOwner() {
    // The user's own works do not lead to a user page.
    if (_work.userId == UserHelper::Instance().UID())
        return;
    pause();
    slideIn(UIName::UserHomePage, {parseInt(_work.userId).value_or(0)});
}

// The host saves only files, so a work on the server is fetched first.
void Preview::save() {
    const auto addToAlbum = [](const std::string& path) {
        NativeBridgeHelper::Instance().SaveVideoToPhotoAlbum(path, "record.mp4",
                                                             [](const std::string&) { showToast("视频保存成功"); });
    };
    if (!isHttpUrl(_work.url))
        return addToAlbum(_work.url);

    showSpinner();
    const auto onDownloaded = [addToAlbum](const DownloadResult& result) {
        // The spinner goes first, or hideToast would take down the message that follows.
        hideToast();
        if (result.isSuccess)
            addToAlbum(result.savePath);
        else
            result.lackedRoom ? showNoRoomToast() : showToast("网络错误");
    };
    // The name is a digest of the address, so the same work lands in the same cache file each
    // time. The callback holds nothing of the panel, so the download may end after it has closed.
    APIRequest::Create()->DownloadFile(_work.url, cacheFolder() / (md5(_work.url) + ".mp4"), {}, onDownloaded);
}

void Preview::share() {
    if (std::error_code ignored; std::filesystem::is_regular_file(_work.url, ignored))
        _audio->stop();
    else
        showToast("作品文件不存在");
}

// The player is the last child, so at this size it covers the other controls.
void Preview::setFullScreen(bool isFull) {
    _isFull = isFull;
    _video->node().setSize(isFull ? node().size() : _videoSize);
    _video->isForcePortrait = !isFull;
    if (isFull)
        _video->ClosePortrait();
    else
        _video->SetPortrait();
}

} // namespace app
