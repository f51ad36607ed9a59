/*
 * Checks the developer commands by the log lines that still get through after each one, and the
 * file dialog helpers by the record they fill. The log filter is global to the process, so the
 * command cases build on each other and the test has to set the filter back at the end.
 */
#include "app/toolkit/config/CWindowsView.h"
#include "app/toolkit/config/DeveloperDebug.h"
#include "base/Log.h"
#include "base/Paths.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace testing;
using AppCommon::Scripts::Utils::DeveloperDebug;
using ToolkitUtils::CWindowsView;

TEST(DeveloperToolsTest, CommandsSwitchTheLogsDetail) {
    std::vector<base::LogLevel> passed;
    // The line announcing a command is skipped, so passed holds the levels of the probe lines.
    const base::LogSubscription log([&](const base::LogLine& line) {
        if (!line.text.starts_with("开始命令"))
            passed.push_back(line.level);
    });
    // Writes one line per level and returns the levels that arrived, which measures the filter by
    // its effect.
    const auto levelsPassed = [&] {
        passed.clear();
        base::logInfo("i");
        base::logWarning("w");
        base::logError("e");
        return passed;
    };

    // The order of the rows matters, since each starts from the filter the previous one left. The
    // bare debug is refused and so still shows only errors from debug 0, while test02 x is
    // accepted yet leaves the filter alone.
    const struct {
        std::optional<std::string_view> command;
        bool known;
        std::vector<base::LogLevel> passes;
    } cases[] = {
        {"Debug=1", true, {base::LogLevel::Info, base::LogLevel::Warning, base::LogLevel::Error}},
        {"debug 0", true, {base::LogLevel::Error}},
        {"debug", false, {base::LogLevel::Error}},
        {"DEBUG = 1", true, {base::LogLevel::Info, base::LogLevel::Warning, base::LogLevel::Error}},
        {"test02 x", true, {base::LogLevel::Info, base::LogLevel::Warning, base::LogLevel::Error}},
        {"", false, {base::LogLevel::Info, base::LogLevel::Warning, base::LogLevel::Error}},
        {std::nullopt, false, {base::LogLevel::Info, base::LogLevel::Warning, base::LogLevel::Error}},
    };
    for (const auto& [command, known, passes] : cases) {
        EXPECT_EQ(DeveloperDebug::SetCmd(command), known) << command.value_or("none");
        EXPECT_EQ(levelsPassed(), passes) << command.value_or("none");
    }
    // Without this, later tests in the same process would run under whatever filter the last
    // command left.
    base::setLogFilter(base::LogLevel::Info);
}

TEST(DeveloperToolsTest, TheDialogRecordIsFilledButNoDialogOpens) {
    const CWindowsView::OpenFileName png = CWindowsView::Init2("png", "打开文件");
    EXPECT_EQ(png.lpstrFilter, "png文件(*.png)|*.png");
    EXPECT_EQ(png.Flags, 0x81A08u);
    // The file name buffer is 256 zero characters and nMaxFile states the same size; the two must
    // change together.
    EXPECT_EQ(png.lpstrFile, std::string(256, '\0'));
    EXPECT_EQ(png.nMaxFile, 256u);
    EXPECT_EQ(png.nMaxFileTitle, 64u);
    EXPECT_EQ(png.lpstrDefExt, "png");
    EXPECT_EQ(png.lpstrTitle, "打开文件");
    EXPECT_EQ(png.lpstrInitialDir, base::dataFolder().string());
    EXPECT_EQ(png.lStructSize, sizeof(CWindowsView::OpenFileName));

    const CWindowsView::OpenFileName esld = CWindowsView::Init();
    EXPECT_EQ(esld.lpstrFilter, "esld文件(*.esld)|*.esld");
    // This default extension has a leading dot, while the one built by Init2 above has none.
    EXPECT_EQ(esld.lpstrDefExt, ".esld");
    EXPECT_EQ(esld.lpstrTitle, "请选择保存位置");

    CWindowsView::OpenFileName record = esld;
    // Both dialog calls and both path helpers throw, so a caller has to catch std::runtime_error
    // and cannot wait for an empty path.
    EXPECT_THROW(CWindowsView::GetOpenFileName(record), std::runtime_error);
    EXPECT_THROW(CWindowsView::GetSaveFileName(record), std::runtime_error);
    EXPECT_THROW(CWindowsView::OpenPath("png"), std::runtime_error);
    EXPECT_THROW(CWindowsView::SavePath("png"), std::runtime_error);
}

} // namespace
} // namespace app
