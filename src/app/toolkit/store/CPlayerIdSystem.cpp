#include "app/toolkit/store/CPlayerIdSystem.h"

#include "app/toolkit/log/Log.h"
#include "base/Config.h"
#include "base/LocalTime.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

#include <ctime>

namespace app::ToolkitUtils {

using CoreUtils::Log;
using namespace std::chrono;

namespace {

constexpr const char* tag = "CPlayerIdSystem";
constexpr sys_seconds epoch2010 = sys_days(year(2010) / January / 1);

} // namespace

std::string CPlayerIdSystem::GetDeviceIdPath() {
    std::string id = engine::Device::uniqueIdentifier();
    std::erase(id, '-');
    if (id.size() < 8) {
        Log::EF(tag, "设备Id太短_______{0}", id);
        return "";
    }
    const std::string path = fmt::format("GameData/{0}/deviceId/{1}/{2}/{3}/{4}/{5}", base::config().bundleId,
                                         id.substr(0, 2), id.substr(2, 2), id.substr(4, 2), id.substr(6, 2), id);
    Log::iF(tag, "生成设备Id路径_______{0}", path);
    return path;
}

std::string CPlayerIdSystem::GetTimeIdPath(uint32_t timeId, std::string_view packageName) {
    const auto local = floor<seconds>(ConvertTimestamp(timeId));
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const std::string hour =
        fmt::format("{:04}.{:02}.{:02}.{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                    static_cast<unsigned>(date.day()), hh_mm_ss(local - day).hours().count());
    const std::vector<std::string> levels = base::split(hour, '.');
    const std::string path = fmt::format("GameData/{0}/timeId/{1}/{2}/{3}/{4}/{5}.txt", packageName, levels[0],
                                         levels[1], levels[2], levels[3], timeId);
    Log::iF(tag, "生成时间Id路径______{0}", path);
    return path;
}

uint32_t CPlayerIdSystem::GenerateTimeId() {
    const duration<double> since = engine::Time::wallClock() - epoch2010;
    return static_cast<uint32_t>(base::roundHalfToEven(since.count()));
}

CoreUtils::CExtend_DateTime::DateTime CPlayerIdSystem::ConvertTimestamp(double seconds) {
    const auto instant = epoch2010 + round<milliseconds>(duration<double>(seconds));
    const std::time_t whole = system_clock::to_time_t(time_point_cast<system_clock::duration>(instant));
    const std::tm local = base::localFields(whole);
    return CoreUtils::CExtend_DateTime::DateTime(instant.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

std::string CPlayerIdSystem::GetDeviceTypePath() {
    return fmt::format("GameData/{0}/deviceType/{1}/{2}/{3}.txt", base::config().bundleId, engine::Device::model(),
                       engine::Device::name(), engine::Device::uniqueIdentifier());
}

} // namespace app::ToolkitUtils
