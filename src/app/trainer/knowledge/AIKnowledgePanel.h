// The knowledge page's content: the score's strummed patterns as small staves, and its chords as diagrams, a tap on
// which plays the chord move game between that chord and the open strings after a count-in.
#pragma once

#include "app/records/ChordNodeInfor.h"
#include "engine/scene/Component.h"

#include <memory>

namespace app {

class AITChordMovePractice;
class AITrainerEngine;
class RhythmStaveManager;

/// Its nodes: "rsTypePanel" for the staves, "chordListContentPanel" for the diagrams, and the chord move game.
class AIKnowledgePanel : public engine::Component {
public:
    static void describe(engine::Schema<AIKnowledgePanel> schema);

    AIKnowledgePanel();
    ~AIKnowledgePanel() override;

    /// Analyses the score at `bgtPath` with an engine of the page's own; the score id is not used.
    void InitData(const std::string& scoreId, const std::string& bgtPath, int trackIndex);
    void showRhythmList();
    engine::Ref<engine::Node> createRhythmStavePlayer(int rhythmType, int rsIndex, int measureIndex, float width);
    /// Shows the score's chords, each of which starts the game when tapped.
    void ShowChordList();
    void onChordItemClick(engine::Node& chordItemObj);
    /// The second chord of the game: every string open.
    static ChordNodeInfor openStrings(int stringNum);

    AITrainerEngine* engine() const { return _aiTrainerEngine.get(); }

protected:
    void onStart() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Task resetHeight(engine::Ref<engine::Node> obj);
    void onRhythmTab();
    void onChordTab();
    void onCloseGame();
    void selectTab(bool chords);
    static void showEmpty(const engine::Ref<engine::Node>& page, bool isEmpty);

    engine::Ref<engine::Node> chordListContentPanel, rsTypePanel, chordPage, rhythmPage, rhythmTab, chordTab, gameCard;
    engine::Ref<AITChordMovePractice> chordMovePractice;
    engine::Ref<RhythmStaveManager> _rhythmStaveManager;
    int _trackIndex = 0;
    /// What going to the background held, to go on with when the page comes back.
    bool _countInHeld = false, _gameHeld = false;
    std::unique_ptr<AITrainerEngine> _aiTrainerEngine;
};

} // namespace app
