/*
 * Drives the score handle through its C entry points and checks which result a render shows and
 * how long results live. Parsing gives result 0; slices and derived scores add further results,
 * which are chosen by index and laid out by the next render. A slice is also pending for one
 * render without being selected, so the order of slicing, selecting and rendering decides what
 * each test sees. Summaries belong to the caller and are released apart from the handle.
 */
#include "base/Files.h"
#include "platform/score/BgtRender.h"
#include "platform/score/chords/CallerBlocks.h"
#include "tests/platform/score/OpenScore.h"

#include <gmock/gmock.h>

namespace platform::score {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

// The middle bar holds only a tie, so whether it counts as tied depends on the bar played before
// it.
const std::string threeBars = "@Tab @M `1`, 1:1; `1`, -; `1`, 1:3;";

std::vector<int> barsOf(const raw::MusicScoreRender& render) {
    return listOf(render.linearIndexArr, render.linearLength);
}

TEST(Handle, ASliceHoldsForTheNextRenderAndWhileItIsSelected) {
    const OpenScore score(threeBars);
    BgtRender* handle = score.handle();
    const raw::MusicScoreRender& whole = score.render();

    // Bars may repeat and come in any order. Bar 7 does not exist and is dropped, and the first
    // argument 1 puts a lead-in, -1, in front.
    score.slice(1, {2, 1, 7, 2});
    const raw::MusicScoreRender* slice = bgtRender_getMusicScoreRender(handle, 1);
    EXPECT_THAT(barsOf(*slice), ElementsAre(-1, 2, 1, 2));
    // Beat 0 is the lead-in, beat 1 is bar 2 and beat 2 is the tie of bar 1. It now follows
    // another note than in the score, so it must not be tied.
    EXPECT_FALSE(slice->trackRenderArr[0].beatRenderArr[2].noteRenderArr[0].isTied);
    // Selecting 0 does not cancel the pending slice: the next render still shows it, and the one
    // after shows the whole score.
    bgtRender_setMusicScoreRenderIndex(handle, 0);
    EXPECT_EQ(barsOf(score.render()), barsOf(*slice));
    EXPECT_THAT(barsOf(score.render()), ElementsAre(0, 1, 2));

    score.slice(0, {0});
    // Selecting result 1 does win over the newer slice of bar 0, which would have shown that bar
    // alone.
    bgtRender_setMusicScoreRenderIndex(handle, 1);
    EXPECT_THAT(barsOf(score.render()), ElementsAre(-1, 2, 1, 2));

    // Counts down so that a removal does not shift the results still to be removed. Result 0
    // stays, at the same address as before.
    for (int index = bgtRender_getMusicScoreRenderCount(handle); index > 0; --index)
        bgtRender_removeMusicScoreRender(handle, index);
    EXPECT_EQ(bgtRender_getMusicScoreRender(handle, 0), &whole);
    EXPECT_EQ(bgtRender_getMusicScoreRender(handle, 1), nullptr);
    EXPECT_THAT(barsOf(score.render()), ElementsAre(0, 1, 2));
}

TEST(Handle, ASliceWithoutLyricsMakesNoRoomForThemEachTimeItIsLaidOut) {
    const OpenScore score("@Tab @M `4 8 8 4 8 8`, d d u d d u, \"_ _ _ _ From this\"; `1`, d;");
    BgtRender* handle = score.handle();
    // The distances between six neighbouring beats. Step 4 lies between the two sung words, step 1
    // between two eighths without words.
    const auto stepsOf = [](const raw::MusicScoreRender& render) {
        const std::span beats = beatsOf(render.trackRenderArr[0]);
        return each(std::views::iota(0, 5),
                    [&](int beat) { return beats[beat + 1].beatOffsetWidth - beats[beat].beatOffsetWidth; });
    };
    score.slice(0, {0});
    const std::vector<float> sung = stepsOf(score.render());
    EXPECT_GT(sung[4], sung[1]);

    const int bars[] = {0};
    const int headNum = 0;
    bgtRender_sliceWithoutLyrics(handle, &headNum, bars, 1);
    const raw::MusicScoreRender& unsung = score.render();
    const int unsungIndex = bgtRender_getMusicScoreRenderCount(handle) - 1;
    // Without words only the note values count: quarter, eighth, eighth, quarter, eighth, so the
    // last step shrinks to the width of the other eighths.
    const std::vector evenly{sung[0], sung[1], sung[1], sung[0], sung[1]};
    EXPECT_THAT(stepsOf(unsung), Pointwise(FloatEq(), evenly));
    EXPECT_EQ(unsung.trackRenderArr[0].lyricsRenderLength, 1);
    EXPECT_EQ(unsung.trackRenderArr[0].beatRenderArr[4].lyrics, nullptr);

    bgtRender_setMusicScoreRenderIndex(handle, unsungIndex);
    EXPECT_THAT(stepsOf(score.render()), Pointwise(FloatEq(), evenly));
    bgtRender_setMusicScoreRenderIndex(handle, 0);
    EXPECT_STREQ(score.render().lyrics, "From this");
}

TEST(Handle, TheLayoutOfADerivedScoreIsResultOne) {
    const OpenScore score(threeBars);
    Score derived = *score.handle()->score();
    derived.tracks[0].capo = 5;
    for (const int index : {1, 2}) {
        // The score index grows to 1 and then 2 while the number of results stays 2, so the second
        // layout takes the place of the first.
        EXPECT_EQ(score.handle()->addScore(derived), index);
        EXPECT_EQ(bgtRender_getMusicScoreRenderCount(score.handle()), 2);
    }
    bgtRender_setBGTIndex(score.handle(), 2);
    const raw::MusicScoreRender& render = score.render();
    EXPECT_EQ(render.trackRenderArr[0].capo, 5);
    EXPECT_EQ(bgtRender_getMusicScoreRender(score.handle(), 1), &render);
}

TEST(Handle, ParsesAFileWithTheCallersBeamsAndItsSummaryOutlivesIt) {
    const base::TemporaryFolder folder;
    const base::Path path = folder.path() / "a.bgt";
    base::writeFile(path, "@Tab {\\string 4 \\capo 3} @M `8`, 1 1 1 1 1 1 1 1;");
    const auto parse = [](BgtRender* handle, const base::Path& file) {
        return bgtRender_parse(handle, file.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, [](auto*, auto*, auto*, int, int, int, int* count) {
                                   *count = 2;
                                   // Left alone, eight eighths are beamed 2 2 2 2. These numbers
                                   // make them 4 4, which shows that the callback's answer was
                                   // used.
                                   return callerBlock(std::vector{2, 2, 1, 1});
                               });
    };

    raw::BgtInfor* summary = nullptr;
    {
        const OpenScore score(threeBars);
        summary = parse(score.handle(), path);
        const raw::MeasureRender& measure = score.render().trackRenderArr[0].measureRenderArr[0];
        EXPECT_THAT(listOf(measure.lineGroupArr, measure.lineGroupLength), ElementsAre(4, 4));

        // A failed parse returns null and also empties the handle, but the summary returned
        // earlier stays readable.
        EXPECT_EQ(parse(score.handle(), folder.path() / "missing.bgt"), nullptr);
        EXPECT_EQ(bgtRender_getMusicScoreRenderCount(score.handle()), 0);
    }
    EXPECT_EQ(summary->capoArr[0], 3);
    EXPECT_THAT(listOf(summary->tuneArrArr[0], 4), ElementsAre(69, 64, 60, 67));
    bgtInfor_free(summary);
    EXPECT_EQ(parse(nullptr, path), nullptr);
}

} // namespace
} // namespace platform::score
