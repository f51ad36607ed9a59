// The entries for handles, parsing, slicing and layout.
#include "platform/score/ScoreEntries.h"

#include "base/Log.h"
#include "platform/score/BgtRender.h"
#include "platform/score/chords/CallerBlocks.h"
#include "platform/score/records/Summary.h"
#include "platform/score/text/ScoreParser.h"

#include <cstdlib>

namespace platform::score {
namespace {

// Asks the caller how to group the beams of one voice. The three lists run in step with the beats:
// entry 2 of each belongs to the third beat, with a rest sent as 1 and anything else as 0.
std::vector<int> askForBeamUnits(BeamGroupFunction function, const Voice& voice, TimeSignature time) {
    std::vector<int32_t> numerators, denominators, rests;
    for (const Beat& beat : voice) {
        const Fraction length = Fraction::of(beat.ticks);
        numerators.push_back(length.numerator);
        denominators.push_back(length.denominator);
        rests.push_back(beat.isRest());
    }
    int32_t count = 0;
    // The block comes from the C heap, so `std::free` must release it, not `delete`. The smart
    // pointer does that even if copying the units throws.
    const std::unique_ptr<int32_t, decltype(&std::free)> block(function(numerators.data(), denominators.data(),
                                                                        rests.data(), std::ssize(voice), time.numerator,
                                                                        time.denominator, &count),
                                                               std::free);
    // Only a view of the block; the vector returned is built from it before the block is freed.
    const std::span units = callerItems(block.get(), count);
    return {units.begin(), units.end()};
}

ParseOptions optionsOf(const raw::BgtConfig* config, BeamGroupFunction beamGroups = nullptr) {
    ParseOptions options{.leadIn = config ? config->headNum : 0, .tiesTakeSyllables = config && config->isTieLyrics};
    if (beamGroups)
        options.beamUnits = std::bind_front(askForBeamUnits, beamGroups);
    return options;
}

// A failed parse also empties the handle: the old scores, layouts and kept objects go, and the
// caller gets null. The summary is a separate object that the caller gives back.
raw::BgtInfor* open(BgtRender& handle, std::optional<Score> score) {
    handle.reset(std::move(score));
    return handle.score() ? new Summary(*handle.score()) : nullptr;
}

/// Views ask for a layout before they know their sizes, and then send zeros.
std::optional<float> usableSize(const float* size) {
    // Both ends count as usable. NaN fails the comparisons and so gives no size, as do 0 and
    // infinity.
    constexpr float smallest = 1, largest = 1e6;
    return size && *size >= smallest && *size <= largest ? std::optional(*size) : std::nullopt;
}

/// Any type but those by time asks for an engraved layout.
Spacing spacingOf(int32_t type) {
    // The enum is declared on `int32_t`, so any number can be cast to it, and a 7 simply matches
    // neither case below.
    const auto spacing = static_cast<Spacing>(type);
    return spacing == Spacing::ByTime || spacing == Spacing::Board ? spacing : Spacing::Engraved;
}

// Keeps the caller's order and drops repeats. With three tracks, a wish for 2, 9, 2, 0 gives 2, 0;
// if nothing usable remains, track 0 is laid out.
std::vector<int> usableTracks(std::span<const int32_t> wanted, const Score& score) {
    std::vector<int> tracks;
    for (const int track : wanted) {
        if (track < 0 || track >= std::ssize(score.tracks))
            base::logWarning("The score has no track {} to lay out", track);
        else if (std::ranges::count(tracks, track) == 0)
            tracks.push_back(track);
    }
    return tracks.empty() ? std::vector{0} : tracks;
}

} // namespace

int32_t bgtRender_new(BgtRender** handle) {
    if (handle)
        *handle = new BgtRender;
    return 0;
}

void* bgtRender_free(BgtRender* handle) {
    // Layouts handed out by this handle die with it. Deleting null does nothing, so no test is
    // needed.
    delete handle;
    return nullptr;
}

// The four tables would override what the text says about pickups, accidentals, strums and beams; nobody sends them.
raw::BgtInfor* bgtRender_parse(BgtRender* handle, const char* path, const raw::BgtConfig* config, const int32_t*,
                               const int32_t* const*, const int32_t*, const int32_t* const*, const int32_t*,
                               const int32_t* const*, const int32_t*, const int32_t* const*,
                               BeamGroupFunction beamGroups) {
    return handle ? open(*handle, loadScore(path ? path : "", optionsOf(config, beamGroups))) : nullptr;
}

raw::BgtInfor* bgtRender_parseStr(BgtRender* handle, const char* text, const raw::BgtConfig* config) {
    return handle ? open(*handle, parseScore(text ? text : "", optionsOf(config))) : nullptr;
}

void* bgtInfor_free(raw::BgtInfor* summary) {
    // `BgtInfor` has no virtual destructor, so the pointer must get back the type it was made with
    // in `open` before it is deleted.
    delete static_cast<Summary*>(summary);
    return nullptr;
}

void bgtRender_slice(BgtRender* handle, const int32_t* headNum, const int32_t* measures, int32_t count) {
    if (handle)
        handle->slice(callerItems(measures, count), headNum ? *headNum : 0);
}

void bgtRender_sliceWithoutLyrics(BgtRender* handle, const int32_t* headNum, const int32_t* measures, int32_t count) {
    if (handle)
        handle->slice(callerItems(measures, count), headNum ? *headNum : 0, Lyrics::Dropped);
}

void bgtRender_setBGTIndex(BgtRender* handle, int32_t index) {
    if (handle)
        handle->selectScore(index);
}

// Every voice is laid out whatever the voice list says, so that showing one moves no note.
const raw::MusicScoreRender* bgtRender_render(BgtRender* handle, const raw::RenderInfor* sizes, const int32_t* tracks,
                                              const int32_t* trackCount, const int32_t*, const int32_t*,
                                              const float* width, const int32_t* noTail) {
    if (!handle || !handle->score())
        return nullptr;
    // The tracks are checked against the selected score, the one that `render` lays out. A null
    // `trackCount` counts as 0, which leads to track 0.
    LayoutRequest request{.tracks = usableTracks(callerItems(tracks, trackCount ? *trackCount : 0), *handle->score()),
                          .lineWidth = usableSize(width),
                          .fillsLastLine = noTail && *noTail > 0};
    if (sizes) {
        // `value_or` falls back on the request's own default, so one unusable size does not spoil
        // the other.
        request.spaceHeight = usableSize(&sizes->spaceHeight).value_or(request.spaceHeight);
        request.baseNoteWidth = usableSize(&sizes->baseNoteWidth).value_or(request.baseNoteWidth);
        request.spacing = spacingOf(sizes->type);
    }
    return handle->render(request);
}

const raw::MusicScoreRender* bgtRender_getMusicScoreRender(BgtRender* handle, int32_t index) {
    // Can take as long as a render: a result without a layout is laid out here, with the default
    // request.
    return handle ? handle->result(index) : nullptr;
}

int32_t bgtRender_getMusicScoreRenderCount(BgtRender* handle) {
    return handle ? handle->resultCount() : 0;
}

void bgtRender_removeMusicScoreRender(BgtRender* handle, int32_t index) {
    if (handle)
        handle->removeResult(index);
}

void bgtRender_setMusicScoreRenderIndex(BgtRender* handle, int32_t index) {
    if (handle)
        handle->selectResult(index);
}

} // namespace platform::score
