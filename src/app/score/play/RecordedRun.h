// Records a graded run, by microphone or camera, and at its end hands it to the result and preview panels.
#pragma once

#include "app/results/RunPanels.h"
#include "app/score/play/AudioTake.h"
#include "app/score/play/VideoTake.h"

namespace app {

class RecordedRun : public engine::Object {
public:
    /// The two panels are made under `screen` when they are first needed.
    RecordedRun(engine::Node& screen, VideoTake& video);

    /// Off, as for a practice run, it drops what it has recorded and turns the camera off.
    void setEnabled(bool enabled);
    /// While the camera is on it records in the microphone's place. A machine without one keeps the microphone.
    void toggleCamera();

    void record();
    void pause();
    /// A new film begins; a sound recording goes on.
    void restart() { _video->discard(); }
    /// `params` describe the score. `playAgain` is for the result panel's button.
    void finish(const base::StringMap& params, const GameScore& gameScore, engine::Action playAgain);

    bool showsPanel() const;
    /// Sends the last sound recording, if it is complete and its result post has been answered.
    void UpLoadRecordFile() const;

private:
    template <class Panel>
    Panel& open(engine::Ref<engine::Node>& node);
    RecordingPreview& openPreview(const base::StringMap& params);
    RecordingPreview* shownPreview() const;
    void onCredentials(int run, const std::string& key, const std::string& token);
    void onAudioEncodeSuccess();

    engine::Ref<engine::Node> _screen, _resultPanel, _previewPanel;
    engine::Ref<VideoTake> _video;
    AudioTake _audio;
    bool _enabled = false;
    int _finishedRuns = 0;
    /// The last run's result post has not been answered yet.
    bool _isRunPosting = false;
    std::string _qiniuKey, _qiniuToken;
};

} // namespace app
