// The chord changes of the chord being learnt: which pairs it forms with the chords before it, their picker list, and
// the step that teaches one pair on the switch panel and then has it played.
#include "app/records/ChordTools.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/trainer/engine/LessonFlows.h"
#include "app/voice/AITTSPlayer.h"
#include "base/Log.h"

namespace app {

// Finds the chord changes that the current chord makes with earlier chords and teaches them pair
// by pair. The score's flat change rows are matched against the lesson's chords, and the result is
// kept in the engine's _learnChordChangeArrList. The picker and the practice step read that list
// by the same index, so it has to be calculated for the chord before either is used. Each finished
// game starts the next pair, and the last one hands control back to the engine.
ChordPair AITrainerEngine::getChordChangeArr(int m) const {
    // A missing fret row gives an empty chord and a log entry, while a missing name or finger row
    // just leaves that part empty.
    const auto shape = [&](int row) {
        if (!fretArrArr2.hasIndex(row)) {
            base::logError("chord change row {} is not in the score's changes", row);
            return ChordNodeInfor{};
        }
        return ChordNodeInfor{.name = nameArr2.hasIndex(row) ? nameArr2[row] : std::string(),
                              .baseFret = 1,
                              .fretArr = fretArrArr2[row],
                              .fingerArr = fingerArrArr2.hasIndex(row) ? fingerArrArr2[row] : List<int>()};
    };
    // Change k keeps its two chords in neighbouring rows: k = 3 reads rows 6 and 7. A position
    // outside the array becomes -1 and gives an empty pair.
    const int k = _sortedChordChangeIndexArr.hasIndex(m) ? _sortedChordChangeIndexArr[m] : -1;
    if (k < 0)
        return {};
    return {shape(2 * k), shape(2 * k + 1)};
}

List<ChordPair> AITrainerEngine::getChordChangeListWithChordIndex(int chordIndex) const {
    std::vector<ChordPair> pairs;
    const ChordNodeInfor* learnt = _chordInfoArr.find(chordIndex);
    if (!learnt)
        return pairs;
    for (int m = 0; m < _sortedChordChangeIndexArr.size(); ++m) {
        const auto [a, b] = getChordChangeArr(m);
        // Only chords before chordIndex count. With A at 0 and C at 2, the change between them is
        // found for C and not for A, and chord 0 has no pairs.
        for (int p = 0; p < chordIndex; ++p) {
            const ChordNodeInfor& earlier = _chordInfoArr[p];
            if (ChordTools::isEqualsChordNodeInfor(*learnt, a) && ChordTools::isEqualsChordNodeInfor(earlier, b))
                pairs.push_back({*learnt, b});
            if (ChordTools::isEqualsChordNodeInfor(*learnt, b) && ChordTools::isEqualsChordNodeInfor(earlier, a))
                pairs.push_back({*learnt, a});
        }
    }
    return pairs;
}

// Replaces the stored list; the returned size tells the caller whether there is a change to teach.
int AITrainerEngine::_calChordChangeWithChordIndex(int chordIndex) {
    _learnChordChangeArrList = getChordChangeListWithChordIndex(chordIndex);
    return _learnChordChangeArrList.size();
}

void AITrainerEngine::showChordChangeListPanel() {
    if (!aiTrainerScene)
        return;
    std::vector<std::string> items;
    for (const ChordPair& pair : _learnChordChangeArrList)
        items.push_back(pair[0].name + " - " + pair[1].name);
    aiTrainerScene->showPickerList(std::move(items));
}

void LessonFlows::startChordChangePractice(int k, bool goPractice) {
    AITrainerEngine& engine = _engine;
    engine.setTitle("和弦切换");
    engine._curChordChangIndex = k;
    List<ChordPair>& pairs = engine._learnChordChangeArrList;
    // An empty list also ends here with k = 0, and the lesson goes on to the rhythm part.
    if (k < 0 || k >= pairs.size()) {
        AITTS::AITTSPlayer::Instance().speak("engine_text1");
        engine.setTitle("");
        return startRhythmSpeek(0, true);
    }
    engine.setPanelListIndex(k);
    const int i = engine._curLearnChordIndex;
    // A reference, so the reordering below is written back to the stored list: {A, C} becomes {C,
    // A} when C is the chord being learnt.
    ChordPair& pair = pairs[k];
    if (const ChordNodeInfor* learnt = engine._chordInfoArr.find(i);
        learnt && !ChordTools::isEqualsChordNodeInfor(pair[0], *learnt))
        pair = {*learnt, pair[0]};
    const List<ChordNodeInfor> chords{pair[0], pair[1]};
    const auto playPair = [this, chords, i, k] {
        enterFrame(AITrainerFrameType::ChordChangePractice, i, k);
        startChordMoveGame(chords, 1);
    };
    // Without a scene there is no switch panel whose callback could start the game, so it starts
    // directly.
    if (goPractice || !engine.aiTrainerScene)
        return playPair();

    enterFrame(AITrainerFrameType::ChordChangeExplain, i, k);
    engine.aiTrainerScene->showChordSwitch(chords, engine.curStringNum, engine.soundingTuneArr(), engine.msRender, 1,
                                           bind([this, playPair](float) {
                                               // The explanation's frame must be completed before
                                               // playPair enters the practice frame, because
                                               // completion acts on the current frame.
                                               completeFrame();
                                               playPair();
                                           }));
}

void LessonFlows::onChordChangeGameDone() {
    AITrainerEngine& engine = _engine;
    if (engine._curChordChangIndex + 1 < engine._learnChordChangeArrList.size()) {
        completeFrame();
        return startChordChangePractice(engine._curChordChangIndex + 1, false);
    }
    // The last pair's frame is not completed here, since learnOneChordDone does that itself.
    if (engine.aiTrainerScene)
        engine.aiTrainerScene->hiddenChordSwitch();
    engine.learnOneChordDone();
}

} // namespace app
