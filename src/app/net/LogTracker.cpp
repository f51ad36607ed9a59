/*
 * Carries problem reports off the device by two routes. A tracked line becomes the query of one
 * HTTP call, with the user and the device beside it; error lines of the log are picked up by a
 * subscription, posted to the main queue and sent as API requests. Both routes mask and shorten
 * their text the same way. A counter for each thread lets a caller keep its own error lines out of
 * the second route.
 */
#include "app/net/LogTracker.h"

#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "base/Config.h"
#include "base/Text.h"
#include "base/Url.h"
#include "engine/core/Timers.h"
#include "engine/device/Device.h"
#include "engine/http/HttpCall.h"

using namespace engine;

namespace app {
namespace {

// Both reporters put their text into a URL, which servers refuse beyond a few kilobytes.
std::string reportable(std::string_view text) {
    constexpr int mostCharacters = 700;
    // Masks before it cuts: a secret that the cut had split might no longer be recognised.
    return substring(maskSecrets(text), 0, mostCharacters);
}

const char* nameOf(LogTrackerType type) {
    switch (type) {
    case LogTrackerType::DownloadError: return "DownloadError";
    case LogTrackerType::NetworkError: return "NetworkError";
    case LogTrackerType::LoginError: return "LoginError";
    case LogTrackerType::Default: break;
    }
    return "Default";
}

/// How many calls of `ErrorLogReport::keepingLinesHere` that apply are running on this thread.
thread_local int unsentScopes = 0;

void uploadErrorLine(const std::string& text) {
    APIRequest::Create(kAPIQuillithUrl)
        ->Send(Get, std::string(APIRequest::PostAndroidCrashLog),
               {{"app", config().productName}, {"level", "3"}, {"logs", reportable(text)}},
               [](const APIReply& reply) { logInfo("http...响应.........{}", reply.responseText); });
}

} // namespace

void LogTracker::Log(std::string_view logString, LogTrackerType type) {
    if (!logEnable)
        return;
    const StringMap query{{"APIVersion", "0.6.0"},
                          {"Type", nameOf(type)},
                          {"Message", reportable(logString)},
                          {"UID", UserHelper::Instance().UID()},
                          {"Phone", UserHelper::Instance().TELPHONE()},
                          {"Device_Model", Device::model()},
                          {"Version", config().version}};
    HttpCall::send({.url = withQuery(config().host("tracker") + "/logstores/Quorvane/track", query)});
}

void LogTracker::NSLog(std::string_view log) {
    logInfo("{}", log);
}

void ErrorLogReport::Init() {
    static const LogSubscription subscription([](const LogLine& line) {
        // The counter is read before the post, because the posted task runs on the main queue and
        // would see that thread's counter instead.
        if (line.level >= LogLevel::Error && unsentScopes == 0)
            MainQueue::post([text = line.text] { uploadErrorLine(text); });
    });
}

void ErrorLogReport::keepingLinesHere(bool applies, const std::function<void()>& work) {
    // Adds 1 or 0, so calls may nest: an inner call with `applies` false inside one with true
    // leaves the counter at 1, and the lines stay here.
    unsentScopes += applies;
    try {
        work();
    } catch (...) {
        unsentScopes -= applies;
        throw;
    }
    unsentScopes -= applies;
}

} // namespace app
