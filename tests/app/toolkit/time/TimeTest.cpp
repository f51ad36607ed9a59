/*
 * Drives the toolkit's clocks, timers, loops and delays by setting the device's uptime or wall
 * clock, advancing frames with runSeconds or runFrames, and checking what the callbacks wrote
 * down. CGameSystemTime and CGetNetworkTime are shared instances reached through GetInstance; the
 * first keeps its totals in CPlayerPrefs, so S_Reset followed by a new access stands for another
 * launch. TimerTest holds one CTimer whose text and end callbacks fill the fixture's lists. Time
 * moves in whole frames, so the checks sit a little before or after each due moment, or allow a
 * margin. Only the web request test needs a second thread and a local server.
 */
#include "app/toolkit/store/CPlayerPrefs.h"
#include "app/toolkit/time/CGameSystemTime.h"
#include "app/toolkit/time/CGetNetworkTime.h"
#include "app/toolkit/time/CLoopRefresh.h"
#include "app/toolkit/time/CObjDelay.h"
#include "app/toolkit/time/CTimer.h"
#include "engine/device/Device.h"
#include "engine/http/HttpCall.h"
#include "tests/support/EngineTest.h"

#include <httplib.h>

#include <cstdlib>
#include <thread>

using namespace engine;

namespace app::ToolkitUtils {
namespace {

using namespace std::chrono;
using namespace testing;

class TimeTest : public EngineTest {
protected:
    static CGameSystemTime& clock() { return CGameSystemTime::GetInstance(); }
};

TEST_F(TimeTest, TheGameClockCountsTheTimeAwayUnlessTheDeviceRestarted) {
    Device::setUptime(1000);
    // With nothing stored yet there is no earlier launch to measure from, so the time away is 0
    // and the uptime of 1000 becomes the stored reference.
    EXPECT_EQ(clock().OffLineTime(), 0);
    EXPECT_EQ(CPlayerPrefs::GetDouble("GameSystemTime.lastBootUpTime"), 1000);
    runSeconds(5);
    EXPECT_NEAR(clock().CurrentGameSystemTime(), 5, 0.05);
    // The tolerance of just over a second allows for a total that is saved at intervals and so
    // trails the running clock.
    EXPECT_NEAR(CPlayerPrefs::GetDouble("GameSystemTime.LastGameTotalTime"), 5, 1.05);

    // A launch 100 s after the last save.
    Device::setUptime(CPlayerPrefs::GetDouble("GameSystemTime.lastBootUpTime") + 100);
    // Taken before S_Reset as the base of the sum below: 4 to 5 s saved, 100 s away, and the 5 s
    // that this process has already run, which the reset does not take back.
    const double stored = CPlayerPrefs::GetDouble("GameSystemTime.LastGameTotalTime");
    CGameSystemTime::S_Reset();
    EXPECT_EQ(clock().OffLineTime(), 100);
    EXPECT_NEAR(clock().CurrentGameSystemTime(), stored + 100 + 5, 0.05);
    EXPECT_EQ(clock().OfflineTotalTime(), 100);

    // An uptime below the stored one means that the device has restarted. The time away is then
    // the uptime itself, cut to whole seconds: 40.5 gives 40.
    Device::setUptime(40.5);
    CGameSystemTime::S_Reset();
    EXPECT_EQ(clock().OffLineTime(), 40);
}

TEST_F(TimeTest, AWrappedTickCountsFromApril2019) {
    setenv("TZ", "UTC-8", 1);
    tzset();
    // The POSIX zone "UTC-8" lies eight hours ahead of UTC, so this moment is 08:08:20 local time.
    // The expected 500 shows that the count starts at midnight UTC, which is 08:00 there.
    Time::setWallClock(sys_days(year(2019) / April / 1) + std::chrono::seconds(500));
    // 2^31 milliseconds in seconds, where a signed 32-bit tick turns negative. Just before it the
    // tick is used as it is (2147482.148 gives 2147482). At twice the value less 0.5 s the tick is
    // -500 ms, which cuts to 0 whole seconds. At 3 s past the wrap it is far below zero, and the
    // wall clock answers with 500.
    const double wrapsAt = 2147483.648;
    for (const auto& [uptime, expected] :
         {std::pair{wrapsAt - 1.5, 2147482}, {2 * wrapsAt - 0.5, 0}, {wrapsAt + 3, 500}}) {
        Device::setUptime(uptime);
        EXPECT_EQ(CGameSystemTime::S_BootUpSeconds(), expected) << uptime;
    }
}

TEST_F(TimeTest, DeviceTimeIsReportedOnItsFirstHost) {
    const Node& first = Node::create("first", canvas());
    const Node& second = Node::create("second", canvas());
    Component& host = const_cast<Node&>(first).addComponent<C_mmm>();
    std::vector<double> reports;
    // The listener ignores the reported value and notes the moment instead, so the list shows the
    // rhythm: a first report at 3 s and the next 10 s later.
    CGetNetworkTime::GetInstance(host).d_GetNetworkTime.add(
        [&](uint32_t) { reports.push_back(Time::now(Clock::Real)); });
    // Asking with a second host returns the same instance, still tied to the node that came first.
    EXPECT_EQ(&CGetNetworkTime::GetInstance(const_cast<Node&>(second).addComponent<C_mmm>()).host.get()->node(),
              &first);
    int answers = 0;
    // The comparison runs inside the callback, at the moment of the answer, so a failed answer or
    // a wrong time leaves the count at 0.
    CGetNetworkTime::S_GetNetWorkTime(
        host, [&](bool ok, uint32_t seconds) { answers += ok && seconds == CGetNetworkTime::S_DeviceUnixSeconds(); });
    runSeconds(1.9);
    EXPECT_EQ(answers, 0);
    // Brings the total to 13.9 s, past the second report and well short of a third at 23 s.
    runSeconds(12);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(reports, ElementsAre(DoubleNear(3, 0.05), DoubleNear(13, 0.05)));
    EXPECT_NEAR(CGetNetworkTime::GetInstance(host).systemTime(), CGetNetworkTime::S_DeviceUnixSeconds(), 1);
}

TEST_F(TimeTest, AWebRequestGivesTheBodyOfAnAnswerAndNoneOfAFailure) {
    httplib::Server server;
    // One request per connection, so no idle connection is kept open when the server stops.
    server.set_keep_alive_max_count(1);
    server.Get("/time.asp", [](const httplib::Request&, httplib::Response& out) { out.body = "12345"; });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& out) { out.status = 404; });
    // Binding here, before the listener thread starts, makes the port known to the requests below.
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread joins when the test ends, which needs listen_after_bind to have returned;
    // server.stop() below brings that about. Being declared after the server, the thread is also
    // gone before the server is destroyed.
    std::jthread listener([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();

    Component& host = Node::create("host", canvas()).addComponent<C_mmm>();
    std::vector<std::optional<std::string>> answers;
    for (const char* path : {"/time.asp", "/missing"})
        CGetNetworkTime::S_WebRequest(host, fmt::format("http://127.0.0.1:{}{}", port, path),
                                      [&](const std::optional<std::string>& body) { answers.push_back(body); });
    // Answers arrive while frames run, so the loop turns both until the two are in, and gives up
    // after 600 frames rather than hang. The requests may finish in either order, hence the
    // unordered match.
    for (int frame = 0; frame < 600 && answers.size() < 2; ++frame) {
        HttpClient::settle();
        runFrames();
    }
    server.stop();
    EXPECT_THAT(answers, UnorderedElementsAre(std::optional<std::string>("12345"), std::nullopt));
}

class TimerTest : public EngineTest {
protected:
    TimerTest() {
        timer.onUpdateStringEvent = [this](const std::string& text) { texts.push_back(text); };
        timer.onEndEvent = [this] { ++ends; };
    }

    CTimer timer;
    std::vector<std::string> texts;
    int ends = 0;
};

TEST_F(TimerTest, ACountDownReportsEachSecondOnceAndEndsOnce) {
    int reports = 0;
    // Counts how often the timer asks whether to stop, and answers false each time, so the run
    // goes on to its end. About 10 questions in 12 s show that it asks once a second, not once a
    // frame.
    timer.onIsStopEvent = [&] { return ++reports < 0; };
    timer.S_CurrentStartExecute(0, 10, true);
    runSeconds(12);
    EXPECT_THAT(reports, AllOf(Ge(10), Le(12)));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.o_isRunning());
    // Each whole second from 10 down once; the last report, below 0, reads "0s" too.
    std::vector<std::string> seconds;
    for (int second = 10; second >= 0; --second)
        seconds.push_back(fmt::format("<color=#00ff00>{}</color>s", second));
    // An ASSERT, because the next line takes the first 11 entries and would run past the end of a
    // shorter list.
    ASSERT_THAT(texts, SizeIs(AllOf(Ge(11), Le(12))));
    EXPECT_THAT(std::vector(texts.begin(), texts.begin() + 11), ElementsAreArray(seconds));
}

TEST_F(TimerTest, AFloatListenerHearsEveryFrame) {
    std::vector<float> values;
    timer.onUpdateFloatEvent = [&](float value, float total) {
        values.push_back(value);
        EXPECT_EQ(total, 1);
    };
    timer.S_CurrentStartExecute(0, 1, false);
    runSeconds(1.5);
    EXPECT_THAT(values, SizeIs(AllOf(Ge(60), Le(63))));
    // The run closes by reporting its final value a second time.
    EXPECT_EQ(values.end()[-1], values.end()[-2]);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, CloseRestartAndContinueKeepOneRun) {
    timer.S_CurrentStartExecute(0, 3, true);
    runSeconds(1.5);
    // Closing drops the run without its end event: 3 s later, long past the planned end, none has
    // come.
    timer.S_Close();
    runSeconds(3);
    EXPECT_EQ(ends, 0);

    std::vector<float> values;
    timer.onUpdateFloatEvent = [&](float value, float) { values.push_back(value); };
    timer.S_CurrentStartExecute(0, 2, true);
    runSeconds(0.5);
    timer.S_Restart();
    values.clear();
    runFrames(1);
    // One frame after the restart the count down is back near its full 2 s, where the old run
    // would stand near 1.5.
    EXPECT_THAT(values, Each(Gt(1.9f)));

    runSeconds(3);
    EXPECT_EQ(ends, 1);

    // A closed run goes on where it stood; one that is going is left alone.
    ends = 0;
    timer.onUpdateFloatEvent = nullptr;
    timer.S_CurrentStartExecute(0, 3, true);
    runSeconds(1);
    timer.S_Close();
    timer.S_ContinueExecute();
    timer.S_ContinueExecute();
    EXPECT_TRUE(timer.o_isRunning());
    runSeconds(1.5);
    // 2.5 s of the 3 s have passed. Had the second continue started another chain, doubling the
    // pace, the run would have reached 1 + 2 x 1.5 = 4 s and ended.
    EXPECT_EQ(ends, 0);
    runSeconds(1.6);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimeTest, LoopsKeepOneChainAndEndWhenTheConditionFails) {
    Component& host = Node::create("host", canvas()).addComponent<C_mmm>();
    int refreshes = 0;
    bool canRun = true;
    CLoopRefresh loop(
        host, 0.5f, [&] { ++refreshes; }, [&] { return canRun; });
    loop.S_Rerun();
    loop.S_Rerun();
    runSeconds(2.05);
    // Refreshes fall at 0.5, 1, 1.5 and 2 s. A chain left over from the first S_Rerun would bring
    // the count to 8.
    EXPECT_EQ(refreshes, 4);
    canRun = false;
    // Long enough to cover the refresh due at 2.5 s, where the failed condition ends the loop.
    // Allowing it again afterwards does not revive it.
    runSeconds(0.6);
    canRun = true;
    runSeconds(2);
    EXPECT_EQ(refreshes, 4);

    auto polled = CLoopRefresh_Extend::LoopRefresh(
        host, 1, [&] { ++refreshes; }, [] { return true; });
    // This loop advances only through the S_Update calls below, so the test sets its running flag
    // by hand. 150 frames are 2.5 s, with refreshes at the start and after about 1 and 2 s.
    polled->isRuning = true;
    refreshes = 0;
    for (int frame = 0; frame < 150; ++frame) {
        polled->S_Update();
        runFrames();
    }
    // The clock is long past the first interval, so the first frame refreshes at once.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(TimeTest, DelaysHideOrDestroyAfterEachShowOfTheirRoot) {
    Node& root = build(R"(<box name="root" script="CObjDelayRoot">
                            <box name="hidden" script="CObjDelay" o_delay="0.5"/>
                            <box name="gone" script="CObjDelay" o_delay="1" delayType="e01_destroy"/>
                          </box>)");
    // Held as Ref so that the test can ask after the node once it is destroyed: the reference then
    // reads as false.
    const engine::Ref<Node> hidden = root.find("hidden"), gone = root.find("gone");
    runSeconds(0.6);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(gone);
    runSeconds(0.5);
    EXPECT_FALSE(gone);

    hidden->setActive(true);
    root.setActive(false);
    root.setActive(true);
    runSeconds(0.6);
    EXPECT_FALSE(hidden->activeSelf());
    // The list keeps both entries although one of the two nodes is gone, so showing the root again
    // has to pass over the destroyed one.
    EXPECT_THAT(root.component<CObjDelayRoot>()->objDelays, SizeIs(2));
}

} // namespace
} // namespace app::ToolkitUtils
