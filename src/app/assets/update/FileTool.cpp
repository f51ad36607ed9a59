/*
 * Turns a folder into a list of paths, digests and sizes, stores such lists as text or as
 * fixed-length binary records, and works out what differs between two of them. Building hashes the
 * files below a folder; the text form groups them by folder, and the readers rebuild full paths
 * from it. Paths read from either form must pass the same check before they enter a list. The
 * comparison marks the shared entries themselves, so its verdict is visible through the lists it
 * was given as well.
 */
#include "app/assets/update/FileTool.h"

#include "app/toolkit/log/Log.h"
#include "base/Digest.h"
#include "base/LocalTime.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/http/BlockingFetch.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>

namespace app::AssetsUplate {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";
// Has two roles in the text list: at the start of a line it marks a folder, inside a line it
// separates digest, size and name.
constexpr std::string_view block = "\u2588";

// The list file names begin with a slash, so an empty folder would otherwise put them at the root
// of the file system.
std::string currentFolderIfEmpty(std::string folder) {
    return folder.empty() ? std::filesystem::current_path().string() : folder;
}

} // namespace

// The version file and the text list both end in ".xen", so building a list again in the same
// folder does not list them.
const std::vector<std::string> FileTool::ignoreSuffix{".xen", ".meta"};

// Backslashes are turned into slashes before splitting, so "a\..\b" is refused like "a/../b".
// Whole parts are compared, so a name such as "a..b" passes. The colon rule keeps out drive
// letters, and a zero character would end the path early in system calls.
bool FileTool::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    return std::ranges::none_of(base::split(base::replaceAll(path, "\\", "/"), '/'),
                                [](const std::string& part) { return part == ".."; });
}

std::optional<std::string> FileTool::GetMD5HashFromFile(const std::string& fullPath, int64_t& length) {
    std::optional<std::string> bytes = base::readFile(fullPath);
    if (!bytes) {
        length = 3;
        CoreUtils::Log::EF(tag, "GetMD5HashFromFile() fail,error: {} cannot be read", fullPath);
        return std::nullopt;
    }
    // Length and digest come from the same bytes in memory, so they always describe the same
    // content.
    length = static_cast<int64_t>(bytes->size());
    return base::md5(*bytes);
}

// One unreadable file gives up the whole list: a list lacking that file would make
// CheckMd5Change() treat it as deleted. The root is made absolute before listing, and paths are
// stored relative to it with forward slashes, so "/data/ab/ui/x.ab" below "/data/ab" becomes
// "ui/x.ab".
std::optional<Md5List> FileTool::GetMd5Dic(const std::string& dir) {
    const base::Path root = std::filesystem::absolute(dir);
    Md5List list;
    for (const base::Path& file : base::listFiles(root, base::Depth::Recursive)) {
        const std::string full = file.string();
        if (std::ranges::any_of(ignoreSuffix, [&](const std::string& suffix) { return full.ends_with(suffix); }))
            continue;
        int64_t length = 0;
        std::optional<std::string> md5 = GetMD5HashFromFile(full, length);
        if (!md5)
            return std::nullopt;
        list.set(std::make_shared<Md5File>(file.lexically_relative(root).generic_string(), std::move(md5), length,
                                           static_cast<uint32_t>(list.size())));
    }
    return list;
}

// Ten digits of local time, two each for year, month, day, hour and minute, which fit the buffer
// with the closing zero. Two calls within the same minute give the same version.
std::string FileTool::GetVersionTime() {
    const std::tm local = base::localFields(std::time(nullptr));
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M", &local);
    return text;
}

// Writes a folder line followed by its files, such as the block and "ui", then a tab, the digest,
// the block, 120, the block and "x.ab". The map sorts the folders, so the order can differ from
// the list's; the numbers are not written, and the reader assigns new ones.
bool FileTool::FileMd5DicSaveToTxt(const Md5List& fileDataDic, const std::string& version, std::string saveDir) {
    saveDir = currentFolderIfEmpty(std::move(saveDir));
    const std::string listPath = saveDir + c_assetsMd5ListName, versionPath = saveDir + c_assetsVersionName;
    // Both old files go first, so a failed save cannot leave an old version beside a new list.
    base::removePath(listPath);
    base::removePath(versionPath);
    std::map<std::string, std::vector<const Md5File*>> groups;
    for (const auto& entry : fileDataDic)
        groups[entry->dir()].push_back(entry.get());
    std::string text(bom);
    for (const auto& [folder, entries] : groups) {
        text += fmt::format("{}{}\r\n", block, folder);
        for (const Md5File* entry : entries)
            text += fmt::format("\t{}{}{}{}{}\r\n", entry->m_md5.value_or(""), block, entry->m_fileSize, block,
                                entry->name());
    }
    base::logError("Txt保存路径.......{}..\n{}", listPath, versionPath);
    // The version is written only after the list has been saved; if the list fails, there is no
    // version file.
    return base::writeFile(listPath, text) && base::writeFile(versionPath, version);
}

// Three entries give 927 bytes, with records at 0, 309 and 618. The number must be set before
// Write(), which derives the position from it. The list is const but its entries are shared, so
// the new numbers are seen by every list that holds them.
base::Bytes FileTool::bytesOf(const Md5List& list) {
    base::Bytes bytes(list.size() * Md5File::c_length, 0);
    uint32_t index = 0;
    for (const auto& entry : list) {
        // A list that repeated a path has a gap in its numbers; the records must not.
        entry->index = index++;
        Md5File::Write(*entry, bytes);
    }
    return bytes;
}

// Removes the version file without writing a new one, so the caller has to store the version
// afterwards.
std::string FileTool::FileMd5DicSaveToBytes(const Md5List& list, std::string saveDir) {
    saveDir = currentFolderIfEmpty(std::move(saveDir));
    const std::string bytesPath = saveDir + c_assetsMd5ListBytesName, versionPath = saveDir + c_assetsVersionName;
    if (base::fileExists(bytesPath)) {
        CoreUtils::Log::EF(tag, "删除老的....bytesPath............{}", bytesPath);
        base::removePath(bytesPath);
    }
    base::removePath(versionPath);
    const base::Bytes bytes = bytesOf(list);
    base::logError("Bytes保存路径.....Length=={}......array=={}......configSavePath=={}..\nversionSavePath=={}",
                   bytes.size(), list.size(), bytesPath, versionPath);
    return base::writeFile(bytesPath, bytes) ? bytesPath : std::string();
}

Md5List FileTool::readBytes(std::span<const uint8_t> bytes) {
    Md5List list;
    // Only whole records are read: 700 bytes hold two, and the remaining 82 are ignored. The
    // record's place k is kept as its number even when an earlier record was dropped, because
    // RefreshProgress() finds the record by it.
    for (uint32_t k = 0; (k + 1) * Md5File::c_length <= bytes.size(); ++k) {
        Md5List::Entry entry = Md5File::Read(bytes, k * Md5File::c_length, k);
        // A damaged record must not lead a deletion outside the folder; dropped, its file counts as unlisted.
        if (!isSafeRelativePath(entry->m_path)) {
            CoreUtils::Log::EF(tag, "本地列表的路径不安全: {}", entry->m_path);
            continue;
        }
        list.set(std::move(entry));
    }
    return list;
}

Md5List FileTool::FileMd5DicReadBytes(const std::string& path) {
    const std::optional<base::Bytes> bytes = base::readBytes(path + c_assetsMd5ListBytesName);
    return bytes ? readBytes(*bytes) : Md5List();
}

// Carriage returns are removed first, so both kinds of line ending read alike and no name ends in
// one.
std::optional<Md5List> FileTool::FileMd5DicReadTxt(std::string_view data) {
    if (data.starts_with(bom))
        data.remove_prefix(bom.size());
    return FileMd5DicReadTxt(base::split(base::replaceAll(data, "\r", ""), '\n'));
}

// A folder line applies to the file lines after it until the next folder line. After the folder
// "ui", a line with a digest, 120 and "x.ab" gives the path "ui/x.ab" with size 120. The leading
// tab is optional, and fields after the third are ignored.
std::optional<Md5List> FileTool::FileMd5DicReadTxt(const std::vector<std::string>& lineArr) {
    Md5List list;
    std::string folder;
    uint32_t index = 0;
    // Text with no line of a list in it, such as the sign-in page of a hotel's network, is no empty list: taken for
    // one, it would delete every local file.
    bool listed = false, strayText = false;
    for (std::string_view line : lineArr) {
        if (line.starts_with(bom))
            line.remove_prefix(bom.size());
        if (line.starts_with(block)) {
            const std::string_view rest = line.substr(block.size());
            // A folder line with nothing after the mark, or with just a second mark, stands for
            // the root of the list.
            folder = rest == block ? "" : std::string(rest);
            listed = true;
            continue;
        }
        if (line.starts_with('\t'))
            line.remove_prefix(1);
        const std::vector<std::string> parts = base::split(line, block);
        if (parts.size() < 3) {
            // Blank lines do not count as stray, so blank text still gives an empty list.
            strayText = strayText || !base::trim(line).empty();
            continue;
        }
        listed = true;
        const std::optional<int64_t> size = base::parseInt64(parts[1]);
        const std::string path = folder.empty() ? parts[2] : folder + "/" + parts[2];
        // A bad size or path rejects the whole text; skipping the line would make its file look
        // removed from the list.
        if (!size) {
            CoreUtils::Log::EF(tag, "列表的大小不是数字: {}", line);
            return std::nullopt;
        }
        if (!isSafeRelativePath(path)) {
            CoreUtils::Log::EF(tag, "列表的路径不安全: {}", path);
            return std::nullopt;
        }
        // A repeated path replaces the earlier entry but still uses up a number, which leaves a
        // gap until bytesOf() numbers the entries again.
        list.set(std::make_shared<Md5File>(path, parts[0], *size, index++));
    }
    if (strayText && !listed) {
        CoreUtils::Log::EF(tag, "不是列表: {} 行里没有一行是目录或文件", lineArr.size());
        return std::nullopt;
    }
    return list;
}

// A file that cannot be read gives an empty list, while text that is no list gives none; callers
// can tell the two apart.
std::optional<Md5List> FileTool::FileMd5DicReadTxt_File(const std::string& assetsDir) {
    const std::optional<std::string> text = base::readTextFile(assetsDir + c_assetsMd5ListName);
    return text ? FileMd5DicReadTxt(*text) : Md5List();
}

std::optional<Md5List> FileTool::FileMd5DicReadTxt_www(std::string assetsDir) {
    // The list name brings its own slash, so one at the end of the folder is dropped to avoid a
    // double one.
    if (assetsDir.ends_with('/'))
        assetsDir.pop_back();
    const std::string path = assetsDir + c_assetsMd5ListName;
    CoreUtils::Log::iF(tag, "加载MD5列表........{}", path);
    const std::optional<std::string> text = WWWGetText(path);
    return text && !text->empty() ? FileMd5DicReadTxt(*text) : Md5List();
}

std::optional<std::string> FileTool::WWWGetText(const std::string& path) {
    engine::HttpResponse response = engine::fetchBlocking(path);
    if (!response.isSuccess())
        return std::nullopt;
    return std::move(response.body);
}

bool FileTool::WWWCopyFile(const std::string& targetPath, const std::string& sourceName) {
    const engine::HttpResponse response = engine::fetchBlocking(sourceName);
    if (!response.isSuccess()) {
        CoreUtils::Log::EF(tag, "读取出错____ {}___{}___{}", sourceName, targetPath,
                           response.error.empty() ? std::to_string(response.status) : response.error);
        return false;
    }
    // Synced: the local list that names the copies comes after them, and a copy that a power cut left short would
    // pass for current once the version matches.
    return static_cast<bool>(base::writeFile(targetPath, response.body));
}

// Take a new list with a and b and an old one with the same a, another b, and c: the result holds
// the new b marked new and the old c marked for deletion, and a goes to the unchanged list. That
// list is emptied first, so it must not be one of the two inputs.
Md5List FileTool::CheckMd5Change(const Md5List& newCfg, const Md5List& oldCfg, Md5List& noChangeCfg) {
    Md5List result;
    noChangeCfg = Md5List();
    for (const auto& entry : newCfg) {
        if (const Md5List::Entry old = oldCfg.entry(entry->m_path); old && *old == *entry) {
            old->e_fileType = E_FileType::e01_noChange;
            // The old entry is kept rather than the new one, so its record number and stored
            // progress stay with it.
            noChangeCfg.set(old);
        } else {
            entry->e_fileType = E_FileType::e02_New;
            result.set(entry);
        }
    }
    for (const auto& entry : oldCfg) {
        if (!newCfg.contains(entry->m_path)) {
            entry->e_fileType = E_FileType::e03_delete;
            result.set(entry);
        }
    }
    return result;
}

// The list is complete in memory before anything is written, so an unreadable file leaves the
// existing list files untouched.
std::optional<Md5List> FileTool::CreatAssetsConfigExe(const std::string& assetsDir, bool isTest) {
    const std::string folder = std::filesystem::absolute(currentFolderIfEmpty(assetsDir)).string();
    std::optional<Md5List> list = GetMd5Dic(folder);
    if (!list)
        return std::nullopt;
    const std::string version = GetVersionTime();
    if (!FileMd5DicSaveToTxt(*list, version, folder))
        return std::nullopt;
    // The test sends the list through text, binary and text again. The last text goes to a sibling
    // folder with "_test" added to its name, where it can be compared with the first.
    if (isTest) {
        const std::optional<Md5List> read =
            FileMd5DicReadTxt(base::readTextFile(folder + c_assetsMd5ListName).value_or(""));
        if (!read)
            return std::nullopt;
        FileMd5DicSaveToBytes(*read, folder);
        const Md5List list2 = FileMd5DicReadBytes(folder);
        base::logInfo("ssssssssss................{}.......{}", list->size(), list2.size());
        FileMd5DicSaveToTxt(list2, version, folder + "_test");
    }
    return list;
}

} // namespace app::AssetsUplate
