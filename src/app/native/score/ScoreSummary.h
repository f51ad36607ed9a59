// What the app asks of the score library before a layout, and the summaries that it gets back.
#pragma once

#include "base/List.h"

#include <cstdint>
#include <string>

namespace app {

namespace com::brisolt::BGT::structs {

using base::List;

struct BGTPoint {
    float x = 0, y = 0;
};

struct BGTSize {
    float width = 0, height = 0;
};

struct BgtConfig {
    explicit BgtConfig(int headNum = 0, int isTieLyrics = 0) : headNum(headNum), isTieLyrics(isTieLyrics) {}
    std::string ToString() const;

    int headNum; ///< Lead-in measures put in front of the score.
    int isNolinear = 0, isGame = 0, gameIndex = 0;
    int isTieLyrics;
};

/// A layout request. The library is sent the last three fields; the score views keep their sizes in the others.
struct RenderInfor {
    int baseTempo = 0;
    float baseWidth = 0, viewHeight = 0, viewWidth = 0, top = 0, bottom = 0, detMargin = 0;
    BGTSize fingerSize, fingerMarginSize, backgroundSize;
    List<BGTSize> strSizeArr;
    List<float> validStrHeightArr;
    List<BGTSize> rawStrSizeArr;
    List<float> rawValidStrHeightArr;
    int rawStrCount = 0;
    List<int> strCountArr;
    List<List<int>> indexArrArr;
    List<List<BGTSize>> strSizeArrArr;
    List<List<float>> validStrHeightArrArr;
    int strCount = 0;
    BGTSize borderSplitSize, alterSplitSize;

    float spaceHeight = 0, baseNoteWidth = 0;
    int type = 0; ///< 0 tablature, 1 staff notation, 2 a board of beats by time that draws no stave.
};

/// The summary of a parsed score. Its lists have an item a track; no tracks means that the score was unreadable.
struct BgtInfor {
    int trackNum = 0;
    int lyricsTrackIndex = 0;    ///< -1 for none.
    int measureRenderLength = 0; ///< Measures as played.
    int measureInforLength = 0;  ///< Measures as written.
    List<int> instrumentArr, presetArr, bankArr, partArr, capoArr, stringNumArr;
    List<List<int>> tuneArrArr; ///< MIDI notes, string 1 first.
    float totalTime = 0;
    int tempo = 0;
    int key = 0; ///< See `BGTUtil::GetKeyName`.
};

/// Which tracks carry the melody, the chords and the lyrics; -1 for none. The detection details are never filled.
struct SniffInfor {
    List<int> melodyInstrumentArr;
    int melodyInstrumentLength = 0;
    float melodyRatio = 0, melodyPreciseRatio = 0;
    int melodyRule = 0;
    List<int> chordInstrumentArr;
    int chordInstrumentLength = 0;
    float chordRatio = 0, chordPreciseRatio = 0;
    int chordRule = 0;

    int melodyTrackIndex = 0, chordTrackIndex = 0, lyricsTrackIndex = 0;
    float totalTime = 0;
    int tempo = 0, key = 0;
};

} // namespace com::brisolt::BGT::structs

using base::List;
using namespace com::brisolt::BGT;
using namespace com::brisolt::BGT::structs;

} // namespace app
