// A video with its controls: what the full-screen page and the embedded players have in common.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"
#include "engine/video/playback/VideoDisplay.h"

namespace app {

/// The controls show the player's own state every frame, so they are right whoever else drives that player.
class VideoView : public BasePanel {
public:
    static void describe(engine::Schema<VideoView> schema);

    /// Takes the player in argument 0, if there is one, in place of the view's own. Repeating these two is harmless.
    void InitPanel();
    void InitListener();
    /// Plays the demo video: the key "demoVideo" of the configuration.
    void InitAudio();

    /// From the start, when the video is at its end; a video that could not be loaded is asked for again.
    void Play();
    void Pause() { mediaPlayer->pause(); }
    void Stop() { mediaPlayer->stop(); }
    /// Plays or stops, and tells whether it plays now.
    bool playVideo();
    bool isPlaying() const { return mediaPlayer && mediaPlayer->isPlaying(); }

    /// Turn the picture, controls and all, to be watched with the phone upright or on its side.
    void SetPortrait() { present(true); }
    void ClosePortrait() { present(false); }
    void ResetRotation();

    /// Slides the bars in or out.
    void OnDisPlayClick();
    virtual void OnBackBtnClick();
    void OnShareClick();

    void update() override;
    void onRectChanged() override { present(_isUpright); }
    /// Away from the app the video stands still; it goes on from the play button.
    void onApplicationPause(bool paused) override;

    engine::Ref<engine::VideoPlayer> mediaPlayer;
    engine::Action onPlayFinish;

protected:
    /// Lays the picture out, once its shape is known.
    virtual void SetVideo() = 0;
    virtual void onFullScreenClick() { present(!_isUpright); }
    virtual bool playsAfterSeeking() const { return _wasPlayingAtPress; }

    /// Tells the user when it cannot be played.
    void open(std::string address, bool autoPlay);
    void showBarsBriefly();

private:
    void OnMediaEvent(engine::VideoEvent event);
    void fail();
    void finish();
    void UpdateTime();
    void present(bool upright);
    void slideBars(bool shown, float seconds);
    void onSliderPressed();
    void onSliderMoved(float value);
    void onSliderReleased();

    /// The node that turns; a view without one always stands upright.
    engine::Ref<engine::Node> _displayBackground;
    engine::Ref<engine::VideoDisplay> _display;
    engine::Ref<engine::Node> _topBar, _bottomBar, _playIcon, _stopIcon, _fullScreenButton, _replayButton, _spinner;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _bufferBar;
    engine::Ref<engine::Text> _timeLabel;
    bool _isUpright = true;
    bool _showsBars = true;
    bool _wasPlayingAtPress = false;
    /// What the player last had open, for a try again once it has failed: the player itself forgets.
    std::string _address;
    bool _hasFailed = false;
};

} // namespace app
