// The chord play game: the learner plays one chord, or a pair in turn, until the chord recognition has accepted it
// five times (five pairs), the diagram of the chord expected now outlined and its strings' bars live.
#pragma once

#include "app/records/ChordNodeInfor.h"
#include "app/trainer/engine/ChordGameOver.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace app {

class ChordNodeItem;

class AITChordPlayPractice : public engine::Component {
    using Self = AITChordPlayPractice;

public:
    static constexpr int timesEach = 5;

    static void describe(engine::Schema<AITChordPlayPractice> schema);

    /// `tuneArr` holds the open strings' MIDI pitches, string 1 first. Only the first two chords are ever asked for.
    void setData(const List<ChordNodeInfor>& chordNodeInforArr, const List<uint8_t>& tuneArr);
    void resetGame();
    void startGame();
    void stopGame();
    /// Stops listening; `ResumeGame` takes the results again, and listens only when the game was listening at the
    /// pause.
    void PauseGame();
    void ResumeGame();

    void dealChordToneData(const List<int>& statusArr, const List<float>& freArr, int status, int length,
                           int validStatus);

    /// "played / wanted", counting pairs when there are two chords.
    std::string counterText() const;
    /// Which of the chords is expected now.
    int currentChord() const;
    int playedCount() const { return _playedCount; }

    ChordGameOverEvent onChordGameOver;

protected:
    void onCreate() override;
    void update() override;

private:
    void playNextChord();
    void afterAccepted();
    void installChord();
    void chordOn();
    void refreshCounter();
    ChordNodeItem* item(int index) const;

    engine::Ref<engine::Node> chords;
    engine::Ref<ChordNodeItem> item0, item1;
    engine::Ref<engine::Text> countText;
    engine::Ref<ChordNodeItem> _curChordNodeItem;
    List<uint8_t> _tuneArr;
    List<ChordNodeInfor> chordInforArr;
    int chordLength = 0;
    List<float> _curChordFreArr;
    int MAX_PLAY_COUNT = timesEach;
    int _playedCount = 0;
    int rightTimes = 0;
    int needRightTimes = 1;
    /// Results still on their way once the chord was accepted are not the learner's next try.
    bool _hearing = false;
    /// Paused while listening. A game paused before it started, or between two chords, has nothing to resume: it
    /// would judge a strum against the chord recognition's last chord, which may be another chord's.
    bool _pausedHearing = false;
};

} // namespace app
