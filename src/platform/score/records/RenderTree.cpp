/*
 * Lays out a timeline and fills a whole tree of raw records from it. The lists common to all
 * tracks are made once and copied as the start of each track's record, which then gets its
 * instrument, measures, marks and textures. Score-wide fields come last, since the lyrics are
 * gathered from a finished track. The records point into the tree's two arenas and are valid only
 * as long as the tree lives.
 */
#include "platform/score/records/RenderTree.h"

#include "platform/score/records/MarkRecords.h"
#include "platform/score/records/PulseRecords.h"
#include "platform/score/records/TextureRecords.h"

#include <map>

namespace platform::score {
namespace {

constexpr int midiChannels = 16;

/// The tempo that most of the music is in.
int majorTempoOf(const Timeline& timeline) {
    // Tempos are weighed by ticks, not by bars or seconds: 3840 ticks at 120 outweigh 1920 at 90.
    // The map is sorted and the first maximum wins, so a tie goes to the lower tempo. The timeline
    // needs at least one bar.
    std::map<int, Ticks> lengths;
    for (int bar = 0; bar < timeline.size(); ++bar)
        lengths[timeline[bar].bar->tempo] += timeline[bar].bar->time.ticks();
    return std::ranges::max_element(lengths, {}, &std::pair<const int, Ticks>::second)->first;
}

void writeInstrument(raw::TrackRender& record, const Track& track, const Sheet& sheet) {
    Arena& arena = sheet.arena;
    const int index = record.trackIndex;
    record.name = arena.text(track.name);
    record.instrument = record.preset = track.instrument;
    record.bank = track.bank;
    record.volume = track.volume;
    record.part = track.part;
    record._adKey = record.capo = track.capo;
    // An index at or above the drum channel moves up by one, and the result wraps at 16, so index
    // 15 becomes 16 % 16 = 0. A drum track ignores its index.
    const int ownChannel = (index < instruments::drumChannel ? index : index + 1) % midiChannels;
    record.channel = record.channelE = track.isDrums() ? instruments::drumChannel : ownChannel;

    record.stringNum = track.stringCount();
    record.tuneArr = arena.copy<uint8_t>(track.tuning);
    // A lazy view, worked out at each copy. Four strings with a space of 10 give 0, 10, 20, 30,
    // and the reversed copy 30, 20, 10, 0.
    const auto heights = std::views::iota(0, record.stringNum) |
                         std::views::transform([&](int line) { return line * sheet.request.spaceHeight; });
    record.yArr = arena.copy<float>(heights);
    record.strYArr = arena.copy<float>(heights | std::views::reverse);
}

void writeTrack(raw::TrackRender& record, const Sheet& sheet, int index) {
    record.trackIndex = index;
    writeInstrument(record, sheet.timeline.score().tracks[index], sheet);
    MarkWriter marks(record, sheet);
    // The analyses read each measure as it is written, while its beats are in the cache.
    analysis::TrackPatterns patterns;
    writeMeasures(record, sheet, index, [&](std::span<const raw::BeatRender> beats) {
        marks.take(beats);
        // The number of measures added so far is also the index of the one just written, as the
        // callback runs once for each bar, in played order.
        patterns.add(sheet.timeline.playedMeasure(index, patterns.size()));
    });
    marks.write();
    // Has to follow writeMeasures, as it walks the finished measure records and needs a texture
    // for each.
    writeTextures(record, patterns);

    const std::span measures(record.measureRenderArr, record.measureRenderLength);
    // The track has as many extra voices as its fullest measure.
    record.voiceNum = std::ranges::max_element(measures, {}, &raw::MeasureRender::voiceNum)->voiceNum;
    record.voiceIndexArr = sheet.arena.copy<int32_t>(std::views::iota(0, record.voiceNum));
}

void writeCredits(raw::MusicScoreRender& record, const Credits& credits, Arena& arena) {
    record.version = arena.text(credits.version);
    record.title = arena.text(credits.title);
    record.subtitle = arena.text(credits.subtitle);
    record.interpret = arena.text(credits.artist);
    record.album = arena.text(credits.album);
    record.author = arena.text(credits.composer);
    record.copyright = arena.text(credits.copyright);
    record.tablatureAuthor = arena.text(credits.arranger);
    record.tablatureInfor = arena.text(credits.notes);
}

std::string lyricsOf(const raw::TrackRender& track) {
    std::string lyrics;
    // Entry 0 is left out, so the list must hold at least that one. Entries "la" and "lu" after it
    // give "la lu".
    for (const raw::LyricsRender& syllable : std::span(track.lyricsRenderArr, track.lyricsRenderLength).subspan(1))
        lyrics.append(lyrics.empty() ? "" : " ").append(syllable.data);
    return lyrics;
}

} // namespace

RenderTree::RenderTree(const Timeline& timeline, const LayoutRequest& request) {
    const Score& score = timeline.score();
    const Grid grid(timeline, request);
    const Sheet sheet{timeline, request, grid, _arena, _measureArena};

    raw::TrackRender shared = pulseRecord(sheet);
    // Set before the loop below, so that the copy in each track has it.
    shared.majorTempo = majorTempoOf(timeline);
    _root.lyricsTrackIndex = score.lyricsTrack();
    _root.trackNum = _root.trackLength = std::ssize(score.tracks);
    _root.trackRenderArr = _arena.make<raw::TrackRender>(_root.trackNum);
    // The assignment copies pointers, not lists, so all tracks share one set of pulse lists in the
    // arena, and a change made through one track shows in the others.
    for (int track = 0; track < _root.trackNum; ++track)
        writeTrack(_root.trackRenderArr[track] = shared, sheet, track);

    _root.indexArr = _arena.copy<int32_t>(request.tracks);
    _root.indexLength = std::ssize(request.tracks);
    _root.linearLength = _root.measureRenderLength = timeline.size();
    // Leads from played order to the score's bars: two bars of which the second is repeated give
    // 0, 1, 1.
    _root.linearIndexArr =
        _arena.copy<int32_t>(std::views::iota(0, timeline.size()), [&](int bar) { return timeline[bar].played.bar; });
    _root.measureInforLength = std::ssize(score.bars);
    _root.totalTime = timeline.totalSeconds();
    // The opening tempo and key are those of the bar that is played first.
    _root.tempo = timeline[0].bar->tempo;
    _root.key = timeline[0].bar->key.code();
    writeCredits(_root, score.credits, _arena);
    // Reads the track's finished lyrics records, so it must come after the loop that writes the
    // tracks.
    if (_root.lyricsTrackIndex != noTrack)
        _root.lyrics = _arena.text(lyricsOf(_root.trackRenderArr[_root.lyricsTrackIndex]));
}

} // namespace platform::score
