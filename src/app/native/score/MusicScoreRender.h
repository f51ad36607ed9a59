// The app's own copy of a laid-out or analysed score. Copies of these records share their lists.
#pragma once

#include "app/native/score/MeasureRender.h"

#include <array>
#include <vector>

namespace app::com::brisolt::BGT::structs {

struct ChordRender {
    std::string markName;
    uint8_t baseFret = 0;
    List<int8_t> fretArr, fingerArr; ///< At least six slots, string 1 first.
    int chordRenderIndex = 0, beatRenderIndex = 0;
    float chordOffsetWidth = 0, chordWidth = 0;
};

struct LyricsRender {
    std::string data;
    int lyricsRenderIndex = 0, beatRenderIndex = 0;
    float lyricsOffsetWidth = 0, lyricsWidth = 0;
};

/// A mark that stretches over several beats.
struct SpanRender {
    uint8_t value = 0; ///< Its kind; 0 fills the gap between two marks.
    int index = 0, beatRenderStartIndex = 0, beatRenderEndIndex = 0;
    float offsetWidth = 0, width = 0;
};

using OctaveABRender = SpanRender;
using CrescendoRender = SpanRender;
using LetRingRender = SpanRender;
using VibratoRender = SpanRender;
using TrillRender = SpanRender;
using TorusRender = SpanRender;

/// One line of a wrapped score, as a view sorts it out.
struct MultipleLineRender {
    /// 0 and 1: the spans of the two shown tracks on this line. 2 and 3: those of them that run on into the next.
    using SpanLists = std::array<std::vector<SpanRender>, 4>;

    int index = 0;
    float lineHeight = 0, lineOffsetHeight = 0;
    int measureStartIndex = 0, measureEndIndex = 0;
    std::array<int, 2> beatStartIndexArr{}, beatEndIndexArr{};
    SpanLists octaveABRenderListArr, crescendoRenderListArr, letRingRenderListArr;
    SpanLists vibratoRenderListArr, trillRenderListArr, torusRenderListArr;
};

struct TrackRender {
    // Filled by a layout.
    List<BeatRender> beatRenderArr;
    List<float> beatWidthArr, beatWidthOffsetArr, beatTimeArr, beatTimeOffsetArr;
    List<ChordRender> chordRenderArr;
    List<float> chordWidthArr, chordWidthOffsetArr;
    List<LyricsRender> lyricsRenderArr;
    List<float> lyricsWidthArr, lyricsWidthOffsetArr;
    List<MeasureRender> measureRenderArr;
    List<float> measureWidthArr, measureWidthOffsetArr;
    int beatRenderLength = 0, chordRenderLength = 0, lyricsRenderLength = 0, measureRenderLength = 0;

    List<SpanRender> octaveABRenderArr, crescendoRenderArr, letRingRenderArr;
    List<SpanRender> vibratoRenderArr, trillRenderArr, torusRenderArr;
    List<float> octaveABWidthArr, octaveABWidthOffsetArr, crescendoWidthArr, crescendoWidthOffsetArr;
    List<float> letRingWidthArr, letRingWidthOffsetArr, vibratoWidthArr, vibratoWidthOffsetArr;
    List<float> trillWidthArr, trillWidthOffsetArr, torusWidthArr, torusWidthOffsetArr;
    int octaveABRenderLength = 0, crescendoRenderLength = 0, letRingRenderLength = 0;
    int vibratoRenderLength = 0, trillRenderLength = 0, torusRenderLength = 0;
    int hasOctaveAB = 0, hasCrescendo = 0, hasLetRing = 0, hasLetVibrato = 0, hasTrill = 0, hasTorus = 0;

    List<int> multipleIndexArr; ///< The first measure of each line.
    /// A micro-beat is a moment at which a beat of any shown track starts.
    List<float> microBeatWidthArr, microBeatWidthOffsetArr, microBeatTimeArr, microBeatTimeOffsetArr;
    List<List<int>> microBeatIndexArrArr; ///< Triples of track, entry and beat.
    List<int> microBeatIndexLenArr;
    List<float> tempoWidthOffsetArr;
    int multipleLength = 0, microBeatRenderLength = 0, tempoRenderLength = 0;

    // Filled by an analysis. "Resolve" is a broken chord, "stroke" a strum, and all indexes are played measures. A
    // type gathers the measures of one pattern; a rhythm gathers the representatives of types of the same durations.
    List<int> resolveIndexStartArr, resolveIndexEndArr, strokeIndexStartArr, strokeIndexEndArr;
    int resolveIndexLen = 0, strokeIndexLen = 0;
    List<int> resolveRhythmIndexArr, strokeRhythmIndexArr, resolveTypeIndexArr, strokeTypeIndexArr;
    List<List<int>> resolveRhythmIndexArrArr, strokeRhythmIndexArrArr, resolveTypeIndexArrArr, strokeTypeIndexArrArr;
    List<int> resolveRhythmCountArr, strokeRhythmCountArr, resolveTypeCountArr, strokeTypeCountArr;
    int resolveRhythmLen = 0, strokeRhythmLen = 0, resolveTypeLen = 0, strokeTypeLen = 0;
    List<float> resolveRhythmMinTimeArr, strokeRhythmMinTimeArr;

    // Filled by both.
    std::string name;
    int hasChord = 0, majorTempo = 0, minUnitDuration = 0;
    float totalWidth = 0;
    List<float> strYArr;
    List<float> yArr;      ///< The string lines; the last item is string 1.
    List<uint8_t> tuneArr; ///< MIDI notes, string 1 first.
    int instrument = 0, preset = 0, bank = 0, stringNum = 0, port = 0, channel = 0, channelE = 0;
    uint8_t volume = 0, capo = 0, part = 0;
    int _adKey = 0, flag1 = 0, flag2 = 0;
    List<int> data1, data2;
    int emptyMeasureLength = 0, monoMeasureLength = 0, chordMeasureLength = 0, rsMeasureLength = 0;
    int validBeatLength = 0, standardBeatLength = 0;
    int resolveMeasureLength = 0, strokeMeasureLength = 0, resolveMixMeasureLength = 0, strokeMixMeasureLength = 0;
    List<int> voiceIndexArr;
    int voiceNum = 0, trackIndex = 0, voiceIndex = 0;
};

struct MusicScoreRender {
    List<int> indexArr, linearIndexArr;
    int indexLength = 0, linearLength = 0;
    List<TrackRender> trackRenderArr; ///< By track of the score; those that were not asked for are empty records.
    int trackNum = 0, trackLength = 0, measureRenderLength = 0, measureInforLength = 0;
    float totalTime = 0;
    int lyricsTrackIndex = 0;
    std::string version, title, subtitle, interpret, album, author, copyright, tablatureAuthor, tablatureInfor;
    int tempo = 0;
    int8_t key = 0;
    std::string lyrics;
    uint8_t velocita = 0;
};

} // namespace app::com::brisolt::BGT::structs
