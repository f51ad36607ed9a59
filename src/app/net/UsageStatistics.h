// The usage-statistics client. There is no service behind it: events go into a journal in the data folder, and none
// before the user has accepted the agreements.
#pragma once

#include "app/core/Singleton.h"

namespace app {

class UsageStatistics : public Singleton<UsageStatistics> {
public:
    /// With the platform's app key and the distribution channel. Starting again changes nothing.
    static void start();
    /// `label` names the page: `event("enterAITrainer", "CourseHomePage")`.
    static void event(std::string_view name, std::string_view label = {});

private:
    bool _isStarted = false;
};

} // namespace app
