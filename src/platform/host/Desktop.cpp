/*
 * Hands an address to the desktop's opener in a child process, and finds the pictures folder in
 * the user's XDG settings, or else under the home folder.
 */
#include "platform/host/Desktop.h"

#include "base/Paths.h"
#include "base/Text.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace platform::host {

using namespace base;

bool openInBrowser(const std::string& url) {
    // posix_spawnp wants writable argument strings, hence the local copies.
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};

    // A browser outlives the app, and must not keep its sockets and devices open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    // A child that nobody waits for stays a zombie. Waiting blocks, so a detached thread does it,
    // with its own copy of the process id.
    if (started)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Tells whether the opener was launched, not whether it managed to open the address.
    return started;
}

Path picturesFolder() {
    const std::string home = environmentVariable("HOME").value_or(dataFolder());
    const Path settings = environmentVariable("XDG_CONFIG_HOME").value_or(home + "/.config");
    for (const std::string& line : splitLines(readFile(settings / "user-dirs.dirs").value_or(""))) {
        // XDG_PICTURES_DIR="$HOME/Photos" splits at the quotes into the key, the path and an empty
        // rest. A commented line fails the comparison with the key.
        const std::vector<std::string> parts = split(line, '"');
        if (parts.size() == 3 && parts[0] == "XDG_PICTURES_DIR=")
            return replaceAll(parts[1], "$HOME", home);
    }
    return Path(home) / "Pictures";
}

} // namespace platform::host
