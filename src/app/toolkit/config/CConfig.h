// The typed configuration packaged with the app, "Image/eeeee.pic", read once on first use.
#pragma once

#include "app/toolkit/config/CConfig0.h"

namespace app::ToolkitUtils {

class CConfig {
public:
    static constexpr const char* configPath = "Image/eeeee.pic";

    /// A missing key is logged and gives an empty text, 0 or an empty array.
    static std::string GetString(std::string_view key) { return config().GetString(key); }
    static double GetDouble(std::string_view key) { return config().GetDouble(key); }
    static int64_t GetLong(std::string_view key) { return config().GetLong(key); }
    static std::vector<std::string> GetStringArray(std::string_view key) { return config().GetStringArray(key); }
    static std::vector<double> GetDoubleArray(std::string_view key) { return config().GetDoubleArray(key); }
    static std::vector<int64_t> GetLongArray(std::string_view key) { return config().GetLongArray(key); }

    /// The packaged file's text, read before this returns; the empty text, logged, when it cannot be read.
    static std::string S_WWW(std::string_view path);

private:
    /// Parsed on first use.
    static const CoreUtils::CConfig0& config();
};

} // namespace app::ToolkitUtils
