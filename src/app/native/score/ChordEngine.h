// Offers easier and standard versions of a score's chords. Tunings and rows have the lowest string first.
#pragma once

#include "app/native/score/ChordUtils.h"

#include <memory>
#include <string>

namespace platform::score {
struct NativeChordEngine;
}

namespace app::com::brisolt::Chord {

class ChordEngine {
public:
    enum ChordEngineDataType {
        ChordEngineDataType_Normal,
        ChordEngineDataType_Simple,
        ChordEngineDataType_Replace,
        ChordEngineDataType_Reduce,
        ChordEngineDataType_Standard,
    };

    /// A slot for each chord given to `setData`; one without a result has an empty name and absent rows.
    struct Data {
        int count = 0;
        List<std::string> nameArr;
        List<List<int>> fretArrArr, fingerArrArr;
    };

    ChordEngine();

    /// `type` is 0 for six strings, else 1.
    void init(int type, const List<int>& tuneArr);
    void setData(const List<std::string>& nameArr, const List<List<int>>& fretArrArr);
    void exec();
    Data getData(ChordEngineDataType type) const;
    void debug() const;
    /// Lets the engine go before this object does.
    void free();

private:
    std::unique_ptr<platform::score::NativeChordEngine, void (*)(platform::score::NativeChordEngine*)> _enginePtr;
    int _stringNum = 0;
    int _dataLength = 0;
};

} // namespace app::com::brisolt::Chord
