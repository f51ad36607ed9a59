// Reading and writing whole files, and looking after folders. Nothing here throws: failure is in the result.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Path = std::filesystem::path;
using Bytes = std::vector<uint8_t>;

inline std::string_view asChars(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// The file's bytes as they are; none when it cannot be read.
std::optional<std::string> readFile(const Path& path);
std::optional<Bytes> readBytes(const Path& path);
/// The file as UTF-8 text. A byte-order mark is obeyed (UTF-8 or UTF-16) and dropped.
std::optional<std::string> readTextFile(const Path& path);

/// What a write came to: true when it went through; otherwise the system's reason (an `errno` value).
class Saved {
public:
    Saved() = default;
    explicit Saved(int error) : _error(error) {}

    explicit operator bool() const { return _error == 0; }
    int error() const { return _error; }
    /// The disk, or the user's share of it, is full.
    bool lackedRoom() const;

private:
    int _error = 0;
};

enum class FileAccess { Default, OwnerOnly };
/// When a write reaches the disk. `Later` suits a file that can be made again and is checked where it is read, such as
/// a copy of a packaged file, written by the hundred: it is renamed into place unsynced, so that after a power cut it
/// may be empty or short, though never a mix of old and new.
enum class Sync { Now, Later };

/// Writes through a temporary name that is synced to the disk and then renamed over the file, whose folder is synced in
/// turn: the file holds its old or its new content whenever the process or the power ends, and the new one once this
/// has succeeded. A failure before the rename leaves the old content. Creates missing folders. A failure is also
/// logged as a warning, once for a file until a write to it succeeds.
Saved writeFile(const Path& path, std::string_view content, FileAccess access = FileAccess::Default,
                Sync sync = Sync::Now);
Saved writeFile(const Path& path, std::span<const uint8_t> content, FileAccess access = FileAccess::Default,
                Sync sync = Sync::Now);
/// Creates the file and its folders when they are missing. Not synced: what is appended is made safe by the
/// `moveFile` that finishes it, or is a log that may lose its last lines.
Saved appendToFile(const Path& path, std::string_view content);
/// These two create missing folders and replace an existing target as `writeFile` does, synced alike.
Saved copyFile(const Path& from, const Path& to);
/// How a file written under a temporary name takes its own.
Saved moveFile(const Path& from, const Path& to);
/// A new temporary name beside `path`, for a file that is written piece by piece and then moved into place; what a
/// kill leaves under it, `removeUnfinishedWrites` removes.
Path unfinishedPath(const Path& path);

bool fileExists(const Path& path);
bool folderExists(const Path& path);
/// 0 when there is no such file.
uint64_t fileSize(const Path& path);
/// With its parents; true when the folder exists afterwards.
bool createFolder(const Path& path);

enum class Depth { Top, Recursive };
/// The plain files of a folder, sorted. Links are neither listed nor followed.
std::vector<Path> listFiles(const Path& folder, Depth depth = Depth::Top);
/// The folders below a folder, sorted; links are neither listed nor followed.
std::vector<Path> listFolders(const Path& folder, Depth depth = Depth::Top);
uint64_t folderSize(const Path& folder);
/// Removes a file, or a folder with all in it; of a link, only the link. True when nothing is left.
bool removePath(const Path& path);
/// Removes what writes that a kill cut short left below the folder: the temporary files of `writeFile` and of
/// `unfinishedPath` that are older
/// than `age`, so that a write still under way is left alone. Returns how many went.
int removeUnfinishedWrites(const Path& folder, std::chrono::seconds age = std::chrono::minutes(1));

/// Turns outside text into one file name that stays in its folder: separators and control characters become "_", as do
/// the dots of "." and ".." and an empty text, and an overlong name is shortened. Ordinary names come back unchanged.
std::string plainFileName(std::string_view text);
/// One path segment that stays where it is put: not empty, no "." or "..", no separator. `plainFileName` leaves it as
/// it is.
bool isPlainFileName(std::string_view text);

/// A fresh private folder that is removed, with all in it, when the object goes. Throws when none can be made.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return _path; }

private:
    Path _path;
};

} // namespace base
