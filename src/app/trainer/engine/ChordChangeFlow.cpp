// The chord changes of the chord being learnt: which pairs it forms with the chords before it, and their picker list.
#include "app/records/ChordTools.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "base/Log.h"

namespace app {

ChordPair AITrainerEngine::getChordChangeArr(int m) const {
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

} // namespace app
