/*
 * Tests the accent rules of the metronome as plain functions, then the whole prefab by listening
 * to its sound. MetronomeTest taps the mixed output: hear turns samples into clicks with a start
 * and a peak, and levels turns the peaks back into accent digits. Settings are stored before
 * open(), so that the prefab finds them when it is built. Unless a test sets a tempo, a beat lasts
 * 60 / 90 = 0.667 s.
 */
#include "app/tools/metronome/Metronome.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

std::string digitsOf(std::span<const TempoMode> levels) {
    std::string digits;
    for (const TempoMode level : levels)
        digits += static_cast<char>('0' + static_cast<int>(level));
    return digits;
}

TEST(MetronomeRules, GroupsTheBeatsOfABar) {
    for (const std::string accents : {"3", "31", "311", "3121", "31121", "311211", "3121211", "31112111", "3111121111",
                                      "31121121121", "3121212121211", "31111112111111"})
        EXPECT_EQ(digitsOf(getTempoRule(accents.size())), accents);

    const TempoMode bar[] = {TempoMode::Strong, TempoMode::None};
    // Rule 2 splits a beat into three: the strong one becomes 311, the silent one 000. Rule 4
    // splits it into two and sounds only the second half, without the accent. Rule 9 leaves the
    // beats as they are.
    EXPECT_EQ(digitsOf(getSyncopationRule(bar, 2).levels), "311000");
    EXPECT_EQ(digitsOf(getSyncopationRule(bar, 4).levels), "0100");
    EXPECT_EQ(digitsOf(getSyncopationRule(bar, 9).levels), "30");
}

class MetronomeTest : public EngineTest {
protected:
    struct Click {
        double time;
        float peak;
    };

    Metronome& open() {
        Node& node = build(R"(<include src="Prefabs/Metronome/Metronome"/>)");
        runFrames();
        return node.require<Metronome>();
    }

    // The clips are told apart by their loudness, 3 and 7 dB below the accent.
    std::string levels() const {
        // Peaks are judged against the loudest click heard, so the recording must hold at least
        // one accent. 3 dB less is about 0.71 of it and 7 dB less about 0.45, which puts the
        // limits of 0.85 and 0.6 between the clips.
        float loudest = 0;
        for (const Click& click : clicks)
            loudest = std::max(loudest, click.peak);
        std::string digits;
        for (const Click& click : clicks)
            digits += click.peak > 0.85f * loudest ? '3' : click.peak > 0.6f * loudest ? '2' : '1';
        return digits;
    }

    std::vector<Click> clicks;

private:
    void hear(std::span<const float> block, double time) {
        // Steps by whole frames and so reads only the first channel; dividing by the channel count
        // turns the index back into time.
        for (size_t index = 0; index < block.size(); index += MixChannels) {
            const float loudness = std::abs(block[index]);
            const double now = time + secondsOf(index / MixChannels);
            // A loud sample opens a new click only if the last one began more than 0.05 s earlier,
            // so one click's ringing is not counted again. Its peak starts at 0 and is raised by
            // the samples that follow.
            if (loudness > 0.2f && (clicks.empty() || now - clicks.back().time > 0.05))
                clicks.push_back({now, 0});
            if (!clicks.empty())
                clicks.back().peak = std::max(clicks.back().peak, loudness);
        }
    }

    // Declared after the list of clicks, so it is built last and released first, and hear does not
    // meet a list that is already gone.
    AudioConnection _tap = audioSystem().tapOutput(std::bind_front(&MetronomeTest::hear, this));
};

TEST_F(MetronomeTest, PlaysItsAccentsAndTakesATappedOneFromTheNextBar) {
    settings().setInt("last_tone", 99);
    settings().setInt("last_denominator", 6);
    Metronome& metronome = open();
    metronome.play();
    runFrames();
    for (int taps = 0; taps < 3; ++taps)
        tap(metronome.node().at("Metronome/Content/TempoItem (2)"));
    runSeconds(5);

    // The first bar sounds 3121 although the taps came during it. From the second bar on the third
    // beat has gone from 2 to 1, so that bar begins 311.
    EXPECT_EQ(levels(), "3121311");
    EXPECT_NEAR(clicks[1].time - clicks[0].time, 0.667, 0.002);
}

TEST_F(MetronomeTest, CountsQuarterNotesInSixEight) {
    settings().setInt("last_numerator", 6);
    settings().setInt("last_denominator", 8);
    settings().setInt("base_quarternote", 1);
    open().play();
    runSeconds(2);

    EXPECT_EQ(levels(), "311211");
    // The tempo counts quarter notes here, so an eighth lasts half of 0.667 s.
    EXPECT_NEAR(clicks[1].time - clicks[0].time, 0.333, 0.002);
}

// The list offers no quarters of a sixteenth and nothing for thirty-seconds, and so it has no such subdivision in
// force.
TEST_F(MetronomeTest, ASubdivisionThatIsNoLongerOfferedGivesWayToPlainBeats) {
    settings().setInt("last_denominator", 8);
    Metronome& metronome = open();
    Node& list = metronome.node().at("Metronome/SyncListP");
    const Node& doubler = metronome.node().at("Metronome/TimeSignatureCtrlP/AddBtnRight");
    tap(list.at("Content/SyncItem3"));
    tap(doubler);
    EXPECT_FALSE(list.at("Content/SyncItem3").activeSelf());
    metronome.play();
    runSeconds(2);
    // Plain beats give about 3 clicks in 2 s, where four to a beat would give about 12.
    EXPECT_NEAR(clicks.size(), 3, 1);

    tap(list.at("Content/SyncItem1"));
    tap(doubler);
    runFrames();
    EXPECT_FALSE(list.activeInHierarchy());
    clicks.clear();
    runSeconds(2);
    EXPECT_NEAR(clicks.size(), 3, 1);
}

// The run that ended had shown its second beat 0.1 s after its click, had it gone on: a fresh start shows none of it.
TEST_F(MetronomeTest, AQuickRestartShowsNothingOfTheRunBefore) {
    Metronome& metronome = open();
    const Image& second = metronome.node().at("Metronome/Content/TempoItem (1)/SubItem1/Image").require<Image>();
    // Read before the start, while no beat has lit the image yet.
    const float unlit = second.color().a;
    metronome.play();
    runSeconds(0.7);
    metronome.stop();
    metronome.play();
    // The old run's light would have come about 0.07 s into this one, and the new second beat is
    // due only at 0.667 s. A look after 0.3 s tells the two apart.
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(second.color().a, unlit);
}

TEST_F(MetronomeTest, HoldsItsTempoForFiveMinutesAndDoesNotMakeUpForAStall) {
    settings().setInt("last_tempo", 200);
    Metronome& metronome = open();
    tap(metronome.node().at("Metronome/SyncListP/Content/SyncItem3"));
    metronome.play();
    // Uneven steps of 0.05 and 0.03 s average 0.04, so 7500 of them make 300 s. At 200 beats of
    // four clicks, one falls every 0.075 s, still far enough apart for hear to count them singly.
    for (int frame = 0; frame < 300 * 25; ++frame)
        Application::step(frame % 2 ? 0.03 : 0.05);
    EXPECT_NEAR(clicks.size(), 200 * 4 * 5, 1);

    // The stall spans 40 clicks. The 1.5 s after it hold 20 at the normal pace, so any made up for
    // would push the count well beyond the margin.
    Application::step(3);
    clicks.clear();
    runSeconds(1.5);
    EXPECT_NEAR(clicks.size(), 20, 1);
}

} // namespace
} // namespace app
