/*
 * Checks what rearranging a track with new rhythms or chords does to the facts that hang on its
 * notes. Scores are parsed from text, moved into the rearrangement and then read again. The words
 * of merged beats must stay legible, and the mean pitch and the lyrics track must fit the new
 * notes.
 */
#include "platform/score/mapping/Rearrangement.h"
#include "platform/score/text/ScoreParser.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace platform::score {
namespace {

/// Plays a sung bar of four quarter notes as one whole-note strum, and returns what the strum sings.
std::string sungOnOneBeat(std::string_view lyrics) {
    Score score = parseScore(fmt::format("@Tab @M `4`, 1 1 1 1, C, \"{}\";", lyrics)).value();
    const Score mapped = rearranged(std::move(score), 0, {.texts = {"{\\time 4/4},`1`,d"}}, {});
    return mapped.tracks[0].measures[0].beats().front().syllables.at(0);
}

TEST(Rearrangement, KeepsTheWordsApartOfBeatsThatBecomeOne) {
    // Words are joined by a plus, while a hyphen at the end of a syllable ties it to the next. The
    // last a- keeps its hyphen as nothing follows, and Chinese characters need no plus on either
    // side.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"say you are here", "say+you+are+here"}, {"val- ley val- ley", "valley+valley"},
        {"path- way _ a-", "pathway+a-"},         {"一闪一闪", "一闪一闪"},
        {"the 小 星 star", "the小星star"},
    };
    for (const auto& [lyrics, sung] : cases)
        EXPECT_EQ(sungOnOneBeat(lyrics), sung) << lyrics;
}

/// The mean pitch of a track's first voices, counted anew.
std::optional<int> meanPitchOf(const Track& track) {
    int sum = 0;
    int count = 0;
    for (const Measure& measure : track.measures) {
        for (const Beat& beat : measure.beats()) {
            for (const Note& note : beat.notes)
                sum += track.pitchOf(note);
            count += std::ssize(beat.notes);
        }
    }
    // A track without notes has no mean. The division drops the fraction, so 64 and 67 give 65.
    return count == 0 ? std::nullopt : std::optional(sum / count);
}

TEST(Rearrangement, WorksOutTheFiguresOfTheTrackAgain) {
    Score score = parseScore("@Tab @M `1`, d, C:01023x; `1`, o; @Tab @M `2`, C4 E4, \"啊 _\";").value();
    EXPECT_EQ(score.tracks[0].meanPitch, meanPitchOf(score.tracks[0]));
    EXPECT_EQ(score.lyricsTrack(), 1);

    // The frets to look for are those of C:01023x above, first string first with the sixth muted.
    const ChordReplacement lower{{0, 1, 0, 2, 3, mutedString}, ChordShape::fingered("G", {3, 0, 0, 0, 2, 3})};
    const Score mapped = rearranged(std::move(score), 0, {}, std::span(&lower, 1));
    // Two missing means would compare equal below, so the mean must exist first.
    ASSERT_NE(mapped.tracks[0].meanPitch, std::nullopt);
    EXPECT_EQ(mapped.tracks[0].meanPitch, meanPitchOf(mapped.tracks[0]));
    EXPECT_EQ(mapped.lyricsTrack(), 1);
}

} // namespace
} // namespace platform::score
