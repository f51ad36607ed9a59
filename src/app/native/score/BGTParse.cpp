/*
 * Passes the app's arguments to the score library as raw blocks and turns its answers into the
 * app's own types. Most calls work on one shared handle, which the first parse creates, so parsing
 * comes before slicing, mapping, layout and analysis. Beside the handle, the statics keep the last
 * summary, the current layout and the grouping callback. A layout is a pointer into its handle and
 * is forgotten here when the shared handle parses again or is released. parseStrWithNewBgtRender
 * and _render take a handle from the caller, so they can serve a second score without touching the
 * shared one.
 */
#include "app/native/score/BGTParse.h"

#include "app/native/score/ConvertUtil.h"
#include "app/native/score/PtrConvert.h"
#include "app/native/score/RenderConversion.h"
#include "app/native/score/StringRows.h"
#include "base/Log.h"
#include "platform/score/ScoreEntries.h"

#include <bit>
#include <utility>

namespace app::com::brisolt::BGT {

using namespace platform::score;
using base::logInfo;

namespace {

using Summary = std::unique_ptr<raw::BgtInfor, decltype([](raw::BgtInfor* summary) { bgtInfor_free(summary); })>;

// Null before the first parse and after bgt_freeRender; sharedForParsing makes a new one when
// needed.
BgtRenderHandle bgtRenderPtr;
// Owns the library's summary of the last parse into the shared handle.
Summary bgtInforPtr;
// The app's copy of that summary. It stays after bgt_freeBgtInfor, and map, calRSMap and
// calChordMap take their measure and string counts from it.
BgtInfor currentSummary;
// Not owned: it points into the shared handle and has to be cleared before that handle is
// released.
MSRenderPtr musicScoreRenderPtr = nullptr;
// Static because the library takes a plain function pointer, which cannot carry a std::function's
// state.
GenGroupCallback staticGenGroupCallback;

BgtRender* shared() {
    return bgtRenderPtr.get();
}

// Every parse into the shared handle goes through here, so that none of them leaves the previous
// score's layout as the current one.
BgtRender* sharedForParsing() {
    if (!bgtRenderPtr)
        bgtRenderPtr = BGTParse::newBgtRender();
    musicScoreRenderPtr = nullptr;
    return shared();
}

// The reset frees the summary of the parse before. The conversion runs twice so that the caller's
// result is built apart from the one kept here.
BgtInfor keepSummary(raw::BgtInfor* summary) {
    bgtInforPtr.reset(summary);
    currentSummary = convertBgtInfor(summary);
    return convertBgtInfor(summary);
}

/// An optional argument, which crosses as an address or null.
template <class T>
struct Cell {
    T value;
    bool isPresent;

    // The address lies inside the cell, so a temporary cell serves only until the end of the full
    // expression that makes the library call.
    operator const T*() const { return isPresent ? &value : nullptr; }
};

// The bit_cast compiles only while both structs have the same size, but it does not check field
// order, so a field added or moved in one must be matched in the other. Without a config the cell
// holds defaults, yet crosses as null.
Cell<raw::BgtConfig> cellOf(const std::optional<BgtConfig>& config) {
    return {std::bit_cast<raw::BgtConfig>(config.value_or(BgtConfig())), config.has_value()};
}

// Whether the count crosses depends on the list being present, not on its size; an absent list
// gives null.
template <class T>
Cell<int> countOf(const List<T>& list) {
    return {list.size(), bool(list)};
}

// An empty list crosses as null, whatever its data() would return.
const int* blockOf(const List<int>& list) {
    return list.empty() ? nullptr : list.data();
}

// Stands between the library's plain callback and staticGenGroupCallback: it copies the three
// blocks into lists, calls the function and passes its groups back. The reported count is cut to
// the list's size, so a callback that claims 4 groups but returns 3 yields 3.
int* _genGroupCallbackInternal(const int* numArr, const int* denArr, const int* emptyArr, int length, int num, int den,
                               int* outLen) {
    const auto read = [&](const int* block) { return PtrConvert::convertIntArr(block, length); };
    int count = 0;
    const List<int> groups =
        staticGenGroupCallback(read(numArr), read(denArr), read(emptyArr), length, num, den, count);
    *outLen = std::min(count, groups.size());
    // With no groups the library gets null and a length of 0. Otherwise release gives up
    // ownership, since the block has to outlive this call.
    return *outLen < 1 ? nullptr : PtrConvert::unConvertArr(groups).release();
}

// The rows are copied before they are freed, and this order must stay: the second step takes over
// the outer block and frees each row that it points to.
List<List<int>> takeRows(int** rows, int count, const List<int>& lengths) {
    const List<List<int>> table = PtrConvert::convertArrArr(rows, count, lengths);
    std::ranges::for_each(PtrConvert::takeArr(rows, count), NativeFree());
    return table;
}

// Works as takeRows does: copy the strings first, then free them one by one.
List<std::string> takeTexts(char** texts, int count) {
    const List<std::string> list = PtrConvert::convertStringArr(texts, count);
    std::ranges::for_each(PtrConvert::takeArr(texts, count), NativeFree());
    return list;
}

// A track that the summary does not have counts as 0 strings, which makes its fret rows empty.
int stringNumOf(const BgtInfor& summary, int track) {
    return summary.stringNumArr.hasIndex(track) ? summary.stringNumArr[track] : 0;
}

} // namespace

std::string BgtConfig::ToString() const {
    return fmt::format("headNum={},isNolinear={},isGame={},isTieLyrics={}", headNum, isNolinear, isGame, isTieLyrics);
}

// The deleter travels with the shared_ptr, so the last copy of the handle calls bgtRender_free.
BgtRenderHandle BGTParse::newBgtRender() {
    BgtRender* handle = nullptr;
    bgtRender_new(&handle);
    return {handle, bgtRender_free};
}

BgtInfor BGTParse::parse(const std::string& path, const std::optional<BgtConfig>& config, const ParseTables& tables,
                         GenGroupCallback genGroupCallback) {
    logInfo("___BGTParse___ parse() bgt={}  , BgtConfig=({}), genGroupCallback={}", path,
            config ? config->ToString() : "", genGroupCallback ? "set" : "null");
    // Moved only after the log line has tested it, and before the library call that may run it.
    staticGenGroupCallback = std::move(genGroupCallback);
    const auto rows = PtrConvert::unConvertArrArr<int>;
    const auto& [weak, inflexion, direction, group] = tables;
    // The cells and converted tables are temporaries that live until this whole statement ends,
    // which covers the library call. Storing a get() result in a variable first would leave it
    // dangling.
    return keepSummary(bgtRender_parse(sharedForParsing(), path.c_str(), cellOf(config), countOf(weak),
                                       rows(weak).get(), countOf(inflexion), rows(inflexion).get(), countOf(direction),
                                       rows(direction).get(), countOf(group), rows(group).get(),
                                       staticGenGroupCallback ? _genGroupCallbackInternal : nullptr));
}

// Replaces the shared score and summary just as parse does, but passes neither tables nor a
// callback.
BgtInfor BGTParse::parseStr(const std::string& text, const std::optional<BgtConfig>& config) {
    logInfo("___BGTParse___ parseStr()  {}", text);
    return keepSummary(bgtRender_parseStr(sharedForParsing(), text.c_str(), cellOf(config)));
}

// The library's summary is held by a temporary and freed once it is converted. currentSummary is
// not updated, so map, calRSMap and calChordMap go on counting by the shared score.
BgtInfor BGTParse::parseStrWithNewBgtRender(const std::string& text, const BgtRenderHandle& handle,
                                            const std::optional<BgtConfig>& config) {
    logInfo("___BGTParse___ parseStrWithNewBgtRender()  {}", text);
    return convertBgtInfor(Summary(bgtRender_parseStr(handle.get(), text.c_str(), cellOf(config))).get());
}

// headNum crosses as the address of this call's own parameter, and an empty list as null with a
// count of 0.
void BGTParse::slice(int headNum, const List<int>& measureIndexArr) {
    bgtRender_slice(shared(), &headNum, blockOf(measureIndexArr), measureIndexArr.size());
}

void BGTParse::sliceWithoutLyrics(int headNum, const List<int>& measureIndexArr) {
    bgtRender_sliceWithoutLyrics(shared(), &headNum, blockOf(measureIndexArr), measureIndexArr.size());
}

// The rules are fitted to the measure count of the last shared parse: for a score of 32 written
// measures, a list of 30 is brought to 32, so the library does not read past its end. An empty
// list is left alone and crosses as null.
int BGTParse::map(int trackIndex, const List<std::string>& rsStrArr, const List<int>& ruleArr,
                  const ChordMap& chordMap) {
    // The rules cross without their count, and may come from a document made for another version of the score.
    const List<int> rules = ruleArr.empty() ? ruleArr : fitRow(ruleArr, currentSummary.measureInforLength);
    const int index = bgtRender_map(shared(), trackIndex, PtrConvert::unConvertStringArr(rsStrArr).get(),
                                    rsStrArr.size(), blockOf(rules), chordMap.frets, chordMap.names, chordMap.count);
    logInfo("___BGTParse___ map trackIndex={} bgtIndex={} rsStrArr={} ", trackIndex, index,
            ConvertUtil::arrToString(rsStrArr));
    return index;
}

void BGTParse::setBGTIndex(int index) {
    bgtRender_setBGTIndex(shared(), index);
}

// Stores the result in musicScoreRenderPtr, which makes it the one that currentMSRenderPtr
// returns.
MusicScoreRender BGTParse::render(const RenderInfor& renderInfor, const List<int>& showIndexArr,
                                  const List<int>& voiceArr, float multipleWidth, int isNoTail) {
    return _render(musicScoreRenderPtr, bgtRenderPtr, renderInfor, showIndexArr, voiceArr, multipleWidth, isNoTail);
}

MusicScoreRender BGTParse::_render(MSRenderPtr& result, const BgtRenderHandle& handle, const RenderInfor& renderInfor,
                                   const List<int>& showIndexArr, const List<int>& voiceArr, float multipleWidth,
                                   int isNoTail) {
    // Cleared first, so that without a handle the caller is left with null and an empty score, not
    // an earlier layout.
    result = nullptr;
    if (!handle)
        return {};
    const raw::RenderInfor request{
        .spaceHeight = renderInfor.spaceHeight, .baseNoteWidth = renderInfor.baseNoteWidth, .type = renderInfor.type};
    // The conversion below gets this same list, so the default track 0 holds for the request and
    // for the result alike.
    const List<int> tracks = showIndexArr ? showIndexArr : List<int>{0};
    const bool wraps = multipleWidth > 0;
    logInfo("___BGTParse___ bgtRender_render() baseNoteWidth={}, spaceHeight={}, viewHeight={}, viewWidth={}, type={}, "
            "showIndexArr={}, voiceArr={}, multipleWidth={}, isNoTail={}",
            request.baseNoteWidth, request.spaceHeight, request.viewHeight, request.viewWidth, request.type,
            ConvertUtil::arrToString(tracks), ConvertUtil::arrToString(voiceArr), multipleWidth, isNoTail);
    // The last two arguments cross only when the score wraps. With the defaults -1 and 1 both are
    // null; a multipleWidth of 2 with isNoTail 1 sends both, and with isNoTail -1 only the width.
    result =
        bgtRender_render(handle.get(), &request, tracks.data(), countOf(tracks), voiceArr.data(), countOf(voiceArr),
                         Cell<float>{multipleWidth, wraps}, Cell<int>{isNoTail, wraps && isNoTail >= 0});
    return convertMusicScoreRender(result, tracks, false);
}

// Finds the last lead-in measure, index headNum - 1, in the first track that has it, and returns
// the end of its last beat. With headNum 1, a beat offset of 0 and 4 beats, that is beat 3; if it
// starts at 1.5 and lasts 0.5, the result is 2. Without such a measure or beat the result is 0.
float BGTParse::getHeadMeasureTime(const MusicScoreRender& render, int headNum) {
    for (const TrackRender& track : render.trackRenderArr) {
        if (const MeasureRender* measure = track.measureRenderArr.find(headNum - 1)) {
            const BeatRender* last = track.beatRenderArr.find(measure->beatOffsetLength + measure->length - 1);
            return last ? last->beatOffsetTime + last->beatTime : 0;
        }
    }
    return 0;
}

MSRenderPtr BGTParse::currentMSRenderPtr() {
    return musicScoreRenderPtr;
}

MSRenderPtr BGTParse::getMusicScoreRenderPtr(int index) {
    return bgtRender_getMusicScoreRender(shared(), index);
}

int BGTParse::getMusicScoreRenderCount() {
    return bgtRender_getMusicScoreRenderCount(shared());
}

// The comparison has to come before the removal, while the index still leads to the result that is
// about to go.
void BGTParse::removeMusicScoreRender(int index) {
    if (musicScoreRenderPtr == getMusicScoreRenderPtr(index))
        musicScoreRenderPtr = nullptr;
    bgtRender_removeMusicScoreRender(shared(), index);
}

void BGTParse::setMusicScoreRenderIndex(int index) {
    bgtRender_setMusicScoreRenderIndex(shared(), index);
}

// Clears the layout pointer before its handle is let go. The exchange drops only this file's hold,
// so a copy of the handle elsewhere keeps the score alive. A second call finds null and does
// nothing.
void BGTParse::bgt_freeRender() {
    musicScoreRenderPtr = nullptr;
    if (std::exchange(bgtRenderPtr, nullptr))
        logInfo("___BGTParse___ bgtRender_free()");
}

// Frees the library's summary but leaves currentSummary, so the later calls that need its counts
// still work.
void BGTParse::bgt_freeBgtInfor() {
    if (std::exchange(bgtInforPtr, nullptr))
        logInfo("___BGTParse___ bgtInfor_free()");
}

SniffInfor BGTParse::sniff() {
    if (!shared())
        return {};
    // The one struct carries the request in and the answer out; both track indexes go in as -1.
    raw::SniffInfor request{.melodyTrackIndex = -1, .chordTrackIndex = -1};
    bgtRender_sniff(shared(), &request);
    return convertSniffInfor(&request);
}

MusicScoreRender BGTParse::excavete(int trackIndex) {
    if (!shared())
        return {};
    // Takes the place of the last render's result as the current layout.
    musicScoreRenderPtr = bgtRender_excavate(shared(), trackIndex);
    return convertMusicScoreRender(musicScoreRenderPtr, {trackIndex}, true);
}

// The library fills in the addresses of blocks that are then taken over and freed here. It reports
// no length for the fret rows, so bgtInfor has to describe the same score: its string count for
// the track decides how much of each row is read.
ChordData BGTParse::calChordData(const BgtInfor& bgtInfor, int trackIndex, const List<int>& measureIndexArr) {
    struct {
        int** frets;
        char** names;
        int* counts;
        int length;
    } chords{}, changes{};
    int** beats = nullptr;
    int* beatLengths = nullptr;
    float* minTimes = nullptr;
    bgtRender_calChordData(shared(), trackIndex, blockOf(measureIndexArr), measureIndexArr.size(), &chords.frets,
                           &chords.names, &chords.counts, &chords.length, &changes.frets, &changes.names,
                           &changes.counts, &changes.length, &beats, &beatLengths, &minTimes);

    // One list of lengths serves both fret tables, so it is as long as the larger: 5 chords and 8
    // change rows of a six-string track give eight entries of 6.
    const auto rowLengths =
        List<int>::filled(std::max(chords.length, changes.length), stringNumOf(bgtInfor, trackIndex));
    // Two rows make one change, so countArr2 has half as many entries as there are change rows: 8
    // rows, 4 counts. The beat rows differ in length and bring their own lengths in beatLengths.
    return {
        .fretArrArr1 = takeRows(chords.frets, chords.length, rowLengths),
        .nameArr1 = takeTexts(chords.names, chords.length),
        .countArr1 = PtrConvert::takeArr(chords.counts, chords.length),
        .length1 = chords.length,
        .fretArrArr2 = takeRows(changes.frets, changes.length, rowLengths),
        .nameArr2 = takeTexts(changes.names, changes.length),
        .countArr2 = PtrConvert::takeArr(changes.counts, changes.length / 2),
        .length2 = changes.length,
        .chordBeatIndexArrArr1 = takeRows(beats, chords.length, PtrConvert::takeArr(beatLengths, chords.length)),
        .minTimeArr1 = PtrConvert::takeArr(minTimes, chords.length),
    };
}

RSSections BGTParse::calRSSection(int trackIndex, const List<int>& measureIndexArr, int maxLength, int minLength) {
    int* starts = nullptr;
    int* ends = nullptr;
    int count = 0;
    // A limit crosses only when it is above 0: maxLength 8 with minLength 0 sends the address of 8
    // and a null.
    bgtRender_calRSSection(shared(), trackIndex, blockOf(measureIndexArr), measureIndexArr.size(),
                           Cell<int>{maxLength, maxLength > 0}, Cell<int>{minLength, minLength > 0}, &starts, &ends,
                           &count);
    return {count, PtrConvert::takeArr(starts, count), PtrConvert::takeArr(ends, count)};
}

// The returned handle frees the model with rsModel_free when its last copy goes.
RSModelHandle BGTParse::calRSModel(int trackIndex, int index) {
    RSModel* model = nullptr;
    bgtRender_calRSModel(shared(), trackIndex, index, &model);
    return {model, rsModel_free};
}

std::string BGTParse::rsModelToString(const RSModelHandle& model) {
    const char* text = nullptr;
    rsModel_toString(model.get(), &text);
    return PtrConvert::convertString(text);
}

RSMap BGTParse::calRSMap(int trackIndex, int measureInforLength) {
    const char* const* rhythms = nullptr;
    const int* rules = nullptr;
    int count = 0;
    bgtRender_calRSMap(shared(), trackIndex, &rhythms, &count, &rules);
    RSMap map{PtrConvert::convertStringArr(rhythms, count)};
    // The block has one rule for each written measure of the last parse, so it is read at that
    // length and only then fitted to the caller's. Reading 40 rules straight from a block of 32
    // would run past its end. With no block or a length below 1, ruleArr stays unset.
    if (rules && measureInforLength > 0)
        map.ruleArr = fitRow(PtrConvert::convertIntArr(rules, currentSummary.measureInforLength), measureInforLength);
    logInfo("___BGTParse___ calRSMap trackIndex={} measureInforLength={}  rsStrArr={}  ruleArr={} ", trackIndex,
            measureInforLength, ConvertUtil::arrToString(map.rsStrArr), ConvertUtil::arrToString(map.ruleArr));
    return map;
}

ChordMap BGTParse::calChordMap(int trackIndex, const List<List<int>>& fretArrArr1, const List<List<int>>& fretArrArr2,
                               const List<std::string>& nameArr) {
    // The three lists are read in step, so the shortest sets the count: 5, 5 and 4 entries give 4
    // chords.
    const int count = std::min({fretArrArr1.size(), fretArrArr2.size(), nameArr.size()});
    const auto table = [&](const List<List<int>>& rows) {
        // Each row is brought to the track's string count, because the rows cross without their
        // lengths.
        return PtrConvert::unConvertArrArr(fitRows(rows, count, stringNumOf(currentSummary, trackIndex)));
    };
    ChordMap map;
    bgtRender_calChordMap(shared(), trackIndex, table(fretArrArr1).get(), table(fretArrArr2).get(),
                          PtrConvert::unConvertStringArr(nameArr).get(), count, &map.frets, &map.names, &map.count);
    logInfo("___BGTParse___ calChordMap trackIndex={} nameArr={}  ", trackIndex, ConvertUtil::arrToString(nameArr));
    return map;
}

} // namespace app::com::brisolt::BGT
