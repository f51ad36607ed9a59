/*
 * Reads, writes, lists and removes files, and replaces them whole: replaceFile() fills a hidden
 * file in the target's folder, syncs it unless told to leave that for later, and has name() rename
 * it over the target, so that a reader finds the old content or the new. writeFile() and
 * copyFile() rest on it, moveFile() renames and falls back to a copy, and appendToFile() writes in
 * place. Write errors travel as Saved values, and logged() warns of those from replacing and
 * moving.
 */
#include "base/Files.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <mutex>
#include <set>
#include <utility>

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr mode_t defaultMode = 0666;
constexpr mode_t ownerOnlyMode = 0600;

// EIO stands in when errno is 0, so that a failure is not passed on with the code 0.
Saved lastError() {
    return Saved(errno ? errno : EIO);
}

// Owns one descriptor. A failed open is kept and handed back by writeAll(), sync() and close(), so
// that callers can chain these and still learn the first cause.
class OpenFile {
public:
    OpenFile(const Path& path, int flags, mode_t mode = defaultMode)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)), _opening(_descriptor < 0 ? lastError() : Saved()) {}
    ~OpenFile() {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;

    /// Why it could not be opened.
    const Saved& opened() const { return _opening; }

    template <class Buffer>
    std::optional<Buffer> readAll() const {
        Buffer content;
        std::array<char, 65536> block;
        while (true) {
            // After a failed open the descriptor is -1, so read() fails and the caller gets
            // nullopt.
            const ssize_t count = read(_descriptor, block.data(), block.size());
            if (count == 0)
                return content;
            if (count > 0)
                content.insert(content.end(), block.data(), block.data() + count);
            else if (errno != EINTR)
                return std::nullopt;
        }
    }

    Saved writeAll(std::string_view content) const {
        if (!_opening)
            return _opening;
        while (!content.empty()) {
            // write() may take only a part: if 60000 of 100000 bytes go, the next round sends the
            // other 40000.
            const ssize_t count = write(_descriptor, content.data(), content.size());
            if (count >= 0)
                content.remove_prefix(count);
            else if (errno != EINTR)
                return lastError();
        }
        return {};
    }

    /// Block by block, so that a long recording needs no room in memory.
    Saved copyFrom(const OpenFile& source) const {
        if (!source._opening)
            return source._opening;
        std::array<char, 65536> block;
        while (true) {
            const ssize_t count = read(source._descriptor, block.data(), block.size());
            if (count == 0)
                return {};
            if (count < 0 && errno != EINTR)
                return lastError();
            if (count > 0)
                if (const Saved written = writeAll({block.data(), static_cast<size_t>(count)}); !written)
                    return written;
        }
    }

    Saved sync() const {
        if (!_opening)
            return _opening;
        return fsync(_descriptor) == 0 ? Saved() : lastError();
    }

    /// Some file systems tell of a failed write only here.
    Saved close() {
        if (!_opening)
            return _opening;
        // The descriptor is given up even if closing fails, or the destructor would close the same
        // number again, by then perhaps another file's.
        return ::close(std::exchange(_descriptor, -1)) == 0 ? Saved() : lastError();
    }

private:
    // Must stay declared before `_opening`, whose initialiser tests it and reads the errno that
    // open() left.
    int _descriptor;
    Saved _opening;
};

constexpr std::string_view unfinishedSuffix = ".part";
constexpr size_t unfinishedTokenBytes = 8;

Path folderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : Path(".");
}

/// The files whose last write failed. A store retries its saves, and the log hears of each such file once, until a
/// write to it succeeds again.
class FailingFiles {
public:
    /// True the first time.
    bool failed(const Path& path) {
        const std::scoped_lock lock(_guard);
        return _paths.insert(path).second;
    }

    void succeeded(const Path& path) {
        const std::scoped_lock lock(_guard);
        _paths.erase(path);
    }

private:
    std::mutex _guard;
    std::set<Path> _paths;
};

// Never destroyed: a store may save from a static's destructor.
FailingFiles& failingFiles() {
    static auto* files = new FailingFiles;
    return *files;
}

// Passes `saved` through unchanged. Three failed saves in a row give one warning; after a success,
// the next failure warns again.
Saved logged(const Path& path, const Saved& saved) {
    if (saved)
        failingFiles().succeeded(path);
    else if (failingFiles().failed(path))
        logWarning("Cannot write {}: {}", path.string(), std::generic_category().message(saved.error()));
    return saved;
}

/// Gives a file that is synced already the name `to`, then syncs the folder, where the name lives; with `Sync::Later`,
/// only renames.
Saved name(const Path& from, const Path& to, Sync sync = Sync::Now) {
    createFolder(folderOf(to));
    if (sync == Sync::Later)
        return std::rename(from.c_str(), to.c_str()) == 0 ? Saved() : lastError();
    // Opened before the rename, so that a failure here leaves `to` untouched.
    const OpenFile folder(folderOf(to), O_RDONLY | O_DIRECTORY);
    if (!folder.opened())
        return folder.opened();
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return lastError();
    // Some file systems cannot sync a folder at all, and keep its names by themselves.
    const Saved synced = folder.sync();
    // An error at this point comes after the rename: `to` has the new content although the caller
    // is told of a failure.
    return synced.error() == EINVAL ? Saved() : synced;
}

/// Lets `fill` write a file beside `path`, and puts that in its place.
Saved replaceFile(const Path& path, FileAccess access, Sync sync, const std::function<Saved(const OpenFile&)>& fill) {
    createFolder(folderOf(path));
    const Path temporary = unfinishedPath(path);
    // The new file brings its own mode, so the permissions of the one it replaces are not kept:
    // 0600 for the owner only, otherwise 0666 less the umask.
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL,
                  access == FileAccess::OwnerOnly ? ownerOnlyMode : defaultMode);
    // Each step runs only if the last succeeded, so the first error is the one returned. Copying
    // an empty source succeeds even when `file` did not open; sync() or close() then brings that
    // error up.
    Saved saved = fill(file);
    if (saved && sync == Sync::Now)
        saved = file.sync();
    if (saved)
        saved = file.close();
    if (saved)
        saved = name(temporary, path, sync);
    if (!saved)
        removePath(temporary);
    return logged(path, saved);
}

// Expects the bytes after the byte order mark. 4E 2D is U+4E2D in big-endian order and U+2D4E in
// little-endian; a single byte left over is dropped.
std::string decodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bigEndian ? bytes[i] << 8 | bytes[i + 1] : bytes[i + 1] << 8 | bytes[i]);
    return toUtf8(units);
}

} // namespace

// The random name keeps two writers of one path apart. removeUnfinishedWrites() knows these files
// by their shape, so the two must change together.
Path unfinishedPath(const Path& path) {
    return folderOf(path) / ("." + secureToken(unfinishedTokenBytes) + std::string(unfinishedSuffix));
}

std::optional<std::string> readFile(const Path& path) {
    return OpenFile(path, O_RDONLY).readAll<std::string>();
}

std::optional<Bytes> readBytes(const Path& path) {
    return OpenFile(path, O_RDONLY).readAll<Bytes>();
}

// The byte order mark picks the encoding and is not returned; without one the bytes come back as
// they are.
std::optional<std::string> readTextFile(const Path& path) {
    const std::optional<std::string> content = readFile(path);
    if (!content)
        return std::nullopt;
    if (content->starts_with("\xEF\xBB\xBF"))
        return content->substr(3);
    const bool bigEndian = content->starts_with("\xFE\xFF");
    if (bigEndian || content->starts_with("\xFF\xFE"))
        return decodeUtf16(asBytes(*content).subspan(2), bigEndian);
    return content;
}

bool Saved::lackedRoom() const {
    return _error == ENOSPC || _error == EDQUOT;
}

Saved writeFile(const Path& path, std::string_view content, FileAccess access, Sync sync) {
    return replaceFile(path, access, sync, [&](const OpenFile& file) { return file.writeAll(content); });
}

Saved writeFile(const Path& path, std::span<const uint8_t> content, FileAccess access, Sync sync) {
    return writeFile(path, asChars(content), access, sync);
}

// Neither syncs nor logs, and a failure part way can leave some of `content` in the file.
Saved appendToFile(const Path& path, std::string_view content) {
    createFolder(folderOf(path));
    return OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).writeAll(content);
}

// If the source cannot be read, `to` keeps its old content. The copy gets default permissions, not
// the source's.
Saved copyFile(const Path& from, const Path& to) {
    return replaceFile(to, FileAccess::Default, Sync::Now,
                       [&](const OpenFile& file) { return file.copyFrom(OpenFile(from, O_RDONLY)); });
}

Saved moveFile(const Path& from, const Path& to) {
    // name() expects content that is on the disk already.
    Saved saved = OpenFile(from, O_RDONLY).sync();
    if (saved)
        saved = name(from, to);
    // EXDEV means that the paths lie on different file systems, where rename() cannot work.
    // copyFile() logs its own failure, and the source goes only once the copy is synced and in
    // place.
    if (saved.error() != EXDEV)
        return logged(to, saved);
    saved = copyFile(from, to);
    if (saved)
        removePath(from);
    return saved;
}

bool fileExists(const Path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool folderExists(const Path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// 0 means an empty file or one whose size cannot be read.
uint64_t fileSize(const Path& path) {
    std::error_code error;
    const uint64_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

bool createFolder(const Path& path) {
    std::error_code error;
    // create_directories() also returns false for a folder that was there before, so the answer
    // comes from a look afterwards.
    fs::create_directories(path, error);
    return folderExists(path);
}

// A folder that cannot be opened gives an empty list; an error on the way ends the walk with what
// it has found.
std::vector<Path> listFiles(const Path& folder, Depth depth) {
    std::vector<Path> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != end(entry); entry.increment(error)) {
        // Each step of the iterator turns recursion on again, so it is turned off for every entry.
        if (depth == Depth::Top)
            entry.disable_recursion_pending();
        // Looks at the entry itself, so links to files are left out.
        if (fs::is_regular_file(entry->symlink_status(error)))
            files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

// Leaves out `folder` itself; after the sort, a folder comes before those inside it.
std::vector<Path> listFolders(const Path& folder, Depth depth) {
    std::vector<Path> folders;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != end(entry); entry.increment(error)) {
        if (depth == Depth::Top)
            entry.disable_recursion_pending();
        if (fs::is_directory(entry->symlink_status(error)))
            folders.push_back(entry->path());
    }
    std::ranges::sort(folders);
    return folders;
}

uint64_t folderSize(const Path& folder) {
    uint64_t total = 0;
    for (const Path& file : listFiles(folder, Depth::Recursive))
        total += fileSize(file);
    return total;
}

int removeUnfinishedWrites(const Path& folder, std::chrono::seconds age) {
    const auto isUnfinished = [](const std::string& name) {
        // A dot, 16 hexadecimal digits and ".part" make 22 characters.
        return name.size() == 1 + 2 * unfinishedTokenBytes + unfinishedSuffix.size() && name.front() == '.' &&
               name.ends_with(unfinishedSuffix);
    };
    const auto before = std::filesystem::file_time_type::clock::now() - age;
    int removed = 0;
    for (const Path& file : listFiles(folder, Depth::Recursive)) {
        std::error_code error;
        // On failure last_write_time() gives the earliest time there is, which would pass for old,
        // hence the test of `error` after it. The age spares writes that are still under way.
        if (isUnfinished(file.filename().string()) && std::filesystem::last_write_time(file, error) < before &&
            !error && removePath(file))
            ++removed;
    }
    return removed;
}

// Takes a folder with all it holds, but a link without its target. A path with nothing there
// counts as success.
bool removePath(const Path& path) {
    std::error_code error;
    // With a closing separator, the path of a link would stand for the folder it points to.
    fs::remove_all(path.has_filename() ? path : path.parent_path(), error);
    return !error;
}

// Makes one path component of any text: "a/b.mp3" becomes "a_b.mp3". Short texts can meet in one
// name, as "a/b" and "a_b" do.
std::string plainFileName(std::string_view text) {
    constexpr size_t maxBytes = 200;
    constexpr int keptCharacters = 20;
    if (text.empty() || text == "." || text == "..")
        return text == ".." ? "__" : "_";

    std::string name = validUtf8(text);
    std::ranges::replace_if(
        name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; }, '_');
    // Beyond this limit the digest is taken of `text` before the replacement, so that long texts
    // differing only in a replaced character stay apart.
    if (name.size() <= maxBytes)
        return name;
    // The digest keeps long names apart, and the tail keeps the extension.
    return md5(text) + substring(name, characterCount(name) - keptCharacters);
}

// False for "a/b", "..", an empty text and names over 200 bytes, all of which plainFileName()
// changes.
bool isPlainFileName(std::string_view text) {
    return plainFileName(text) == text;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "strumbook-XXXXXX";
    // mkdtemp() overwrites the six X's in `name` itself, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    removePath(_path);
}

} // namespace base
