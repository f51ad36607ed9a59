/*
 * Forks a child that changes mounts only for itself, runs a test's work there and sends the
 * resulting text back through a pipe. The two namespace runners differ only in the mount they ask
 * for. Since the work runs in a forked copy, what it changes in memory never reaches the caller.
 */
#include "tests/support/disk/SmallDisk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {

namespace {

/// Runs `work` in a process and mount namespace of its own, once `mountIt` has changed what the test sees there.
std::optional<std::string> inMountNamespace(const std::function<bool()>& mountIt,
                                            const std::function<std::string()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    // Read before unshare, since a new user namespace without a map shows the overflow id instead.
    const uid_t user = getuid();
    const gid_t group = getgid();
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        const bool isolated = user == 0 ? unshare(CLONE_NEWNS) == 0 : unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
        // Not through writeFile: these files take their text in place, not by a rename.
        const auto set = [](const char* file, const std::string& text) {
            const int descriptor = open(file, O_WRONLY);
            const bool done = descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text);
            close(descriptor);
            return done;
        };
        // The kernel refuses gid_map to an unprivileged process until setgroups is denied. User
        // 1000 gets "1000 1000 1", one id that is the same inside and out.
        if (isolated && user != 0) {
            set("/proc/self/setgroups", "deny");
            set("/proc/self/uid_map", fmt::format("{} {} 1", user, user));
            set("/proc/self/gid_map", fmt::format("{} {} 1", group, group));
        }
        // Made private first, so that what mountIt mounts does not spread to the parent's
        // namespace.
        const bool mounted = isolated && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 && mountIt();
        const std::string failures = mounted ? work() : "\x01";
        [[maybe_unused]] const ssize_t written = write(pipe[1], failures.data(), failures.size());
        _exit(0);
    }
    // While the parent itself holds a write end, read would never come to the end.
    close(pipe[1]);
    std::string failures;
    char block[4096];
    // Drained before waitpid: a text larger than the pipe holds would block the child, and both
    // would wait.
    for (ssize_t count; (count = read(pipe[0], block, sizeof block)) > 0;)
        failures.append(block, count);
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    // An empty text is a real result, work without failures.
    return failures == "\x01" ? std::nullopt : std::optional(failures);
}

} // namespace

std::optional<std::string> onSmallDisk(const base::Path& folder, size_t bytes,
                                       const std::function<std::string()>& work) {
    return inMountNamespace(
        [&] { return mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0; }, work);
}

std::optional<std::string> onReadOnlyFolder(const base::Path& folder, const std::function<std::string()>& work) {
    // The first bind ignores MS_RDONLY, so a remount has to set it.
    return inMountNamespace(
        [&] {
            return mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        },
        work);
}

void fill(const base::Path& file) {
    const std::string block(65536, '\0');
    while (base::appendToFile(file, block)) {
    }
    // What is left is less than a block.
    for (size_t size = block.size() / 2; size > 0; size /= 2)
        while (base::appendToFile(file, std::string_view(block).substr(0, size))) {
        }
}

} // namespace tests
