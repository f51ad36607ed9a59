#include "app/toolkit/tasks/C_TimeRefreshMachine.h"
#include "tests/app/toolkit/ToolkitLines.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::ToolkitUtils {
namespace {

using testing::AnyOf, testing::Contains, testing::HasSubstr, testing::SizeIs;

class RefreshMachineTest : public EngineTest {
protected:
    RefreshMachineTest() { runFrames(); }
    ~RefreshMachineTest() override { Time::setScale(1); }

    engine::Action count(int& calls) {
        return [&calls] { ++calls; };
    }
};

TEST_F(RefreshMachineTest, EachPeriodTicksOnGameTime) {
    C_TimeRefreshMachine& machine = C_TimeRefreshMachine::GetInstance();
    EXPECT_EQ(C_TimeRefreshMachine::instance(), &machine);
    int one = 0, three = 0, twice = 0;
    machine.S_AddLoopEvent1(count(one));
    machine.S_AddLoopEvent3(count(three));
    const engine::Action both = count(twice);
    machine.S_AddLoopEvent5(both);
    machine.S_AddLoopEvent5(both);
    runSeconds(10.05);
    EXPECT_EQ(one, 10);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(twice, 4);

    Time::setScale(0.5f);
    one = 0;
    runSeconds(4);
    EXPECT_EQ(one, 2);

    machine.S_GameEndInit();
    Time::setScale(1);
    one = 0;
    runSeconds(3);
    EXPECT_EQ(one, 0);
    machine.S_AddLoopEvent1(count(one));
    runSeconds(1.05);
    EXPECT_EQ(one, 1);

    const Ref<Node> old = &machine.node();
    old->destroy();
    runFrames();
    EXPECT_EQ(C_TimeRefreshMachine::instance(), nullptr);
    C_TimeRefreshMachine& fresh = C_TimeRefreshMachine::GetInstance();
    EXPECT_EQ(C_TimeRefreshMachine::instance(), &fresh);
    EXPECT_FALSE(old);
    one = 0;
    runSeconds(2);
    EXPECT_EQ(one, 0);
}

TEST_F(RefreshMachineTest, TimedCallbacksRunUntilTheirRealDeadlineAndCanComeBack) {
    C_TimeRefreshMachine& machine = C_TimeRefreshMachine::GetInstance();
    runSeconds(0.17);
    int timed = 0, never = 0;
    const engine::Action callback = count(timed);
    machine.S_AddLoopEvent04(2, callback);
    machine.S_AddLoopEvent04(-1, count(never));
    const ToolkitLines errors;
    machine.S_AddLoopEvent04(60, callback);
    EXPECT_THAT(errors.lines, SizeIs(1));

    runSeconds(2.5);
    EXPECT_THAT(timed, AnyOf(4, 5));
    EXPECT_EQ(never, 0);
    const int before = timed;
    runSeconds(1);
    EXPECT_EQ(timed, before);
    // At half speed the ticks come half as often, while the deadline stays two real seconds away.
    Time::setScale(0.5f);
    machine.S_AddLoopEvent04(2, callback);
    runSeconds(3);
    EXPECT_THAT(timed, AnyOf(before + 2, before + 3));
}

TEST_F(RefreshMachineTest, AThrowOrAChangeDuringATickLeavesThePeriodTicking) {
    C_TimeRefreshMachine& machine = C_TimeRefreshMachine::GetInstance();
    const ToolkitLines errors;
    int after = 0, added = 0;
    machine.S_AddLoopEvent1([] { throw std::runtime_error("broken"); });
    machine.S_AddLoopEvent1([&] {
        machine.S_AddLoopEvent1(count(added));
        machine.S_AddLoopEvent1(5, count(added));
    });
    machine.S_AddLoopEvent1(count(after));
    runSeconds(3.05);
    EXPECT_EQ(after, 3);
    EXPECT_GT(added, 3);
    EXPECT_THAT(errors.lines, Contains(HasSubstr("broken")).Times(3));

    machine.S_AddLoopEvent3([&] { machine.S_GameEndInit(); });
    runSeconds(3);
    after = 0;
    runSeconds(2);
    EXPECT_EQ(after, 0);
}

} // namespace
} // namespace app::ToolkitUtils
