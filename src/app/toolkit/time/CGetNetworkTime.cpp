#include "app/toolkit/time/CGetNetworkTime.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/tasks/CDelay.h"
#include "base/Numbers.h"
#include "engine/http/HttpCall.h"

using namespace engine;

namespace app::ToolkitUtils {

using CoreUtils::Log;
using namespace std::chrono;

namespace {

/// Ends the call when the task that waits for it is stopped first.
struct CallGuard {
    std::shared_ptr<HttpCall> call;
    ~CallGuard() {
        if (call && !call->isDone())
            call->abort();
    }
};

Task fetch(std::string address, Callback<void(const std::optional<std::string>&)> callback) {
    Log::w(CGetNetworkTime::tag, fmt::format("开始RequestGoogle----{}", Time::now(Clock::Real)));
    HttpRequest request{.url = std::move(address)};
    request.timeout = 2;
    request.connectTimeout = 2;
    CallGuard guard{HttpCall::send(std::move(request))};
    co_await until([&] { return guard.call->isDone(); });
    const HttpResponse& response = guard.call->response();
    const double now = Time::now(Clock::Real);
    if (response.state != HttpState::Finished) {
        Log::i(CGetNetworkTime::tag, response.error.empty() ? std::string(nameOf(response.state)) : response.error);
        Log::w(CGetNetworkTime::tag, fmt::format("RequestGoogle----Fail--{}", now));
        callback(std::nullopt);
    } else if (response.status == 200) {
        Log::i(CGetNetworkTime::tag, response.body);
        Log::w(CGetNetworkTime::tag, fmt::format("RequestGoogle---success---{}---{}-", now, response.status));
        callback(response.body);
    } else {
        Log::w(CGetNetworkTime::tag, fmt::format("RequestGoogle----Fail---{}---{}-", now, response.status));
        callback(std::nullopt);
    }
}

} // namespace

uint32_t CGetNetworkTime::S_DeviceUnixSeconds() {
    const duration<double> since = Time::wallClock().time_since_epoch();
    return static_cast<uint32_t>(base::roundHalfToEven(since.count()));
}

CGetNetworkTime& CGetNetworkTime::GetInstance(Component& host) {
    if (!instance) {
        instance.reset(new CGetNetworkTime());
        instance->host = host;
        host.startTask(instance->report());
    }
    return *instance;
}

Task CGetNetworkTime::report() {
    while (true) {
        co_await engine::seconds(3, Clock::Real);
        _systemTime = S_DeviceUnixSeconds();
        d_GetNetworkTime.raise(_systemTime);
        co_await engine::seconds(7, Clock::Real);
    }
}

void CGetNetworkTime::S_GetNetWorkTime(Component& host, Callback<void(bool, uint32_t)> callback) {
    CDelay::Delay(host, 2)->onDelayEnd = [callback] { callback(true, S_DeviceUnixSeconds()); };
}

void CGetNetworkTime::S_WebRequest(Component& host, std::string address,
                                   Callback<void(const std::optional<std::string>&)> callback) {
    host.startTask(fetch(std::move(address), std::move(callback)));
}

} // namespace app::ToolkitUtils
