// Writes log entries into HTML files: a coloured line each, whose stack trace unfolds at a click.
#pragma once

#include "app/toolkit/log/Log.h"
#include "base/Files.h"

#include <mutex>

namespace app::CoreUtils {

/// For any thread. What writes to the disk throws `std::runtime_error` when that fails, and keeps its entries.
class CLogTxtSave {
public:
    static constexpr int maxMsgNumberLimit = 3000;

    /// Creates the first file, `<prefixPath>/<name>/<day>/<time>-0.html`.
    CLogTxtSave(std::string_view name, base::Path prefixPath, bool isRealtimeSave = false);
    ~CLogTxtSave();

    void S_AddLog(LogType type, std::string_view tag, std::string currentTime, std::string condition,
                  std::string stackTrace);
    void SaveData();
    /// Saves, and leaves the list of the objects that the next two reach.
    void S_Clear();
    static void S_SaveDataAll();
    static void S_ClearAll();

    const base::Path& prefixPath() const { return _prefixPath; }
    base::Path o_saveFullPath() const;

private:
    struct MLog {
        LogType msgType;
        int64_t msgIndex;
        std::string log;
        std::string stackTrace;
        std::string time;
    };

    static std::string htmlOf(const MLog& entry);
    void createFile();
    void flush();

    base::Path _prefixPath;
    bool isRealtimeSave;
    std::string onlyName;
    std::string fileName;

    mutable std::mutex _mutex;
    base::Path _file;
    int64_t msgIndex = 0;
    int64_t fileIndex = 0;
    std::vector<MLog> logList;
};

} // namespace app::CoreUtils
