/*
 * Checks how the toolkit asks for the user's position while the location service is scripted. The
 * fixture installs a ScriptedLocation as the engine's provider, ask() starts a request, and
 * runSeconds moves the clock on so that the request can poll. Callbacks collect in replies and
 * progress messages in lines. An answer of "0,0" stands for no position, whatever the cause.
 */
#include "app/toolkit/device/C106GPS.h"
#include "engine/device/Location.h"
#include "tests/app/toolkit/ToolkitLines.h"
#include "tests/support/EngineTest.h"

namespace app::CC_Module {
namespace {

using namespace testing;
using engine::LocationStatus;

/// Comes up after a given number of seconds, or fails then.
struct ScriptedLocation : engine::LocationProvider {
    bool isEnabledByUser() const override { return enabled; }
    void start() override {
        ++starts;
        startedAt = engine::Time::now();
    }
    void stop() override { ++stops; }
    LocationStatus status() const override {
        if (!starts)
            return LocationStatus::Stopped;
        // Initializing lasts until upAfter seconds from the latest start. With upAfter at 0 the
        // outcome is there at once.
        return engine::Time::reached(startedAt + upAfter) ? (fails ? LocationStatus::Failed : LocationStatus::Running)
                                                          : LocationStatus::Initializing;
    }
    engine::LocationRecord lastData() const override { return {31.25, 121.5, 4, 10, 12, 1.7e9}; }

    bool enabled = true, fails = false;
    double upAfter = 0, startedAt = 0;
    int starts = 0, stops = 0;
};

class Host : public engine::Component {};

/// Every info line of the toolkit's log.
struct InfoLines : ToolkitLines {
    // Switches filtering off, so that the progress messages asserted below are collected too.
    bool IsFilterLog() const override { return false; }
};

class GpsTest : public engine::EngineTest {
protected:
    // Members are initialized before this body runs, so location already exists here.
    GpsTest() { engine::Location::setProvider(location); }
    // Takes the provider out again so that later tests do not inherit it.
    ~GpsTest() override { engine::Location::setProvider(nullptr); }

    void ask() {
        // The callback captures the fixture and may run during a later runSeconds, so replies must
        // still exist then.
        C106GPS::S_GetUserPosi(host, [this](float latitude, float longitude) {
            replies.push_back(fmt::format("{},{}", latitude, longitude));
        });
    }

    std::shared_ptr<ScriptedLocation> location = std::make_shared<ScriptedLocation>();
    engine::Component& host = engine::Node::create("host", &canvas()).addComponent<Host>();
    std::vector<std::string> replies;
    InfoLines lines;
};

TEST_F(GpsTest, DisabledServicesAnswerAtOnceWithoutStarting) {
    location->enabled = false;
    ask();
    EXPECT_THAT(replies, ElementsAre("0,0"));
    EXPECT_EQ(location->starts, 0);
    EXPECT_THAT(lines.lines, ElementsAre("开始获取GPS信息", "位置服务不可用"));
}

TEST_F(GpsTest, AServiceThatComesUpLateGivesThePosition) {
    location->upAfter = 3;
    ask();
    // Stops just short of the three seconds; the next 0.2 carry the clock to 3.1 and past the
    // start-up time.
    runSeconds(2.9);
    EXPECT_THAT(replies, IsEmpty());
    runSeconds(0.2);
    EXPECT_THAT(replies, ElementsAre("31.25,121.5"));
    EXPECT_EQ(location->stops, 1);
    // One countdown line appears per second of waiting: 20, 19 and 18 at 0, 1 and 2 seconds, and
    // then the service is up.
    EXPECT_THAT(lines.lines, ElementsAre("开始获取GPS信息", "启动位置服务", "Initializing>>>20", "Initializing>>>19",
                                         "Initializing>>>18", StartsWith("Location: \r\n纬度：31.25\r\n经度：121.5")));
}

TEST_F(GpsTest, FailuresAndTimeOutsAnswerNoPositionAndLeaveTheServiceRunning) {
    // upAfter is still 0, so the failure is seen at the first check and answered without running
    // the clock.
    location->fails = true;
    ask();
    EXPECT_THAT(replies, ElementsAre("0,0"));
    EXPECT_THAT(lines.lines, Contains("无法确定设备位置"));

    location->fails = false;
    // Far beyond the wait, so the service stays in Initializing and the countdown decides.
    location->upAfter = 100;
    ask();
    // The wait is 20 seconds: at 19.9 there is still just the first reply, and at 20.1 the second
    // has come.
    runSeconds(19.9);
    EXPECT_THAT(replies, SizeIs(1));
    runSeconds(0.2);
    EXPECT_THAT(replies, ElementsAre("0,0", "0,0"));
    EXPECT_THAT(lines.lines, Contains("服务初始化超时"));
    // Covers both requests above: stop is called neither after the failure nor after the time-out.
    EXPECT_EQ(location->stops, 0);
}

TEST_F(GpsTest, TheDesktopHasNoLocationService) {
    // Undoes the fixture's setup, leaving the engine without any provider.
    engine::Location::setProvider(nullptr);
    ask();
    EXPECT_THAT(replies, ElementsAre("0,0"));
}

} // namespace
} // namespace app::CC_Module
