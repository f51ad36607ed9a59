/*
 * Works out each folder from an override, the environment or the place of the executable. The
 * overrides sit in one state behind a mutex, where an empty path means that none is chosen.
 * Packaged files are looked up in the content folder first and fall back to the generated one.
 */
#include "base/Paths.h"

#include <cstdlib>
#include <mutex>

namespace base {
namespace {

struct ChosenFolders {
    // Not recursive: code that holds it must not call `dataFolder` or `contentFolder`.
    std::mutex mutex;
    Path data;
    Path content;
};

// Never destroyed: static destructors save files too.
ChosenFolders& chosen() {
    static auto* folders = new ChosenFolders;
    return *folders;
}

Path normalised(const Path& folder) {
    // Appending "" adds a closing separator for `parent_path` to take off, so "/a/b" and "/a/b/"
    // both give "/a/b".
    return folder.empty() ? folder : (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

Path installFolder() {
    return executablePath().parent_path().parent_path();
}

Path defaultDataFolder() {
    if (const auto folder = environmentVariable("STRUMBOOK_DATA"))
        return *folder;
    const Path home = environmentVariable("HOME").value_or(".");
    return Path(environmentVariable("XDG_DATA_HOME").value_or(home / ".local/share")) / "strumbook";
}

} // namespace

Path executablePath() {
    static const Path path = std::filesystem::read_symlink("/proc/self/exe");
    return path;
}

Path contentFolder() {
    const std::scoped_lock lock(chosen().mutex);
    return chosen().content.empty() ? installFolder() / "content" : chosen().content;
}

Path generatedFolder() {
    return installFolder() / "generated";
}

Path packagedFile(std::string_view relativePath) {
    // Joining a path with a leading slash would replace the folder, so the root is dropped first.
    const Path relative = Path(relativePath).relative_path();
    const Path written = contentFolder() / relative;
    return fileExists(written) || folderExists(written) ? written : generatedFolder() / relative;
}

Path dataFolder() {
    const std::scoped_lock lock(chosen().mutex);
    // The default is worked out once and kept; later changes to the environment count only after
    // `setDataFolder` is given an empty path.
    if (chosen().data.empty())
        chosen().data = normalised(defaultDataFolder());
    createFolder(chosen().data);
    return chosen().data;
}

Path cacheFolder() {
    const Path folder = dataFolder() / "cache";
    createFolder(folder);
    return folder;
}

void setDataFolder(const Path& folder) {
    const std::scoped_lock lock(chosen().mutex);
    chosen().data = normalised(folder);
}

void setContentFolder(const Path& folder) {
    const std::scoped_lock lock(chosen().mutex);
    chosen().content = normalised(folder);
}

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace base
