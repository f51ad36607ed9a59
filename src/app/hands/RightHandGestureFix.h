// Plays the right hand's strokes and plucks from keyframes, as a chain of timed blends stepped every frame, and sets
// the strings it passes vibrating.
#pragma once

#include "app/hands/GestureText.h"
#include "app/hands/RightHandStroke.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>

namespace app {

class RightHandGestureFix : public engine::Component {
public:
    static void describe(engine::Schema<RightHandGestureFix> schema);

    static constexpr int _refreshFinger = 2;
    static constexpr int setFingerIndexMax = 10;
    /// One string cycle's offset along world z, the first cycle's time, and how each next cycle shortens.
    static constexpr float stringShakeSize = 0.002f, stringShakeTime = 0.04f, stringShakeFade = 0.7f;
    static constexpr int stringShakeCycles = 6;

    /// The blends of a stroke: to a keyframe from wherever the hand is (`animTag` "过度"), the prepare ("准备") and
    /// the play ("开始").
    enum class Phase { ToKeyframe, Prepare, Play };

    // Authored in the hands template.
    GuitaType guitaType = GuitaType::Guita;
    engine::Ref<engine::Node> wristCtr;
    engine::Ref<engine::Node> wristDefPosiObj;
    std::vector<engine::Ref<engine::Node>> fingerTipCtrss; ///< Thumb first.
    engine::Ref<engine::Node> _pizzicatoPoint;
    std::string _gestureData; ///< The packaged keyframe text's path.
    engine::Ref<engine::Node> guitaObj;
    std::vector<engine::Ref<engine::Node>> stringObjArr; ///< String 1 first.
    float playSpeedScale = 0.5f;

    GestureData gestures;
    StrokeState stroke;
    std::array<int, 2> stringIndexRange{};
    std::vector<int> currStringArr;
    bool isUpElastic = false;
    bool stringIsShock = false;
    int isRefreshFinger = 0;
    float curTime = 0, TotalTime = -2;
    std::string animTag; ///< The running blend's phase by name.

    void SetData(const std::vector<int>& fingerIndexArr, const std::vector<int>& stringArr, SignalType signalType,
                 float duration);
    /// How far along world z a struck string stands, `t` seconds after it was struck.
    static float shakeOffset(float t);
    /// Whether a string is moving now.
    bool isShaking(int string) const;
    const std::vector<base::Vec3>& stringRests() const { return stringInitPosiArr; }
    /// Seconds from the wrist's pose to a start keyframe: a degree a hundredth, a metre three.
    float GetGotoTime(const Keyframe& start) const;
    Keyframe LerpGestureData(const Keyframe& from, const Keyframe& to, float offect) const;
    void LerpGestureDatas(Keyframe& from, Keyframe& to, const std::vector<int>& stringArr, bool up) const;

    void onStart() override;
    void update() override;

private:
    using Step = std::function<void()>;

    engine::Node* root() const { return node().parent(); }
    base::Vec3 rootPosition() const { return root() ? root()->worldPosition() : base::Vec3(0); }
    const Keyframe& keyframe(KeyframeRef ref) const { return gestures.gestureDataArr[ref.signal][ref.phase]; }
    Keyframe snapshot() const;

    void blend(const Keyframe& from, const Keyframe& to, float time, Phase phase, Step onEnd);
    void SetGestureLerp(const Keyframe& from, const Keyframe& to, float lerp, int n);
    void play_AotuGesture(const Keyframe& target, float time, Step callback);
    void playStroke(const StrokePlan& plan);
    void Update_CheckStringShock(float lerp, bool isEnd);
    engine::Task pluck(int string, int finger);
    void PlayStringAnim(int string);
    engine::Task StringShock(int string);

    std::vector<base::Vec3> stringInitPosiArr;
    std::vector<engine::Ref<engine::Node>> chordKeys;
    engine::Ref<engine::Node> fingerTipCtrParnet;
    std::optional<Keyframe> gestureData0, gestureData1;
    std::optional<StringSweep> _stringShockIsFinishs;
    Step d_callback;
};

} // namespace app
