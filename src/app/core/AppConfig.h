// The build's constants.
#pragma once

namespace app {

struct AppConfig {
    /// The version of the packaged asset bundles.
    static constexpr const char* AppVersion = "1.7.0.0";
    /// Whether templates come from asset bundles. Only tests switch it on.
    static inline bool BundleMode = false;
};

} // namespace app
