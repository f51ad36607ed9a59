// What the score screen asks of the two panels that follow a recorded run, which belong to other features.
#pragma once

#include "app/native/score/GameScoreClass.h"
#include "base/OrderedMap.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace app {

/// Shows a run's grade and rank, and posts it.
class GameResultView {
public:
    using QiniuTokenDelegate = engine::Callback<void(const std::string& key, const std::string& token)>;

    /// The template whose root has the component.
    static constexpr const char* templatePath = "Prefabs/ResultRankPanel";

    /// What a run's recording is, as `fileType` tells it.
    static constexpr int videoFile = 0, soundFile = 1;
    /// The `scoreType` of a run played from a tablature.
    static constexpr int tablatureScore = 0;

    virtual void showPanel(const base::StringMap& params, const GameScore& gameScore, engine::Action playAgain,
                           int fileType, int scoreType) = 0;
    /// Shows a run's grade as `showPanel` does, and posts nothing: for a score that has no record to post it to.
    virtual void showUnposted(const base::StringMap& params, const GameScore& gameScore, engine::Action playAgain) = 0;
    /// Where a notice about the run's post, such as the spinner while it is sent, stands clear of the grade: the
    /// place of the rank that its reply brings. Empty while the panel is hidden.
    virtual engine::Ref<engine::Node> noticePlace() const = 0;

    /// Gets what the post's reply allows the recording to be uploaded with, once it is answered: neither when it
    /// failed.
    QiniuTokenDelegate onQiniuTokenCallback;
    /// Runs when the panel is closed without playing again.
    engine::Action onClose;

protected:
    ~GameResultView() = default;
};

/// Plays a run's recording, and publishes it.
class RecordingPreview {
public:
    /// The template whose root has the component.
    static constexpr const char* templatePath = "Prefabs/videoPreviewPanel";

    virtual void showVideoPreviewPanel(const std::string& videoPath) = 0;
    virtual void showAudioPreviewPanel(const std::string& mp3Path) = 0;
    /// The run's own post is answered, with the key and token to upload under, or with neither when it failed.
    virtual void runPostAnswered(const std::string& key, const std::string& token) = 0;

    std::string score_id, score_name, score_cover;
    std::string VideoQiniuKey, VideoQiniuToken;
    /// Set by the opener while the run's own post is on its way: publishing then waits for its answer rather than
    /// making a second work.
    bool awaitsRunPost = false;
    /// Runs when the host has finished a captured video.
    engine::Action onAndoirdVideoProcessFinsh;

protected:
    ~RecordingPreview() = default;
};

} // namespace app
