// The scene of a course lesson: leads the learner through its practices, run by run, with the course's own voice.
#pragma once

#include "app/score/practice/MultiScorePractice.h"
#include "app/trainer/lesson/LessonRules.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"

namespace app {

/// The scene's data is the lesson, a `std::shared_ptr<NodeItemInfo>`.
class ScoreTrainerScene : public engine::Component {
public:
    static void describe(engine::Schema<ScoreTrainerScene> schema);

    /// Jumps as the slider does.
    void goToFrame(int index);
    void onFrameProgressChanged(int index, std::string_view frameDescription);

    /// Whether the practices are cut from one joined score, or each is read alone.
    bool useSlice = true;

    /// The file names of the course's clips that the scene has started, the first first.
    const std::vector<std::string>& spokenClips() const { return _spokenClips; }

protected:
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    MultiScore::MultiScoreLayer& view() const { return _multiScorePractice->msLayer(); }
    int getPracticeCount() const { return _curLessonData ? static_cast<int>(_curLessonData->listNodeInfo.size()) : 0; }
    NodeInfo& getPracticeData(int index) const { return *_curLessonData->listNodeInfo.at(index); }

    void initData(std::shared_ptr<NodeItemInfo> lesson);
    void _dealMSStr();
    void showOneMs(int index);
    void goNextPractive() { showOneMs(_progress.current() + 1); }

    void buildProgressNodes();
    void setNodeStatus(int practiceIndex, PracticeStatus status);
    void onProgressNodeClick(engine::Node& dot);

    void speak(LessonClip clip, engine::Action next);
    void beginTTS();
    void endTTS();
    void onCaptionCallback(bool isActive, const std::string& caption);

    void setPlaying(bool playing);
    void Play();
    void Pause();
    void Reset();
    /// Pauses, and drops the clip that is being spoken together with what was to follow it.
    void interrupt();
    void onGameOverCallback(const GameScore& gameScore);
    void carryOn(RunVerdict::Next next);

    void OnPlayButtonClick();
    void OnBackButtonClick();
    void OnTuneButtonClick();

    int sliderIndex() const;
    void onFramesSliderTouchDown();
    void onFramesSliderTouchUp();
    void onSliderValueChanged();
    void _updateSliderCount(int index);
    void _updateSliderTipText(int index);

    engine::Ref<engine::Text> _titleText, _headText, _captionText;
    engine::Ref<engine::Image> _playButtonImage;
    engine::Ref<engine::Slider> _framesSlider;
    engine::Ref<engine::Node> _framesSliderTipObj;
    engine::Ref<engine::Text> _framesSliderTitleText, _framesSliderText, _framesCountText;
    engine::Ref<engine::Node> _progressNode;
    engine::Ref<MultiScorePractice> _multiScorePractice;

    std::shared_ptr<NodeItemInfo> _curLessonData;
    LessonProgress _progress;
    BgtInfor _bgtInfor;
    std::vector<int> _msRenderIndexArr;
    std::vector<std::string> _spokenClips;

    bool _isPlaying = false;
    bool _isRunOver = false;
    bool _sliderTouchDownPaused = false;
};

} // namespace app
