#include "app/toolkit/device/C106GPS.h"

#include "app/toolkit/log/Log.h"
#include "base/Numbers.h"
#include "engine/device/Location.h"

namespace app::CC_Module {

namespace {

void info(const std::string& text) {
    CoreUtils::Log::i(C106GPS::tag, text, false);
}

std::string numberText(double value) {
    return base::toText(static_cast<float>(value));
}

} // namespace

void C106GPS::S_GetUserPosi(engine::Component& host, Reply callback) {
    host.startTask(I_GPS(std::move(callback)));
}

engine::Task C106GPS::I_GPS(Reply callback) {
    using engine::LocationStatus;
    engine::LocationProvider& service = engine::Location::provider();
    info("开始获取GPS信息");
    if (!service.isEnabledByUser()) {
        info("位置服务不可用");
        callback(0, 0);
        co_return;
    }
    info("启动位置服务");
    service.start();
    int o_WaitTime = waitSeconds;
    while (service.status() == LocationStatus::Initializing && o_WaitTime >= 1) {
        info(fmt::format("{}>>>{}", engine::statusName(service.status()), o_WaitTime));
        co_await engine::seconds(1);
        --o_WaitTime;
    }
    // A service that failed or never came up is left running, as it was asked to.
    if (o_WaitTime <= 0) {
        info("服务初始化超时");
        callback(0, 0);
        co_return;
    }
    if (service.status() == LocationStatus::Failed) {
        info("无法确定设备位置");
        callback(0, 0);
        co_return;
    }
    const engine::LocationRecord last = service.lastData();
    info("Location: \r\n纬度：" + numberText(last.latitude) + "\r\n经度：" + numberText(last.longitude) + "\r\n海拔：" +
         numberText(last.altitude) + "\r\n水平精度：" + numberText(last.horizontalAccuracy) + "\r\n垂直精度：" +
         numberText(last.verticalAccuracy) + "\r\n时间戳：" + base::toText(last.timestamp));
    callback(static_cast<float>(last.latitude), static_cast<float>(last.longitude));
    service.stop();
}

} // namespace app::CC_Module
