#include "engine/device/Location.h"

#include <array>
#include <utility>

namespace engine {

namespace {

class NoLocation : public LocationProvider {
public:
    bool isEnabledByUser() const override { return false; }
    void start() override {}
    void stop() override {}
    LocationStatus status() const override { return LocationStatus::Stopped; }
    LocationRecord lastData() const override { return {}; }
};

// Created on first use, so it is ready even for code that runs during static initialisation.
// Returned by reference so that setProvider() can replace it.
std::shared_ptr<LocationProvider>& installed() {
    static std::shared_ptr<LocationProvider> provider = std::make_shared<NoLocation>();
    return provider;
}

constexpr std::array<std::pair<LocationStatus, std::string_view>, 4> statusNames{{
    {LocationStatus::Stopped, "Stopped"},
    {LocationStatus::Initializing, "Initializing"},
    {LocationStatus::Running, "Running"},
    {LocationStatus::Failed, "Failed"},
}};

} // namespace

std::string_view statusName(LocationStatus status) {
    for (const auto& [named, name] : statusNames)
        if (named == status)
            return name;
    // Reached only by a value outside the table; a new status needs a row there.
    return "";
}

// The reference does not share ownership: a later setProvider() may destroy the object, so ask
// again rather than keep it.
LocationProvider& Location::provider() {
    return *installed();
}

void Location::setProvider(std::shared_ptr<LocationProvider> provider) {
    installed() = provider ? std::move(provider) : std::make_shared<NoLocation>();
}

} // namespace engine
