/*
 * Checks the spoken explanations of rhythm patterns, as lists of prompt keys and plays in the
 * order they would be heard. A bar of score text is parsed and rendered, its first measure is
 * turned into a plan, and the tests read the part of the plan that covers beat groups, strums or
 * the broken chord. Every key is also looked up in the prompt table, so a sentence that could not
 * be spoken shows up as an unknown key.
 */
#include "app/score/rhythm/explain/AreaExplanation.h"

#include "app/native/score/BGTParse.h"
#include "app/score/rhythm/developer/CataloguePatterns.h"
#include "app/score/rhythm/developer/ExplanationPlan.h"
#include "app/voice/prompts/AITLocalizationConfig.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace app::explain {
namespace {

using testing::ElementsAre;

/// An explanation whose speech answers at once, so that its sentences can be read in order.
class Explained {
public:
    explicit Explained(const std::string& bar, bool resolve = false) {
        BGTParse::parseStr("@Tab @M " + bar + ";");
        const MusicScoreRender score = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
        // The render is finished before the parser is freed, and the plan is built from the
        // rendered measure alone.
        BGTParse::bgt_free();
        explain(score.trackRenderArr[0].measureRenderArr[0], 6, resolve);
    }
    Explained(const MeasureRender& pattern, int stringNum, bool resolve) { explain(pattern, stringNum, resolve); }

    /// Every sentence, and "played" for each beat range played.
    std::vector<std::string> sentences;
    /// Those of the broken chord's walk.
    std::vector<std::string> walk() const {
        // If the opening sentence is missing, the search ends at the end and the walk is empty, so
        // a comparison fails plainly.
        return {std::ranges::find(sentences, "resolve_start_teach"), sentences.end()};
    }
    /// Those of a strummed pattern's strums and areas.
    std::vector<std::string> strums() const { return {sentences.begin() + groupSentences, sentences.end()}; }
    /// Those of the beat groups.
    std::vector<std::string> groups() const { return {sentences.begin(), sentences.begin() + groupSentences}; }
    // Keys the prompt table does not know; it stays empty when every sentence can be spoken.
    std::vector<std::string> unknownKeys;
    bool done = false;
    // How many sentences at the front belong to the beat groups. It is the cut between groups()
    // and strums(), so it must come from the same plan as the sentences.
    size_t groupSentences = 0;

private:
    void explain(const MeasureRender& pattern, int stringNum, bool resolve) {
        const developer::ExplanationPlan plan = developer::ExplanationPlan::of(pattern, stringNum, resolve);
        sentences = plan.sentences;
        groupSentences = plan.groupSentences;
        done = plan.done;
        // A sentence is a row of keys joined by "|", and each key is looked up by itself. "played"
        // marks a play and is no prompt, so it is skipped.
        for (const std::string& sentence : sentences)
            for (auto key : std::views::split(sentence, std::string_view("|")))
                if (sentence != "played" &&
                    !AITLocalizationConfig::GetFileInfo(std::string_view(key.begin(), key.end())))
                    unknownKeys.emplace_back(key.begin(), key.end());
    }
};

std::string count(int n) {
    // The key is found through the counting phrase, such as "2个", so the tests need not spell it
    // out.
    return AITLocalizationConfig::GetCountNumbersKey(fmt::format("{}个", n));
}

TEST(GroupExplanation, ComparesGroupsOfOneRhythm) {
    const Explained explained("`8`, d u d u d u d u, C");
    // Eight eighths make four groups of two. The first is described, and the other three are
    // covered by one comparison with it.
    EXPECT_THAT(explained.groups(),
                ElementsAre("beat1|by", count(2) + "|timeDomain8|buildup", "look|beat_back3|beatBy|beat1|allEqual"));
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(GroupExplanation, ExplainsTheFirstHalfAndComparesTheSecond) {
    const Explained explained("`4 8 8 4 8 8`, d d u d d u, C");
    // The groups are a quarter, two eighths, a quarter and two eighths. The last two repeat the
    // first two, so one sentence compares the halves instead of describing them again.
    EXPECT_THAT(explained.groups(),
                ElementsAre("beat1|by", count(1) + "|timeDomain4|buildup", "beat2|by",
                            count(2) + "|timeDomain8|buildup", "beat_back2|with|beat_front2|beatEqual"));
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(GroupExplanation, DrawsAttentionToEqualGroupsApart) {
    const Explained explained("{\\time 3/4}, `8 8 4 8 8`, d u d d u, C");
    ASSERT_FALSE(explained.groups().empty());
    // In 3/4 the groups are two eighths, a quarter and two eighths: the first and last are alike
    // but not neighbours, so they are pointed out at the end.
    EXPECT_EQ(explained.groups().back(), "attention|beat1|with|beat_last|beatEqual");
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(GroupExplanation, CountsDotsAndTuplets) {
    const Explained explained("`8/3 8/3 8/3 4. 8 4`, d d d d d d, C");
    // Stops here if there are too few sentences, as the next line reads the second one.
    ASSERT_GE(explained.sentences.size(), 2);
    EXPECT_THAT(explained.sentences[1], testing::HasSubstr("timeDomain8|tuplet3"));
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(StrumExplanation, TellsAMeasureOfLikeGroupsInShort) {
    const Explained explained("`8`, d u d u d u d u, C");
    // All four groups are strummed down and up, so one play serves for the first and the rest are
    // named as its equals.
    EXPECT_THAT(explained.strums(), ElementsAre("stroke_way_together", "beat1|stroke_way_is", "played",
                                                "look|beat_back3|stroke_way_with|beat1|equal", "stroke_area_next_look",
                                                "stroke_area_play_all"));
    EXPECT_TRUE(explained.done);
}

TEST(StrumExplanation, NamesEachGroupsStrumsAndDrawsAttentionToLikeGroupsApart) {
    const Explained explained("`4 8 8 4 4`, d d u d o, C");
    EXPECT_THAT(explained.strums(), testing::Contains("beat1|stroke_play_way_is"));
    EXPECT_THAT(explained.strums(), testing::Contains("stroke_area_single_full_stroke|empty400"));
    // Beats 1 and 3 are single down strums with the eighths between them, and the closing sentence
    // links the two.
    EXPECT_EQ(explained.strums().back(), "attention|beat1|with|beat3|stroke_play_equal");
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(StrumExplanation, NamesTheSecondHalfWhenItIsStrummedOtherwise) {
    // Both halves start with a down strum: the second is no copy of the first, and each of its beats is played.
    const Explained explained("`8`, d u d u d d d d, C");
    EXPECT_THAT(explained.strums(), testing::Contains("beat3|stroke_play_way_is"));
    EXPECT_THAT(explained.strums(), testing::Contains("beat_last|stroke_play_way_is"));
    // The first half needs one play, as its two beats are alike; beats 3 and 4 add one each.
    EXPECT_EQ(std::ranges::count(explained.strums(), "played"), 3);
    EXPECT_TRUE(explained.done);
}

TEST(StrumExplanation, SaysWhichStringsEachBeatSounds) {
    // Down over all strings, a pluck of strings 1 and 2, a rest, then strings 3 to 6 strummed down, of which D sounds
    // 3 and 4: thick to thin.
    const Explained explained("`4`, d 12 o d36, D");
    EXPECT_THAT(explained.strums(), testing::Contains("stroke_area_single_full_stroke|empty400"));
    EXPECT_THAT(explained.strums(), testing::Contains("stroke_play_more_ItIsinTheMeantime"));
    EXPECT_THAT(explained.strums(), testing::Contains(count(1) + "|strings1|strings2|empty200"));
    EXPECT_THAT(explained.strums(), testing::Contains("stroke_area_single_play_is|strings4|to|strings3|empty400"));
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(AreaExplanation, ComparesTheHalvesOfARange) {
    BGTParse::parseStr("@Tab @M `8`, d d 12 12 d d 12 23, C;");
    const MusicScoreRender score = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
    BGTParse::bgt_free();
    const rhythm::Measure measure = rhythm::Measure::of(score.trackRenderArr[0].measureRenderArr[0], 6, false);
    // The end index is exclusive, and an empty range counts as made of two like halves.
    EXPECT_TRUE(AreaExplanation::getIsAreaHalfAndHalf(measure, 0, 0));
    // Three beats cannot be halved.
    EXPECT_FALSE(AreaExplanation::getIsAreaHalfAndHalf(measure, 0, 3));
    // The halves are d d 12 12 and d d 12 23; they pass as alike although the last plucks name
    // different strings.
    EXPECT_TRUE(AreaExplanation::getIsAreaHalfAndHalf(measure, 0, 8));
    // Here two strums face two plucks, so the halves differ.
    EXPECT_FALSE(AreaExplanation::getIsAreaHalfAndHalf(measure, 0, 4));
    EXPECT_FALSE(AreaExplanation::getIsAreaHalfAndHalf(measure, 2, 8));
    EXPECT_TRUE(AreaExplanation::getHasStrokeArea(measure, 2, 3));
    const BeatRender& up = measure.beatRenderArr[0];
    // A down strum of C, thick to thin, over the five strings it sounds.
    EXPECT_THAT(AreaExplanation::spanWords(up), ElementsAre("strings5", "to", "strings1"));
}

TEST(ResolveExplanation, WalksTheBeatsThenTheArpeggios) {
    const Explained explained("`8 8 8 8 2`, 5 4 3 4 5, C", true);
    // The numbers are the strings plucked, beat by beat; the arpeggios follow once the walk has
    // reached the last beat.
    EXPECT_THAT(explained.walk(), ElementsAre("resolve_start_teach", "number5", "number4", "number3", "number4",
                                              "number5", "resolve_arpeggio_look_down", "resolve_arpeggio_same1_up"));
    EXPECT_TRUE(explained.done);
    EXPECT_THAT(explained.unknownKeys, testing::IsEmpty());
}

TEST(ResolveExplanation, NamesChordsAndAlternations) {
    const Explained explained("`4`, 2 3 2 3, C", true);
    // Strings 2 and 3 take turns, so they are taught as a pair of single tones.
    EXPECT_THAT(explained.sentences, testing::Contains("resolve_alternate_letSeeThisGroup|strings2|singletone|with|"
                                                       "strings3|singletone|resolve_alternate_isBetter"));
    const Explained rests("`4`, o 3 o -, C", true);
    // Two rests and the "-" leave three of the four beats without a new note, and one sentence
    // sums them up.
    EXPECT_THAT(rests.sentences, testing::Contains("look|_thisThree|empty_not_pronounce"));
    EXPECT_TRUE(rests.done);
    EXPECT_THAT(rests.unknownKeys, testing::IsEmpty());
}

TEST(ResolveExplanation, PlaysADifficultMeasureOncePerBeat) {
    const Explained explained("`4 8 8 4 4`, o 3 2 - 1, C", true);
    // The count covers all five beats, the rest and the "-" included.
    EXPECT_EQ(std::ranges::count(explained.sentences, "played"), 5);
}

TEST(Explanation, EveryCataloguePatternIsExplainedToTheEndWithKnownPrompts) {
    int explained = 0;
    developer::forEachCataloguePattern(
        [&](const std::string& score, const TrackRender& track, const MeasureRender& measure, bool resolve) {
            // The string count comes from the pattern's own track, whereas the score-text
            // constructor assumes six.
            const Explained pattern(measure, track.stringNum, resolve);
            EXPECT_TRUE(pattern.done) << score << " measure " << measure.measureRenderIndex;
            EXPECT_THAT(pattern.unknownKeys, testing::IsEmpty()) << score << " measure " << measure.measureRenderIndex;
            ++explained;
        });
    // Guards against a catalogue that yields few patterns or none, when the checks in the loop
    // would pass without testing much.
    EXPECT_GT(explained, 40);
}

} // namespace
} // namespace app::explain
