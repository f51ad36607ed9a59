#include "base/Files.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr mode_t defaultMode = 0666;
constexpr mode_t ownerOnlyMode = 0600;

class OpenFile {
public:
    OpenFile(const Path& path, int flags, mode_t mode = defaultMode)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~OpenFile() {
        if (_descriptor >= 0)
            close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;

    template <class Buffer>
    std::optional<Buffer> readAll() const {
        Buffer content;
        std::array<char, 65536> block;
        while (true) {
            const ssize_t count = read(_descriptor, block.data(), block.size());
            if (count == 0)
                return content;
            if (count > 0)
                content.insert(content.end(), block.data(), block.data() + count);
            else if (errno != EINTR)
                return std::nullopt;
        }
    }

    bool writeAll(std::string_view content) const {
        while (_descriptor >= 0 && !content.empty()) {
            const ssize_t count = write(_descriptor, content.data(), content.size());
            if (count >= 0)
                content.remove_prefix(count);
            else if (errno != EINTR)
                return false;
        }
        return _descriptor >= 0;
    }

private:
    int _descriptor;
};

constexpr std::string_view unfinishedSuffix = ".part";
constexpr size_t unfinishedTokenBytes = 8;

/// Lets `fill` make a file beside `path`, and puts that in its place.
bool replaceFile(const Path& path, const std::function<bool(const Path&)>& fill) {
    createFolder(path.parent_path());
    const Path temporary =
        path.parent_path() / ("." + secureToken(unfinishedTokenBytes) + std::string(unfinishedSuffix));
    if (fill(temporary) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    logWarning("Cannot write {}: {}", path.string(), std::generic_category().message(errno));
    removePath(temporary);
    return false;
}

std::string decodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bigEndian ? bytes[i] << 8 | bytes[i + 1] : bytes[i + 1] << 8 | bytes[i]);
    return toUtf8(units);
}

} // namespace

std::optional<std::string> readFile(const Path& path) {
    return OpenFile(path, O_RDONLY).readAll<std::string>();
}

std::optional<Bytes> readBytes(const Path& path) {
    return OpenFile(path, O_RDONLY).readAll<Bytes>();
}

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

bool writeFile(const Path& path, std::string_view content, FileAccess access) {
    return replaceFile(path, [&](const Path& temporary) {
        const mode_t mode = access == FileAccess::OwnerOnly ? ownerOnlyMode : defaultMode;
        return OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL, mode).writeAll(content);
    });
}

bool writeFile(const Path& path, std::span<const uint8_t> content, FileAccess access) {
    return writeFile(path, asChars(content), access);
}

bool appendToFile(const Path& path, std::string_view content) {
    createFolder(path.parent_path());
    return OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).writeAll(content);
}

bool copyFile(const Path& from, const Path& to) {
    return replaceFile(to, [&](const Path& temporary) {
        std::error_code error;
        return fs::copy_file(from, temporary, error);
    });
}

bool moveFile(const Path& from, const Path& to) {
    createFolder(to.parent_path());
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    return errno == EXDEV && copyFile(from, to) && removePath(from);
}

bool fileExists(const Path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool folderExists(const Path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

uint64_t fileSize(const Path& path) {
    std::error_code error;
    const uint64_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

bool createFolder(const Path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return folderExists(path);
}

std::vector<Path> listFiles(const Path& folder, Depth depth) {
    std::vector<Path> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != end(entry); entry.increment(error)) {
        if (depth == Depth::Top)
            entry.disable_recursion_pending();
        if (fs::is_regular_file(entry->symlink_status(error)))
            files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

uint64_t folderSize(const Path& folder) {
    uint64_t total = 0;
    for (const Path& file : listFiles(folder, Depth::Recursive))
        total += fileSize(file);
    return total;
}

int removeUnfinishedWrites(const Path& folder, std::chrono::seconds age) {
    const auto isUnfinished = [](const std::string& name) {
        return name.size() == 1 + 2 * unfinishedTokenBytes + unfinishedSuffix.size() && name.front() == '.' &&
               name.ends_with(unfinishedSuffix);
    };
    const auto before = std::filesystem::file_time_type::clock::now() - age;
    int removed = 0;
    for (const Path& file : listFiles(folder, Depth::Recursive)) {
        std::error_code error;
        if (isUnfinished(file.filename().string()) && std::filesystem::last_write_time(file, error) < before &&
            !error && removePath(file))
            ++removed;
    }
    return removed;
}

bool removePath(const Path& path) {
    std::error_code error;
    // With a closing separator, the path of a link would stand for the folder it points to.
    fs::remove_all(path.has_filename() ? path : path.parent_path(), error);
    return !error;
}

std::string plainFileName(std::string_view text) {
    constexpr size_t maxBytes = 200;
    constexpr int keptCharacters = 20;
    if (text.empty() || text == "." || text == "..")
        return text == ".." ? "__" : "_";

    std::string name = validUtf8(text);
    std::ranges::replace_if(
        name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; }, '_');
    if (name.size() <= maxBytes)
        return name;
    // The digest keeps long names apart, and the tail keeps the extension.
    return md5(text) + substring(name, characterCount(name) - keptCharacters);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "strumbook-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    removePath(_path);
}

} // namespace base
