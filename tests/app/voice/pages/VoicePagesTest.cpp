/*
 * Opens the sample player panel on a generated sound file and follows its time text, its button
 * and the shared AudioManager. A further test checks how trailing filler bytes are taken off a
 * clip. The panel gets its file through a JSON object with a path, and loading takes some frames,
 * so tests run frames before they look.
 */
#include "app/core/pages/PanelManager.h"
#include "app/voice/AudioManager.h"
#include "app/voice/pages/WriteLocalMp3.h"
#include "base/Paths.h"
#include "engine/audio/SoundFile.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "tests/engine/audio/TestSounds.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

class SamplePage : public EngineTest {
protected:
    // Panels and players are singletons, and without this a test would start with those of the one
    // before.
    ~SamplePage() override { SingletonBase::releaseAll(); }

    Ref<Node> open(double seconds) {
        const Path file = dataFolder() / "sample.wav";
        writeSound(file, tone(440, seconds, 8000));
        Json sample = Json::object();
        sample.set("path", file.string());
        canvas();
        return PanelManager::Instance().ShowPanle(UIName::SampleAudioPlayerPanel, {}, {sample});
    }
};

TEST_F(SamplePage, ShowsThePositionAndOffersPlayAgainAfterEveryEnd) {
    const Ref<Node> page = open(125.2);
    runFrames(5);
    const Text& duration = page->at<Text>("Card/Duration");
    const Image& button = page->at<Image>("Card/Play/Image");
    for (int round = 0; round < 2; ++round) {
        AudioManager::Instance().Seek(65.4f);
        runFrames();
        EXPECT_EQ(duration.text(), "1:05/2:05");
        EXPECT_EQ(button.sprite(), Sprite::load("icon:pause"));
        // Leaves 0.2 seconds of the 125.2, so the clip ends by itself within the second that
        // follows.
        AudioManager::Instance().Seek(125);
        runSeconds(1);
        EXPECT_EQ(duration.text(), "0:00/2:05");
        EXPECT_EQ(button.sprite(), Sprite::load("icon:play_arrow"));
        tap(page->at("Card/Play"));
        // The quick second tap must not leave the clip stopped, as the next round expects the
        // pause icon again.
        tap(page->at("Card/Play"));
        runFrames(5);
    }
}

TEST_F(SamplePage, StaysSilentWhenClosedWhileLoading) {
    open(1);
    runFrames();
    // The test means something only if the clip is still loading when the panel closes.
    ASSERT_FALSE(AudioManager::Instance().isPlaying());
    PanelManager::Instance().ClosePanel(UIName::SampleAudioPlayerPanel);
    runFrames(5);
    EXPECT_FALSE(AudioManager::Instance().isPlaying());
}

TEST(ClipWriter, FindsWholeBlocksOfFillerAtTheEnd) {
    struct Case {
        size_t size, filler, length;
    };
    for (const auto [size, filler, length] :
         {Case{1000, 192, 856}, {1000, 193, 784}, {72, 72, 72}, {73, 72, 1}, {0, 0, 0}}) {
        Bytes bytes(size - filler, 1);
        bytes.resize(size, 0x55);
        EXPECT_EQ(WriteLocalMp3::lengthWithoutFiller(bytes), length) << size << " " << filler;
    }
}

} // namespace
} // namespace app
