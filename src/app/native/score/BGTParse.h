// The facade of the score library: parses, slices, maps, lays out and analyses one shared score. UI thread only.
#pragma once

#include "app/native/score/MusicScoreRender.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace platform::score {
struct BgtRender;
struct RSModel;
namespace raw {
struct MusicScoreRender;
}
} // namespace platform::score

namespace app::com::brisolt::BGT {

/// A score of the caller's own. It goes, with its render results, when the last copy of the handle does.
using BgtRenderHandle = std::shared_ptr<platform::score::BgtRender>;

/// A render result inside the library, valid until it is removed or its handle goes.
using MSRenderPtr = const platform::score::raw::MusicScoreRender*;

using RSModelHandle = std::shared_ptr<platform::score::RSModel>;

/// Given a measure's note lengths (`numArr[i] / denArr[i]` of a whole note) and its time signature, returns the
/// lengths in beats of its beam groups, of which the first `outLen` count.
using GenGroupCallback = std::function<List<int>(const List<int>& numArr, const List<int>& denArr,
                                                 const List<int>& emptyArr, int length, int num, int den, int& outLen)>;

/// The optional tables of a parse.
struct ParseTables {
    List<List<int>> weakArr, inflexionArr, directionArr, groupArr;
};

/// Fret rows have string 1 first.
struct ChordData {
    // The distinct chords.
    List<List<int>> fretArrArr1;
    List<std::string> nameArr1;
    List<int> countArr1;
    int length1 = 0;
    // The changes: rows 2k and 2k + 1 are change k.
    List<List<int>> fretArrArr2;
    List<std::string> nameArr2;
    List<int> countArr2;
    int length2 = 0;
    // For each distinct chord, the beats of a measure on which it comes, and its shortest stay in seconds.
    List<List<int>> chordBeatIndexArrArr1;
    List<float> minTimeArr1;
};

/// The first and last played measure of each section.
struct RSSections {
    int count = 0;
    List<int> outStartArr, outEndArr;
};

struct RSMap {
    List<std::string> rsStrArr;
    List<int> ruleArr; ///< One for each written measure.
};

/// Addresses inside the shared handle, to be passed on to `map`.
struct ChordMap {
    const int* const* frets = nullptr;
    const char* const* names = nullptr;
    const int* count = nullptr;
};

class BGTParse {
public:
    // Parsing. An unreadable score gives a summary without tracks.
    static BgtInfor parse(const std::string& path, const std::optional<BgtConfig>& config = {},
                          const ParseTables& tables = {}, GenGroupCallback genGroupCallback = {});
    static BgtInfor parseStr(const std::string& text, const std::optional<BgtConfig>& config = {});
    static BgtRenderHandle newBgtRender();
    static BgtInfor parseStrWithNewBgtRender(const std::string& text, const BgtRenderHandle& handle,
                                             const std::optional<BgtConfig>& config = {});

    /// Limits the next layout to these written measures, after `headNum` lead-in measures.
    static void slice(int headNum, const List<int>& measureIndexArr);
    /// The same, for a view that shows no lyrics: the beats of that layout make no room for words.
    static void sliceWithoutLyrics(int headNum, const List<int>& measureIndexArr);
    /// Derives a score with other rhythms and chords, and returns its index for `setBGTIndex`.
    static int map(int trackIndex, const List<std::string>& rsStrArr, const List<int>& ruleArr = {},
                   const ChordMap& chordMap = {});
    static void setBGTIndex(int index);

    /// Absent tracks mean track 0. A `multipleWidth` above 0 wraps the score into lines of that width.
    static MusicScoreRender render(const RenderInfor& renderInfor, const List<int>& showIndexArr = {},
                                   const List<int>& voiceArr = {}, float multipleWidth = -1, int isNoTail = 1);
    static MusicScoreRender _render(MSRenderPtr& result, const BgtRenderHandle& handle, const RenderInfor& renderInfor,
                                    const List<int>& showIndexArr = {}, const List<int>& voiceArr = {},
                                    float multipleWidth = -1, int isNoTail = 1);
    /// The time at which the lead-in measures end.
    static float getHeadMeasureTime(const MusicScoreRender& render, int headNum);

    // Render results are numbered from 0 in the order made.
    /// The result of the last `render` or `excavete`; null once that is gone.
    static MSRenderPtr currentMSRenderPtr();
    static MSRenderPtr getMusicScoreRenderPtr(int index);
    static int getMusicScoreRenderCount();
    static void removeMusicScoreRender(int index);
    static void setMusicScoreRenderIndex(int index);

    static void bgt_free() { bgt_freeRender(); }
    static void bgt_freeRender();
    static void bgt_freeBgtInfor();

    // Analyses of the selected score. Measures are counted in played order, and an empty list means all of them.
    static SniffInfor sniff();
    static MusicScoreRender excavete(int trackIndex);
    static ChordData calChordData(const BgtInfor& bgtInfor, int trackIndex, const List<int>& measureIndexArr);
    /// A limit below 1 is no limit.
    static RSSections calRSSection(int trackIndex, const List<int>& measureIndexArr, int maxLength, int minLength);
    static RSModelHandle calRSModel(int trackIndex, int index);
    static std::string rsModelToString(const RSModelHandle& model);
    static void freeRSModel(RSModelHandle& model) { model.reset(); }
    static RSMap calRSMap(int trackIndex, int measureInforLength);
    /// Chord i of the score, `fretArrArr1[i]`, is to become `fretArrArr2[i]` under the name `nameArr[i]`.
    static ChordMap calChordMap(int trackIndex, const List<List<int>>& fretArrArr1, const List<List<int>>& fretArrArr2,
                                const List<std::string>& nameArr);

    // Visible windows: runs of consecutive item indexes, absent when nothing shows.
    /// The items, starting at the ascending `offsetArr`, that lie between `offset` and `offset + size`.
    static List<int> reuse_createArr(float offset, std::span<const float> offsetArr, float size);
    /// The number of indexes that two windows share.
    static int reuse_calUnionLength(const List<int>& preArr, const List<int>& curArr);
    /// False when either is absent.
    static bool reuse_isEqual(const List<int>& arr1, const List<int>& arr2);
};

} // namespace app::com::brisolt::BGT
