// The first scene: brings the services up in their order, asks the server for the start configuration, and then
// makes way for the home scene whatever the answer.
#pragma once

#include "app/core/Singleton.h"
#include "app/net/APIReply.h"
#include "app/net/UsageStatistics.h"

namespace app {

class AppLuanchScene : public engine::Component {
public:
    static void describe(engine::Schema<AppLuanchScene> schema);
    static void initStatistics() { UsageStatistics::start(); }

    void onCreate() override;
    void onStart() override;

private:
    void init();
    void copyPackagedFiles();
    void getStart();
    void onStartReply(const APIReply& reply);
    static void postAndroidCrashLog(const std::string& logContent);

    engine::Ref<engine::Node> textObj; ///< Offers a retry.
    bool isLoading = false;
};

} // namespace app
