#include "app/toolkit/config/CConfig.h"

#include "app/toolkit/log/Log.h"
#include "base/Paths.h"
#include "engine/http/BlockingFetch.h"

namespace app::ToolkitUtils {

using CoreUtils::Log;

namespace {

constexpr const char* tag = "CConfig";

} // namespace

std::string CConfig::S_WWW(std::string_view path) {
    const std::string address = fmt::format("{0}/{1}", base::contentFolder().string(), path);
    const engine::HttpResponse response = engine::fetchBlocking(address);
    if (!response.isSuccess()) {
        Log::EF(tag, "www加载出错._____{0}_______{1}", address,
                response.error.empty() ? std::string(engine::nameOf(response.state)) : response.error);
        return "";
    }
    Log::iF(tag, "www加载_____{0}___", address);
    return response.body;
}

const CoreUtils::CConfig0& CConfig::config() {
    static const CoreUtils::CConfig0 cfg0(S_WWW(configPath));
    return cfg0;
}

} // namespace app::ToolkitUtils
