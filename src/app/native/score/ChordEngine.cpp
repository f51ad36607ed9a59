/*
 * Hands a score's chords to a native engine and reads back one set of versions for each data type.
 * The calls go in order: `init` fixes the string count, `setData` the chord count, `exec` runs the
 * engine and `getData` reads the result. Both counts are kept here because the tables come back as
 * bare pointers, so their conversion depends on them.
 */
#include "app/native/score/ChordEngine.h"

#include "app/native/score/ConvertUtil.h"
#include "app/native/score/PtrConvert.h"
#include "app/native/score/StringRows.h"
#include "base/Log.h"
#include "platform/score/chords/ChordEntries.h"

namespace app::com::brisolt::Chord {

using namespace base;
using namespace platform::score;

ChordEngine::ChordEngine() : _enginePtr(nullptr, chordEngine_free) {
    NativeChordEngine* engine = nullptr;
    logInfo("chordEngine_new result={}", chordEngine_new(&engine));
    _enginePtr.reset(engine);
}

void ChordEngine::init(int type, const List<int>& tuneArr) {
    if (!tuneArr)
        return logError("tuneArr cant be null!");
    _stringNum = tuneArr.size();
    chordEngine_init(_enginePtr.get(), &type, tuneArr.data(), &_stringNum);
    logWarning("chordEngine_init type={} tuneArr={}", type, ConvertUtil::arrToString(tuneArr));
}

void ChordEngine::setData(const List<std::string>& nameArr, const List<List<int>>& fretArrArr) {
    _dataLength = nameArr.size();
    // Rows are fitted to the string count from `init`, which is 0 until then. The converted tables
    // are temporaries that live until this call ends, so storing their `get()` pointers beforehand
    // would leave them dangling.
    chordEngine_setData(_enginePtr.get(), PtrConvert::unConvertStringArr(nameArr).get(),
                        PtrConvert::unConvertArrArr(fitRows(fretArrArr, _dataLength, _stringNum)).get(), _dataLength);
    logWarning("chordEngine_setData  nameArrPtr={}", ConvertUtil::arrToString(nameArr));
}

void ChordEngine::exec() {
    chordEngine_exec(_enginePtr.get());
    logInfo("chordEngine_exec");
}

ChordEngine::Data ChordEngine::getData(ChordEngineDataType type) const {
    const char* const* names = nullptr;
    const int* const* frets = nullptr;
    const int* const* fingers = nullptr;
    const int count = chordEngine_getData(_enginePtr.get(), type, &names, &frets, &fingers);

    const auto lengths = List<int>::filled(count, _stringNum);
    Data data{count, List<std::string>::ofSize(_dataLength), PtrConvert::convertArrArr(frets, _dataLength, lengths),
              PtrConvert::convertArrArr(fingers, _dataLength, lengths)};
    // Stops at the smaller count: with 3 chords set and a `count` of 2, two names are copied and
    // the third stays empty.
    std::transform(names, names + std::min(count, _dataLength), data.nameArr.begin(), PtrConvert::convertString);
    logWarning("chordEngine_getData type={} count={} nameArr={}", static_cast<int>(type), count,
               ConvertUtil::arrToString(data.nameArr));
    return data;
}

void ChordEngine::debug() const {
    chordEngine_debug(_enginePtr.get());
    logInfo("chordEngine_debug");
}

void ChordEngine::free() {
    _enginePtr.reset();
    logInfo("chordEngine_free");
}

} // namespace app::com::brisolt::Chord
