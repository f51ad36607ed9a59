/*
 * Finds IPv4 addresses by asking a resolver over HTTP, and keeps one for each domain in
 * `cachedDomainIp`, where `APIRequest` looks it up. `QueryDomain` sends the question, `onAnswer`
 * stores the first address, and with several of them `onPing` may later put a faster one in its
 * place. Requests do not wait for this: until an answer is in, `getIp` returns nothing.
 */
#include "app/net/HttpDNSTool.h"

#include "app/net/LogTracker.h"
#include "base/Config.h"
#include "base/Text.h"
#include "base/Url.h"
#include "engine/http/HttpCall.h"
#include "engine/http/Ping.h"
#include "engine/http/Reachability.h"

#include <arpa/inet.h>

using namespace engine;

namespace app {
namespace {

bool isAddress(const std::string& text) {
    in_addr address;
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

Task measure(std::string domain, std::string ip, PingTool::PingCallback callback) {
    Ping ping(ip);
    // Ten waits of 0.1 seconds make one second of `s_timeout`, and two are to spare: a value of 3
    // would give 32 waits, or 3.2 seconds.
    constexpr int mostWaits = PingTool::s_timeout * 10 + 2;
    for (int waits = 0; waits < mostWaits && !ping.time(); ++waits)
        co_await seconds(0.1f);
    callback(domain, ip, ping.time().value_or(-1));
}

} // namespace

std::string HttpDNSTool::getHostName(std::string_view url) {
    return toLower(urlHost(url));
}

// The key must be spelled as it was for the query; `getHostName` gives lower case.
std::optional<std::string> HttpDNSTool::getIp(const std::string& domain) const {
    const auto found = cachedDomainIp.find(domain);
    return found == cachedDomainIp.end() ? std::nullopt : std::optional(found->second);
}

void HttpDNSTool::QueryDomainIfNoExist(const std::string& domain) {
    if (!cachedDomainIp.contains(domain))
        QueryDomain(domain);
}

void HttpDNSTool::QueryDomain(const std::string& domain) {
    constexpr int mostQueries = 5;
    // The count is shared by all domains and includes the retries, so a resolver that keeps
    // failing is not asked forever.
    if (!isNetworkReachable() || queryTimes >= mostQueries)
        return;

    // Queries 0, 2 and 4 ask "resolver", 1 and 3 "secondResolver", so a retry straight after a
    // failure goes to the other one.
    const std::string resolver = config().host(queryTimes++ % 2 == 0 ? "resolver" : "secondResolver");
    const std::string url = withQuery(resolver + "/d", {{"dn", domain}});
    logInfo("GET {}", url);
    HttpCall::send({.url = url, .timeout = 10}, [domain, url](const HttpResponse& response) {
        if (response.state == HttpState::Finished)
            return Instance().onAnswer(domain, url, response.body);
        logInfo("request faild {}", nameOf(response.state));
        Instance().QueryDomain(domain);
    });
}

void HttpDNSTool::onAnswer(const std::string& domain, const std::string& url, const std::string& answer) {
    std::vector<std::string> addresses = split(trim(answer), ';');
    // Drops whatever is not a dotted IPv4 address, such as the text of an error page.
    std::erase_if(addresses, std::not_fn(isAddress));
    if (addresses.empty()) {
        const std::string message = fmt::format("dns query error, domain : {} -> {}", url, answer);
        logInfo("{}", message);
        return LogTracker::Log(message, LogTrackerType::NetworkError);
    }

    cachedDomainIp[domain] = addresses.front();
    logInfo("{} -> {}", url, answer);
    if (addresses.size() > 1)
        for (const std::string& address : addresses)
            PingTool::Instance().SendPing(domain, address, [](const auto&... result) { Instance().onPing(result...); });
}

void HttpDNSTool::onPing(const std::string& domain, const std::string& ip, int time) {
    logInfo("{} -> {} -> {}ms", domain, ip, time);
    // A ping without an answer comes as -1, which would beat every real time.
    if (time < 0)
        return;
    if (const auto [best, first] = testedDomainTime.try_emplace(domain, time); !first && time < best->second) {
        best->second = time;
        cachedDomainIp[domain] = ip;
        logInfo("这个速度比较快！");
    }
}

void PingTool::SendPing(std::string domain, std::string ip, PingCallback callback) {
    if (!callback || ip.empty())
        return;
    // Without a network the callback runs before `SendPing` returns.
    if (isNetworkReachable())
        startTask(measure(std::move(domain), std::move(ip), std::move(callback)));
    else
        callback(domain, ip, -1);
}

} // namespace app
