/*
 * Plays one-second tones through AudioManager and AITTSAudioPlayer and counts the ends they
 * report. The fixture runs a local HTTP server on its own thread, which hands out the tone and
 * counts requests, so the cache can be checked. Tests start a clip and then run engine time with
 * runSeconds, during which loading, playing and callbacks take place.
 */
#include "app/voice/AudioManager.h"
#include "app/voice/AITTSAudioPlayer.h"
#include "base/Paths.h"
#include "engine/audio/SoundFile.h"
#include "tests/engine/audio/TestSounds.h"
#include "tests/support/EngineTest.h"

#include <httplib.h>

using namespace engine;

namespace app {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        writeSound(file, tone(440, 1));
        // One request per connection, so that no idle connection stays open when the server is
        // stopped.
        server.set_keep_alive_max_count(1);
        server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            // page.mp3 answers with HTML under an audio name, to give a download that arrives but
            // cannot be decoded.
            response.body = request.matches[1] == "page.mp3" ? "<html>" : *readFile(file);
        });
        host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        // stop() has no effect on a server that is not yet running, and the listener would then
        // never be joined.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    // The listener does not watch its stop token, so the server must be stopped before the jthread
    // member joins.
    ~AudioManagerTest() override { server.stop(); }

    AudioManager& player = AudioManager::Instance();
    const Path file = dataFolder() / "tone.mp3";
    int ends = 0;
    const Action countEnd = [this] { ++ends; };
    // Raised on the server's threads and read by the test, hence atomic.
    std::atomic<int> requests = 0;
    httplib::Server server;
    // Declared after server, so it is joined before the server it uses is destroyed.
    std::jthread listener;
    std::string host;
};

TEST_F(AudioManagerTest, CachesADownloadOnlyWhenItDecodes) {
    for (int play = 1; play <= 2; ++play) {
        player.PlayMp3(host + "/song.mp3?token=1", {}, countEnd);
        runSeconds(1.5);
        EXPECT_EQ(ends, play);
    }
    // The second play came from the cache. The query is not part of the file name, as the listing
    // below shows.
    EXPECT_EQ(requests, 1);

    bool failed = false;
    player.PlayUrl(host + "/page.mp3", {}, countEnd);
    player.onMp3PlayErr = [&] { failed = true; };
    runSeconds(0.5);
    EXPECT_TRUE(failed);
    // A failed load goes to onMp3PlayErr and does not count as an end.
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(listFiles(cacheFolder() / "audios"), testing::ElementsAre(cacheFolder() / "audios/song.mp3"));
}

TEST_F(AudioManagerTest, AStopOrANewPlayCancelsAPendingLoad) {
    player.PlayMp3(host + "/song.mp3", {}, countEnd);
    player.StopMp3();
    runSeconds(0.2);
    EXPECT_FALSE(player.isPlaying());

    player.PlayMp3(host + "/song.mp3", {}, countEnd);
    // The effect takes the place of the song that is still loading, so the song's end stays
    // unreported even after two seconds.
    player.PlaySoundEffect(AudioManager::SoundEffect::Right);
    runSeconds(0.2);
    EXPECT_TRUE(player.isPlaying());
    runSeconds(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(AudioManagerTest, AWaitingOrPausedClipHasNotEnded) {
    float length = 0;
    float position = 0;
    player.PlayAnswerMdMp3(
        file, false, [&](float time, float) { position = time; }, countEnd, [&](float total) { length = total; });
    // The false above loads the clip without starting it: the length arrives, yet two seconds of
    // waiting are no end.
    runSeconds(2);
    EXPECT_NEAR(length, 1, 0.01);
    player.PlayOrPause();
    player.Seek(0.5f);
    runSeconds(0.25);
    player.Pause();
    runSeconds(2);
    // Seeking to 0.5 and playing 0.25 seconds gives 0.75, and the pause holds it there.
    EXPECT_NEAR(position, 0.75, 0.03);
    EXPECT_EQ(ends, 0);
    player.PlayOrPause();
    runSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioManagerTest, TheClipPlayerReportsEachEndAndRefusesNamesThatArePaths) {
    AITTSAudioPlayer& clips = AITTSAudioPlayer::Instance();
    clips.playMp3(file, countEnd);
    clips.playMp3(file, countEnd);
    clips.writeLocalMp3("../escaped", *readBytes(file), countEnd);
    runSeconds(1.5);
    // Both ends arrive within 1.5 seconds, less than the two clips would take one after the other.
    // The refused name adds no third end.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(fileExists(generatedFolder() / "mp3/escaped.mp3"));

    clips.playData(*readBytes(file), countEnd);
    runSeconds(0.5);
    clips.StopMp3();
    runSeconds(1);
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace app
