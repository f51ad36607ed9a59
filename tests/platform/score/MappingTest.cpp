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
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"say you are here", "say+you+are+here"}, {"val- ley val- ley", "valley+valley"},
        {"path- way _ a-", "pathway+a-"},         {"一闪一闪", "一闪一闪"},
        {"the 小 星 star", "the小星star"},
    };
    for (const auto& [lyrics, sung] : cases)
        EXPECT_EQ(sungOnOneBeat(lyrics), sung) << lyrics;
}

} // namespace
} // namespace platform::score
