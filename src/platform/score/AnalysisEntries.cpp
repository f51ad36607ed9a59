// The C entries that analyse and map the selected score.
#include "platform/score/BgtRender.h"
#include "platform/score/ScoreEntries.h"
#include "platform/score/analysis/ChordUsage.h"
#include "platform/score/analysis/Patterns.h"
#include "platform/score/chords/CallerBlocks.h"
#include "platform/score/mapping/Rearrangement.h"

namespace platform::score {

// Belongs to the caller from `bgtRender_calRSModel` until `rsModel_free`.
struct RSModel {
    std::string text;
};

namespace {

using std::views::transform;

/// The selected score, if it has such a track.
const Score* scoreWith(const BgtRender* handle, int track) {
    // Null stands for three cases alike: no handle, no selected score, or a track index out of
    // range. Callers need only this one test before they index `tracks`.
    const Score* score = handle ? handle->score() : nullptr;
    return score && track >= 0 && track < std::ssize(score->tracks) ? score : nullptr;
}

// Gives an empty performance where there is no such track, so the entries that use it still write
// all their outputs, where the others return and leave theirs untouched.
analysis::Performance performanceOf(const BgtRender* handle, int track) {
    const Score* score = scoreWith(handle, track);
    return score ? Timeline(*score).performance(track) : analysis::Performance();
}

// Each chord's frets and each name get a block of their own, and the two outer tables point to
// them. These blocks do not hang on the handle, unlike the results made with `keep` or an arena.
void handOver(std::span<const analysis::Chord> chords, int32_t*** frets, char*** names, int32_t* length) {
    *frets = callerBlock(chords | transform([](const analysis::Chord& chord) { return callerBlock(chord.frets); }));
    *names = callerBlock(chords | transform([](const analysis::Chord& chord) { return callerText(chord.name); }));
    *length = std::ssize(chords);
}

// Flattens groups into a table of first members, a table of rows and a table of row lengths.
// Groups {0, 2} and {1} give firsts 0 and 1, counts 2 and 1, and a length of 2. No group may be
// empty, since its front is read.
void fillGroups(Arena& arena, const std::vector<analysis::MeasureGroup>& groups, int32_t*& firsts, int32_t**& members,
                int32_t*& counts, int32_t& length) {
    firsts = arena.copy<int32_t>(groups, [](const auto& group) { return group.front(); });
    members = arena.copy<int32_t*>(groups, [&](const auto& group) { return arena.copy<int32_t>(group); });
    counts = arena.copy<int32_t>(groups, [](const auto& group) { return group.size(); });
    length = std::ssize(groups);
}

void fillStretches(Arena& arena, const std::vector<analysis::Stretch>& stretches, int32_t*& starts, int32_t*& ends,
                   int32_t& length) {
    starts = arena.copy<int32_t>(stretches, &analysis::Stretch::first);
    ends = arena.copy<int32_t>(stretches, &analysis::Stretch::last);
    length = std::ssize(stretches);
}

// Runs two searches over one performance: broken chords fill the `resolve` fields and strums the
// `stroke` fields. All arrays go into the arena passed in, which has to be the one that lives as
// long as the track's record.
void fillPatterns(Arena& arena, raw::TrackRender& track, const analysis::Performance& performance) {
    const analysis::Patterns picked = analysis::brokenChordPatterns(performance);
    fillStretches(arena, picked.stretches, track.resolveIndexStartArr, track.resolveIndexEndArr, track.resolveIndexLen);
    fillGroups(arena, picked.types, track.resolveTypeIndexArr, track.resolveTypeIndexArrArr, track.resolveTypeCountArr,
               track.resolveTypeLen);
    fillGroups(arena, picked.rhythms, track.resolveRhythmIndexArr, track.resolveRhythmIndexArrArr,
               track.resolveRhythmCountArr, track.resolveRhythmLen);
    // Written without a length of its own.
    track.resolveRhythmMinTimeArr = arena.copy<float>(picked.shortestBeats);

    const analysis::Patterns strummed = analysis::strumPatterns(performance);
    fillStretches(arena, strummed.stretches, track.strokeIndexStartArr, track.strokeIndexEndArr, track.strokeIndexLen);
    fillGroups(arena, strummed.types, track.strokeTypeIndexArr, track.strokeTypeIndexArrArr, track.strokeTypeCountArr,
               track.strokeTypeLen);
    fillGroups(arena, strummed.rhythms, track.strokeRhythmIndexArr, track.strokeRhythmIndexArrArr,
               track.strokeRhythmCountArr, track.strokeRhythmLen);
    track.strokeRhythmMinTimeArr = arena.copy<float>(strummed.shortestBeats);
}

// The strings move into the handle before their addresses are taken, because moving a short string
// afterwards would change where its text lies. The pointer table is kept there too, and its
// address is read last, when it no longer grows.
const char* const* keepTexts(BgtRender& handle, std::vector<std::string> texts) {
    auto& pointers = handle.keep<std::vector<const char*>>();
    for (const std::string& text : handle.keep<std::vector<std::string>>(std::move(texts)))
        pointers.push_back(text.c_str());
    return pointers.data();
}

std::vector<std::string> textsOf(const char* const* texts, int count) {
    std::vector<std::string> copies;
    // A null entry becomes an empty text instead of being skipped, so that each text keeps the
    // index it had with the caller.
    for (const char* text : callerItems(texts, count))
        copies.emplace_back(text ? text : "");
    return copies;
}

} // namespace

void bgtRender_sniff(BgtRender* handle, raw::SniffInfor* result) {
    // Asking for track 0 makes sure that the score has at least one track.
    const Score* score = scoreWith(handle, 0);
    if (!score || !result)
        return;
    const Timeline timeline(*score);
    std::vector<analysis::Performance> tracks;
    // A drum track gets an empty performance rather than none, so that the roles found are also
    // track indices of the score. The size of the list so far is the index of the current track:
    // with drums at 1, the track after them is still asked for as 2.
    for (const Track& track : score->tracks)
        tracks.push_back(track.isDrums() ? analysis::Performance() : timeline.performance(std::ssize(tracks)));

    const analysis::TrackRoles roles = analysis::sniffRoles(tracks);
    result->melodyTrackIndex = roles.melody;
    result->chordTrackIndex = roles.chords;
    result->lyricsTrackIndex = score->lyricsTrack();
    result->totalTime = static_cast<float>(timeline.totalSeconds());
    result->tempo = score->bars.front().tempo;
    result->key = score->bars.front().key.code();
}

// Every call builds a new render tree that the handle keeps, and fills in the patterns of the
// requested track only. The result points into that tree, so the caller must not free it.
const raw::MusicScoreRender* bgtRender_excavate(BgtRender* handle, int32_t track) {
    const Score* score = scoreWith(handle, track);
    if (!score)
        return nullptr;
    const Timeline timeline(*score);
    RenderTree& tree = handle->keep<RenderTree>(timeline);
    fillPatterns(tree.arena(), tree.root().trackRenderArr[track], timeline.performance(track));
    return &tree.root();
}

void bgtRender_calChordData(BgtRender* handle, int32_t track, const int32_t* measures, int32_t count, int32_t*** frets,
                            char*** names, int32_t** counts, int32_t* length, int32_t*** changeFrets,
                            char*** changeNames, int32_t** changeCounts, int32_t* changeLength, int32_t*** beats,
                            int32_t** beatLengths, float** minTimes) {
    using analysis::UsedChord;
    // Without such a track this works on an empty performance, and every output below is still
    // written.
    const analysis::ChordUsage usage =
        analysis::chordUsageOf(performanceOf(handle, track), callerItems(measures, count));

    // `chords` keeps the order of `usage.chords`, since the changes refer to chords by their index
    // there.
    std::vector<analysis::Chord> chords, pairs;
    for (const UsedChord& used : usage.chords)
        chords.push_back(used.chord);
    // Each change adds two neighbouring entries, the chord it leaves and the chord it reaches:
    // change k lies at 2k and 2k + 1.
    for (const analysis::ChordChange& change : usage.changes)
        pairs.insert(pairs.end(), {chords[change.from], chords[change.to]});

    handOver(chords, frets, names, length);
    *counts = callerBlock(usage.chords | transform(&UsedChord::count));
    *beats = callerBlock(usage.chords | transform([](const UsedChord& used) { return callerBlock(used.beats); }));
    *beatLengths =
        callerBlock(usage.chords | transform([](const UsedChord& used) -> int { return used.beats.size(); }));
    *minTimes = callerBlock(usage.chords | transform(&UsedChord::shortestStay));
    // `changeLength` therefore counts chords, not changes: three changes give a length of 6, while
    // `changeCounts` has three entries.
    handOver(pairs, changeFrets, changeNames, changeLength);
    *changeCounts = callerBlock(usage.changes | transform(&analysis::ChordChange::count));
}

void bgtRender_calRSSection(BgtRender* handle, int32_t track, const int32_t* measures, int32_t count,
                            const int32_t* maxLength, const int32_t* minLength, int32_t** starts, int32_t** ends,
                            int32_t* sectionCount) {
    // A null limit is passed on as 0.
    const auto sections = analysis::practiceSections(performanceOf(handle, track), callerItems(measures, count),
                                                     maxLength ? *maxLength : 0, minLength ? *minLength : 0);
    *starts = callerBlock(sections | transform(&analysis::Stretch::first));
    *ends = callerBlock(sections | transform(&analysis::Stretch::last));
    *sectionCount = std::ssize(sections);
}

void bgtRender_calRSMap(BgtRender* handle, int32_t track, const char* const** rhythms, int32_t* count,
                        const int32_t** rules) {
    const Score* score = scoreWith(handle, track);
    if (!score)
        return;
    // The count is taken before the texts are moved out of the map. Texts and rules both end up in
    // the handle, so the caller gets pointers that it does not own.
    RhythmMap map = rhythmMapOf(*score, track);
    *count = std::ssize(map.texts);
    *rhythms = keepTexts(*handle, std::move(map.texts));
    *rules = handle->keep<std::vector<int>>(std::move(map.rules)).data();
}

// The fret table holds two rows for each chord: the score's and its replacement.
void bgtRender_calChordMap(BgtRender* handle, int32_t track, const int32_t* const* scoreFrets,
                           const int32_t* const* newFrets, const char* const* newNames, int32_t count,
                           const int32_t* const** mapFrets, const char* const** mapNames, const int32_t** mapCount) {
    const Score* score = scoreWith(handle, track);
    if (!score || count < 1 || !scoreFrets || !newFrets || !newNames)
        return;
    // Kept by the handle, so the table outlives this call and the caller's own arrays may go once
    // it returns.
    Arena& arena = handle->keep<Arena>();
    // Rows carry no length of their own: each holds one fret for every string of this track, and
    // `bgtRender_map` reads them back by the same number.
    const int strings = score->tracks[track].stringCount();
    // Chord 3 of the caller's lists lands in rows 6 and 7, while `mapCount` stays the number of
    // chords, not of rows.
    const int32_t** rows = arena.make<const int32_t*>(2 * count);
    for (int chord = 0; chord < count; ++chord) {
        rows[2 * chord] = arena.copy<int32_t>(callerItems(scoreFrets[chord], strings));
        rows[2 * chord + 1] = arena.copy<int32_t>(callerItems(newFrets[chord], strings));
    }
    *mapFrets = rows;
    *mapNames = keepTexts(*handle, textsOf(newNames, count));
    *mapCount = &handle->keep<int32_t>(count);
}

// Takes the tables in the layout that `bgtRender_calRSMap` and `bgtRender_calChordMap` hand out,
// builds a rearranged score and adds it to the handle. The selected score is only read. Returns 0
// where there is no such track.
int32_t bgtRender_map(BgtRender* handle, int32_t track, const char* const* rhythms, int32_t rhythmCount,
                      const int32_t* rules, const int32_t* const* frets, const char* const* names,
                      const int32_t* count) {
    const Score* score = scoreWith(handle, track);
    if (!score)
        return 0;

    const int strings = score->tracks[track].stringCount();
    constexpr int highestFret = 24;
    // A replacement may mute a string, so the range starts at `mutedString`.
    const auto isFret = [](int fret) { return fret >= mutedString && fret <= highestFret; };
    std::vector<ChordReplacement> chords;
    // If any of the three chord arguments is null, no chord is replaced and the rhythms alone are
    // applied.
    for (int chord = 0; frets && names && count && chord < *count; ++chord) {
        const auto from = callerItems(frets[2 * chord], strings);
        const auto to = callerItems(frets[2 * chord + 1], strings);
        // A chord with an empty name, a missing row or a replacement fret out of range, such as
        // 25, is left out, and the others still count. The score's own row is not held to the fret
        // range. Names must not be null here; `bgtRender_calChordMap` has already turned null ones
        // into empty texts.
        if (!from.empty() && !to.empty() && std::ranges::all_of(to, isFret) && *names[chord])
            chords.push_back({{from.begin(), from.end()}, ChordShape::fingered(names[chord], {to.begin(), to.end()})});
    }

    // One rule for each bar of the score, so a list that is given must be as long as
    // `score->bars`.
    const auto barRules = callerItems(rules, std::ssize(score->bars));
    const RhythmMap map{textsOf(rhythms, rhythmCount), {barRules.begin(), barRules.end()}};
    return handle->addScore(rearranged(*score, track, map, chords));
}

void bgtRender_calRSModel(BgtRender* handle, int32_t track, int32_t measure, RSModel** model) {
    // `measure` is a place in the score's order, not in `bars`, which is why it is checked against
    // `order` and looked up through the timeline. On failure `model` is left as it was.
    const Score* score = scoreWith(handle, track);
    if (!score || measure < 0 || measure >= std::ssize(score->order))
        return;
    const Timeline timeline(*score);
    *model = new RSModel{rhythmTextOf(timeline.measure(track, measure).beats(), timeline[measure].bar->time)};
}

// The text still belongs to the model and ends with it, so a caller that needs it longer must copy
// it before `rsModel_free`.
void rsModel_toString(RSModel* model, const char** text) {
    *text = model ? model->text.c_str() : nullptr;
}

void rsModel_free(RSModel* model) {
    delete model;
}

} // namespace platform::score
