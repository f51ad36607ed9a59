// The older staff view: one track of a score, or two piano tracks as a grand staff, in staff notation, as a strip
// that slides under a fixed cursor or as wrapped lines along which a judge line walks.
#pragma once

#include "app/native/score/BGTParse.h"
#include "app/score/notation/StaffRules.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace engine {
class ScrollRect;
class Scrollbar;
struct PointerEvent;
} // namespace engine

namespace app::com::brisolt::MusicalNotation {

// Each event is a single field: assigning replaces the listener, and an empty one is skipped. They are raised
// synchronously, inside the frame.
using BeatCollisionDelegate = engine::Callback<void(float x, int trackIndex, int beatIndex)>;
/// The batch is valid only while the event lasts.
using CombineBeatCollisionDelegate = engine::Callback<void(float x, const BeatBatch& collisionBeatRenders)>;
using MeasureCollisionDelegate = engine::Callback<void(float x, int measureIndex)>;
using TempoCollisionDelegate = engine::Callback<void(float x, int tempoIndex)>;
using VoidDelegate = engine::Callback<void()>;
using ScrollViewChangedDelegate = engine::Callback<void(float offest, float progress)>;
/// The staff (0 upper, 1 lower) and beat; both -1 when the selection is cleared.
using BeatSelectedDelegate = engine::Callback<void(int trackIndex, int beatIndex)>;
/// Makes (or, for removal, is told of) the node of a beat; an index of -1 on removal means all of the track's.
using CustomNodeDelegate = engine::Callback<engine::Node*(int trackIndex, int index)>;

class MNLineNode;
class StaffWindows;
class StaffFactories;
struct StaffPlayhead;
struct StaffSelection;
struct StaffNodes;

/// Call `initUI`, then `initData` for a score; `initUI` and `initRender` lay the loaded score out again in another mode
/// or size. The layer is a user of the score's shared pools and removal hook, and hands the hook back when it goes.
/// The nodes are its collaborators' work: the node tree (`StaffNodes`), the windows of nodes in sight (`StaffWindows`),
/// the per-kind factories (`StaffFactories`) and the wrapped lines (`MNLineNode`). The run and the selection are plain
/// state (`StaffPlayhead`, `StaffSelection`) that the layer's own methods move, in the files of those names and in
/// `StaffJudgeLine.cpp`, by the rules of `StaffRules.h`.
class MusicalNotationLayer : public engine::Component {
public:
    MusicalNotationLayer();
    ~MusicalNotationLayer() override;

    BeatCollisionDelegate onBeatCollisionEvent;
    CombineBeatCollisionDelegate onCombineBeatCollisionEvent;
    MeasureCollisionDelegate onMeasureCollisionEvent;
    TempoCollisionDelegate onTempoCollisionEvent;
    VoidDelegate onGameOverEvent;
    ScrollViewChangedDelegate onScrollViewChangedEvent;
    BeatSelectedDelegate onBeatSelectedEvent;
    CustomNodeDelegate OnCustomBeatNodeCreateEvent;
    CustomNodeDelegate OnCustomBeatNodeRemoveEvent;
    /// A tap on the lines put the playhead on another beat, running or not.
    VoidDelegate onPlayheadMovedEvent;

    /// Whether the user may scroll the score while it is stopped.
    bool enableScroll = true;
    /// Handed to every measure drawer; 1 draws repeats and jumps, and lays the score out without lead-in measures.
    int isNolinear = 0;

    // Set-up.

    /// `baseNoteWidth` is the shortest note's width, `lineSpaceHeight` the distance of two staff lines, `trackSpace`
    /// the gap between staves and lines, and `cursorOffset` the cursor's x on the strip.
    void initUI(float baseNoteWidth, float lineSpaceHeight, float trackSpace, int headMeasureNum, bool multipleMode,
                float cursorOffset);
    /// A path that names no file loads the packaged demo score.
    void initData(const std::string& bgtPath);
    /// Lays the loaded score out with the settings of the last `initUI`, and chooses the tracks shown.
    void initRender();

    // Tracks. An index outside the score is logged and ignored.

    /// 0 the right hand's track alone, 1 the left hand's, 2 both as a grand staff.
    void setHandMode(int mode);
    void changeTrack(int index);
    /// Valid until the next layout; an empty record for a bad index.
    const TrackRender& getTrackRender(int index) const;

    // Running.

    void Play();
    void Pause();
    void Reset();
    /// Scales the motion; indices and play time follow the position.
    void setSpeed(float speed);
    void setEnableScroll(bool enable);
    /// From 0 to 1 along the strip.
    void setPlayProgress(float progress);
    float getPlayProgress() const;
    void GoToMeasureIndex(int trackIndex, int measureIndex);
    void GoToBeatIndex(int trackIndex, int beatIndex);

    /// A status of 1 or more is right, 0 wrong, and less black again. `staff` is 0 for the upper staff and any other
    /// for the lower. For beats in sight; others are left alone, and the colour is set at once, animated or not.
    void changeBeatNodeColor(int status, int beatIndex, int staff, bool animate);
    void resetBeatsColor();

    // Selection: by tap while `EnableSelectBeat` is on, or by program. A beat of -1 clears it.

    /// `staff` is 0 for the upper staff and any other for the lower.
    void setSelectedBeatIndex(int staff, int beatIndex);

    // The score and the run, as they stand. A bad index gives an empty record and is logged.

    BeatRender GetBeatRender(int trackIndex, int beatIndex) const;
    MeasureRender GetMeasureRender(int trackIndex, int measureIndex) const;
    int GetCurBeatIndex(int trackIndex) const;
    int GetNextBeatIndex(int trackIndex) const;

    const BGT::structs::MusicScoreRender& MusicScoreRender() const { return _render; }
    BGT::MSRenderPtr MusicScoreRenderPtr() const { return _renderPtr; }
    int TrackNum() const { return _render.trackNum; }
    int CurTrackIndex() const { return _curTrackIndex; }
    bool CombineFlag() const { return _combineTrackIndex >= 0 && _combineTrackIndex < TrackNum(); }
    int CombineTrackIndex() const { return _combineTrackIndex; }
    float TotalTime() const { return _render.totalTime; }
    float CurPlayTime() const;
    int IsRun() const;
    int Tempo() const { return _render.tempo; }
    int RightHandTrackIndex() const { return _rightHandTrackIndex; }
    int LeftHandTrackIndex() const { return _leftHandTrackIndex; }

    bool EnableSelectBeat() const { return _enableSelectBeat; }
    /// Off removes the marker.
    void EnableSelectBeat(bool enable);
    base::Color RightBeatColor() const { return _rightBeatColor; }
    void RightBeatColor(base::Color color) { _rightBeatColor = color; }
    base::Color WrongBeatColor() const { return _wrongBeatColor; }
    void WrongBeatColor(base::Color color) { _wrongBeatColor = color; }

    // For the developer commands that check the windows and the run.

    const StaffWindows& windows() const;
    /// Empty when every container holds just the nodes of its windows, and each window is the one that the content's
    /// position gives.
    std::vector<std::string> checkWindows() const;
    const StaffPlayhead& playhead() const;
    /// The staff and beat that the selection marker stands on; -1 and -1 without one.
    std::pair<int, int> markedBeat() const;
    /// The judge line's line and x, while it exists in wrapped lines.
    std::optional<std::pair<int, float>> judgeLine() const;

    /// Wrapped lines: puts the judge line at the start of a beat of a line, of the lower staff for a non-zero flag.
    void setJudgeLineNode(int lineIndex, int trackFlag, int beatIndex);

    void onCreate() override;
    void update() override;
    void onDestroy() override;

private:
    friend class MNLineNode;
    friend class StaffWindows;
    friend class StaffFactories;

    void combineTrack();
    void processTrack();
    void spreadMusicScore(int index);
    void resetStringContentActive();
    void showPart2(bool isShow);
    void resetLineNode();
    /// Shows the bracket and the lower staff of a line node just in two-staff mode, and gives it the lines' height.
    void shapeLineNode(engine::Node& line) const;
    void _initLineContentSize();
    engine::Node& createLineNode(int index);
    /// True when the lines had to be narrowed for the heads that open them.
    bool fitLineHeads();
    int staffCount() const { return CombineFlag() ? 2 : 1; }
    int trackOfStaff(int staff) const { return staff == 0 ? _curTrackIndex : _combineTrackIndex; }
    void reload(base::Vec2 point, int trackIndex);
    void _updateObjects(int trackIndex);
    void onScrollviewChanged(base::Vec2 normalized);
    void calBeatSpeeds();
    void updatePlayTime(float x);
    void deriveStoppedIndices(float x);
    void onScrollClick(engine::Node& target, const engine::PointerEvent& event);
    void onLinesTap(const engine::PointerEvent& event);
    CollisionEvents collisionEvents(float x);
    void updateLines();
    void moveLineToTop(int lineIndex);
    void parkJudgeLine();
    engine::Ref<engine::Node> beatNode(int staff, int beatIndex) const;
    void attachJudgeLine();
    /// Two staves high in two-staff mode, else one staff high.
    float judgeLineHeight() const;
    void setSelectedBeatOffset(float x, int staff, int beatIndex);
    /// Gives the marker the size of a head and of a staff as the layout draws them.
    void sizeMarker();
    /// After a new layout, stands the marker on its beat again at the beat's new place and size, or clears it when
    /// the layout has no such beat.
    void keepMarkerOnItsBeat();
    const TrackRender* track(int index) const;
    Staves staves() const;

    // Layout settings of the last `initUI`.
    RenderInfor _renderInfor;
    bool _multipleLineMode = false;
    int _headMeasureNum = 0;
    float _drawGlobalScale = 1;
    float _trackSpaceHeight = 0;
    float _multipleLineHeight = 400;
    float _cursorOffsetWidth = 200;
    float _multipleWidth = -1;
    float _lineHeadWidth = 30;
    base::Vec2 _contentSize{0};

    // The score.
    BgtInfor _bgtInfor;
    BGT::structs::MusicScoreRender _render;
    BGT::MSRenderPtr _renderPtr = nullptr;
    std::vector<int> _curCelfArr;
    int _hasLyrics = 0;
    std::string _allTextStr = "GameScore0123456789AaBbCcDdEeFfGgijMmnsu#()+-";

    // The tracks shown.
    int _curTrackIndex = 0;
    int _combineTrackIndex = -1;
    int _rightHandTrackIndex = -1;
    int _leftHandTrackIndex = -1;
    std::vector<MultipleLineRender> _lines;
    std::vector<float> _multipleLineOffsetHeightArr;
    float _totalHeight = 0;

    bool _enableSelectBeat = false;
    base::Color _rightBeatColor{0, 1, 0, 1};
    base::Color _wrongBeatColor{1, 0, 0, 1};
    std::array<int, 3> _voiceShowArr{-1, -1, -1};

    std::unique_ptr<StaffNodes> _nodes;
    std::unique_ptr<StaffWindows> _windows;
    std::unique_ptr<StaffFactories> _factories;
    std::unique_ptr<StaffPlayhead> _playhead;
    std::unique_ptr<StaffSelection> _selection;
};

} // namespace app::com::brisolt::MusicalNotation
