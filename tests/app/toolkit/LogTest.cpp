#include "app/toolkit/log/CLogCat.h"
#include "app/toolkit/log/LogCleaning.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/scene/Frame.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::ToolkitUtils {
namespace {

using namespace CoreUtils;
using namespace testing;
using namespace std::chrono_literals;

class LogSinkTest : public EngineTest {
protected:
    LogSinkTest() {
        CLogCat::isDebugBuild = true;
        sink.Init(false, false, false);
    }
    ~LogSinkTest() override { sink.S_Clear(); }

    std::string fileAfterLosingFocus() {
        Frame::onFocusChanged().emit(false);
        return readFile(sink.logSaveFullPath()).value();
    }

    CLogCat& sink = CLogCat::GetInstance();
};

TEST_F(LogSinkTest, LinesReachTheFileOnceAndEscapedWhenTheFocusGoes) {
    EXPECT_THAT(
        sink.logSaveFullPath().lexically_relative(dataFolder()).string(),
        MatchesRegex("logList/currLogList/[0-9]{4}年[0-9]{2}月[0-9]{2}号/[0-9]{2}点[0-9]{2}分[0-9]{2}秒-0.html"));
    Log::E("Tuner", "<script>{'x'}\nmore");
    Log::i("", "green#00ff88#");
    Log::i("", "odd#'><b>x#");
    logError("platform\nits trace");
    EXPECT_THAT(readFile(sink.logSaveFullPath()).value(), Not(HasSubstr("Tuner")));

    const std::string html = fileAfterLosingFocus();
    EXPECT_THAT(html, HasSubstr("color = '#990022' style='background-color:#220000' > "
                                "0>--Tuner...........&lt;script&gt;(&#39;x&#39;)<br>&ensp;&ensp;&ensp;&ensp;more</"
                                "font><br/>\r\n\t<font size = '1' color = '#006060' > ===>"));
    EXPECT_THAT(html, HasSubstr("color = '#00ff88' > 1>--green</font>"));
    EXPECT_THAT(html, HasSubstr("color = '#609940' > 2>--odd#&#39;&gt;&lt;b&gt;x#</font>"));
    EXPECT_THAT(html,
                AllOf(HasSubstr("3>--platform</font>"), HasSubstr("===><br>its trace<br>"), Not(HasSubstr("4>--"))));
}

TEST_F(LogSinkTest, AReleaseBuildKeepsOnlyErrorsAndABadFormatIsOne) {
    CLogCat::isDebugBuild = false;
    Log::i("T", "chatter");
    Log::w("T", "grumble");
    Log::iF("T", "{0} {1}", 1);
    EXPECT_THAT(fileAfterLosingFocus(), HasSubstr("> 0>--T...........string.Format()解析错误_(0) (1)____1____"));
}

TEST_F(LogSinkTest, ThreadsLoseNoLineWhileTheRingStaysBoundedAndFilesRollOver) {
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([i] {
                for (int line = 0; line < 800; ++line)
                    i % 2 ? Log::w("", "line") : logWarning("line");
            });
    }
    EXPECT_EQ(sink.ring().size(), CLogCat::ringSize);
    fileAfterLosingFocus();
    const std::vector<Path> files = listFiles(dataFolder() / "logList", Depth::Recursive);
    ASSERT_THAT(files, SizeIs(2));
    EXPECT_THAT(split(*readFile(files[0]) + *readFile(files[1]), ">--line"), SizeIs(3201));
}

TEST(LogCleaningTest, RemovesOldFilesTheirFoldersAndAllButTheNewest) {
    const TemporaryFolder folder;
    const auto add = [&](const char* name, std::chrono::hours age) {
        writeFile(folder.path() / name, "");
        std::filesystem::last_write_time(folder.path() / name, std::chrono::file_clock::now() - age);
    };
    add("old/a", 97h);
    add("new/b", 95h);
    add("new/c", 1h);
    deleteLogsOlderThan(folder.path(), 96h);
    EXPECT_FALSE(folderExists(folder.path() / "old"));
    keepNewestLogs(folder.path(), 2);
    EXPECT_THAT(listFiles(folder.path(), Depth::Recursive), SizeIs(2));
    keepNewestLogs(folder.path(), 1);
    EXPECT_THAT(listFiles(folder.path(), Depth::Recursive), ElementsAre(folder.path() / "new/c"));
}

} // namespace
} // namespace app::ToolkitUtils
