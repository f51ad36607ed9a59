#include "devtools/takes/ChordFigures.h"
#include "devtools/takes/Recordings.h"
#include "platform/audio/analysis/ChordChecker.h"
#include "platform/audio/analysis/LatencyFinder.h"
#include "platform/audio/analysis/PitchTracker.h"

#include <gmock/gmock.h>

namespace platform::audio {
namespace {

using namespace takes;
using testing::ElementsAre;

const std::vector<int> AMinor{64, 60, 57, 52, 45};
const std::vector<int> AMajor{64, 61, 57, 52, 45};
const std::vector<int> CMajor{64, 60, 55, 52, 48};
const std::vector<int> UkuleleF{69, 65, 60, 69};

std::vector<ChordReading> check(const std::vector<int>& expected, Sound sound) {
    mix(sound, silence(3), 0);
    ChordChecker checker;
    checker.expect(expected);
    return checker.feed(sound);
}

/// "-" for a beat that was not heard.
std::vector<std::string> verdicts(const Sound& take, const std::vector<ExpectedBeat>& beats) {
    std::vector<std::string> words;
    for (const BeatResult& result : gradeTake(take, beats)) {
        const bool onTime = std::abs(result.offsetSteps) <= BeatResult::OnTimeSteps;
        words.push_back(!result.heard ? "-" : onTime ? "on time" : result.offsetSteps < 0 ? "early" : "late");
    }
    return words;
}

TEST(PitchTracker, ReadsEveryStringEvenWithoutItsFundamental) {
    std::vector<Recording> notes;
    for (const int pitch : {38, 40, 45, 50, 55, 59, 64, 69, 88}) {
        Sound sound;
        mix(sound, pluck(static_cast<float>(pitch)), 0.2);
        notes.push_back({{pitch}, sound});
    }
    for (const Figure& figure : tunerFigures(notes)) {
        EXPECT_TRUE(figure.reached()) << figure.name << " " << figure.value;
    }
}

TEST(PitchTracker, FollowsANewPluckAnOctaveUp) {
    Sound take = damped(pluck(52), 1);
    mix(take, damped(pluck(64), 0.5), 1);
    const std::vector<PitchReading> readings = PitchTracker().feed(take);
    EXPECT_NEAR(readings[readings.size() - 4].frequency, 329.6, 1);
}

TEST(PitchTracker, ReadsZeroInNoiseAndUnderTheGate) {
    Sound faint;
    mix(faint, steadyTone(220, 1), 0, 0.005f);
    for (const Sound& sound : {silence(1), noise(1, 0.3f), faint}) {
        const std::vector<PitchReading> readings = PitchTracker().feed(sound);
        EXPECT_GE(readings.size(), 15u);
        EXPECT_THAT(readings, testing::Each(testing::Field(&PitchReading::frequency, 0)));
    }
}

TEST(ChordChecker, GivesOneReadingForEachStrum) {
    for (const auto& played : {AMinor, AMajor, CMajor, UkuleleF}) {
        for (const auto& expected : {AMinor, AMajor, CMajor, UkuleleF}) {
            EXPECT_THAT(check(expected, strum(played)),
                        ElementsAre(testing::Field(&ChordReading::right, played == expected)))
                << testing::PrintToString(played) << " for " << testing::PrintToString(expected);
        }
    }
}

TEST(ChordChecker, ShowsTheWrongString) {
    const auto heard = testing::Ge(ChordReading::FaintString);
    EXPECT_THAT(check(AMinor, strum(AMajor)).at(0).strengths,
                ElementsAre(heard, ChordReading::WrongString, heard, heard, heard));
}

TEST(ChordChecker, TakesNeitherNoiseNorClicksNorOneStringForTheChord) {
    EXPECT_TRUE(check(AMinor, noise(1, 0.3f)).empty());
    EXPECT_TRUE(check(AMinor, click(660)).empty());
    EXPECT_FALSE(check(AMajor, pluck(45)).at(0).right);
}

TEST(BeatGrader, GradesPitchAndTiming) {
    struct Case {
        float played;
        double offset;
        std::string verdict;
    };
    const Case cases[] = {{45, 0, "on time"},   {45.3f, 0.06, "on time"},
                          {45, -0.16, "early"}, {45, 0.16, "late"},
                          {45, 0.4, "-"},       {46, 0, "-"},
                          {43, 0, "-"},         {57, 0, "-"}};
    for (const Case& one : cases) {
        Sound take;
        mix(take, click(880), 1, 0.5f);
        mix(take, pluck(one.played), 1 + one.offset);
        EXPECT_THAT(verdicts(take, {{0, 1, 0.5, {45}}}), ElementsAre(one.verdict))
            << one.played << " at " << one.offset;
    }
}

TEST(BeatGrader, TellsARepeatedStrumFromOneThatRingsOnUnderAClick) {
    Sound take;
    mix(take, damped(strum(CMajor, 1), 0.25), 1);
    mix(take, damped(strum(CMajor, 2), 0.5), 1.25);
    mix(take, click(784), 1.5);
    mix(take, strum(CMajor, 3), 1.75, 0.7f);
    EXPECT_THAT(
        verdicts(take,
                 {{0, 1, 0.25, CMajor}, {1, 1.25, 0.25, CMajor}, {2, 1.5, 0.25, CMajor}, {3, 1.75, 0.25, CMajor}}),
        ElementsAre("on time", "on time", "-", "on time"));
}

TEST(BeatGrader, LetsAStrumMissAStringButNotFretItWrong) {
    struct Case {
        int third;
        float gain;
        std::string verdict;
    };
    // A major chord strummed with its third faint, a semitone flat (on a faint string too) or not at all.
    const Case cases[] = {{61, 0.12f, "on time"}, {60, 0.12f, "-"}, {60, 0.3f, "-"}, {61, 0, "on time"}};
    for (const Case& one : cases) {
        Sound take;
        mix(take, strum(std::vector<int>{64, 57, 52, 45}, 1), 1);
        mix(take, pluck(static_cast<float>(one.third), 2), 1.02, one.gain);
        EXPECT_THAT(verdicts(take, {{0, 1, 0.5, AMajor}}), ElementsAre(one.verdict)) << one.third << " at " << one.gain;
    }
}

TEST(BeatGrader, GivesAPluckToTheBeatItIsNearest) {
    Sound take;
    mix(take, pluck(60), 1.18);
    EXPECT_THAT(verdicts(take, {{0, 1, 0.18, {60}}, {1, 1.18, 0.18, {60}}, {2, 1.36, 0.18, {60}}}),
                ElementsAre("-", "on time", "-"));
}

TEST(BeatGrader, AnswersBeforeAPlayedBeatEndsAndOtherwiseOnceALateStrokeCouldBeHeardOut) {
    BeatGrader grader;
    grader.feed(silence(1));
    grader.expect({7, grader.now(), 0.2, {60}});
    EXPECT_THAT(grader.feed(damped(pluck(60), 0.16)), ElementsAre(testing::FieldsAre(7, true, 0)));
    // A stroke at the edge of the reach is heard out as long as one on time, looks again included.
    grader.expect({8, grader.now(), 2, {62}});
    EXPECT_THAT(grader.feed(silence(0.39)), testing::IsEmpty());
    EXPECT_THAT(grader.feed(silence(0.01)), ElementsAre(testing::FieldsAre(8, false, 0)));
    // A chord on a long beat is looked at longer, for chords a semitone apart to come apart.
    grader.expect({9, grader.now(), 2, CMajor});
    EXPECT_THAT(grader.feed(silence(0.65)), testing::IsEmpty());
    EXPECT_THAT(grader.feed(silence(0.01)), ElementsAre(testing::FieldsAre(9, false, 0)));
}

TEST(BeatGrader, HearsAStrumOutAtTheEdgeOfItsReach) {
    for (const double offset : {-0.2, 0.2}) {
        Sound take;
        mix(take, strum(AMinor, 1), 1 + offset);
        EXPECT_THAT(verdicts(take, {{0, 1, 0.8, AMinor}}), ElementsAre(offset < 0 ? "early" : "late")) << offset;
    }
}

const std::vector<int> EMajor{64, 59, 56, 52, 47, 40};
const std::vector<int> EMinor{64, 59, 55, 52, 47, 40};
const std::vector<int> DMajor{66, 62, 57, 50};
const std::vector<int> DMinor{65, 62, 57, 50};

/// Strums of `pitches` a beat apart, each ringing on until the hand strikes the strings again, and the beats they
/// should fall on.
struct Strums {
    static constexpr double Spacing = 0.375;

    std::vector<ExpectedBeat> beats;
    /// When each strum was played, and how loud.
    std::vector<std::pair<double, float>> played;

    Strums(const std::vector<int>& pitches, int count) {
        for (int index = 0; index < count; ++index) {
            beats.push_back({index, 1 + Spacing * index, Spacing, pitches});
        }
    }
    /// Strums beat `index` `offset` seconds off, at `gain`.
    Strums& play(int index, double offset = 0, float gain = 1) {
        played.emplace_back(beats[static_cast<size_t>(index)].seconds + offset, gain);
        return *this;
    }
    Sound take() const {
        Sound sound;
        for (size_t index = 0; index < played.size(); ++index) {
            const auto [seconds, gain] = played[index];
            Sound one = strum(beats.front().pitches, static_cast<unsigned>(index) + 1);
            if (index + 1 < played.size()) {
                one = damped(std::move(one), played[index + 1].first - seconds);
            }
            mix(sound, one, seconds, gain);
        }
        return sound;
    }
};

TEST(BeatGrader, TakesWhatFollowsAStrumForItsAftermathAndNotForTheNextBeat) {
    // A knock of the body 200 ms after the strum, while the chord still rings, and the next strum left out.
    Strums strums(CMajor, 3);
    Sound take = strums.play(0).play(2).take();
    mix(take, click(196), 1.2, 0.5f);
    mix(take, click(330), 1.2, 0.3f);
    EXPECT_THAT(verdicts(take, strums.beats), ElementsAre("on time", "-", "on time"));
}

TEST(BeatGrader, HearsNoStrokeInAKnockOnAChordThatRingsOnUnlessTheChordIsStruckThere) {
    // The C of A minor doubled by a string 20 cents sharp: the two beat, so that over a look the chord's phase wanders
    // as if it were struck. A knock on the body on the beat left out strikes none of its strings.
    for (const bool struck : {false, true}) {
        Strums strums(AMinor, 4);
        strums.play(0).play(1);
        if (struck) {
            strums.play(2);
        }
        Sound take = strums.play(3).take();
        mix(take, damped(pluck(60.2f, 8), 0.75), strums.beats[1].seconds + 0.004);
        mix(take, click(784), strums.beats[2].seconds);
        EXPECT_THAT(verdicts(take, strums.beats),
                    ElementsAre("on time", "on time", struck ? "on time" : "-", "on time"))
            << struck;
    }
}

TEST(BeatGrader, FindsAReStrikeOfARingingChordOnTime) {
    for (const float gain : {1.0f, 0.7f}) {
        Strums strums(CMajor, 4);
        strums.play(0).play(1, 0, gain).play(2).play(3, 0, gain);
        EXPECT_THAT(verdicts(strums.take(), strums.beats), ElementsAre("on time", "on time", "on time", "on time"))
            << gain;
    }
}

TEST(BeatGrader, HearsAReStrikeOfARingingChordWhereverTheRunStartsAgainstTheDetectorsStep) {
    // One string leads the strum by 25 ms over the chord that still rings, as the hand reaches the strings: the onset
    // is found on that string, where the opening of the strum is only beginning. The run started 0 to 5 ms later each
    // time, across one step of the onset detector.
    for (int tenths = 0; tenths <= 50; tenths += 5) {
        const double start = 1 + tenths / 10000.0;
        const double lead = 0.025;
        Sound take;
        mix(take, damped(strum(CMajor, 2), 0.5 + lead), start);
        mix(take, pluck(52, 22), start + 0.5, 0.35f);
        mix(take, strum(CMajor, 12), start + 0.5 + lead);
        EXPECT_THAT(verdicts(take, {{0, start, 0.5, CMajor}, {1, start + 0.5, 0.5, CMajor}}),
                    ElementsAre("on time", "on time"))
            << "started " << tenths / 10.0 << " ms later";
    }
}

TEST(BeatGrader, GradesAReStrikeEarlyOrLateAmongRingingStrums) {
    for (const double offset : {-0.16, 0.16}) {
        Strums strums(CMajor, 4);
        strums.play(0).play(1).play(2, offset).play(3);
        EXPECT_THAT(verdicts(strums.take(), strums.beats),
                    ElementsAre("on time", "on time", offset < 0 ? "early" : "late", "on time"))
            << offset;
    }
}

TEST(BeatGrader, GivesWhatFollowsAStrumToTheBeatItIsNearest) {
    // 160 ms after a strum is nearer to its beat than to the next: a strum there is one too many, not the next beat.
    // 215 ms after it, 160 ms before the next beat, it is that beat played early.
    for (const auto& [offset, verdict] : {std::pair(-0.215, "-"), std::pair(-0.16, "early")}) {
        Strums strums(CMajor, 3);
        strums.play(0).play(1, offset).play(2);
        EXPECT_THAT(verdicts(strums.take(), strums.beats), ElementsAre("on time", verdict, "on time")) << offset;
    }
}

TEST(BeatGrader, TakesTheReStrikeOnTimeOverWhatFollowedTheLastStrum) {
    // A second touch of the strings 190 ms after a strum, clearer than the strum, and then the next strum on time.
    Strums strums(CMajor, 3);
    strums.play(0).play(0, 0.19, 1.3f).play(1).play(2);
    EXPECT_THAT(verdicts(strums.take(), strums.beats), ElementsAre("on time", "on time", "on time"));
}

TEST(BeatGrader, GradesAnEarlyStrumEarlyOverTheStringsItsHandTouchesAgain) {
    // A strum 160 ms early, 215 ms after the last one, and the hand touching its two highest strings again near the
    // beat. The strum struck every string anew; the touch renews two of them only, so it is the strum's aftermath.
    for (const float gain : {0.5f, 1.0f}) {
        Strums strums(CMajor, 3);
        Sound take = strums.play(0).play(1, -0.16).play(2).take();
        mix(take, pluck(64, 9), strums.beats[1].seconds - 0.03, gain);
        mix(take, pluck(60, 10), strums.beats[1].seconds - 0.025, gain);
        EXPECT_THAT(verdicts(take, strums.beats), ElementsAre("on time", "early", "on time")) << gain;
    }
}

TEST(BeatGrader, GradesAnEarlyStrumEarlyOverWhatFollowsItLateInTheBeat) {
    // A strum 160 ms early, 215 ms after the last one, that strikes two strings anew while the other three ring on, and
    // the chord struck again softly 110 ms after the beat. The early strum follows the last one as closely as a second
    // event would, but nothing is played on the beat for it to yield to.
    Strums strums(CMajor, 3);
    Sound take = strums.play(0).play(2).take();
    const std::vector<int> twoOfItsStrings{64, 55};
    mix(take, damped(strum(twoOfItsStrings, 5), 0.375), strums.beats[1].seconds - 0.16, 1.5f);
    mix(take, damped(strum(CMajor, 6), 0.25), strums.beats[1].seconds + 0.11, 0.6f);
    EXPECT_THAT(verdicts(take, strums.beats), ElementsAre("on time", "early", "on time"));
}

TEST(BeatGrader, GradesAnEarlyStrumEarlyWhereItStrikesEveryStringOfTheChordThatRingsOn) {
    // The chord struck again 160 ms early, softly, with the flesh of the thumb, which makes little above the strings'
    // lowest harmonics, and the last strum ringing through it undamped. The upper partials still turn as the last
    // strum's did, so less than 0.4 of the notes' sound is new, but every string's own sound is: the hand struck every
    // string, which what follows a strum does not.
    for (const auto& [treble, gain] : {std::pair(600.0f, 0.7f), std::pair(800.0f, 0.6f)}) {
        Strums strums(CMajor, 3);
        Sound take;
        mix(take, damped(strum(CMajor, 1), 0.75), strums.beats[0].seconds);
        mix(take, withoutTreble(damped(strum(CMajor, 7), 0.535), treble), strums.beats[1].seconds - 0.16, gain);
        mix(take, strum(CMajor, 3), strums.beats[2].seconds);
        EXPECT_THAT(verdicts(take, strums.beats), ElementsAre("on time", "early", "on time")) << treble;
    }
}

TEST(BeatGrader, GradesAnEarlyStrumEarlyWhereItsStringsComeSoonAfterTheOnsetThatTimesIt) {
    // The chord struck again 160 ms early over the last strum, which rings on, and the pick clicking 16 ms before it:
    // the sweep is timed at the click, and its first look still holds the last strum ringing before the strings come.
    for (const auto& [click, seed] : {std::pair(0.6f, 5U), std::pair(0.3f, 6U)}) {
        Strums strums(CMajor, 3);
        Sound take;
        mix(take, strum(CMajor, 1), strums.beats[0].seconds);
        mix(take, takes::click(784), strums.beats[1].seconds - 0.176, click);
        mix(take, strum(CMajor, seed), strums.beats[1].seconds - 0.16);
        mix(take, strum(CMajor, 3), strums.beats[2].seconds);
        EXPECT_THAT(verdicts(take, strums.beats), ElementsAre("on time", "early", "on time")) << click << " " << seed;
    }
}

TEST(BeatGrader, TellsChordsASemitoneApart) {
    struct Case {
        std::vector<int> played;
        std::vector<int> asked;
        double duration;
        std::string verdict;
    };
    const Case cases[] = {{EMajor, EMajor, 0.8, "on time"}, {EMinor, EMinor, 0.8, "on time"},
                          {EMinor, EMajor, 0.8, "-"},       {EMajor, EMinor, 0.8, "-"},
                          {EMinor, EMajor, 0.25, "-"},      {EMajor, EMinor, 0.25, "-"},
                          {DMajor, DMinor, 0.8, "-"},       {DMinor, DMajor, 0.8, "-"}};
    for (const Case& one : cases) {
        Sound take;
        mix(take, strum(one.played, 3), 1);
        EXPECT_THAT(verdicts(take, {{0, 1, one.duration, one.asked}}), ElementsAre(one.verdict))
            << one.played[2] << " for " << one.asked[2] << " in " << one.duration;
    }
}

TEST(BeatGrader, TimesASlowSweepWhereItStarts) {
    for (const double seconds : {0.06, 0.12}) {
        Sound take;
        mix(take, sweep(AMinor, seconds, 2), 1);
        mix(take, sweep(AMinor, seconds, 3), 1.8);
        EXPECT_THAT(verdicts(take, {{0, 1, 0.8, AMinor}, {1, 1.8, 0.8, AMinor}}), ElementsAre("on time", "on time"))
            << seconds;
    }
}

TEST(BeatGrader, TimesASweepAtItsFirstStringThatIsNearlyAsLoudAsTheStrum) {
    // After a strum that the hand stops as it sweeps again, a bass string at half the level of the rest, which follow
    // 60 to 100 ms later and rise much more sharply: the strum starts with the bass string.
    const std::vector<std::pair<double, float>> strings{{0, 0.5f}, {0.06, 1}, {0.08, 1}, {0.09, 1}, {0.1, 1}};
    Sound take;
    mix(take, damped(strum(AMinor, 4), 0.375), 0.625);
    for (size_t string = 0; string < strings.size(); ++string) {
        const auto [seconds, gain] = strings[string];
        mix(take, pluck(static_cast<float>(AMinor[AMinor.size() - 1 - string]), 5 + string), 1 + seconds, gain);
    }
    const std::vector<BeatResult> results = gradeTake(take, {{{0, 0.625, 0.375, AMinor}, {1, 1, 0.375, AMinor}}});
    ASSERT_EQ(results.size(), 2U);
    EXPECT_TRUE(results[1].heard);
    EXPECT_NEAR(results[1].offsetSteps, 0, 1);
}

TEST(BeatGrader, StartsANewSweepWhereTheHandStrikesAgain) {
    // A string of the last strum touched again 60 ms before the next strum, which comes 160 ms early: the touch and the
    // strum are not one sweep, which would be timed at the touch and judged by what the touch renewed.
    Strums strums(CMajor, 3);
    Sound take = strums.play(0).play(1, -0.16).play(2).take();
    mix(take, pluck(64, 9), strums.beats[1].seconds - 0.22, 0.15f);
    EXPECT_THAT(verdicts(take, strums.beats), ElementsAre("on time", "early", "on time"));
}

TEST(LatencyFinder, FindsTheDirectSoundAmongEchoAndNoise) {
    const Sound played = noise(0.5, 0.3f, 2);
    Sound captured = noise(2, 0.05f, 3);
    EXPECT_FALSE(findLatency(played, captured));
    EXPECT_FALSE(findLatency(played, silence(2)));
    mix(captured, withoutBass(played, 500), 0.123, -0.1f);
    mix(captured, played, 0.15, 0.12f);
    EXPECT_NEAR(findLatency(played, captured).value(), 0.123, 0.001);
}

TEST(RealGuitars, AreTunedAndTheirChordsKnown) {
    const std::optional<RecordedGuitars> guitars = readRecordings();
    if (!guitars) {
        GTEST_SKIP() << "STRUMBOOK_RECORDINGS is not set";
    }
    for (const auto& figures : {tunerFigures(guitars->notes), chordFigures(guitars->chords)}) {
        for (const Figure& figure : figures) {
            EXPECT_TRUE(figure.reached()) << figure.name << " " << figure.value;
        }
    }
}

} // namespace
} // namespace platform::audio
