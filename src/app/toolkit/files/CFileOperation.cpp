#include "app/toolkit/files/CFileOperation.h"

#include "app/toolkit/log/Log.h"
#include "base/Digest.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>

namespace app::ToolkitUtils {

using CoreUtils::Log;
namespace fs = std::filesystem;

namespace {

Unexpected failure(std::string_view what, const std::string& path) {
    return unexpected(fmt::format("{} {}", what, path));
}

/// A missing file is a failure, as an unreadable one is.
Expected<std::string> textOf(const std::string& path) {
    std::optional<std::string> text = base::fileExists(path) ? base::readFile(path) : std::nullopt;
    if (!text)
        return failure("cannot read", path);
    return *std::move(text);
}

bool matches(std::string_view pattern, const fs::path& file) {
    return fnmatch(std::string(pattern).c_str(), file.filename().c_str(), 0) == 0;
}

/// The entries of one folder, sorted by name so that listings come out alike on every machine.
Expected<std::vector<fs::directory_entry>> entriesOf(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator iterator(folder, error);
    if (error)
        return unexpected(fmt::format("cannot list {}: {}", folder, error.message()));
    std::vector<fs::directory_entry> entries(begin(iterator), end(iterator));
    std::ranges::sort(entries, {}, [](const fs::directory_entry& entry) { return entry.path(); });
    return entries;
}

FileRecord fileRecord(const fs::directory_entry& entry) {
    std::error_code error;
    return {entry.path().filename().string(), entry.path().string(), entry.file_size(error),
            entry.last_write_time(error)};
}

Expected<void> collectFiles(const std::string& folder, std::string_view pattern, bool deep,
                            std::vector<FileRecord>& files) {
    Expected<std::vector<fs::directory_entry>> entries = entriesOf(folder);
    if (!entries)
        return unexpected(entries.error());
    for (const fs::directory_entry& entry : *entries)
        if (entry.is_regular_file() && matches(pattern, entry.path()))
            files.push_back(fileRecord(entry));
    if (deep)
        for (const fs::directory_entry& entry : *entries)
            if (entry.is_directory())
                if (Expected<void> inner = collectFiles(entry.path().string(), pattern, true, files); !inner)
                    return inner;
    return {};
}

Expected<void> writeText(std::string_view text, const std::string& path) {
    if (const base::Saved saved = base::writeFile(path, text); !saved)
        return unexpected(fmt::format("cannot write {}: {}", path, std::strerror(saved.error())));
    return {};
}

std::string gzip(std::string_view text) {
    z_stream stream{};
    // 16 over the window bits asks for gzip's header and trailer.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string archive(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(archive.data());
    stream.avail_out = static_cast<uInt>(archive.size());
    deflate(&stream, Z_FINISH);
    archive.resize(stream.total_out);
    deflateEnd(&stream);
    return archive;
}

Expected<std::string> gunzip(std::string_view archive) {
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(archive.data()));
    stream.avail_in = static_cast<uInt>(archive.size());
    std::string text;
    int result = Z_OK;
    while (result == Z_OK) {
        char block[16384];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(block, sizeof block - stream.avail_out);
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return unexpected(fmt::format("no whole gzip archive: {}", stream.msg ? stream.msg : "it ends early"));
    return text;
}

} // namespace

Expected<bool> CFileOperation::S_SaveFile(std::span<const uint8_t> bytes, const std::string& path) {
    if (Expected<void> written = writeText(base::asChars(bytes), path); !written)
        return unexpected(written.error());
    return true;
}

Expected<std::optional<base::Bytes>> CFileOperation::S_ReadFile(const std::string& path) {
    if (!base::fileExists(path))
        if (Expected<void> made = writeText("", path); !made)
            return unexpected(made.error());
    const uint64_t size = base::fileSize(path);
    if (size > largestRead)
        return unexpected(fmt::format("{} holds {} bytes, more than the {} that are read", path, size, largestRead));
    std::optional<base::Bytes> bytes = base::readBytes(path);
    if (!bytes)
        return failure("cannot read", path);
    if (bytes->empty())
        return std::optional<base::Bytes>();
    return bytes;
}

Expected<void> CFileOperation::S_Txt写入(std::string_view text, const std::string& path) {
    return writeText(std::string(text) + "\n", path);
}

Expected<void> CFileOperation::S_Txt写入(std::span<const std::string> texts, const std::string& path) {
    std::string content;
    for (const std::string& text : texts)
        content += text + "\n";
    return writeText(content, path);
}

Expected<std::vector<std::string>> CFileOperation::S_Txt读取(const std::string& path) {
    const Expected<std::string> text = textOf(path);
    if (!text)
        return unexpected(text.error());
    return base::splitLines(*text);
}

Expected<std::string> CFileOperation::S_Txt读取2(const std::string& path) {
    Expected<std::vector<std::string>> lines = S_Txt读取(path);
    if (!lines)
        return unexpected(lines.error());
    return base::join(*lines, "");
}

Expected<std::vector<FileRecord>> CFileOperation::S_获取目录下_所有文件(const std::string& folder,
                                                                        std::string_view pattern) {
    std::vector<FileRecord> files;
    if (Expected<void> listed = collectFiles(folder, pattern, true, files); !listed)
        return unexpected(listed.error());
    return files;
}

Expected<std::vector<std::string>> CFileOperation::S_003(const std::string& folder, std::string_view pattern) const {
    std::vector<FileRecord> files;
    if (Expected<void> listed = collectFiles(folder, pattern, true, files); !listed)
        return unexpected(listed.error());
    std::vector<std::string> paths;
    for (const FileRecord& file : files)
        paths.push_back(file.fullName);
    return paths;
}

Expected<std::vector<FileRecord>> CFileOperation::S_获取目录下_文件(const std::string& folder,
                                                                    std::string_view pattern) {
    std::vector<FileRecord> files;
    if (Expected<void> listed = collectFiles(folder, pattern, false, files); !listed)
        return unexpected(listed.error());
    return files;
}

Expected<std::vector<FolderRecord>> CFileOperation::S_获取目录下_文件夹(const std::string& folder) {
    Expected<std::vector<fs::directory_entry>> entries = entriesOf(folder);
    if (!entries)
        return unexpected(entries.error());
    std::vector<FolderRecord> folders;
    for (const fs::directory_entry& entry : *entries)
        if (std::error_code error; entry.is_directory(error))
            folders.push_back({entry.path().filename().string(), entry.path().string(), entry.last_write_time(error)});
    return folders;
}

Expected<void> CFileOperation::S_压缩文件(const std::string& path) {
    const Expected<std::string> text = textOf(path);
    if (!text)
        return unexpected(text.error());
    return writeText(gzip(*text), archiveName);
}

Expected<void> CFileOperation::S_解压文件(const std::string& path) {
    const Expected<std::string> archive = textOf(path);
    if (!archive)
        return unexpected(archive.error());
    Expected<std::string> text = gunzip(*archive);
    if (!text)
        return unexpected(fmt::format("{}: {}", path, text.error()));
    fmt::print("{}", *text);
    std::fflush(stdout);
    return {};
}

Expected<std::string> CFileOperation::S_创建目录(const std::string& path) {
    if (!base::folderExists(path) && !base::createFolder(path))
        return failure("cannot create the folder", path);
    return path;
}

bool CFileOperation::S_删除目录(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (!error && !fs::exists(path, error))
        return true;
    Log::E(tag, fmt::format("删除目录出错:_{}__{}", path, error ? error.message() : "it is still there"));
    return false;
}

bool CFileOperation::S_删除文件(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        Log::E(tag, "要删除的文件不存在:_" + path);
        return true;
    }
    if (fs::remove(path, error))
        return true;
    Log::E(tag, fmt::format("删除文件出错:_{}__{}", path, error.message()));
    return false;
}

Expected<std::string> CFileOperation::S_获取文件MD5值(const std::string& path) {
    const std::optional<std::string> digest = base::fileExists(path) ? base::md5OfFile(path) : std::nullopt;
    if (!digest)
        return unexpected("S_获取文件MD5值_出错:_cannot read " + path);
    return *digest;
}

} // namespace app::ToolkitUtils
