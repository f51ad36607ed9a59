/*
 * Previews a finished recording, video or mp3, and publishes it as a work. Publishing goes through
 * three steps: a key and token come from the run's post or from the panel's own, the native host
 * uploads the file under them, and a last request confirms the upload. Each step starts from the
 * callback of the one before, and the flags and keys kept between them let a new attempt resume at
 * the step that failed. Disabling the panel drops that progress and makes replies still on their
 * way stale.
 */
#include "app/community/publishing/VideoPreviewPanel.h"

#include "app/core/PlatformUtil.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/util/UtilTools.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/native/host/VideoProcess.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/voice/AudioManager.h"

using namespace engine;

namespace app {
namespace {

// Both host callbacks, for the processed video and for the upload, report success with this text;
// any other content counts as failure.
constexpr const char* hostSuccess = "1";
constexpr const char* uploadingText = "正在上传中...";
constexpr const char* processingFailedText = "视频处理失败";

} // namespace

REGISTER_COMPONENT(VideoPreviewPanel);

void VideoPreviewPanel::describe(Schema<VideoPreviewPanel> schema) {
    schema.field("previewVideo", &VideoPreviewPanel::_previewVideo)
        .field("audioPanel", &VideoPreviewPanel::_audioPanel)
        .field("saveButton", &VideoPreviewPanel::_saveButton)
        .field("songName", &VideoPreviewPanel::_songName)
        .field("cover", &VideoPreviewPanel::_cover)
        .field("audioTime", &VideoPreviewPanel::_audioTime)
        .field("audioPlayImage", &VideoPreviewPanel::_audioPlayImage)
        .field("audioSlider", &VideoPreviewPanel::_audioSlider)
        .field("audioPlayImages", &VideoPreviewPanel::_audioPlayImages)
        .handler("close", &VideoPreviewPanel::close)
        .handler("saveVideo", &VideoPreviewPanel::saveVideo)
        .handler("shareVideoButtonClick", &VideoPreviewPanel::shareVideoButtonClick)
        .handler("onAuidoPlayClick", &VideoPreviewPanel::onAuidoPlayClick)
        .handler("onAudioSeek", &VideoPreviewPanel::onAudioSeek);
}

void VideoPreviewPanel::onEnable() {
    // The panel opens before its mp3 is encoded, and must not offer the last recording meanwhile.
    show({}, true);
    showAudioProgress(0, 0);

    NativeBridgeHelper& host = NativeBridgeHelper::Instance();
    host.onQiniuUploadComplateCallback.add(bind(&VideoPreviewPanel::OnVideoUploadCompleteCallback));
    host.onAndroidRecordFinish = bind(&VideoPreviewPanel::OnAndroidVideoRecordFinish);
}

void VideoPreviewPanel::onDisable() {
    // Requests remember the number they were sent under, so raising it here makes APIRequestByUrl
    // drop their replies instead of applying them to the next recording.
    ++_recording;
    VideoQiniuKey.clear();
    VideoQiniuToken.clear();
    _isPublishing = _uploadsWhenReady = _publishesOnRunPost = _isUploading = false;
    _uploadedKey.clear();
    if (_previewVideo && _previewVideo->mediaPlayer)
        _previewVideo->ResetUI();
    // Only a clip this panel loaded is stopped, and only once, so playback started elsewhere goes
    // on. Asking for the existing manager allows for there being none.
    if (const auto audio = AudioManager::existing(); audio && std::exchange(_isAudioLoaded, false))
        audio->StopMp3();
}

void VideoPreviewPanel::onApplicationPause(bool paused) {
    // PlayOrPause is a toggle: without the isPlaying check, going to the background would start a
    // paused clip. Coming back does not resume it.
    if (paused && _isAudioLoaded && AudioManager::Instance().isPlaying())
        AudioManager::Instance().PlayOrPause();
}

void VideoPreviewPanel::update() {
    // The bool serves as the index: image 0 is for a clip that stands still, image 1 for one that
    // plays.
    if (_isAudio)
        _audioPlayImage->setSprite(_audioPlayImages.at(AudioManager::Instance().isPlaying()));
    if (takeBackKey(*this))
        close();
}

void VideoPreviewPanel::close() {
    hideToast();
    node().setActive(false);
}

// Both kinds of recording come through here, and the file counts as Ready until the caller says
// otherwise, so showVideoPreviewPanel must set Processing after this call.
void VideoPreviewPanel::show(const std::string& path, bool isAudio) {
    _path = path;
    _isAudio = isAudio;
    _fileState = FileState::Ready;
    _songName->setText(score_name);
    _saveButton->setActive(!isAudio);
    _previewVideo->node().setActive(!isAudio);
    _audioPanel->setActive(isAudio);
}

void VideoPreviewPanel::showVideoPreviewPanel(const std::string& videoPath) {
    show(videoPath, false);
    // On Android the file is still being processed, so the player gets its path only in
    // OnAndroidVideoRecordFinish; elsewhere it can be loaded at once.
    if (PlatformUtil::isAndroid()) {
        _fileState = FileState::Processing;
        showSpinner("正在处理视频...");
    } else {
        _previewVideo->setVideoPath(_path);
    }
}

void VideoPreviewPanel::OnAndroidVideoRecordFinish(const std::string& content) {
    // This runs even when the panel is hidden; everything after the check below concerns only a
    // panel in view.
    onAndoirdVideoProcessFinsh();
    if (!isActiveAndEnabled())
        return;
    hideToast();
    // The wish to upload is taken before the result is known, so a failed file leaves no upload
    // waiting.
    const bool wantsUpload = std::exchange(_uploadsWhenReady, false);
    if (content != hostSuccess) {
        _fileState = FileState::Failed;
        _isPublishing = false;
        com::brisolt::Video::VideoProcess::lastCaptureLackedRoom() ? showNoRoomToast()
                                                                   : showToast(processingFailedText);
        return;
    }
    _fileState = FileState::Ready;
    _previewVideo->setVideoPath(_path);
    if (wantsUpload)
        uploadVideo();
}

void VideoPreviewPanel::saveVideo() {
    NativeBridgeHelper::Instance().SaveVideoToPhotoAlbum(_path, "record.mp4",
                                                         [](const std::string&) { showToast("视频保存成功"); });
}

void VideoPreviewPanel::showAudioPreviewPanel(const std::string& mp3Path) {
    show(mp3Path, true);
    ImageLoader::Instance().LoadImage(score_cover, _cover);
    playAudio();
}

void VideoPreviewPanel::playAudio() {
    _isAudioLoaded = true;
    AudioManager::Instance().PlayMp3(_path, bind(&VideoPreviewPanel::showAudioProgress));
}

void VideoPreviewPanel::showAudioProgress(float time, float totalTime) {
    // The label counts down: 50 seconds into a clip of 200, it is given 150. It keeps running
    // while the slider is held, but the slider itself is left to the finger.
    _audioTime->setText(UtilTools::GetClipTime(totalTime - time, totalTime));
    if (_audioSlider->isHeld())
        return;
    _audioSlider->setMaxValue(totalTime);
    _audioSlider->setValueWithoutNotify(time);
}

void VideoPreviewPanel::onAuidoPlayClick() {
    // An attempt to publish unloads the clip.
    if (_isAudioLoaded)
        AudioManager::Instance().PlayOrPause();
    else if (!_path.empty())
        playAudio();
}

void VideoPreviewPanel::onAudioSeek(float time) {
    // Only a drag by the user seeks; a value that changes while the slider is not held leaves
    // playback alone.
    if (_audioSlider->isHeld())
        AudioManager::Instance().Seek(time);
}

void VideoPreviewPanel::shareVideoButtonClick() {
    // Only Failed is refused here. A file still in Processing passes this test, and uploadVideo
    // then puts the upload off until it is ready.
    if (_fileState == FileState::Failed)
        return showToast(processingFailedText);
    if (!fileExists(_path))
        return showToast("作品文件不存在");
    // The sign-in page is laid out upright only, and would cover a turned screen; a guest is told why instead.
    if (!UserHelper::Instance().isLogin())
        return showToast("请先登录");
    // The spinner can be tapped away, but a second publish would make a second work or upload the file again.
    if (_isPublishing)
        return showSpinner(uploadingText);
    AudioManager::Instance().StopMp3();
    _isAudioLoaded = false;

    publish();
}

// Picks up at the furthest step already reached: confirm, upload, wait for the run's post, or
// post. The order matters, since a key in hand means that the work has been posted and must not be
// posted again.
void VideoPreviewPanel::publish() {
    _isPublishing = true;
    // Both keys start out empty, so comparing them alone would confirm a file that was never
    // uploaded.
    if (!_uploadedKey.empty() && _uploadedKey == VideoQiniuKey) {
        // Only the confirmation failed, and it may have been kept: the server takes no second file for a work it shows.
        showSpinner(uploadingText);
        confirm();
    } else if (!VideoQiniuKey.empty() && !VideoQiniuToken.empty()) {
        uploadVideo();
    } else if (awaitsRunPost) {
        // The run's post makes the work; a post of our own would make a second one.
        showSpinner(uploadingText);
        _publishesOnRunPost = true;
    } else if (!score_id.empty() && !score_name.empty()) {
        post();
    } else {
        // With no score to post under, nothing has been started, so the flag comes down; left up,
        // it would make every later tap show only the spinner.
        _isPublishing = false;
    }
}

void VideoPreviewPanel::runPostAnswered(const std::string& key, const std::string& token) {
    // Cleared before publish is called: if the run's post brought an empty key or token, publish
    // then goes on to a post of its own instead of waiting again.
    awaitsRunPost = false;
    VideoQiniuKey = key;
    VideoQiniuToken = token;
    if (std::exchange(_publishesOnRunPost, false))
        publish();
}

void VideoPreviewPanel::post() {
    showSpinner(uploadingText);
    const StringMap fields = {{"score_id", score_id},
                              {"score_name", score_name},
                              {"score_cover", score_cover},
                              {"file_type", _isAudio ? "1" : "0"}};
    APIRequestByUrl("community/post", fields, bind([this](const Json& data) {
                        VideoQiniuKey = data["key"].asText();
                        VideoQiniuToken = data["token"].asText();
                        uploadVideo();
                    }));
}

void VideoPreviewPanel::uploadVideo() {
    showSpinner(uploadingText);
    // Exactly one of the two flags is set: a Ready file is sent now, while one in Processing is
    // sent when OnAndroidVideoRecordFinish calls this method again.
    _isUploading = _fileState == FileState::Ready;
    _uploadsWhenReady = !_isUploading;
    if (_isUploading)
        NativeBridgeHelper::UploadVideo(_path, VideoQiniuKey, VideoQiniuToken);
}

void VideoPreviewPanel::OnVideoUploadCompleteCallback(const std::string& content, const std::string& key) {
    // The score screen, or the last recording shown, may have an upload of its own.
    if (!_isUploading || key != VideoQiniuKey)
        return;
    _isUploading = false;
    if (content != hostSuccess) {
        // The key and token are kept, so the next tap uploads the file again under the same key
        // without a second post.
        _isPublishing = false;
        return showToast("上传失败，请重试");
    }
    // Noted before the confirmation is sent, so that if it fails, the next publish repeats only
    // the confirmation.
    _uploadedKey = VideoQiniuKey;
    confirm();
}

void VideoPreviewPanel::confirm() {
    APIRequestByUrl("community/qiniu_back", {}, bind([this] {
                        // Closing comes first because close hides the current toast and would take
                        // the success message with it.
                        close();
                        showToast("作品发布成功~");
                    }));
}

// Sends a request whose reply counts only while the same recording is on show. Any failure ends
// the publishing attempt, so the user can tap again.
void VideoPreviewPanel::APIRequestByUrl(const std::string& url, const StringMap& fields,
                                        Callback<void(const Json& data)> completion) {
    const auto onReply = [this, completion, recording = _recording](const APIReply& reply) {
        if (recording != _recording)
            return;
        // The spinner goes before the completion runs, since the completion may put up a spinner
        // or toast of its own, as uploadVideo does.
        hideToast();
        if (reply.ok())
            return completion(reply.data());
        _isPublishing = false;
        // A reply that is not ok but has isSuccess set is reported as a failed load, anything else
        // as a network error.
        showToast(reply.isSuccess ? "加载失败" : "网络错误");
    };
    APIRequest::Create()->Send(Post, url, fields, bind(onReply));
}

} // namespace app
