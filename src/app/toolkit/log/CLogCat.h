// The developer log sink: every line of the facade and of the platform log goes into HTML files and a ring in memory,
// which can be streamed to a log server.
#pragma once

#include "app/toolkit/log/CLogTxtSave.h"
#include "app/toolkit/socket/CTcpConnectT2L4.h"
#include "app/toolkit/tasks/HiddenHost.h"

#include <deque>

namespace app::ToolkitUtils {

/// Any thread may log; all else is for the UI thread.
class CLogCat : public CoreUtils::ILog, public engine::Object {
public:
    using LogType = CoreUtils::LogType;
    using Connection = std::shared_ptr<Core_Module::Socket::CTcpConnectT2L4>;

    struct CParameter {
        std::string domainName = "localhost";
        bool isUseDomainName = false;
        std::string ipV4 = "127.0.0.1";
        bool isUseIPv6 = false;
        std::string ipV6 = "::1";
        bool o_editorIsSendLog = false;
        bool isSaveToLocal = true;
        uint16_t port = 45580;
    };

    static constexpr std::string_view split01 = "‡";
    static constexpr size_t ringSize = 400;
    /// Whether the facade's info lines and warnings are kept: by default, in a build that is not optimised.
    static std::atomic<bool> isDebugBuild;

    /// The first call installs the sink in the facade.
    static CLogCat& GetInstance();
    ~CLogCat() override;

    /// Takes effect once.
    void Init(bool editorIsSaveLog, bool editorIsSendLog, bool isRealtimeSave);
    /// Writes everything out and drops this sink.
    void S_Clear();

    bool IsFilterLog() const override { return !isDebugBuild; }
    void S_Log(LogType type, const std::string& tag, const std::string& time, const CoreUtils::LogText& log,
               const CoreUtils::LogText& stackTrace) override;
    /// Echoes to the platform log, with a mark by which the hook knows the line.
    static std::string S_Engine_Log(LogType type, const std::string& message, const std::string& stackTrace);

    const base::Path& localSavePath() const { return _localSavePath; }
    base::Path logSaveFullPath() const { return localLog ? localLog->o_saveFullPath() : base::Path(); }
    /// The framed entries, oldest first.
    std::deque<base::Bytes> ring() const;
    static void S_BackDelectLogFile();

    /// Starts the upload, which tries until the server answers. The app itself never does.
    void S_Connect();
    void S_StartUp(std::string address, bool isIPv6);

    CParameter o_parameter;

private:
    friend class CLogCatHost;

    void onPlatformLine(const base::LogLine& line);
    void _LogInfo(LogType type, const std::string& tag, const std::string& text, const std::string& trace);
    void stampFrame();

    void S_ConnectResultCallBack(Connection connection);
    void S_TcpMessageHandleEvent(const base::Bytes& message);
    void S_TcpThreadEvent(const std::stop_token& stop, const Connection& connection);
    void sendDeviceInfo() const;
    void stopUpload();

    static std::shared_ptr<CLogCat> _instance;

    bool isInitComplete = false;
    std::string deviceInfo;
    base::Path _localSavePath;
    std::string ip;
    bool IsIPV6 = false;
    Connection o_tcpConnect2T4L;

    mutable std::mutex _mutex; ///< Over the next three.
    std::unique_ptr<CoreUtils::CLogTxtSave> localLog;
    /// The real time and the frame of the last frame, written out only when a line is logged: most frames log none.
    std::optional<std::pair<double, int64_t>> _frameStamp;
    std::deque<base::Bytes> logList;

    std::jthread _cleaner, _uploader;
    std::optional<base::LogSubscription> logCallback;
};

/// Gives the sink a frame clock, and has the files written when the app loses the focus or ends.
class CLogCatHost : public engine::Component {
public:
    static CLogCatHost& GetInstance() { return hiddenHost<CLogCatHost>("CLogCatHost"); }
    /// The first address of a host name; "" when it has none.
    static std::string GetIp(const std::string& domainName);

    void onCreate() override;
    void update() override;
    /// The frame's stamp can wait for the next frame; the cleaning has its time.
    std::optional<double> updateDueIn() const override { return engine::Time::realSecondsUntil(lastDelectTime); }
    void onDestroy() override { onApplicationFocus(false); }
    void onApplicationFocus(bool focus);

private:
    double lastDelectTime = 0;
};

} // namespace app::ToolkitUtils
