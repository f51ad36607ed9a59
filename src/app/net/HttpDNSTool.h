// Looks host names up over HTTP and keeps the fastest address of each.
#pragma once

#include "app/core/Singleton.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>

namespace app {

class HttpDNSTool : public Singleton<HttpDNSTool> {
public:
    static std::string getHostName(std::string_view url);

    std::optional<std::string> getIp(const std::string& domain) const;
    void QueryDomainIfNoExist(const std::string& domain);
    /// The two resolvers take turns; a process makes five look-ups at most.
    void QueryDomain(const std::string& domain);

private:
    void onAnswer(const std::string& domain, const std::string& url, const std::string& answer);
    void onPing(const std::string& domain, const std::string& ip, int time);

    std::map<std::string, std::string> cachedDomainIp;
    std::map<std::string, int> testedDomainTime;
    int queryTimes = 0;
};

class PingTool : public SceneSingleton<PingTool> {
public:
    /// The time is in milliseconds; -1 when no answer came.
    using PingCallback = engine::Callback<void(const std::string& domain, const std::string& ip, int time)>;

    static constexpr int s_timeout = 3;

    void SendPing(std::string domain, std::string ip, PingCallback callback);
};

} // namespace app
