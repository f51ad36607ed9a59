/*
 * Runs the ways into the score, trainer and tuner scenes against a local server that stands in for
 * the API. Each test calls an entrance, lets wait() finish request and scene change, and then
 * reads the recorded requests, the current scene and its parameters. The trainer has one more
 * stage: the latency page comes first, and its callback opens the scene.
 */
#include "app/entrance/AIGameEntrance.h"

#include "app/core/ApplicationData.h"
#include "base/Config.h"
#include "server/LocalServer.h"
#include "tests/app/core/CoreTest.h"

using namespace engine;

namespace app {
namespace {

struct EntranceTest : CoreTest {
    // The member below is already constructed when this body runs, so its address is known.
    EntranceTest() { config().hosts.set("api", server.address()); }

    static std::string current() { return scenes().GetCurrentScene()->name(); }

    // Requests are kept so that tests can read their paths and fields afterwards.
    server::LocalServer server{{.keepRequests = true}};
    // The ampersand in the id tests that it is encoded in requests, and the underscores in the
    // name test how the title is cut.
    const Json score = Json::parse(R"({"_id": "a&b", "name": "Song_A_B", "has_course": "1",
        "sniffinfo": {"chordTrackIndex": 0, "isTieLyrics": false, "rule": {"passes": 2}}})");
};

TEST_F(EntranceTest, AScoreOpensWithItsParametersEvenWhenItsGradesCannotBeFetched) {
    server.setFault({.kind = server::Fault::Kind::Rubbish});
    AIGameEntrance::enterMusicNotation("/x.bgt", score, AIGameEntrance::scoreMode);
    wait(0.6f);

    EXPECT_EQ(server.requests().at(0).path, "/v1/kp/chord_grade");
    // An unreadable reply must not be saved as the user's data for this score.
    EXPECT_FALSE(settings().has("KEY_CUSTOM_OPERN_DATA_a&b"));
    EXPECT_EQ(current(), "MultiScoreScene");
    // Numbers and flags of the score arrive as text, and a missing one such as has_Opern as "0".
    // An empty value like grammar is present, whereas score_cover isn't set at all.
    const StringMap expected{{"bgtPath", "/x.bgt"}, {"score_mode", "1"},      {"has_course", "1"},
                             {"has_Opern", "0"},    {"chordTrackIndex", "0"}, {"grammar", ""}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(scenes().GetParams(key), value) << key;
    EXPECT_EQ(scenes().GetParams("score_cover"), std::nullopt);
}

TEST_F(EntranceTest, AChordSheetThatTheServerLacksOpensNothing) {
    AIGameEntrance::enterMusicNotation("", score, AIGameEntrance::chordSheetMode, 1);
    wait(0.6f);
    // The fields are compared after decoding: the id arrives whole and isn't split at its
    // ampersand.
    EXPECT_EQ(server.requests().at(0).fields, (StringMap{{"score_id", "a&b"}, {"instrument", "1"}}));
    EXPECT_EQ(current(), "HomeScene");
}

TEST_F(EntranceTest, TheTrainerWaitsForTheLatencyTest) {
    AIGameEntrance::enterAITrainer("/x.bgt", score);
    wait(0.6f);
    EXPECT_EQ(current(), "HomeScene");
    EXPECT_FALSE(pages().findPage(UIName::ToastPanel));

    // Calls the action that the page was given as its first argument, in place of going through
    // the latency test.
    pages().findPage(UIName::AudioDelayTestPanel)->require<BasePanel>().parameter[0].as<Action>()();
    wait(0.6f);
    EXPECT_EQ(current(), "AITrainerScene");
    // The title ends at the first underscore of "Song_A_B".
    EXPECT_EQ(scenes().GetParams("title"), "Song");
    // The score's own rules are handed to the game through the shared app state.
    EXPECT_EQ(ApplicationData::Instance().gameRuleDict["passes"].asInt(), 2);
    EXPECT_TRUE(Screen::isLandscape() && Screen::keepsAwake());
}

// The rhythm lesson then counts its passes by the defaults, not by the rules of the score trained before.
TEST_F(EntranceTest, AScoreWithoutRulesLeavesNoneOfTheLastScore) {
    ApplicationData::Instance().gameRuleDict = Json::parse(R"({"passes": 2})");
    AIGameEntrance::enterAITrainer("/x.bgt", Json::parse(R"({"_id": "c", "name": "Other"})"));
    // The latency page is there right after the call, without a frame in between.
    pages().findPage(UIName::AudioDelayTestPanel)->require<BasePanel>().parameter[0].as<Action>()();
    wait(0.6f);
    // The old rules are removed, not replaced by an empty object, so a reader can tell that there
    // are none.
    EXPECT_TRUE(ApplicationData::Instance().gameRuleDict.isMissing());
}

TEST_F(EntranceTest, TheTunerTakesItsInstrumentFromTheNotesOrFromTheChoice) {
    ApplicationData::Instance().setInstrumentType(InstrumentType::kalimba);
    AIGameEntrance::enterTuner({}, {}, true);
    // Without notes no tune or instrument is passed on, and the choice stays in the app state.
    EXPECT_EQ(scenes().currentParamsDict(), (StringMap{{"loading", ""}, {"alone", "1"}}));
    wait(0.6f);

    AIGameEntrance::enterTuner({67, 60, 64, 69}, {}, false);
    // The four notes decide for the ukulele although kalimba is still the chosen instrument. They
    // are numbered from 0, so the last one is tune_3.
    EXPECT_EQ(scenes().GetParams("instrument_type"), "ukulele");
    EXPECT_EQ(scenes().GetParams("tune_3"), "69");
}

} // namespace
} // namespace app
