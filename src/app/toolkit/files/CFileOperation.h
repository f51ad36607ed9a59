// The toolkit's file utilities: byte and text files, folder listings by wildcard, folder and file removal, a file's
// MD5 and gzip archives. Paths are taken as they are; relative ones count from the working folder. What cannot be done
// comes back as the failure's message.
#pragma once

#include "app/toolkit/Expected.h"
#include "base/Files.h"

#include <chrono>
#include <optional>
#include <vector>

namespace app::ToolkitUtils {

struct FileRecord {
    std::string name;
    std::string fullName;
    uint64_t length = 0;
    std::filesystem::file_time_type lastWriteTime;
};

struct FolderRecord {
    std::string name;
    std::string fullName;
    std::filesystem::file_time_type lastWriteTime;
};

class CFileOperation {
public:
    static constexpr const char* tag = "C_FileOperation";
    /// The largest file that `S_ReadFile` reads.
    static constexpr uint64_t largestRead = 1 << 20;

    static Expected<bool> S_SaveFile(std::span<const uint8_t> bytes, const std::string& path);
    /// A missing file is made empty; an empty one gives none.
    static Expected<std::optional<base::Bytes>> S_ReadFile(const std::string& path);
    /// Each text with a line break after it, in UTF-8.
    static Expected<void> S_Txt写入(std::string_view text, const std::string& path);
    static Expected<void> S_Txt写入(std::span<const std::string> texts, const std::string& path);
    static Expected<std::vector<std::string>> S_Txt读取(const std::string& path);
    /// The lines with no break between them.
    static Expected<std::string> S_Txt读取2(const std::string& path);

    /// Patterns have "*" for any run of characters and "?" for one.
    static Expected<std::vector<FileRecord>> S_获取目录下_所有文件(const std::string& folder, std::string_view pattern);
    /// The folder's own files, then those of each sub-folder in turn, depth first.
    Expected<std::vector<std::string>> S_003(const std::string& folder, std::string_view pattern) const;
    static Expected<std::vector<FileRecord>> S_获取目录下_文件(const std::string& folder, std::string_view pattern);
    static Expected<std::vector<FolderRecord>> S_获取目录下_文件夹(const std::string& folder);

    /// The archive is "mmm.rar" in the working folder.
    static constexpr const char* archiveName = "mmm.rar";
    static Expected<void> S_压缩文件(const std::string& path);
    /// Writes the text of a gzip archive to the console.
    static Expected<void> S_解压文件(const std::string& path);

    static Expected<std::string> S_创建目录(const std::string& path);
    /// These log what they cannot do, and answer false.
    static bool S_删除目录(const std::string& path);
    /// A file that is not there is logged, and counts as deleted.
    static bool S_删除文件(const std::string& path);
    /// In lowercase hexadecimal.
    static Expected<std::string> S_获取文件MD5值(const std::string& path);
};

} // namespace app::ToolkitUtils
