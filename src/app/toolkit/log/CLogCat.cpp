/*
 * Collects log lines from two sources, the facade through S_Log and the platform log through a
 * hook, and brings both together in _LogInfo. That writes to the local file and appends a framed
 * entry to the ring, both under one mutex. Facade lines are also echoed to the platform log with a
 * closing mark, by which the hook recognises and skips them. Once a connection stands, an upload
 * thread empties the ring repeatedly. CLogCatHost supplies the frame stamp, starts the file
 * cleaning and saves the files when the focus is lost.
 */
#include "app/toolkit/log/CLogCat.h"

#include "app/toolkit/log/LogCleaning.h"
#include "app/toolkit/socket/CBytes.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/http/Reachability.h"
#include "engine/scene/Frame.h"

using namespace engine;

namespace app::ToolkitUtils {

using namespace CoreUtils;
using namespace Core_Module::Socket;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view echoMark = "→";
constexpr uint8_t logModule = 6;
constexpr uint8_t deviceModule = 2, deviceMessage = 2;
constexpr int longestDeviceInfo = 80;
constexpr auto longestKept = 96h;
constexpr size_t mostFiles = 20;
constexpr double cleaningInterval = 120;
constexpr float retrySeconds = 2;

std::string withoutBraces(std::string text) {
    std::ranges::replace(text, '{', '(');
    std::ranges::replace(text, '}', ')');
    return text;
}

LogType typeOf(LogLevel level) {
    constexpr LogType types[] = {LogType::Info, LogType::Warning, LogType::Error, LogType::Exception};
    // The level's number is the index, so the entries must follow the order of LogLevel, whose
    // values must stay below 4.
    return types[static_cast<size_t>(level)];
}

// A full disk must not take the app down, and there is no log left to say it in.
void ignoringFileErrors(const auto& work) {
    // File system and stream errors derive from std::runtime_error; other kinds, such as
    // std::bad_alloc, still reach the caller.
    try {
        work();
    } catch (const std::runtime_error&) {
    }
}

} // namespace

#ifdef __OPTIMIZE__
std::atomic<bool> CLogCat::isDebugBuild = false;
#else
std::atomic<bool> CLogCat::isDebugBuild = true;
#endif
std::shared_ptr<CLogCat> CLogCat::_instance;

CLogCat& CLogCat::GetInstance() {
    if (!_instance) {
        _instance = std::make_shared<CLogCat>();
        Log::logObj = _instance;
    }
    return *_instance;
}

CLogCat::~CLogCat() {
    stopUpload();
    if (localLog)
        ignoringFileErrors([&] { localLog->SaveData(); });
}

void CLogCat::Init(bool /*editorIsSaveLog*/, bool editorIsSendLog, bool isRealtimeSave) {
    o_parameter.o_editorIsSendLog = editorIsSendLog;
    // The send flag above is taken from each call, while everything below runs on the first call
    // only.
    if (std::exchange(isInitComplete, true))
        return;
    CLogCatHost::GetInstance();
    deviceInfo =
        substring(fmt::format("{}_{}_{}", config().bundleId, Device::model(), Device::name()), 0, longestDeviceInfo);
    _localSavePath = dataFolder();

    if (o_parameter.isSaveToLocal) {
        ignoringFileErrors([&] {
            // Made outside the lock, which a writing thread takes before the writer's own.
            auto writer = std::make_unique<CLogTxtSave>("logList/currLogList", _localSavePath, isRealtimeSave);
            const std::scoped_lock lock(_mutex);
            localLog = std::move(writer);
        });
    }
    deleteLogsOlderThan(_localSavePath / "logList", longestKept);
    // Hooked up last, when the folder and the writer are in place. Facade lines logged before Init
    // reach the ring but no file.
    logCallback.emplace([this](const LogLine& line) { onPlatformLine(line); });
}

void CLogCat::S_Clear() {
    logCallback.reset();
    ignoringFileErrors(CLogTxtSave::S_ClearAll);
    // Holds a reference until the function returns; without it, clearing the facade's pointer
    // could destroy this object while its own method is still running.
    const std::shared_ptr<CLogCat> last = std::exchange(_instance, nullptr);
    Log::logObj = std::shared_ptr<ILog>();
}

void CLogCat::S_Log(LogType type, const std::string& tag, const std::string& /*time*/, const LogText& log,
                    const LogText& stackTrace) {
    const std::string text = withoutBraces(log.value_or("null_log"));
    const std::string trace = withoutBraces(stackTrace.value_or("null_stackTrace"));
    // _LogInfo has released the mutex by the time the line is echoed, so the platform hook can run
    // without meeting a held lock.
    _LogInfo(type, tag, text, trace);
    S_Engine_Log(type, text, trace);
}

std::string CLogCat::S_Engine_Log(LogType type, const std::string& message, const std::string& stackTrace) {
    const auto [text, color] = CString_Extend::S_GetLogColor(message);
    // The mark must stay at the very end, after the stack trace, because the hook tests the
    // ending. Text "a" without a colour and with trace "b" gives "a", a line break, then "b →".
    const std::string line = fmt::format("{}{}{} {}", color ? CString_Extend::S_SetColor(text, *color) : text,
                                         stackTrace.empty() ? "" : "\n", stackTrace, echoMark);
    if (type == LogType::Error || type == LogType::Exception)
        writeLog(LogLevel::Error, line);
    else if (type == LogType::Warning)
        writeLog(LogLevel::Warning, line);
    else if (type == LogType::Info)
        writeLog(LogLevel::Info, line);
    return line;
}

void CLogCat::onPlatformLine(const LogLine& line) {
    if (line.text.ends_with(echoMark))
        return;
    const size_t lineBreak = line.text.find('\n');
    // Only the first line counts as the text; the rest goes in front of the stack. A message that
    // starts with a line break stays whole, as its first line would be empty.
    if (lineBreak == 0 || lineBreak == std::string::npos)
        _LogInfo(typeOf(line.level), "", line.text, line.stack);
    else
        _LogInfo(typeOf(line.level), "", line.text.substr(0, lineBreak),
                 line.text.substr(lineBreak) + "\n" + line.stack);
}

void CLogCat::_LogInfo(LogType type, const std::string& tag, const std::string& text, const std::string& trace) {
    // The mutex is not recursive, so nothing called under it may log through this sink on the same
    // thread.
    const std::scoped_lock lock(_mutex);
    // A stamp of 12.5 seconds in frame 300 reads "12.500_300"; before the first stamp the field is
    // empty but still present in the entry.
    const std::string currentTime =
        _frameStamp ? fmt::format("{:.3f}_{}", _frameStamp->first, _frameStamp->second) : std::string();
    if (localLog)
        ignoringFileErrors([&] { localLog->S_AddLog(type, tag, currentTime, text, trace); });
    const std::string entry = join(std::array{tag, currentTime, text, trace}, split01);
    logList.push_back(CBytes::S_MessageSerialize(logModule, static_cast<uint8_t>(type), entry));
    // One entry is added per call, so removing one is enough to hold the ring at 400.
    if (logList.size() > ringSize)
        logList.pop_front();
}

std::deque<Bytes> CLogCat::ring() const {
    const std::scoped_lock lock(_mutex);
    return logList;
}

void CLogCat::stampFrame() {
    const std::scoped_lock lock(_mutex);
    if (localLog || o_tcpConnect2T4L)
        _frameStamp = {Time::now(Clock::Real), Time::frameCount()};
}

void CLogCat::S_BackDelectLogFile() {
    if (_instance && _instance->localLog)
        ignoringFileErrors([] {
            // Assigning to a std::jthread stops and joins the one it held, so two cleanings never
            // overlap, though this call waits if the last one is still running. A failure to start
            // the thread is a std::system_error and is ignored as well.
            _instance->_cleaner = std::jthread(keepNewestLogs, _instance->_localSavePath / "logList", mostFiles);
        });
}

void CLogCat::S_Connect() {
    if (!isNetworkReachable())
        return;
    logWarning("当前设备网络==WiFi， WiFi环境下默认上传log日志到log日志服务器---");
    S_StartUp(o_parameter.ipV4, false);
}

void CLogCat::S_StartUp(std::string address, bool isIPv6) {
    // Kept as members because the retry after a failed connection starts again from them.
    ip = std::move(address);
    IsIPV6 = isIPv6;
    CTcpConnectT2L4::CParameter request(ip, o_parameter.port, IsIPV6);
    request.d_ConnectResultCallBack = bind(&CLogCat::S_ConnectResultCallBack);
    request.d_TcpMessageHandleEvent = bind(&CLogCat::S_TcpMessageHandleEvent);
    CTcpConnectT2L4::S_BeginConnect(std::move(request));
}

void CLogCat::S_ConnectResultCallBack(Connection connection) {
    // The old connection is closed and its thread joined before the pointer is replaced, so two
    // uploads never empty the ring together.
    stopUpload();
    o_tcpConnect2T4L = connection;
    if (!connection) {
        logWarning("无法连接log服务器；如需上传日志，请开启log服务器后重启应用");
        return Timers::after(retrySeconds, bind([this] { S_StartUp(ip, IsIPV6); }), Clock::Real);
    }
    sendDeviceInfo();
    // The thread holds its own reference to the connection, so it does not depend on the member.
    _uploader = std::jthread([this, connection](const std::stop_token& stop) { S_TcpThreadEvent(stop, connection); });
}

void CLogCat::S_TcpMessageHandleEvent(const Bytes& message) {
    if (message.size() >= 2 && message[0] == deviceModule && message[1] == deviceMessage)
        sendDeviceInfo();
}

void CLogCat::sendDeviceInfo() const {
    if (o_tcpConnect2T4L)
        o_tcpConnect2T4L->S_SendMessageObs(deviceModule, deviceMessage, deviceInfo);
}

void CLogCat::S_TcpThreadEvent(const std::stop_token& stop, const Connection& connection) {
    // Swaps the whole ring out under the lock and sends after releasing it, so a slow connection
    // does not hold up threads that log. Entries taken are gone from the ring even if sending them
    // fails.
    const auto takeRing = [this] {
        const std::scoped_lock lock(_mutex);
        return std::exchange(logList, {});
    };
    // The stop request and the connection are checked between batches, not between the entries of
    // one.
    while (!stop.stop_requested() && connection->isConnected()) {
        for (const Bytes& entry : takeRing()) {
            try {
                connection->S_SendMessage(entry);
            } catch (const std::exception&) {
                logError("→logCat发送出错....");
            }
        }
        std::this_thread::sleep_for(20ms);
    }
}

// Closing first frees an upload thread that is stuck in a send.
void CLogCat::stopUpload() {
    if (o_tcpConnect2T4L)
        o_tcpConnect2T4L->S_Close();
    // Assigning an empty std::jthread requests a stop and joins, so no upload runs after this
    // line. For that reason it must not be called on the upload thread itself.
    _uploader = {};
}

std::string CLogCatHost::GetIp(const std::string& domainName) {
    const std::vector<EndPoint> addresses = resolve(domainName, 0);
    for (size_t index = 0; index < addresses.size(); ++index)
        logInfo("域名解析ip_{}_____{}", index, addresses[index].address);
    return addresses.empty() ? "" : addresses.front().address;
}

void CLogCatHost::onCreate() {
    Frame::onFocusChanged().add(bind(&CLogCatHost::onApplicationFocus));
}

void CLogCatHost::update() {
    if (CLogCat::_instance)
        CLogCat::_instance->stampFrame();
    // Holds the time at which the next cleaning is due, not that of the last one. It starts at 0,
    // so the first update with a later time cleans, and the next follows 120 seconds on.
    if (lastDelectTime < Time::now()) {
        lastDelectTime = Time::now() + cleaningInterval;
        CLogCat::S_BackDelectLogFile();
    }
}

void CLogCatHost::onApplicationFocus(bool focus) {
    if (!focus)
        ignoringFileErrors(CLogTxtSave::S_SaveDataAll);
}

} // namespace app::ToolkitUtils
