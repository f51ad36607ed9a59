/*
 * Follows speech from text to sound: first the phonemes a text turns into, then the samples of a
 * finished clip, then the controller that plays sentences and reports how they ended. The
 * controller is a single shared instance; the test draws audio from the engine and has the events
 * delivered itself, so the order of its steps decides what the listener sees.
 */
#include "platform/speech/SynthController.h"
#include "platform/speech/Synthesis.h"
#include "tests/engine/audio/TestSounds.h"

#include <gtest/gtest.h>

namespace platform::speech {
namespace {

TEST(Speech, MusicalWordsNumbersAndLettersAreReadAsATeacherReadsThem) {
    // Each text must sound like the pinyin beside it. The same character can differ by word: 调 is
    // tiao2 in 调音 but diao4 in 变调夹, and 2 is liang3 before 个 but er4 after 第.
    const std::pair<const char*, const char*> cases[] = {
        {"弹奏", "tan2 zou4"},       {"调音", "tiao2 yin1"},     {"变调夹", "bian4 diao4 jia1"},
        {"重升", "chong2 sheng1"},   {"乐器", "yue4 qi4"},       {"2个", "liang3 ge5"},
        {"12个", "shi2 er4 ge5"},    {"第2弦", "di4 er4 xian2"}, {"32品", "san1 shi2 er4 pin3"},
        {"G 和弦", "ji4 he2 xian2"},
    };
    const auto sounds = [](const char* text) {
        std::string phonemes = phonemesOf(text);
        // Spacing, stress and pause marks depend on how a text is split into words, which differs
        // between characters and pinyin, so they are dropped on both sides.
        std::erase_if(phonemes, [](char mark) { return std::string_view(" ',_|").find(mark) != std::string::npos; });
        return phonemes;
    };
    for (const auto& [text, pinyin] : cases) {
        EXPECT_EQ(sounds(text), sounds(pinyin)) << text;
    }
}

TEST(Speech, AClipStartsAndEndsInSilence) {
    for (const char* text : {"G 和弦", "这根弦准了", "4"}) {
        const auto sound = synthesize(text);
        ASSERT_TRUE(sound) << text;
        // A clip that began or ended away from zero would click.
        EXPECT_LT(std::abs(sound->samples.front()), 0.002) << text;
        EXPECT_LT(std::abs(sound->samples.back()), 0.002) << text;
        EXPECT_GT(engine::levelOf(sound->samples), 0.05) << text;
    }
}

struct Listener : SpeachListener {
    void onSpeechFinish(int64_t) override { events += "finish "; }
    void onPlayMp3Finish() override { events += "mp3 "; }
    void onSpeechError() override { events += "error "; }

    // One growing string shows the order of the events as well as their number.
    std::string events;
};

TEST(Speech, EverySentenceThatIsNotStoppedEndsOnce) {
    SynthController& controller = SynthController::getInstance();
    const auto listener = std::make_shared<Listener>();
    controller.create(listener);
    const auto wait = [&](double seconds) {
        const double level = engine::levelOf(engine::outputOf(seconds));
        controller.deliverEvents();
        // The second call must find nothing left; an event delivered twice would show up in the
        // string.
        controller.deliverEvents();
        return level;
    };

    controller.speak("你好");
    EXPECT_GT(wait(0.1), 0.01);
    EXPECT_EQ(listener->events, "");
    wait(2);
    // A sentence with nothing to pronounce ends with an error instead of a finish.
    controller.speak("。");
    wait(0.1);
    controller.speak("再见");
    // Stopped before any output is drawn: it must stay silent and report nothing.
    controller.stop();
    EXPECT_EQ(wait(2), 0);
    EXPECT_EQ(listener->events, "finish error ");
}

} // namespace
} // namespace platform::speech
