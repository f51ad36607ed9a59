/*
 * Lays out the tappable rhythm staves and plays one at a time, in a loop, with a ball that hops
 * along the beats. dealRhythms creates the staves and works out their positions, which setPinned
 * reuses whenever the block changes place. A tap goes through onRhythmPlayerClick to stop and
 * play. The playhead is shared, so play installs its callbacks anew each time, and _playing tells
 * whether a stave of this block is using it.
 */
#include "app/score/chordsheet/RhythmBlock.h"

#include "app/score/layout/drawing/tab/CCMeasureNode.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "app/score/services/MusicScorePlayer.h"
#include "app/score/services/RhythmUtil.h"
#include "app/sounds/MidiUtil.h"
#include "app/widgets/clicks/ClickListener.h"
#include "engine/graphics/Image.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(RhythmBlock);

StaveRows StaveRows::of(std::span<const float> widths, float screenWidth, int stringNum) {
    constexpr float margin = 20, gap = 40, firstRowY = 100, rowGap = 70, roomBelow = 50;
    // The gap between rows holds a stave's play button, which stands this high over its top edge, over the stems of
    // the stave above: a guitar's just fit, a ukulele's reach further.
    constexpr float playButtonTop = 44;
    // The height is divided by the gaps between strings, five for six strings; the max avoids a
    // division by zero for a single string. Stems reaching 20 keep the row gap at 70, while 34
    // widens it to 44 + 34 = 78.
    const float stems = CCMeasureNode::stemReach(RHYTHM_HEIGHT / static_cast<float>(std::max(stringNum - 1, 1)));
    const float rowPitch = RHYTHM_HEIGHT + std::max(rowGap, playButtonTop + stems);
    StaveRows rows;
    Vec2 next{margin, -firstRowY};
    for (const float width : widths) {
        // On a screen 750 wide the limit is 710: of three staves 300 wide, two stand at x 20 and
        // 360 and the third wraps to 20.
        if (next.x + gap + width > screenWidth - 2 * margin)
            next = {margin, next.y - rowPitch};
        rows.points.push_back(next);
        rows.height = -next.y + rowPitch + roomBelow;
        next.x += width + gap;
    }
    return rows;
}

void RhythmBlock::describe(Schema<RhythmBlock> schema) {
    schema.field("staveModel", &RhythmBlock::_staveModel)
        .field("ballObj", &RhythmBlock::_ball)
        .field("rhythmStrip", &RhythmBlock::_strip)
        .field("rhythmScrollContent", &RhythmBlock::_stripContent)
        .field("playSprites", &RhythmBlock::_playSprites);
}

void RhythmBlock::dealRhythms(std::span<const int> resolveMeasures, std::span<const int> strokeMeasures,
                              RhythmStaveManager& manager, float screenWidth) {
    std::vector<int> measures(resolveMeasures.begin(), resolveMeasures.end());
    measures.insert(measures.end(), strokeMeasures.begin(), strokeMeasures.end());
    RhythmUtil& rhythms = RhythmUtil::Instance();
    rhythms.sliceMusicScores(measures);

    for (const int measure : measures) {
        using enum RhythmStavePlayer::RSType;
        // The resolve measures come first, so the count of staves made so far tells the kind: with
        // two of them, staves 0 and 1 are Resolve and the rest Stroke. This relies on _staves
        // being empty at the start.
        const auto type = _staves.size() < resolveMeasures.size() ? Resolve : Stroke;
        _staves.emplace_back(createRhythmStavePlayer(static_cast<int>(type), measure, manager));
    }
    _rows = StaveRows::of(rhythms.RhyrhmWidthArr(), screenWidth, rhythms.StringNum());
    // Places the staves for the first time, so _rows must be ready.
    setPinned(false);
    _ball->setSprite(CCStaveSpriteSet::Instance().ball);
    node().setHeight(_rows.height);
    node().setActive(!measures.empty());
}

Node& RhythmBlock::createRhythmStavePlayer(int rhythmType, int measureIndex, RhythmStaveManager& manager) {
    const RhythmUtil& rhythms = RhythmUtil::Instance();
    Node& stave = _staveModel->clone(node());
    stave.setName(std::to_string(measureIndex));
    stave.setSizeDelta({rhythms.getMusicScoreRenderWidth(rhythmType, measureIndex), StaveRows::RHYTHM_HEIGHT});
    stave.setActive(true);
    stave.require<RhythmStavePlayer>().SetData(rhythmType, 0, manager, measureIndex, rhythms.TrackIndex());
    ClickListener::Get(stave).onClick = bind(&RhythmBlock::onRhythmPlayerClick);
    return stave;
}

void RhythmBlock::setPinned(bool isPinned) {
    _strip->setActive(isPinned);
    for (size_t i = 0; i < _staves.size(); ++i) {
        _staves[i]->setParent(isPinned ? *_stripContent : node());
        _staves[i]->setAnchoredPosition(_rows.points[i]);
    }
}

void RhythmBlock::pause() {
    // The playhead is shared, and only ours while a stave plays.
    if (const auto playhead = MusicScorePlayer::existing(); playhead && _playing)
        playhead->Pause();
}

// pause and showPlaying both look at _playing, so it is cleared last.
void RhythmBlock::stop() {
    if (!_playing)
        return;
    pause();
    showPlaying(false);
    _playing = nullptr;
}

void RhythmBlock::onRhythmPlayerClick(Node& stave) {
    onStaveTapped();
    // Noted before stop clears _playing; otherwise a tap on the sounding stave would start it
    // again.
    const bool wasPlaying = _playing && &_playing->node() == &stave;
    stop();
    if (!wasPlaying)
        play(stave.require<RhythmStavePlayer>());
}

void RhythmBlock::play(RhythmStavePlayer& stave) {
    _playing = stave;
    _ball->node().setParent(stave.node());
    _ball->node().setAnchoredPosition({0, StaveRows::RHYTHM_HEIGHT});
    showPlaying(true);

    MusicScorePlayer& playhead = MusicScorePlayer::Instance();
    playhead.onBeatCollisionCallback = bind(&RhythmBlock::OnBeatCollisionCallback);
    playhead.onBallUpdateCallback = bind(&RhythmBlock::OnBallUpdateCallback);
    playhead.onGameOverCallback = bind(&RhythmBlock::OnPlayOverCallback);
    playhead.SetData(stave.msRender(), stave.trackIndex(),
                     RhythmUtil::Instance().getMusicRenderPtr(stave.measureIndex()));
    playhead.setTempo(stave.msRender().tempo);
    // Serves as the start too: it resets the playhead and plays, and as the callback for the end
    // it makes the stave repeat until it is stopped.
    OnPlayOverCallback();
}

// Callers must have _playing set, since the icon is looked up under it.
void RhythmBlock::showPlaying(bool isPlaying) {
    if (!_ball)
        return;
    _ball->node().setActive(isPlaying);
    if (const Ref<Node> icon = _playing->node().find("playImage"))
        icon->require<Image>().setSprite(_playSprites.at(isPlaying));
}

// Gives an empty track when nothing plays, so a late callback finds no beat and does nothing.
const TrackRender& RhythmBlock::playingTrack() const {
    static const TrackRender none;
    const TrackRender* track = _playing ? _playing->msRender().trackRenderArr.find(_playing->trackIndex()) : nullptr;
    return track ? *track : none;
}

void RhythmBlock::OnBeatCollisionCallback(int beatIndex) {
    if (const BeatRender* beat = playingTrack().beatRenderArr.find(beatIndex))
        MidiUtil::Instance().PlayMidiBeat(*beat);
}

void RhythmBlock::OnBallUpdateCallback(float x, int curBeatIndex, float) {
    const BeatRender* beat = playingTrack().beatRenderArr.find(curBeatIndex);
    if (!beat || beat->beatWidth <= 0)
        return;
    // A parabola from one beat to the next, a quarter as high as it is wide.
    const float along = x - beat->beatOffsetWidth;
    // Halfway along a beat 40 wide the ball is 20 * (1 - 0.5) = 10 above its resting height, and
    // at both ends it is back to 0. Beats without width are turned away above, as they would
    // divide by zero.
    _ball->node().setAnchoredPosition({x, StaveRows::RHYTHM_HEIGHT + along * (1 - along / beat->beatWidth)});
}

void RhythmBlock::OnPlayOverCallback() {
    MusicScorePlayer::Instance().Reset();
    MusicScorePlayer::Instance().Play();
}

} // namespace app
