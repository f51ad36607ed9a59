/*
 * Checks that CTips hands each prompt to the installed I_Tips and logs an error while none is
 * installed, and that the native calls of CCpp throw. Prompts stands in for the real dialogs: it
 * writes each call down and answers at once. CTips is shared by the whole process, so the first
 * test depends on no earlier S_Init.
 */
#include "app/toolkit/tips/CCpp.h"
#include "app/toolkit/tips/CTips.h"
#include "tests/app/toolkit/ToolkitLines.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace testing;
using CoreUtils::CTips;

struct Prompts : CoreUtils::I_Tips {
    void S_TipsView(const std::string& title, const std::string& content, engine::Action endEvent) override {
        // Runs the end event before returning, so the test can check its effect straight after the
        // call, without frames.
        shown.push_back(title + "|" + content);
        endEvent();
    }
    void S_TipsView2(const std::string& title, const std::string& content,
                     engine::Callback<void(bool)> endEvent) override {
        shown.push_back(title + "|" + content);
        // Answers as if the user had agreed; the test starts from false, so a lost answer would
        // show.
        endEvent(true);
    }
    void S_Toast(const std::string& content) override { shown.push_back("toast " + content); }
    void S_TipsWaitOpen(const std::string& title) override { shown.push_back("wait " + title); }
    void S_TipsWaitClose() override { shown.push_back("done"); }

    std::vector<std::string> shown;
};

TEST(TipsTest, ForwardsToTheInstalledPromptsAndLogsWithoutThem) {
    const ToolkitLines errors;
    EXPECT_EQ(CTips::instance(), nullptr);
    // Installing null still creates the instance. Its calls then log that it was not initialised
    // instead of failing, and ToolkitLines collects that line.
    CTips::S_Init(nullptr);
    CTips::instance()->S_Toast("x");
    EXPECT_THAT(errors.lines, ElementsAre("错误.C_Tips未初始化.______"));

    // Kept as a shared_ptr on the test's side too, so that the recorded calls can be read
    // afterwards.
    auto prompts = std::make_shared<Prompts>();
    CTips::S_Init(prompts);
    int ends = 0;
    bool choice = false;
    CTips& tips = *CTips::instance();
    tips.S_TipsView("标题", "内容", [&] { ++ends; });
    tips.S_TipsView2("a", "b", [&](bool chosen) { choice = chosen; });
    tips.S_Toast("好");
    tips.S_TipsWaitOpen("等");
    tips.S_TipsWaitClose();
    EXPECT_THAT(prompts->shown, ElementsAre("标题|内容", "a|b", "toast 好", "wait 等", "done"));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(choice);
    // Still the one line from before: with prompts installed, none of the five calls logs.
    EXPECT_THAT(errors.lines, SizeIs(1));
}

TEST(TipsTest, NativeTestCallsFailWhereTheirLibrariesAreMissing) {
    using CoreUtils::Kit::CC::CCpp;
    // The calls must throw where they cannot be served, so that a caller does not take a default
    // value for a result.
    EXPECT_THROW(CCpp::S_callCpp(), std::runtime_error);
    EXPECT_THROW(CCpp::S_callCpp2(), std::runtime_error);
    EXPECT_THROW(CCpp::S_callCpp3({1, 2}), std::runtime_error);
}

} // namespace
} // namespace app
