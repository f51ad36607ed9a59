// The older right hand: plays one stroke at a time on the hand model's guitar, from fixed per-signal tables of
// fingertip poses and hand rotations. A single pluck, a stroke across a string range and the beat-tone swing move the
// hand controller and the five fingertip controls, and set the struck strings vibrating. Nothing in the app calls it;
// a scene places it, and on its first frame it plays a short demonstration stroke.
#pragma once

#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/HandTypes.h"
#include "app/hands/PointCtr.h"
#include "engine/scene/Component.h"

#include <array>

namespace app {

class RightHandCtr : public engine::Component {
public:
    /// The stroke kinds are the newer right hand's own.
    using SignalType = app::SignalType;
    static constexpr const char* const* _SignalType = app::_SignalType;

    /// The local pose of one fingertip control.
    struct Finger {
        base::Vec3 tipLocalPos{0};
        base::Quat tipLocalRot{1, 0, 0, 0};
    };
    using Fingers = std::array<Finger, 5>;

    /// The hand controller's local turn (Euler degrees) in each kind of stroke, and its local place in the beat tone,
    /// which it swings from.
    static constexpr std::array<base::Vec3, signalTypeCount> artificeRotArr{
        base::Vec3{-18.368f, -58.93f, 89.47501f},  base::Vec3{-16.338f, -54.994f, 90.69901f},
        base::Vec3{-30.03f, -51.455f, 89.69401f},  base::Vec3{-30.03f, -51.455f, 89.69401f},
        base::Vec3{-30.302f, -51.455f, 89.69401f}, base::Vec3{-30.302f, -51.455f, 89.69401f},
        base::Vec3{4.147f, -57.745f, 87.545f},
    };
    static constexpr base::Vec3 beatToneHandPosition{-0.2076f, -0.2697f, -0.3994f};

    engine::Ref<engine::Node> artificeCtrTrans;
    engine::Ref<engine::Node> wristDefPosiObj;
    std::array<engine::Ref<engine::Node>, 5> fingerTipCtrsTrans;
    engine::Ref<engine::Node> sweepArtificePosi;

    void update() override;

    void Init();
    void SetData(const std::vector<int>& fingerIndexArr, const std::vector<int>& stringArr, SignalType signalType,
                 float duration);
    base::Vec3 GetFingerIndexPos(int stringIndex, int fingerIndex, int pointIndex, SignalType type) const;
    /// None when no finger has a string.
    std::optional<base::Vec3> S00_GetStrAveragePos() const;
    std::optional<base::Vec3> GetFingerAveragePos() const;

    base::Vec3 artificeCtrTrans_position() const { return artificeCtrTrans->worldPosition(); }
    void artificeCtrTrans_position(base::Vec3 position) { artificeCtrTrans->setWorldPosition(position); }
    base::Quat artificeCtrTrans_localRotation() const { return artificeCtrTrans->localRotation(); }
    void artificeCtrTrans_localRotation(base::Quat rotation) { artificeCtrTrans->setLocalRotation(rotation); }
    base::Quat artificeCtrTrans_rotation() const { return artificeCtrTrans->worldRotation(); }
    void artificeCtrTrans_rotation(base::Quat rotation) { artificeCtrTrans->setWorldRotation(rotation); }

    void S00_StartMoveSingle(float time);
    void StartMoveSweep(float time, bool isStopStringShak);
    void S06_StartMoveBeatTone(float duration, bool isStopStringShak);

    /// Where the line through `bp` and `sp` meets the sphere about `par` of radius `par_r`. A line that misses it, or
    /// any point that is not a number, gives the fixed pair beside the rig.
    static std::array<base::Vec3, 2> cal_q(base::Vec3 par, float par_r, base::Vec3 bp, base::Vec3 sp);
    static constexpr std::array<base::Vec3, 2> cal_qFallback{base::Vec3{0.656f, -1000.4585f, 0.04246f},
                                                             base::Vec3{0.445563f, -1000.4019f, 0.05889282f}};

    // The plan of the last signal.
    bool initOk = false;
    Fingers targetFingersStatus{};
    std::vector<int> needShowStrIndexArr;
    int sweepStart = 0, sweepEnd = 0, sweepDir = 1, sweepFingerIndex = 1;
    SignalType _currentType = SignalType::e0_Single;
    base::Quat targetArtificeRot{1, 0, 0, 0};
    /// None for a single pluck in which no finger has a string.
    std::optional<base::Vec3> targetTipPos;
    float raiseDis = 0.01f;
    float raiseDis2 = 0.01f;
    float fgDis = 0.021f;

    const engine::Ref<GuitaBodyCtr>& guitarBody() const { return guitarBodyCtr; }

private:
    base::Vec3 guitarForward() const;
    base::Vec3 guitarUp() const;
    bool hasString(int finger) const {
        return finger < std::ssize(needShowStrIndexArr) && needShowStrIndexArr[size_t(finger)] != -1;
    }
    void startStrings(const std::array<bool, 5>& fingers);
    /// Sets every fingertip control to its pose in `targetFingersStatus`, moved by `shift` in the hand's space.
    void poseTips(base::Vec3 shift);

    /// The fingertips of a single pluck: which of them pluck, where each stands, and where each goes: the thumb to
    /// its string's pluck point `thumbPoint`, the fingers to the other one, moved by `shift`.
    struct PluckTips {
        std::array<bool, 5> plucking{};
        std::array<base::Vec3, 5> from{}, to{};
    };
    PluckTips pluckTips(int thumbPoint, base::Vec3 shift) const;
    /// Puts each plucking tip on the blend from `a` to `b` by `share`, and on `b` itself at 1.
    void placePluckingTips(const PluckTips& tips, const std::array<base::Vec3, 5>& a,
                           const std::array<base::Vec3, 5>& b, float share);
    void handCheck(base::Vec3 start);

    engine::Task DopMoveSingleCorou(float t);
    engine::Task DoFingerTipCorou(float t);
    engine::Task DoFgSingleAni1Corou(float t);
    engine::Task DoFgSingleAni2Corou(float t);
    engine::Task DopMoveSweepCorou(float t, bool isStopStringShak);
    engine::Task DoSweepAni1Corou(float t);
    engine::Task DoSweepAni2Corou(float t);

    engine::Ref<engine::Node> guitarObj;
    engine::Ref<PointCtr> pointCtr;
    engine::Ref<GuitaBodyCtr> guitarBodyCtr;
    engine::Ref<engine::Node> guitarTrans;
    bool _started = false;
};

/// Sends the newer right hand one silent stroke, 2.2 s after `lastSignalTime` on the running clock.
class RightHandGestureFix_TestUtil : public engine::Component {
public:
    engine::Ref<class RightHandGestureFix> obj;
    float lastSignalTime = 0;
    void update() override;
};

/// Shows how a node's rotation reads back: its Euler angles beside those computed from its rotation.
class test02 : public engine::Component {
public:
    engine::Ref<engine::Node> tt;
    base::Vec3 vv1{0}, vv2{0};
    void update() override;
};

} // namespace app
