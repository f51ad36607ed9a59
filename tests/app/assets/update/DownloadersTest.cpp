/*
 * Runs the downloaders against a local HTTP server and checks what lands on disk and what the
 * callbacks were told. The fixture writes the served files and points the "api" host at the server
 * before a test body starts. Tests of a single transfer step frames until its callback fills an
 * optional, for 60 frames at most, so a transfer that never ends fails an expectation instead of
 * hanging.
 */
#include "app/assets/update/Downloads.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace app::AssetsUplate {
namespace {

class DownloadersTest : public engine::EngineTest {
protected:
    DownloadersTest() {
        base::writeFile(served() / "demo" / "large.bin", std::string(3000, 'L'));
        base::writeFile(served() / "small.ab", "small");
        base::config().hosts.set("api", server.address());
    }

    base::Path served() const { return serverData.path() / "server" / "bundles"; }
    std::string url(const std::string& path) const { return server.address() + "/bundles/" + path; }
    base::Path target() const { return base::dataFolder() / "out" / "small.ab"; }

    // Empty when the loader reported nothing within 60 frames; an empty optional equals neither
    // true nor false, so the comparisons below fail for a timeout too. `ended` is declared before
    // the loader because the callback holds a reference to it.
    std::optional<bool> load(const std::string& path) {
        std::optional<bool> ended;
        FileDownLoader loader(url(path), target().string(), 20);
        loader.onComplateEvent = [&ended](bool ok) { ended = ok; };
        loader.StartLoad();
        for (int frame = 0; !ended && frame < 60; ++frame)
            runFrames();
        return ended;
    }

    // Declared before the server, whose initializer reads its path; members are destroyed in
    // reverse order, so the server goes before its folder.
    base::TemporaryFolder serverData;
    server::LocalServer server{{.dataFolder = serverData.path(), .keepRequests = true}};
};

TEST_F(DownloadersTest, AnErrorPageLeavesTheTargetAndASuccessReplacesIt) {
    base::writeFile(target(), "old");
    EXPECT_EQ(load("missing.ab"), false);
    EXPECT_EQ(base::readFile(target()), "old");

    // A longer file left from an earlier transfer keeps no tail.
    base::writeFile(target().string() + ".temp", std::string(100, 'x'));
    EXPECT_EQ(load("small.ab"), true);
    EXPECT_EQ(base::readFile(target()), "small");
    EXPECT_FALSE(base::fileExists(target().string() + ".temp"));
}

TEST_F(DownloadersTest, TheRangedDownloaderTakesA206AndShowsItsProgress) {
    std::optional<bool> ended;
    std::vector<std::string> progress;
    CFileDownLoader loader(url("demo/large.bin"), target().string(), 20);
    loader.d_ProgressEvent = [&progress](const std::string& text) { progress.push_back(text); };
    loader.d_ComplateEvent = [&ended](bool ok) { ended = ok; };
    loader.S_StartLoad(0);
    for (int frame = 0; !ended && frame < 60; ++frame)
        runFrames();
    EXPECT_EQ(ended, true);
    EXPECT_EQ(base::fileSize(target()), 3000u);
    // An offset of 0 still goes out as an open-ended range, which is what allows a 206 rather than
    // a 200.
    EXPECT_EQ(server.requests().back().headers.get("range"), "bytes=0-");
    ASSERT_FALSE(progress.empty());
    // 3000 / 1024 is 2.93, yet 2.0KB is expected: the length is cut to whole kilobytes before it
    // is formatted.
    EXPECT_EQ(progress.front(), "当前长度==0KB/2.0KB");
}

TEST_F(DownloadersTest, AResumedDownloadShowsWhatCameOfTheLengthItWasSent) {
    base::writeFile(served() / "big.bin", std::string(200 * 1024, 'B'));
    base::writeFile(target().string() + ".temp", std::string(150 * 1024, 'B'));
    std::optional<bool> ended;
    std::vector<std::string> progress;
    CFileDownLoader loader(url("big.bin"), target().string(), 20);
    loader.d_ProgressEvent = [&progress](const std::string& text) { progress.push_back(text); };
    loader.d_ComplateEvent = [&ended](bool ok) { ended = ok; };
    // The offset has to match the size of the .temp file, since the bytes that arrive continue it.
    loader.S_StartLoad(150 * 1024);
    for (int frame = 0; !ended && frame < 60; ++frame)
        runFrames();
    ASSERT_EQ(ended, true);
    EXPECT_EQ(base::fileSize(target()), 200u * 1024);
    // The length shown is that of the partial response, 200 - 150 = 50KB, not that of the whole
    // file.
    EXPECT_THAT(progress, testing::ElementsAre("当前长度==0KB/50.0KB", "接收到的数据==50.0KB/50.0KB"));
}

TEST_F(DownloadersTest, TheDemoSavesBelowMmmKk) {
    engine::Node::create("demo").addComponent<CDownLoaderDemo>();
    runSeconds(1);
    EXPECT_EQ(base::fileSize(base::dataFolder() / "mmm" / "kk" / "large.bin"), 3000u);
}

TEST_F(DownloadersTest, TheStreamingDemoNamesItsFileAfterThePathWithoutTheQuery) {
    auto& reference = engine::Node::create("reference").addComponent<CDownFileReference>();
    reference.url = url("demo/large.bin?v=2");
    runSeconds(1);
    EXPECT_EQ(base::fileSize(base::dataFolder() / "large.bin"), 3000u);
}

TEST_F(DownloadersTest, WholeBodyGetsHandOverErrorPagesAndTheStaticGetDoesNot) {
    CDownFile& getter = engine::Node::create("getter").addComponent<CDownFile>();
    std::optional<std::string> page, posted;
    getter.I_HttGet(url("missing.ab"), 5, [&page](auto body) { page = body.value_or("none"); });
    getter.I_HttpPost3(url("small.ab"), "raw bytes", [&posted](auto body) { posted = body.value_or("none"); });
    std::optional<bool> staticOk;
    std::optional<std::string> bytes;
    HttpReq::Send(url("missing.ab"), false, [&staticOk](bool ok, auto, auto) { staticOk = ok; });
    HttpReq::Send(url("small.ab"), true, [&bytes](bool, auto, auto data) { bytes = data.value_or("none"); });
    runFrames(3);

    EXPECT_THAT(page.value_or(""), testing::Not(testing::IsEmpty()));
    // "none" stands for a reply without a body, and the line above fails if the callback never
    // ran; together they show that the error page was handed over.
    EXPECT_NE(page, "none");
    EXPECT_EQ(posted, "small");
    EXPECT_EQ(staticOk, false);
    EXPECT_EQ(bytes, "small");
    const std::vector<server::HttpRequest> requests = server.requests();
    // The I_HttpPost3 call is among these: it too reaches the server as a GET.
    EXPECT_TRUE(std::ranges::all_of(requests, [](const auto& request) { return request.method == "GET"; }));
}

} // namespace
} // namespace app::AssetsUplate
