// The chord switch panel: teaches the change between two chords with both diagrams and the left hand, explains how
// the fingers move, shows the change, and has the learner press along; or, as a practice, alternates the two chords
// in time while the audio engine listens for each change.
#pragma once

#include "app/hands/HandCtr.h"
#include "app/native/score/BGTParse.h"
#include "app/records/ChordNodeInfor.h"
#include "engine/graphics/RawImage.h"

namespace app {

class ChordNodeItem;

/// Lies on the trainer scene's "chordSwitchPanel", with the children "chords" (holding "item0" and "item1") and
/// "image3d". The scene calls `ResetTemplate`, `SetData`, then `Begain` or `StartPractice`.
class ChordSwitchPanel : public engine::Component {
public:
    /// The share of the changes that were heard, from 0 to 1; the explanation run always ends with 1.
    using ChordSwitchCallback = engine::Callback<void(float persent)>;

    static void describe(engine::Schema<ChordSwitchPanel> schema);

    /// The panel that stave results reach; it lapses with its panel.
    static engine::Ref<ChordSwitchPanel> instance;

    void ResetTemplate();
    void SetData(const List<ChordNodeInfor>& infos, int curStringNum, const List<uint8_t>& tuneArr,
                 const MusicScoreRender& msRender, const engine::Ref<HandCtr>& image3dHandCtrl, float timePerSwitch,
                 ChordSwitchCallback callback);
    /// The explanation run.
    void Begain();
    /// The practice run: `practiceRepeatCount` changes, each listened for.
    void StartPractice(int practiceRepeatCount, float timePerSwitch);
    void StopPractice();
    void stopSwitchAnimation();
    /// Ends the practice run once all its changes have been sent, or at once when `isPass`; true when it ended and
    /// called back.
    bool DoResult(bool isPass);

    void show3dImage(const ChordNodeInfor& chord, float time);
    /// Poses the chord at once with only `downFinger` down.
    void DownSingleFinger(const ChordNodeInfor& chord, int downFinger);
    /// Poses the chord at once with only the fingers on `strings` (string 1 at 0) down.
    void holdFingers(const ChordNodeInfor& chord, const std::vector<int>& strings);
    void initAudioCallback();
    void freeAudioProcess();
    static void audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int packageLength,
                              int collisionIndex);

    int GAME_REPEAT_TIMES = 8;
    bool startSwitchAnimation = false;
    int practiceCount = 0;
    const std::vector<int>& results() const { return resultArr; }
    /// Whether a run is under way, which a pass, a stop or its end finishes.
    bool isRunning() const { return _running; }

protected:
    void onCreate() override;
    void onDestroy() override;
    void update() override;

private:
    /// Sets its alpha and tweens it, when the node has a canvas group.
    static void Fade(const engine::Ref<engine::Node>& target, float startValue, float endValue, float duration);
    void showHandCard(bool shown);
    /// Binds a step of the run that is under way: a stop or a new run lets it lapse.
    engine::Action step(std::function<void()> action);
    std::vector<std::string> nameKeys(int chord, bool withWordChord = true) const;

    void explainFingers();
    void pressChordChange(int chord);
    void chordSwitchAnimation(int chord, bool isPractice, float timePerSwitch);
    /// Diagram `chord` to the front, the other a little faded, over `duration`.
    void focusDiagram(int chord, float duration);
    void dispatchAudioEvent(int chord);
    /// Ends the run and calls back, when there is a callback.
    bool finish(float persent);
    void findParts();
    /// Where the diagrams stand when both are shown: this far either side of the row's middle.
    float sideX() const;

    engine::Ref<engine::Node> chords;
    engine::Ref<ChordNodeItem> item0, item1;
    engine::Ref<engine::RawImage> image3d;
    engine::Ref<HandCtr> _image3dHandCtrl;
    int _pressChordTimes = 0;
    List<ChordNodeInfor> _infos;
    float _beatDuration = 1;
    int _curStringNum = 0;
    List<uint8_t> _tuneArr;
    MusicScoreRender _msRender;
    float _timePerSwitch = 1;
    float _rowSpacing = 0;
    std::vector<int> resultArr;
    ChordSwitchCallback switchCallback;
    bool _isFirst = true;
    bool _running = false;
    int _run = 0;
};

} // namespace app
