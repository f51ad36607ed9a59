#include "app/toolkit/log/CLogTxtSave.h"

#include "app/toolkit/text/CExtend_DateTime.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Log.h"
#include "base/Text.h"

#include <fstream>

namespace app::CoreUtils {

using namespace base;

namespace {

constexpr size_t mostBuffered = 300;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view headAndScript = R"(<head>
<meta charset='UTF-8'>
<style>body { margin: 0 auto; width: 10000px; height: 1000px; }</style>
</head>
<body bgcolor='#222222'>
<script>
window.onload = function () {
  for (const line of document.getElementsByTagName('font')) {
    if (line.getAttribute('color') == '#006060') {
      line.style.display = line.nextElementSibling.style.display = 'none';
    } else {
      line.onclick = function () {
        const trace = line.nextElementSibling.nextElementSibling;
        trace.style.display = trace.style.display == 'none' ? 'block' : 'none';
      };
    }
  }
};
</script>
)";

struct Look {
    std::string_view color;
    std::string_view style;
};
/// By `LogType`.
constexpr Look looks[] = {{"990022", " style='background-color:#220000'"},
                          {"9999bb", ""},
                          {"999900", " style='background-color:#444400'"},
                          {"609940", ""},
                          {"ff00ff", " style='background-color:#880088'"}};

struct Registry {
    std::recursive_mutex mutex;
    std::vector<CLogTxtSave*> o_localLogs;
};

// Never destroyed: a writer may be static itself.
Registry& registry() {
    static auto* instance = new Registry;
    return *instance;
}

void unregister(const CLogTxtSave* writer) {
    const std::scoped_lock lock(registry().mutex);
    std::erase(registry().o_localLogs, writer);
}

std::string escapeHtml(std::string_view text, std::string_view lineBreak = "<br>") {
    return replaceAll(replaceAll(replaceAll(escapeMarkup(text), "\"", "&quot;"), "'", "&#39;"), "\n", lineBreak);
}

// Not through base/Files.h, which logs its failures and would so call back into the writer.
void write(const Path& file, std::string_view text, std::ios::openmode mode) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | mode);
    if (!stream.write(text.data(), std::ssize(text)).flush())
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace

CLogTxtSave::CLogTxtSave(std::string_view name, Path prefixPath, bool isRealtimeSave)
    : _prefixPath(std::move(prefixPath)), isRealtimeSave(isRealtimeSave) {
    std::string cleaned(name);
    std::erase_if(cleaned, [](char c) { return std::string_view("\\:?*\"<>").find(c) != std::string_view::npos; });
    onlyName = localTimeText("%H.%M.%S ") + cleaned;
    fileName = cleaned + localTimeText("/%Y年%m月%d号/%H点%M分%S秒");
    createFile();

    const std::scoped_lock lock(registry().mutex);
    registry().o_localLogs.push_back(this);
}

CLogTxtSave::~CLogTxtSave() {
    unregister(this);
}

void CLogTxtSave::createFile() {
    const int64_t index = msgIndex / maxMsgNumberLimit;
    const Path file = fmt::format("{}/{}-{}.html", _prefixPath.string(), fileName, index);
    write(file,
          fmt::format(
              "{}<html>\r\n<title>{}-{}</title>\r\n{}<font size = '3' color = '#00bb88' > {} </font><br/>\r\n<br/>",
              byteOrderMark, escapeHtml(onlyName), index, headAndScript, escapeHtml(fileName)),
          std::ios::trunc);
    fileIndex = index;
    _file = file;
}

void CLogTxtSave::S_AddLog(LogType type, std::string_view tag, std::string currentTime, std::string condition,
                           std::string stackTrace) {
    if (!tag.empty())
        condition = fmt::format("{}...........{}", tag, condition);

    const std::scoped_lock lock(_mutex);
    logList.push_back({type, msgIndex++, std::move(condition), std::move(stackTrace), std::move(currentTime)});
    if (fileIndex != msgIndex / maxMsgNumberLimit)
        createFile();
    if (isRealtimeSave || logList.size() > mostBuffered)
        flush();
}

std::string CLogTxtSave::htmlOf(const MLog& entry) {
    std::string html;
    if (const auto level = static_cast<size_t>(entry.msgType); level < std::size(looks)) {
        const auto [text, color] = CString_Extend::S_GetLogColor(entry.log);
        html = fmt::format("\t<font size = '1' color = '#{}'{} > {}>--{}</font><br/>\r\n",
                           color.value_or(std::string(looks[level].color)), looks[level].style, entry.msgIndex,
                           escapeHtml(text, "<br>&ensp;&ensp;&ensp;&ensp;"));
    }
    return html + fmt::format("\t<font size = '1' color = '#006060' > {}===>{}</font><br/>\r\n", escapeHtml(entry.time),
                              escapeHtml(entry.stackTrace));
}

void CLogTxtSave::flush() {
    std::string html;
    for (const MLog& entry : logList)
        html += htmlOf(entry);
    if (!html.empty())
        write(_file, html, std::ios::app);
    logList.clear();
}

void CLogTxtSave::SaveData() {
    const std::scoped_lock lock(_mutex);
    flush();
}

Path CLogTxtSave::o_saveFullPath() const {
    const std::scoped_lock lock(_mutex);
    return _file;
}

void CLogTxtSave::S_Clear() {
    SaveData();
    unregister(this);
}

// Both log only once the registry is unlocked: a line goes through the sink, which takes locks of its own, so logging
// under this one would take the locks in the opposite order to a thread that is writing a line.
void CLogTxtSave::S_SaveDataAll() {
    std::vector<Path> saved;
    {
        const std::scoped_lock lock(registry().mutex);
        for (CLogTxtSave* writer : registry().o_localLogs) {
            writer->SaveData();
            saved.push_back(writer->o_saveFullPath());
        }
    }
    for (const Path& file : saved)
        logInfo("log保存成功: {}", file.string());
}

void CLogTxtSave::S_ClearAll() {
    std::vector<Path> cleared;
    {
        const std::scoped_lock lock(registry().mutex);
        for (CLogTxtSave* writer : std::vector(registry().o_localLogs)) {
            cleared.push_back(writer->o_saveFullPath());
            writer->S_Clear();
        }
    }
    for (const Path& file : cleared)
        logInfo("log对象清理....: {}", file.string());
}

} // namespace app::CoreUtils
