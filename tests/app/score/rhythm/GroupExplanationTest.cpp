/*
 * Runs GroupExplanation over small bars written in the score grammar and checks the sentences it
 * speaks. Explained parses a bar, analyses it and starts the explanation inside its constructor,
 * with callbacks that continue at once, so the whole explanation has run before a test reads the
 * results. Sentences are strings of keys joined by a bar character, and the speak callback also
 * looks up each key so that a test can demand that none is unknown.
 */
#include "app/score/rhythm/explain/GroupExplanation.h"

#include "app/native/score/BGTParse.h"
#include "app/voice/prompts/AITLocalizationConfig.h"

#include <gmock/gmock.h>

namespace app::explain {
namespace {

using testing::ElementsAre;

/// An explanation whose speech answers at once, so that its sentences can be read in order.
class Explained {
public:
    explicit Explained(const std::string& bar) {
        BGTParse::parseStr("@Tab @M " + bar + ";");
        const MusicScoreRender score = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
        // The parser is released here, before the analysis; from this point the code works from
        // the score held by value.
        BGTParse::bgt_free();
        render = score.trackRenderArr[0].measureRenderArr[0];
        measure = rhythm::Measure::of(render, 6, false);
        analysis = rhythm::analyseMeasure(measure);
        GroupExplanation(context()).start();
    }

    /// Every sentence, and a mark where a box was drawn before it.
    std::vector<std::string> sentences;
    // Keys for which GetFileInfo finds nothing, kept as text so that a failing test prints them.
    std::vector<std::string> unknownKeys;
    bool done = false;

private:
    ExplainContext context() {
        // The context points into this object's own members, so they must be filled before start
        // is called and the object must stay where it is while the explanation runs.
        return {.measure = &measure,
                .analysis = &analysis,
                .render = &render,
                .speak =
                    [this](const std::string& sentence, std::function<void()> then) {
                        sentences.push_back(sentence);
                        for (auto key : std::views::split(sentence, std::string_view("|")))
                            if (!AITLocalizationConfig::GetFileInfo(std::string_view(key.begin(), key.end())))
                                unknownKeys.emplace_back(key.begin(), key.end());
                        // A sentence may come without a continuation, and calling an empty
                        // std::function would throw.
                        if (then)
                            then();
                    },
                .pause = [](std::function<void()> then) { then(); },
                .showBeatHighlight = [](int, int, int) {},
                .showTab = [](int, int, int, int) {},
                .clearTag = [](bool) {},
                .clearAllBeatHighlight = [] {},
                .playBeatRange = [](int, int, std::function<void()> then) { then(); },
                .done = [this] { done = true; }};
    }

    MeasureRender render;
    rhythm::Measure measure;
    rhythm::MeasureAnalysis analysis;
};

// Builds the expected key through the same lookup table, so the tests do not fix the key's
// spelling.
std::string count(int n) {
    return AITLocalizationConfig::GetCountNumbersKey(fmt::format("{}个", n));
}

TEST(GroupExplanation, ComparesGroupsOfOneRhythm) {
    const Explained explained("`8`, d u d u d u d u, C");
    EXPECT_THAT(explained.sentences,
                ElementsAre("beat1|by", count(2) + "|timeDomain8|buildup", "look|beat_back3|beatBy|beat1|allEqual"));
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(GroupExplanation, ExplainsTheFirstHalfAndComparesTheSecond) {
    const Explained explained("`4 8 8 4 8 8`, d d u d d u, C");
    // The first half is explained group by group: one quarter on beat 1, then two eighths on beat
    // 2. Beats 3 and 4 repeat that rhythm, so one comparison of the back two beats with the front
    // two replaces their explanation.
    EXPECT_THAT(explained.sentences,
                ElementsAre("beat1|by", count(1) + "|timeDomain4|buildup", "beat2|by",
                            count(2) + "|timeDomain8|buildup", "beat_back2|with|beat_front2|beatEqual"));
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(GroupExplanation, DrawsAttentionToEqualGroupsApart) {
    const Explained explained("{\\time 3/4}, `8 8 4 8 8`, d u d d u, C");
    // Calling back on an empty vector is undefined, so the test has to stop here if nothing was
    // spoken.
    ASSERT_FALSE(explained.sentences.empty());
    EXPECT_EQ(explained.sentences.back(), "attention|beat1|with|beat_last|beatEqual");
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(GroupExplanation, CountsDotsAndTuplets) {
    const Explained explained("`8/3 8/3 8/3 4. 8 4`, d d d d d d, C");
    ASSERT_GE(explained.sentences.size(), 2);
    // Sentence 0 names the beat, as in the tests above, and sentence 1 describes its notes, here
    // the triplet eighths.
    EXPECT_THAT(explained.sentences[1], testing::HasSubstr("timeDomain8|tuplet3"));
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

} // namespace
} // namespace app::explain
