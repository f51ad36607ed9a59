// The chord move game: a row of chord diagrams, two beats each, scrolls past a collision line with a ball hopping
// from one to the next. Each diagram that reaches the line is counted aloud and listened for; its grade colours its
// name, and when the row has passed the counts of each grade are reported.
#pragma once

#include "app/records/ChordNodeInfor.h"
#include "app/trainer/engine/ChordGameOver.h"
#include "app/widgets/chord/ChordNodeStyleData.h"
#include "engine/graphics/Text.h"

#include <array>

namespace app {

class UIWarpContent;

/// Lies on the trainer scene's "AITrainerGamePanel" and on the knowledge page. `setData`, `resetGame`, `startGame`.
class AITChordMovePractice : public engine::Component {
public:
    /// The chord play practice raises it too, with itself as the game.
    using ChordGameOverEvent = app::ChordGameOverEvent;
    enum class PlayResult { Error, Early, Perfect, Later };

    static void describe(engine::Schema<AITChordMovePractice> schema);

    /// The game that stave results reach; it lapses with its game.
    static engine::Ref<AITChordMovePractice> gameInstanse;

    void setData(const List<ChordNodeInfor>& chordArr, const List<uint8_t>& tuneArr1);
    /// Builds the game again and lays it out, once the game has had its first frame.
    void resetGame();
    /// At `tempo`, or the tempo in force when it is -1.
    void startGame(int tempo);
    void stopGame();
    void PauseGame();
    void ResumeGame();
    void changeTempo(int tempo);
    /// Ends as though every cell had been played on time.
    void testForPass();
    /// Sends the expected beat of a cell.
    void recognizeChordIndex(int index);
    void freeAudioProcess();

    static void audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int packageLength,
                              int collisionIndex);
    /// A stave result's status as a grade.
    static PlayResult resultOf(int status);
    void DoResult(int index, PlayResult result);

    // The progress row under the game, which the lessons do not show.
    void initProgressContentNode();
    void setNodeStatus(int index, PlayResult status);
    void moveChordItemEffect(int index);

    ChordGameOverEvent onChordGameOver;

    float COLLISION_LINE_OFFSET = 200;
    int GAME_TEMPO = 80;
    int GAME_REPEAT_TIMES = 5;
    float GAME_USER_SPEED = 1;
    float GAME_MOVE_SPEED = 200;
    int GAME_NUMERATOR = 4;
    int beat_numerator = 2, beat_denominator = 4;
    float chordItemPositionY = 80;
    float measureLinePositionY = -200;

    int chordCount() const { return _chordCount; }
    int curChordIndex() const { return _curChordIndex; }
    bool isRunning() const { return _isRunning == 1; }
    bool isPaused() const { return _isPause == 1; }
    const std::vector<PlayResult>& statuses() const { return gameStatusArr; }
    const List<ChordNodeInfor>& gameChords() const { return gameChordsArr; }

protected:
    void onCreate() override;
    void onDestroy() override;
    void update() override;

private:
    void initAudioCallback();
    void buildGameData();
    void resetRowSizes();
    void setUpRow();
    void layOutGame();
    void drawMeasureLine();
    void stepGame(float seconds);
    void moveBall(float scrolled);
    void flashBall(PlayResult result);
    void endGame();
    void readTestKeys();
    float panelWidth() const { return node().size().x; }
    float contentX() const;

    engine::Ref<UIWarpContent> scrollWrap;
    engine::Ref<engine::Node> chordContentNode, progressNode, gameBall, collisionLineObj;
    engine::Ref<engine::Text> playCountText;
    std::array<base::Color, 4> progressColorsArr{base::Color::rgb(0xF25C54), base::Color::rgb(0xFFB020),
                                                 base::Color::rgb(0x2DBE6C), base::Color::rgb(0x3D8BFD)};

    std::shared_ptr<const ChordNodeStyleData> chordNodeStyleData;
    float measureWidth = 0;
    List<ChordNodeInfor> _chordInfors;
    List<ChordNodeInfor> gameChordsArr;
    int _chordCount = 0;
    std::vector<float> beatOffsetArr, beatTimeArr;
    std::vector<PlayResult> gameStatusArr;
    List<uint8_t> tuneArr;
    int stringNum = 0;
    int _curChordIndex = 0;
    int curBallJumpIndex = 0;
    engine::Ref<engine::Node> measureLineObj, gameBallCloned;
    bool isStarted = false;
    bool _rowSetUp = false;
    int _isRunning = 0, _isPause = 0;
    bool _isFirst = true;
};

} // namespace app
