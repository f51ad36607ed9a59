/*
 * Drives the crash log, the album and the camera capture through real files, then reads back what
 * they left on disk. The capture test encodes a red film, feeds it to the shared camera, records
 * it while a tone sounds in the shared audio mix, and decodes the take again. Outcomes arrive
 * through a callback, so frames are run before they are checked.
 */
#include "base/Paths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/video/playback/SoundTrack.h"
#include "platform/host/Activity.h"
#include "platform/host/Album.h"
#include "platform/host/VideoCapture.h"
#include "tests/support/EngineTest.h"

#include <csignal>

namespace platform::host {
namespace {

using namespace engine;
using namespace testing;

class HostTest : public EngineTest {};

TEST_F(HostTest, ACrashLeavesALogUntilItIsDeleted) {
    EXPECT_EQ(activity().getCrashLogString(), "");
    // The death test runs this statement in a child process, so the log must outlive the child for
    // the parent to read it. The signal must still kill the child after it is logged.
    EXPECT_EXIT((activity().onAppStart(), std::abort()), KilledBySignal(SIGABRT), "");
    EXPECT_THAT(activity().getCrashLogString(), AllOf(HasSubstr("SIGABRT\n"), HasSubstr("platform_host_tests")));
    activity().deleteCrashLog();
    EXPECT_EQ(activity().getCrashLogString(), "");
}

TEST_F(HostTest, TheAlbumOverwritesNothingAndKeepsNamesInside) {
    const Path album = activity().albumFolder(), source = dataFolder() / "take.mp4";
    writeFile(source, "film");
    EXPECT_EQ(addToAlbum(album, source, "song"), album / "song.mp4");
    // The extension is not doubled, and as song.mp4 now exists the copy gets a number instead of
    // replacing it.
    EXPECT_EQ(addToAlbum(album, source, "song.mp4"), album / "song (2).mp4");
    EXPECT_EQ(addToAlbum(album, source, "../../out.mp4").value().parent_path(), album);
    EXPECT_FALSE(addToAlbum(album, dataFolder() / "missing.png", "x"));
}

TEST_F(HostTest, ACaptureHoldsThePicturesAndTheSoundWithoutItsPause) {
    const Path film = dataFolder() / "film.mp4", take = dataFolder() / "takes/take.mp4";
    Mp4Writer writer(film, {64, 64}, 5);
    for (int index = 0; index < 5; ++index)
        writer.addPicture(Picture({64, 64}, Color(1, 0, 0)), index);
    // The film's own sound is silence, so a peak found in the take comes from the tone.
    writer.addSound(std::vector<float>(MixRate));
    writer.finish();

    VideoCapture& camera = VideoCapture::instance();
    EXPECT_TRUE(activity().requestPermission(Activity::cameraPermission)) << "A missing camera is no refusal";
    camera.feedFile(film);
    std::vector<bool> outcomes;
    camera.setFrameCallback({{}, [&](bool isSuccess) { outcomes.push_back(isSuccess); }});
    const Texture preview = Texture::fromId(camera.videoProcessCreate(1));

    camera.videoProcessStartCaptureWithPath(take);
    runSeconds(0.1);
    camera.videoProcessEndCapture();
    runFrames();
    EXPECT_THAT(outcomes, ElementsAre(false)) << "The camera was not running";
    EXPECT_THAT(listFiles(take.parent_path()), IsEmpty());

    Sound tone;
    // Three seconds of tone outlast the two seconds run below, pause included.
    for (int i = 0; i < 3 * MixRate; ++i)
        tone.samples.push_back(0.5f * std::sin(i * 0.05f));
    audioSystem().room().play(tone);
    camera.videoProcessStart();
    camera.videoProcessStartCaptureWithPath(take);
    runSeconds(0.5);
    camera.videoProcessPauseCapture();
    runSeconds(1);
    camera.videoProcessResumeCapture();
    runSeconds(0.5);
    EXPECT_GT(preview.picture().color(1279, 719).r, 0.9f);
    // Clearing during a capture also finishes the take, without a call to videoProcessEndCapture.
    camera.videoProcessClear();
    runFrames();
    EXPECT_THAT(outcomes, ElementsAre(false, true));

    // The pause falls at 0.5 s of the take, so 0.8 s looks at a picture filmed after resuming.
    const Color filmed = CameraFeed::openFile(take, {16, 9})->take(0.8).value().color(8, 4);
    EXPECT_GT(filmed.r - filmed.b, 0.9f);

    auto decoder = StreamDecoder::open(take, StreamKind::Sound);
    ASSERT_TRUE(decoder);
    // Two halves of 0.5 s were recorded; keeping the pause would give about 2 s.
    EXPECT_NEAR(decoder->duration(), 1, 0.08);
    float peak = 0;
    // Declared after peak, so the connection is destroyed before the variable its callback writes
    // to.
    const AudioConnection speaker = audioSystem().tapOutput(
        [&](std::span<const float> block, double) { peak = std::max(peak, std::ranges::max(block)); });
    SoundTrack sound(std::move(decoder));
    sound.playAt(0.6);
    runFrames(5);
    EXPECT_GT(peak, 0.3f);
}

} // namespace
} // namespace platform::host
