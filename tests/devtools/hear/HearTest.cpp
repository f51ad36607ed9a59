#include "base/Files.h"
#include "base/Paths.h"
#include "engine/audio/SoundFile.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using namespace base;

// A beat list that the sound cannot hold is refused at once, naming the fault, rather than heard for ever.
TEST(Hear, RefusesBeatsThatTheSoundCannotHold) {
    const struct {
        const char* events;
        int exitCode;
        const char* message;
    } cases[] = {
        {"0 0.5 1:0\n0.5 0.5 2:1\n", 0, ""},
        {"0 0.5 1:0\n99999999 0.5 1:0\n", 1, "beat 1 starts at 99999999 s, after the 1.000 s of"},
        {"0.5 0.5 1:0\n0.25 0.5 1:0\n", 1, "beat 1 starts before the one above it"},
        {"0 -1 1:0\n", 1, "\"0 -1 1:0\" does not begin with SECONDS DURATION"},
        {"0 0 1:0\n", 1, "does not begin with SECONDS DURATION"},
    };
    const TemporaryFolder folder;
    ASSERT_TRUE(engine::writeSound(folder.path() / "silence.wav",
                                   {.rate = 16000, .channels = 1, .samples = std::vector<float>(16000)}));
    const Path program = executablePath().parent_path() / "../bin/hear";
    const std::string command = fmt::format("cd '{}' && timeout 60 '{}' beats events silence.wav >/dev/null 2>errors",
                                            folder.path().string(), program.string());

    for (const auto& [events, exitCode, message] : cases) {
        writeFile(folder.path() / "events", events);
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), exitCode) << events;
        EXPECT_THAT(readFile(folder.path() / "errors").value(), testing::HasSubstr(message)) << events;
    }
}

} // namespace
