// Runs a shell command for a test that checks our files with outside tools, such as tar, md5sum or curl.
#pragma once

#include <cstdio>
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

} // namespace support
