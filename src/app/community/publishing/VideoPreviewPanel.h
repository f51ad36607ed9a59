// Plays back the recording of a run, saves it and publishes it.
#pragma once

#include "app/net/APIReply.h"
#include "app/results/RunPanels.h"
#include "app/widgets/video/PreviewVideo.h"

namespace app {

/// Publishing takes three steps: a post, which yields a key and a token; the host's upload under them; a confirmation.
/// The result panel has usually made the post. A key serves one recording, and goes when the panel is hidden.
class VideoPreviewPanel : public engine::Component, public RecordingPreview {
public:
    static void describe(engine::Schema<VideoPreviewPanel> schema);

    void showVideoPreviewPanel(const std::string& videoPath) override;
    void showAudioPreviewPanel(const std::string& mp3Path) override;
    void runPostAnswered(const std::string& key, const std::string& token) override;
    void shareVideoButtonClick();

    void onEnable() override;
    void update() override;
    void onDisable() override;
    /// The recording is not heard while the app is away, as the video preview's is not.
    void onApplicationPause(bool paused) override;

private:
    enum class FileState { Processing, Ready, Failed };

    void show(const std::string& path, bool isAudio);
    void close();
    void playAudio();
    void showAudioProgress(float time, float totalTime);
    void onAuidoPlayClick();
    void onAudioSeek(float time);
    void saveVideo();
    void OnAndroidVideoRecordFinish(const std::string& content);

    /// Takes the next step that publishing needs, if there is one.
    void publish();
    void post();
    void uploadVideo();
    void OnVideoUploadCompleteCallback(const std::string& content, const std::string& key);
    void confirm();
    void APIRequestByUrl(const std::string& url, const base::StringMap& fields,
                         engine::Callback<void(const base::Json& data)> completion);

    engine::Ref<PreviewVideo> _previewVideo;
    engine::Ref<engine::Node> _audioPanel, _saveButton;
    engine::Ref<engine::Text> _songName, _audioTime;
    engine::Ref<engine::Image> _cover, _audioPlayImage;
    engine::Ref<engine::Slider> _audioSlider;
    /// Play, then pause.
    std::vector<engine::Sprite> _audioPlayImages;

    std::string _path;
    bool _isAudio = false;
    bool _isAudioLoaded = false;
    FileState _fileState = FileState::Processing;
    /// From a tap on 发布作品 until its post, upload or confirmation fails, or the work is published.
    bool _isPublishing = false;
    bool _uploadsWhenReady = false;
    bool _publishesOnRunPost = false;
    bool _isUploading = false;
    /// The key under which the recording has reached the server, which then needs only the confirmation.
    std::string _uploadedKey;
    /// Counts the recordings shown, so that a late reply about one never reaches the next.
    int _recording = 0;
};

} // namespace app
