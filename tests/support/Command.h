// Runs a shell command for a test that checks our files with outside tools, such as tar, md5sum or curl, or that
// runs one of our own programs as a user would.
#pragma once

#include "base/Files.h"
#include "base/Paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <span>
#include <string>

namespace support {

/// What the command printed on its standard output.
inline std::string runCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    pclose(pipe);
    return output;
}

/// One of the programs that the build makes beside the tests, such as "drive".
inline base::Path builtProgram(std::string_view name) {
    return base::executablePath().parent_path() / "../bin" / name;
}

/// How a run of a program should end, given its input: with this exit code and this among its error lines.
struct ExpectedExit {
    const char* input;
    int exitCode;
    const char* message;
};

/// For each case: writes its input to the file `inputName` in `folder`, runs `command` there and checks its end.
inline void expectExits(const base::Path& folder, std::string_view inputName, std::string_view command,
                        std::span<const ExpectedExit> cases) {
    const std::string run = fmt::format("cd '{}' && {} 2>errors", folder.string(), command);
    for (const auto& [input, exitCode, message] : cases) {
        base::writeFile(folder / inputName, input);
        const int status = std::system(run.c_str());
        EXPECT_EQ(WEXITSTATUS(status), exitCode) << input;
        EXPECT_THAT(base::readFile(folder / "errors").value(), testing::HasSubstr(message)) << input;
    }
}

} // namespace support
