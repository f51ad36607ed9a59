// The device's position service. The desktop has none: its provider reports that the user has switched location off.
// A test or a host that stands in for a phone installs another.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

/// The name that a log line gives the status, such as "Initializing".
std::string_view statusName(LocationStatus status);

struct LocationRecord {
    double latitude = 0;  ///< Degrees.
    double longitude = 0; ///< Degrees.
    double altitude = 0;  ///< Metres.
    float horizontalAccuracy = 0;
    float verticalAccuracy = 0;
    double timestamp = 0; ///< Seconds since 1970.
};

class LocationProvider {
public:
    virtual ~LocationProvider() = default;

    virtual bool isEnabledByUser() const = 0;
    /// With the platform's default accuracy and update distance.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual LocationStatus status() const = 0;
    /// The newest position that the service found; zeros before the first.
    virtual LocationRecord lastData() const = 0;
};

struct Location {
    static LocationProvider& provider();
    /// None puts back the desktop's own.
    static void setProvider(std::shared_ptr<LocationProvider> provider);
};

} // namespace engine
