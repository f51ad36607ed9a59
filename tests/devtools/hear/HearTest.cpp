#include "engine/audio/SoundFile.h"
#include "tests/support/Command.h"

namespace {

using namespace base;

// A beat list that the sound cannot hold is refused at once, naming the fault, rather than heard for ever.
TEST(Hear, RefusesBeatsThatTheSoundCannotHold) {
    const support::ExpectedExit cases[] = {
        {"0 0.5 1:0\n0.5 0.5 2:1\n", 0, ""},
        {"0 0.5 1:0\n99999999 0.5 1:0\n", 1, "beat 1 starts at 99999999 s, after the 1.000 s of"},
        {"0.5 0.5 1:0\n0.25 0.5 1:0\n", 1, "beat 1 starts before the one above it"},
        {"0 -1 1:0\n", 1, "\"0 -1 1:0\" does not begin with SECONDS DURATION"},
        {"0 0 1:0\n", 1, "does not begin with SECONDS DURATION"},
    };
    const TemporaryFolder folder;
    ASSERT_TRUE(engine::writeSound(folder.path() / "silence.wav",
                                   {.rate = 16000, .channels = 1, .samples = std::vector<float>(16000)}));
    support::expectExits(
        folder.path(), "events",
        fmt::format("timeout 60 '{}' beats events silence.wav >/dev/null", support::builtProgram("hear").string()),
        cases);
}

// A chord on a long beat is looked at for longer than a note, so its answer comes well after the beat.
TEST(Hear, AnswersEveryBeatOnceTheSoundHasEnded) {
    const TemporaryFolder folder;
    ASSERT_TRUE(engine::writeSound(folder.path() / "silence.wav",
                                   {.rate = 16000, .channels = 1, .samples = std::vector<float>(16000)}));
    writeFile(folder.path() / "events", "0 0.2 1:0\n0.2 1 1:0 2:1 3:0 4:2 5:3\n");
    EXPECT_EQ(support::runCommand(fmt::format("cd '{}' && timeout 60 '{}' beats events silence.wav",
                                              folder.path().string(), support::builtProgram("hear").string())),
              "0 0 0\n1 0 0\n");
}

} // namespace
