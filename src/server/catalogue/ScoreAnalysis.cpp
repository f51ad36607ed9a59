/*
 * Works out a score's details by parsing its text afresh in each public function. analyse writes
 * its findings into the Score, while the other two build documents for the app and rely on the
 * name and author that analyse has filled in. All three find the chord track through
 * chordTrackIndex, so the index given in sniffInfo is the track that the documents describe.
 */
#include "server/catalogue/ScoreAnalysis.h"

#include "platform/score/arrangement/ChordDocuments.h"
#include "platform/score/text/ScoreParser.h"
#include "server/catalogue/LyricSheet.h"

#include <fmt/format.h>

namespace server {

namespace {

namespace music = platform::score;

// The number of strings is all that tells the two instruments apart.
constexpr int ukuleleStrings = 4;
constexpr int guitarStrings = 6;

/// The trainer passes a run of level C or better, wants two such runs, and moves on after two failures.
Json trainerRule() {
    return Json::object({{"completed_level_index", 5}, {"completed_count", 2}, {"degrade_count", 2}});
}

// Throws in place of returning nothing, so callers can use the result unchecked.
music::Score parse(const Score& score) {
    std::optional<music::Score> parsed = music::parseScore(score.text);
    if (!parsed)
        throw std::runtime_error("it does not parse, for the reason logged above");
    // Returning *parsed without the move would copy the whole score.
    return std::move(*parsed);
}

bool isPlayable(const music::Track& track) {
    return track.isFretted() && (track.stringCount() == guitarStrings || track.stringCount() == ukuleleStrings);
}

// A single bar with a chord is enough.
bool hasChords(const music::Track& track) {
    return std::ranges::any_of(track.measures, [](const music::Measure& measure) { return !measure.chords.empty(); });
}

// Returns a position in score.tracks, or noTrack when none qualifies; the earliest match wins.
int firstTrack(const music::Score& score, const std::function<bool(const music::Track&)>& isWanted) {
    const auto track = std::ranges::find_if(score.tracks, isWanted);
    return track == score.tracks.end() ? music::noTrack : static_cast<int>(track - score.tracks.begin());
}

// Passes over a guitar track without chords, even if it comes first.
int chordTrackIndex(const music::Score& score) {
    return firstTrack(score, [](const music::Track& track) { return isPlayable(track) && hasChords(track); });
}

// Flats count as negative sharps, and sharps must lie between -7 and 7: a minor key adds 3, so the
// positions run from 0 to 17, the whole table. One sharp gives 7 + 1 = G, or in minor 7 + 1 + 3 =
// "Em".
std::string keyName(music::Key key) {
    constexpr std::string_view circleOfFifths[] = {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F",  "C",  "G",
                                                   "D",  "A",  "E",  "B",  "F#", "C#", "G#", "D#", "A#"};
    constexpr int c = 7;
    constexpr int relativeMinor = 3;
    return fmt::format("{}{}", circleOfFifths[c + key.sharps + (key.isMinor ? relativeMinor : 0)],
                       key.isMinor ? "m" : "");
}

} // namespace

// Both refusals come before the first assignment, so a score that throws keeps its old values.
void analyse(Score& score) {
    const music::Score parsed = parse(score);
    const int chordTrack = chordTrackIndex(parsed);
    // A score without chords, such as a plain tablature, is judged by its first playable track.
    const int mainTrack = chordTrack != music::noTrack ? chordTrack : firstTrack(parsed, isPlayable);
    if (mainTrack == music::noTrack)
        throw std::runtime_error("it has no guitar or ukulele track");
    // The first track that is neither drums nor the chord track; it need not be fretted. The
    // subtraction yields the index because the search passes references to the elements in place.
    // A score with just its chord track gets noTrack.
    const int melodyTrack = firstTrack(parsed, [&](const music::Track& track) {
        return !track.isDrums() && &track - parsed.tracks.data() != chordTrack;
    });
    const bool hasLyrics = parsed.lyricsTrack() != music::noTrack;
    const bool isUkulele = parsed.tracks[mainTrack].stringCount() == ukuleleStrings;

    // An untitled text keeps the name that the score already had, whereas the author is replaced
    // even by an empty one.
    if (!parsed.credits.title.empty())
        score.name = parsed.credits.title;
    score.author = parsed.credits.artist;
    score.instrument = isUkulele ? Instrument::Ukulele : Instrument::Guitar;
    score.hasChords = chordTrack != music::noTrack;
    // Chords and words on a single track: a song sheet, for which "is_score" below stays empty.
    score.isChordsOnly = score.hasChords && hasLyrics && parsed.tracks.size() == 1;
    score.sniffInfo = Json::object({
        {"key_signature", keyName(parsed.bars.front().key) + "调"},
        {"is_score", score.isChordsOnly ? ""
                     : isUkulele        ? "四线谱"
                                        : "六线谱"},
        {"is_chord_score", int{score.hasChords && hasLyrics}},
        {"is_lyrics", int{hasLyrics}},
        {"chordTrackIndex", chordTrack},
        {"melodyTrackIndex", melodyTrack},
        {"isTieLyrics", 0},
        {"rule", trainerRule()},
    });
}

Json chordGradesOf(const Score& score) {
    const music::Score parsed = parse(score);
    const int chordTrack = chordTrackIndex(parsed);
    Json data = music::chordGradeData(music::chordTrackOf(parsed, chordTrack));
    // The shapes are fingered behind the capo: without it they sound in another key than the one in the title.
    std::string note = "最多三根手指，不用横按";
    // A capo of 0 leaves the note as it is; one of 2 adds "；变调夹夹在2品".
    if (const int capo = chordTrack == music::noTrack ? 0 : parsed.tracks[chordTrack].capo; capo > 0)
        note += fmt::format("；变调夹夹在{}品", capo);
    return data.set("content", fmt::format("这首曲谱用到 <b>{}个</b> 和弦", data["master_list"].size()))
        .set("simple_content", note);
}

// Only for a score with chords, since chordTrack indexes the tracks unchecked at the end. Call it
// after analyse.
Json chordScoreOf(const Score& score) {
    const music::Score parsed = parse(score);
    const int chordTrack = chordTrackIndex(parsed);
    // Metre, key and tempo are those of the opening bar; later changes are not reported here.
    const music::Bar& first = parsed.bars.front();
    return music::chordScoreData(music::chordTrackOf(parsed, chordTrack))
        .set("score_id", score.id)
        .set("name", score.name)
        .set("author", score.author)
        .set("grammar", score.text)
        .set("lyrics", lyricSheet(parsed, chordTrack))
        .set("score_info", Json::object({{"timesignature", fmt::format("{}/{}", first.nominalTime.numerator,
                                                                       first.nominalTime.denominator)},
                                         {"key", keyName(first.key)},
                                         {"tempo", std::to_string(first.tempo)},
                                         {"capo", std::to_string(parsed.tracks[chordTrack].capo)}}));
}

} // namespace server
