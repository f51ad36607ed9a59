// Talks the user through tuning: reference notes, spoken hints, and the lessons that go from string to string.
#pragma once

#include "app/tools/tuner/TuneTips.h"
#include "engine/sound/AudioSource.h"
#include "engine/video/playback/VideoPlayer.h"

#include <set>

namespace app {

class TunerLand;

/// What a lesson supplies.
struct TunerData {
    int guideType = 0;                 ///< 1 for a video lesson.
    std::vector<std::string> videoArr; ///< For each string.
    /// For each string and tip, the start and the length of its segment in milliseconds.
    std::vector<std::vector<int>> offArr, durArr;
    /// Too high, too low, in tune, and the tips; the voices of the strings count from the last of these.
    std::vector<std::string> voiceArr;
};

class TunerGuide : public engine::Component {
public:
    enum Mode { GUIDE_DEFLAUT, GUIDE_VEDIO, GUIDE_AUDIO, GUIDE_NO_AUDIO, GUIDE_IN_Class_AUDIO };

    /// These three start a guide: the tuner screen's, and a lesson's without or with video.
    void playGuide();
    void playInClassAudioGuide(bool voices);
    void playVideoGuide();
    bool isVideoLesson() const { return tunerData.guideType == 1; }

    void playStringTipVoice(int string);
    /// The lesson's tips; recognition starts when they end.
    void playTipsVoice();
    void playStringTipVideoWithSwitchVideo(int string, int offset, int length);
    void pauseVideo();
    void setMediaPlayer(engine::VideoPlayer& player);

    // What the tuner reports.
    void playMatchVoice(int string);
    void calNeedPlayVoice(int string, float pixels);
    void onRecognition(bool enabled);
    void reset();

    TunerData tunerData;
    Mode guideMode = GUIDE_DEFLAUT;
    int currentGuideIndex = 0;
    bool needAudio = false;          ///< Reference notes and direction voices may play.
    bool isSpecialTunerMode = false; ///< Another tuning is in force, which the reference notes do not fit.
    bool testAllInOneFile = true;    ///< The strings share one video file.

private:
    struct Segment {
        int offset = 0, length = 0;
    };

    TunerLand& tuner() const;
    engine::AudioSource& audioSource() const { return node().require<engine::AudioSource>(); }
    /// Cuts off what is sounding; gives the clip's length.
    float playAudio(const std::string& name);
    void playVoice(size_t index) const;
    engine::Task announceString();
    /// False when the guide has wrapped round to the last string.
    bool stepGuide();
    void updateAudioGuide();
    engine::Task switchStringWithAudio(float delay, bool voice);
    void showGuideString();

    // In TunerVideoGuide.cpp.
    void OnVideoEvent(engine::VideoEvent event);
    void playFrom(int milliseconds);
    void rewind();
    std::string getVideoPath(int string) const;
    Segment segmentOf(int string, TuneTipsState tip) const;
    void openAndPlay(const std::string& path, Segment segment);
    void updateVideoGuide(int string);
    engine::Task playVideo(Segment segment, TuneTipsState tip = TuneTipsState::None);
    engine::Task finishString(Segment segment);

    engine::Ref<engine::VideoPlayer> mediaPlayer;
    engine::Action readyToPlay;
    TuneTips _tips;
    std::set<int> tunrOkStringDic; ///< The strings whose praise has been spoken.
    bool _isConfirmed = false;     ///< The guide's string has been in tune once.
    bool isVideoGuiding = false;
    int _curWrongTimes = 0;
    int64_t lastTick = 0;
};

} // namespace app
