// The chord sheet's rhythm staves, of which one at a time can be played in a loop under a hopping ball.
#pragma once

#include "app/score/rhythm/RhythmStavePlayer.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace app {

/// Where staves of given widths go, in rows.
struct StaveRows {
    static constexpr float RHYTHM_HEIGHT = 80;

    /// Staves of `stringNum` strings have their strings spread over `RHYTHM_HEIGHT`, so that the stems of a stave with
    /// fewer strings reach further below it.
    static StaveRows of(std::span<const float> widths, float screenWidth, int stringNum);

    std::vector<base::Vec2> points; ///< Their top-left corners.
    float height = 0;               ///< Of the whole block; 0 without staves.
};

class RhythmBlock : public engine::Component {
public:
    static void describe(engine::Schema<RhythmBlock> schema);

    /// Before a tapped stave starts or stops.
    engine::Action onStaveTapped;

    /// Shows these measures of the score that `RhythmUtil` is set up for, and takes the height that they need.
    void dealRhythms(std::span<const int> resolveMeasures, std::span<const int> strokeMeasures,
                     RhythmStaveManager& manager, float screenWidth);
    /// Pinned, the staves lie side by side in a strip that scrolls.
    void setPinned(bool isPinned);
    /// Holds the ball where it is; the stave still counts as playing.
    void pause();
    void stop();

private:
    engine::Node& createRhythmStavePlayer(int rhythmType, int measureIndex, RhythmStaveManager& manager);
    void onRhythmPlayerClick(engine::Node& stave);
    void play(RhythmStavePlayer& stave);
    void showPlaying(bool isPlaying);
    const TrackRender& playingTrack() const;

    void OnBeatCollisionCallback(int beatIndex);
    void OnBallUpdateCallback(float x, int curBeatIndex, float beatSpeed);
    void OnPlayOverCallback();

    std::vector<engine::Ref<engine::Node>> _staves;
    StaveRows _rows;
    engine::Ref<RhythmStavePlayer> _playing;

    engine::Ref<engine::Node> _staveModel;
    engine::Ref<engine::Image> _ball;
    engine::Ref<engine::Node> _strip;
    engine::Ref<engine::Node> _stripContent;
    std::vector<engine::Sprite> _playSprites;
};

} // namespace app
