// The front of the 3D hands on a guitar or ukulele. Screens load one hands object through it, hand it chords for the
// left hand, light strings, show the capo and send strokes to the right hand; they never touch the rig itself.
#pragma once

#include "app/hands/ChordInfor.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <optional>

namespace app {

class LeftHandGestureFix;
class RightHandGestureFix;
class CameraPointSet;

class HandCtr : public engine::Component {
public:
    /// Not the numbering of `GuitaType`.
    enum class InsType : int32_t { None = 0, Ukulele = 1, Guita = 2 };

    static constexpr base::Vec3 placeInWorld{0, -1000, 0};
    static constexpr const char* leftCamera1Path = "LeftHandCtr/CameraPoint/TopFollow/Main Camera";
    static constexpr const char* leftCamera2Path = "LeftHandCtr/CameraPoint/TopFollow/Main Camera/FrontCamera";
    static constexpr const char* rightCameraPath = "hand_right/RightHandCamera";

    /// The hands' template of an instrument; empty for `None`.
    static std::optional<std::string> templateOf(InsType type);
    /// Loads the hands in a later frame and hands them to `callback`, which lapses with its owner: a screen closed
    /// before then gets nothing, and no hands are made for it.
    static void Load(InsType type, engine::Callback<void(HandCtr&)> callback);

    void Init();

    /// The one texture of both views, made by the first getter at its size; the other getter shows its view in it.
    static constexpr engine::PixelSize leftTextureSize{1200, 650}, rightTextureSize{1200, 700};
    engine::RenderTexture GetLeftHandTexture();
    engine::RenderTexture GetRightHandTexture();
    void HideLeftHandTexture();
    void HideRightHandTexture();

    /// Stops a running timed placement, whose callback then never runs. With `time` above 0 the fingers go down one
    /// at a time, a step every `time` seconds, and then `callback` runs; otherwise the chord is posed at once.
    void SetFinger(const ChordInfor& chord, float time, engine::Callback<void()> callback = {});
    void SetFinger(float time, engine::Callback<void()> callback = {});
    /// Lifts every finger at once; a running timed placement goes on.
    void RaiseFinger(const List<int>& fingerArr = {}, std::optional<ChordInfor> chord = std::nullopt);
    void ShowHighlightLines(const std::vector<int>& chordNums, bool hideOther);
    void ShowCapo(int capo);
    void HideCapo();
    /// `stringArr` holds a stroke's first and last string (the order gives its direction) or the strings to pluck;
    /// `signalTypesIndex` is a `SignalType`.
    void SetRightHandData(const std::vector<int>& fingerIndexArr, const std::vector<int>& stringArr,
                          int signalTypesIndex, float duration);

    engine::Ref<LeftHandGestureFix> leftHandMgr;
    engine::Ref<RightHandGestureFix> rightHandMgr;
    engine::Ref<CameraPointSet> cameraCtr;
    ChordInfor currentChord;
    engine::Ref<engine::Node> leftHandCamera1, leftHandCamera2, rightHandCamera;
    bool init = false;
    engine::RenderTexture showTexture;

    bool isPlacing() const { return isTaskRunning(raiseAniCorou); }

    void onCreate() override { Init(); }
    void onDestroy() override;

private:
    static constexpr const char* raiseAniCorou = "raiseAniCorou";
};

} // namespace app
