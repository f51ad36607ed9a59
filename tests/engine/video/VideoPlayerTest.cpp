/*
 * Writes a short film with Mp4Writer, plays it with VideoPlayer, and tells the place in the film
 * from the grey of the picture and the loudness of the mixed output. The fixture's constructor
 * makes the film and gathers the player's events in order. Time passes through runSeconds, so each
 * expected figure follows from the seconds run so far and from the tone lying between 2 and 3
 * seconds.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/video/capture/Mp4Writer.h"
#include "engine/video/playback/VideoDisplay.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using enum VideoEvent;
using testing::ElementsAre;

/// The film lasts four seconds. Each is a quarter brighter than the last, and only the third has sound.
class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        constexpr PixelSize size(64, 48);
        constexpr int framesPerSecond = 10;
        Mp4Writer writer(film, size, framesPerSecond);
        for (int frame = 0; frame < 4 * framesPerSecond; ++frame) {
            const int second = frame / framesPerSecond;
            // The greys are 0, 0.25, 0.5 and 0.75, which shownSecond turns back into 0 to 3.
            const float grey = second / 4.0f;
            writer.addPicture(Picture(size, {grey, grey, grey, 1}), frame);
            // addSound is given no time, so the silent seconds are written as zeros to bring the
            // tone to its place.
            std::vector<float> sound(MixRate / framesPerSecond);
            // A frame lasts a tenth of a second, which is 44 whole waves at 440 Hz, so starting
            // again from i = 0 leaves no jump between frames.
            for (size_t i = 0; second == 2 && i < sound.size(); ++i)
                sound[i] = 0.5f * std::sin(i * 2 * std::numbers::pi_v<float> * 440 / MixRate);
            writer.addSound(sound);
        }
        writer.finish();
        player.onEvent.add([this](VideoEvent event) { events.push_back(event); });
    }

    // Rounding absorbs what encoding does to the grey: 0.47 times 4 is 1.88 and still gives 2.
    int shownSecond() const { return static_cast<int>(std::lround(player.texture().picture().color(30, 20).g * 4)); }

    /// For how much of that time the speaker sounds.
    static double soundDuring(double seconds) {
        double heard = 0;
        // Counts whole blocks whose peak is above 0.1, so the result is exact to about a block at
        // either end of the tone; hence the tolerances of 0.06. The size is divided by the
        // channels because a block holds a value for each.
        const AudioConnection tap = audioSystem().tapOutput([&](std::span<const float> block, double) {
            if (std::ranges::max(block) > 0.1f)
                heard += secondsOf(block.size() / MixChannels);
        });
        runSeconds(seconds);
        return heard;
    }

    TemporaryFolder folder;
    // Takes its path from folder, so it must be declared after it; both are ready before the
    // constructor's body writes the film.
    Path film = folder.path() / "film.mp4";
    VideoPlayer& player = Node::create("Player", canvas()).addComponent<VideoPlayer>();
    std::vector<VideoEvent> events;
};

TEST(Mp4Writer, WhatAKillLeavesOfAFilmBeingWrittenIsClearedAsAnUnfinishedWrite) {
    const TemporaryFolder folder;
    constexpr PixelSize size(64, 48);
    Mp4Writer writer(folder.path() / "film.mp4", size, 10);
    writer.addPicture(Picture(size, Color::black()), 0);
    // finish has not been called and the writer is still open, as after a kill. An age of zero
    // seconds lets even this fresh file count as left behind.
    ASSERT_EQ(listFiles(folder.path()).size(), 1u);
    EXPECT_EQ(removeUnfinishedWrites(folder.path(), std::chrono::seconds(0)), 1);
}

TEST_F(VideoPlayerTest, PlaysPicturesAndSoundInStepToTheEndAndThenStartsOver) {
    ASSERT_TRUE(player.open(film, true));
    EXPECT_NEAR(player.durationMs(), 4000, 100);
    EXPECT_EQ(soundDuring(1.9), 0);
    EXPECT_EQ(shownSecond(), 1);
    // Plays from 1.9 to 3.2 seconds, which takes in the whole second of tone.
    EXPECT_NEAR(soundDuring(1.3), 1, 0.06);
    EXPECT_EQ(shownSecond(), 3);

    runSeconds(2);
    EXPECT_TRUE(player.isFinished());
    EXPECT_THAT(events, ElementsAre(FinishedBuffering, ReadyToPlay, FirstFrameReady, FinishedPlaying));

    player.play();
    runSeconds(0.5);
    EXPECT_EQ(shownSecond(), 0);
    EXPECT_NEAR(soundDuring(3), 1, 0.06);
}

TEST_F(VideoPlayerTest, SeeksEitherWayAndKeepsItsPlaceWhenStopped) {
    player.open(film, false);
    // Goes back and then forward. The player is not playing, so the picture must follow the seek
    // alone, and at 2200 ms the tone must stay silent.
    for (const int second : {3, 1, 2}) {
        player.seek(second * 1000 + 200);
        EXPECT_EQ(soundDuring(0.1), 0);
        EXPECT_EQ(shownSecond(), second);
    }
    player.play();
    EXPECT_NEAR(soundDuring(0.3), 0.3, 0.06);
    player.stop();
    EXPECT_EQ(soundDuring(1), 0);
    // 2200 ms plus the 0.3 seconds played. Half a second of tone is left, which is what playing on
    // gives below.
    EXPECT_NEAR(player.currentMs(), 2500, 40);
    player.play();
    EXPECT_NEAR(soundDuring(1), 0.5, 0.06);
}

TEST_F(VideoPlayerTest, AHiddenPlayerGoesOnAtItsOwnPaceOnlyWhileDisplaysShowIt) {
    Node& screens = Node::create("Screens", canvas());
    for (const char* name : {"One", "Two"})
        Node::create(name, screens).addComponent<VideoDisplay>().player = player;
    player.open(film, true);
    player.node().setActive(false);
    runSeconds(1);
    // Two displays show the player, yet one second moves it by 1000 ms and not by 2000.
    EXPECT_NEAR(player.currentMs(), 1000, 40);
    EXPECT_EQ(screens.at<VideoDisplay>("Two").texture(), player.texture());

    screens.setActive(false);
    runSeconds(1);
    EXPECT_NEAR(player.currentMs(), 1000, 40);
}

TEST_F(VideoPlayerTest, RefusesWhatIsNoVideo) {
    const Path playlist = folder.path() / "playlist.mp4";
    // The list names the fixture's real film, so it is refused for being a list and not for
    // leading nowhere.
    writeFile(playlist, "ffconcat version 1.0\nfile film.mp4\nduration 4\n");
    EXPECT_FALSE(player.open(playlist, true));
    EXPECT_FALSE(player.open(folder.path() / "missing.mp4", true));

    // Opening an address succeeds at first, and the failure arrives later as an event. That Error
    // stands alone also shows that the two refusals above sent none.
    EXPECT_TRUE(player.open("http://127.0.0.1:1/film.mp4", true));
    runSeconds(0.2);
    EXPECT_THAT(events, ElementsAre(Error));
    EXPECT_FALSE(player.isPlaying());
}

} // namespace
} // namespace engine
