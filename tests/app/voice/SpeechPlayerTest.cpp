/*
 * Checks spoken prompts from the choice of clips to the callback after the sound. The fixture
 * writes captions, caption hiding and callbacks into one events list, so a test can compare their
 * order across requests. The audio engine is created before the player is used and freed after the
 * player is released. Times are measured in engine time, which runSeconds moves on.
 */
#include "app/native/audio/AudioProcess.h"
#include "app/voice/AICountDownUtil.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/PromptChain.h"
#include "engine/audio/SoundFile.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::AITTS {
namespace {

using com::brisolt::Audio::AudioProcess;
using testing::ElementsAre;

class SpeechPlayerTest : public EngineTest {
protected:
    SpeechPlayerTest() {
        AudioProcess::create(32000, 19, 0);
        player().onCaptionCallback = [this](bool isActive, const std::string& caption) {
            // An inactive caption is recorded as "hide", which keeps it apart from an active
            // caption with empty text.
            events.push_back(isActive ? caption : "hide");
        };
    }
    ~SpeechPlayerTest() override {
        player().Release();
        AudioProcess::free();
    }

    static AITTSPlayer& player() { return AITTSPlayer::Instance(); }
    Action note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    std::vector<std::string> events;
};

TEST_F(SpeechPlayerTest, AChainPlaysWithItsPausesAndCallsBackAfterTheSound) {
    const AITTSPlayer::Keys keys{"learn_chord_connection15", "buildup", "music_connect4"};
    const PromptChain chain = PromptChain::of(keys, std::nullopt).value();
    // With no pause given, the chain chooses its own: the last clip is followed by two of 600 ms,
    // making 7 entries. With empty0 one pause follows each of the three keys, making 6.
    EXPECT_THAT(chain.clipKeys, ElementsAre(keys[0], "empty200", keys[1], "empty400", keys[2], "empty600", "empty600"));
    EXPECT_EQ(PromptChain::of(keys, "empty0")->clipKeys.size(), 6);
    double length = 0;
    for (const std::string& file : chain.files()) {
        length += readSound(file).value().seconds();
    }

    player().speakGroup(keys, note("done"));
    // Stops 50 ms before the summed length of the clips; the 0.1 seconds below pass the end by as
    // much.
    runSeconds(length - 0.05);
    EXPECT_THAT(events, ElementsAre("有些难度，组成。这首歌我们上次还没有学习完，是否继续上次的学习？"));
    runSeconds(0.1);
    EXPECT_THAT(events, ElementsAre(chain.caption, "done", "hide"));
    EXPECT_FALSE(player().isPlaying());
}

TEST_F(SpeechPlayerTest, RequestsFollowEachOtherAlsoWhenTheyFail) {
    // One unknown key drops the whole group: neither the caption of "left" nor the callback turns
    // up in events.
    player().speakGroup({"left", "no such key"}, note("never"));
    player().speakMp3("/no/such/clip.mp3", note("missing"));
    player().speak("。", note("mute"), false, SpeakType::TTS);
    player().speak("你好", note("sentence"), false, SpeakType::TTS);
    player().speak("number3", note("count"));
    runSeconds(3);
    // A missing file and a text without sound still call back, so the requests queued behind them
    // go on.
    EXPECT_THAT(events, ElementsAre("missing", "。", "mute", "你好", "sentence", "hide", "count", "hide"));

    events.clear();
    AudioProcess::free();
    player().speak("left", note("no engine"));
    runSeconds(0.1);
    // Without an engine there is no sound, but caption, callback and hiding keep their order.
    EXPECT_THAT(events, ElementsAre("左", "no engine", "hide"));
}

TEST_F(SpeechPlayerTest, TheEndOfAnInterruptedSoundDoesNotEndTheNextRequest) {
    player().speak("你好", note("dropped"), false, SpeakType::TTS);
    player().speak("engine_Section_text11", note("done"), true);
    runSeconds(2);
    EXPECT_TRUE(player().isPlaying());
    // Called by hand while the second sound is playing; "done" must still come up exactly once,
    // and "dropped" not at all.
    player().speekDoneAndInvokeCallback();
    runSeconds(15);
    EXPECT_THAT(events, ElementsAre("你好", testing::StartsWith("恭喜你"), "done", "hide"));
}

TEST_F(SpeechPlayerTest, ACallbackMayCancelAndSpeakOrReleaseThePlayer) {
    player().speak("left", [this] {
        player().cancelSpeak();
        player().speak("right", [this] {
            // The caption callback was set on the released instance, so "up" on the new one leaves
            // no caption in events.
            player().Release();
            player().speak("up", note("fresh player"));
        });
    });
    runSeconds(4);
    EXPECT_THAT(events, ElementsAre("左", "右", "fresh player"));
}

TEST_F(SpeechPlayerTest, TheCountInCountsOneBarOnce) {
    AICountDownUtil& countIn = AICountDownUtil::Instance();
    double begin = Time::now();
    const auto stamp = [&](std::string_view what) {
        events.push_back(fmt::format("{}@{:.2f}", what, Time::now() - begin));
    };
    const auto start = [&] {
        begin = Time::now();
        countIn.Begin(
            120, 12, 8, [&] { stamp("done"); }, [&](int count, float) { stamp(std::to_string(count)); }, false);
    };

    start();
    runSeconds(0.3);
    start();
    runSeconds(3);
    // At 120 in 12/8 a count lasts 60 / 120 / 2 = 0.25 seconds, and six counts end at 1.50. The
    // second start sets the clock to zero and drops the first run, whose 4 and "done" do not
    // appear.
    EXPECT_THAT(events, ElementsAre("6@0.00", "5@0.25", "6@0.00", "5@0.25", "4@0.50", "3@0.75", "2@1.00", "1@1.25",
                                    "done@1.50"));
    EXPECT_FALSE(countIn.node().activeSelf());

    events.clear();
    start();
    countIn.Pause();
    runSeconds(1);
    countIn.Resume();
    countIn.Cancel();
    runSeconds(3);
    // Resume says the interrupted count again, here after one second of pause, and Cancel prevents
    // the remaining counts and "done".
    EXPECT_THAT(events, ElementsAre("6@0.00", "6@1.00"));
    EXPECT_FALSE(countIn.IsCounting());
}

} // namespace
} // namespace app::AITTS
