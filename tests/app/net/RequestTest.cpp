/*
 * Runs the app's network code against a real server in the same process, from a single request to
 * logins, downloads, pictures and error reports. A test sends something, calls settle to take the
 * part of the frame loop, and then looks at the reply, the settings, the files or the requests the
 * server kept. setFault makes the server misbehave until it is set to {}.
 */
#include "app/net/APIRequest.h"
#include "app/net/ApiManager.h"
#include "app/net/FileUtil.h"
#include "app/net/HttpDNSTool.h"
#include "app/net/ImageLoader.h"
#include "app/net/LogTracker.h"
#include "app/net/MineRequests.h"
#include "app/net/UserHelper.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "engine/core/Background.h"
#include "engine/http/HttpCall.h"
#include "engine/http/Reachability.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Settings.h"
#include "server/LocalServer.h"
#include "tests/support/SentCode.h"

#include <gmock/gmock.h>

using namespace engine;

namespace app {
namespace {

using server::Fault;
using testing::HasSubstr;
using testing::Not;

// Gives each test its own data folder and server. Members are destroyed in reverse order, so the
// log reader goes before the string it writes to, and the folder goes last.
class RequestTest : public testing::Test {
protected:
    RequestTest() {
        setDataFolder(_folder.path());
        // Text messages end up in code instead of on a phone, which lets logIn read the code it
        // asked for. keepRequests fills the list that requests() returns.
        server.emplace(server::ServerOptions{
            .sendTextMessage = [this](const auto& message) { code.keep(message.code); }, .keepRequests = true});
        config().hosts.set("api", server->address());
    }
    // Runs while the folder and the server still exist, as members go only after this body. The
    // settings are closed last, after the singletons that may use them.
    ~RequestTest() override {
        Frame::shutDown();
        SingletonBase::releaseAll();
        closeSettings();
    }

    /// Until every reply has been handled, and every picture that came decoded, as the frames would.
    static void settle() {
        // A handler may send a further request or hand a picture to the background, so one pass
        // may not be enough; the loop ends once a whole pass leaves the client idle.
        do {
            HttpClient::settle();
            HttpClient::pump(0.01);
            Background::settle();
            MainQueue::drain();
        } while (HttpClient::isBusy());
    }

    static APIReply call(HttpMethod method, const std::string& url, const StringMap& parameters = {}) {
        std::optional<APIReply> result;
        APIRequest::Create()->Send(method, url, parameters, [&](const APIReply& reply) { result = reply; });
        settle();
        // Throws if no reply came, which fails the test instead of passing on an empty reply.
        return result.value();
    }

    std::string logIn() {
        call(Post, "code?zone=86&phone=13800138000");
        // code() holds the number only after the request above has settled.
        const Json data = call(Post, "login?phone=13800138000&code=" + code()).data();
        UserHelper::Instance().SetLoginData(
            std::make_shared<UserData>(UserData{.uid = data["uid"].asInt(), .token = data["token"].asText()}), true);
        return data["token"].asText();
    }

    TemporaryFolder _folder;
    std::optional<server::LocalServer> server;
    support::SentCode code;
    std::string log;
    LogSubscription _logReader{[this](const LogLine& line) { log += line.text + "\n"; }};
};

TEST_F(RequestTest, ALoginSurvivesARestartAndItsSecretsReachNoLogOrSetting) {
    const std::string token = logIn();
    // Plays the restart: the object in memory is gone, so the next request works only if the login
    // was stored.
    UserHelper::Instance().Release();

    EXPECT_TRUE(call(Get, "me").ok());
    ASSERT_FALSE(token.empty());
    EXPECT_THAT(log, Not(HasSubstr(token)));
    EXPECT_THAT(log, Not(HasSubstr("code=" + code())));
    EXPECT_FALSE(settings().has("KEY_TOKEN"));
}

TEST_F(RequestTest, AnExpiredLoginEndsBeforeTheCallerHearsOfIt) {
    logIn();
    settings().setInt("InstrumentType", 1);
    server->setFault({.kind = Fault::Kind::Error, .code = 40001, .pathPart = "/me"});

    // Starts as true, so a callback that is never called fails the test too.
    bool wasLoggedIn = true;
    APIRequest::Create()->Send(Get, "me", {}, [&](const APIReply&) { wasLoggedIn = UserHelper::Instance().isLogin(); });
    settle();

    EXPECT_FALSE(wasLoggedIn);
    // The end of the login clears the chosen instrument but leaves firstLaunch at true, and the
    // report about it is the last request.
    EXPECT_FALSE(settings().has("InstrumentType"));
    EXPECT_EQ(settings().getString("firstLaunch"), "true");
    EXPECT_EQ(server->requests().back().fields.get("Type"), "LoginError");
}

TEST_F(RequestTest, EveryFaultIsAFailureAndTheNextTryWorks) {
    for (const auto kind : {Fault::Kind::Down, Fault::Kind::Cut, Fault::Kind::Rubbish, Fault::Kind::Status}) {
        server->setFault({.kind = kind, .code = 500});
        const APIReply reply = call(Get, "start");
        EXPECT_FALSE(reply.isSuccess) << static_cast<int>(kind);
        // The four faults give callers one and the same message; only a missing connection,
        // further down, has its own.
        EXPECT_EQ(reply.problem(), "网络错误");
        server->setFault({});
        EXPECT_TRUE(call(Get, "start").ok());
    }
    overrideReachability(false);
    EXPECT_EQ(call(Get, "start").responseText, "未连接网络");
    overrideReachability(std::nullopt);
}

TEST_F(RequestTest, TheTokenGoesOnlyToOurHostsAndNeverInTheClear) {
    config().hosts = {{"api", "https://api.example.org"}, {"log", "http://log.example.org"}};
    EXPECT_TRUE(mayCarryToken("https://api.example.org/v1/me"));
    // Begins with our host's name but is another host, so comparing prefixes would not do. The
    // next one is ours, but without https.
    EXPECT_FALSE(mayCarryToken("https://api.example.org.evil.example/v1/me"));
    EXPECT_FALSE(mayCarryToken("http://log.example.org/v3/app/point"));
}

TEST_F(RequestTest, AScoreIsFetchedOnceAndAFailureLeavesNoFile) {
    const std::string url = server->address() + "/files/scores/xiaoxingxing-guitar.bgt";
    const auto download = [](const std::string& address) {
        bool succeeded = false;
        FileUtil::downloadBgt(address, [&](const DownloadResult& result) { succeeded = result.isSuccess; });
        settle();
        return succeeded;
    };
    // What a download that a kill broke off left behind goes with the next run's first download.
    const Path parts = cacheFolder() / "downloads";
    ASSERT_TRUE(writeFile(parts / "broken-off.download", std::string(1000, 'x')));
    // A web page in place of the score, as a captive portal gives, is no score either.
    for (const auto kind : {Fault::Kind::Cut, Fault::Kind::Status, Fault::Kind::Rubbish}) {
        server->setFault({.kind = kind, .code = 404});
        EXPECT_FALSE(download(url)) << static_cast<int>(kind);
        EXPECT_THAT(listFiles(dataFolder() / "bgt"), testing::IsEmpty());
        EXPECT_THAT(listFiles(parts), testing::IsEmpty());
    }

    server->setFault({});
    server->forgetRequests();
    EXPECT_TRUE(download(url + "?v=2"));
    // The file name comes from the path alone, so neither the query nor the slash in it makes this
    // another score: the second download finds the first one's file and sends nothing.
    EXPECT_TRUE(download(url + "?v=3/4"));
    EXPECT_EQ(server->requests().size(), 1u);
    // A last part of .. would name the parent folder, so it counts as no name.
    EXPECT_EQ(FileUtil::getLastPath("http://example.org/.."), "");
}

TEST_F(RequestTest, ASearchTextCountsAsCurrentOnlyOnceItIsKept) {
    const Json data = Json::object({{"guitar_md5", "new"},
                                    {"guitar_txt", server->address() + "/files/scores/xiaoxingxing-guitar.bgt"},
                                    {"ukulele_md5", "old_ukulele_md5"}});
    const APIReply reply(true, Json::object({{"error", 0}, {"data", data}}).dump());
    server->setFault({.kind = Fault::Kind::Status, .code = 500});
    ApiManager::onSearchTextsChecked(reply);
    settle();
    // Had the key been saved before the text, the next check would take the old text for current
    // and not fetch the new one.
    EXPECT_FALSE(settings().has("guitar_search_txt_md5_key"));

    server->setFault({});
    ApiManager::onSearchTextsChecked(reply);
    settle();
    EXPECT_EQ(settings().getString("guitar_search_txt_md5_key"), "new");
    EXPECT_TRUE(fileExists(dataFolder() / "searchDB" / "guitar.txt"));
    EXPECT_FALSE(fileExists(dataFolder() / "searchDB" / "ukulele.txt"));
}

TEST_F(RequestTest, AResolvedAddressIsConnectedToUnderTheHostsName) {
    server->setFault({.kind = Fault::Kind::Rubbish});
    HttpDNSTool::Instance().QueryDomain("localhost");
    settle();
    EXPECT_FALSE(HttpDNSTool::Instance().getIp("localhost"));

    server->setFault({});
    const std::string port = server->address().substr(server->address().rfind(':'));
    // Names under .invalid never resolve, so success proves that the connection went to connectTo
    // while the URL kept its host.
    const auto fetched = HttpCall::send({.url = "http://api.invalid" + port + "/v1/start", .connectTo = "127.0.0.1"});
    settle();
    EXPECT_TRUE(fetched->response().isSuccess());
}

TEST_F(RequestTest, AnImageShowsOnlyItsLatestPictureAndOnlyTheAppsFiles) {
    const TemporaryFolder elsewhere;
    const Path first = dataFolder() / "first.png", second = dataFolder() / "second.png";
    const Path foreign = elsewhere.path() / "private.png";
    ASSERT_TRUE(Picture({1, 1}).savePng(first) && Picture({2, 2}).savePng(second) && Picture({3, 3}).savePng(foreign));
    Image& image = Node::create("cover").addComponent<Image>();

    // With second already fetched, first may well be the one that arrives late, and it must not
    // replace the later choice.
    ImageLoader::Instance().FetchImage(second);
    settle();
    ImageLoader::Instance().LoadImage(first, image);
    ImageLoader::Instance().LoadImage(second, image);
    settle();
    EXPECT_EQ(image.sprite().width(), 2);

    ImageLoader::Instance().LoadImage(foreign, image);
    settle();
    // The refused picture also clears the one shown before.
    EXPECT_FALSE(image.sprite());
}

TEST_F(RequestTest, RowsThatShowOneCoverShareItsDownload) {
    std::vector<std::string> covers;
    for (const std::string_view name : {"xiaoxingxing-guitar", "huanlesong-guitar", "shengrikuaile-guitar"})
        covers.push_back(fmt::format("{}/files/covers/{}.svg", server->address(), name));
    std::vector<Image*> rows;
    for (int row = 0; row < 9; ++row) {
        rows.push_back(&Node::create("row").addComponent<Image>());
        // Nine rows ask before settle runs, so the three downloads must be shared while still
        // under way. Rows 1, 4 and 7 show the same cover and end up with one texture.
        ImageLoader::Instance().LoadImage(covers[row % covers.size()], *rows.back());
    }
    settle();
    EXPECT_EQ(server->requests().size(), covers.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        ASSERT_TRUE(rows[row]->sprite()) << row;
        EXPECT_EQ(rows[row]->sprite().texture().id(), rows[row % covers.size()]->sprite().texture().id());
    }
}

TEST_F(RequestTest, TheServerKnowsTheUserRequestsThatNoPageSends) {
    logIn();
    std::vector<int> errors;
    // Collects the error field of each reply; 0 means that the server knew the request.
    const auto note = [&](const std::string& text) { errors.push_back(Json::parse(text)["error"].asInt()); };
    MineRequests::GetAttentionUserList("2", note);
    MineRequests::GetFansUserList("2", note);
    MineRequests::GetRelevanceList(0, 10, "0", note);
    MineRequests::GetProductionList("2", note);
    MineRequests::GetBrowseHistory("0", note);
    settle();
    EXPECT_EQ(errors, std::vector(5, 0));

    MineRequests::VoteRequest("1");
    settle();
    EXPECT_EQ(server->requests().back().method, "PUT");
    EXPECT_EQ(server->requests().back().fields.get("id"), "1");
}

// Last, as the error lines of the rest of the process go to the log host from here on.
TEST_F(RequestTest, AnExpiredLoginThatTheLogHostAnswersIsSentToItOnce) {
    config().hosts.set("log", server->address());
    ErrorLogReport::Init();
    logIn();
    // Without a pathPart the fault meets the log host's requests as well.
    server->setFault({.kind = Fault::Kind::Error, .code = 40001});
    APIRequest::Create()->Send(Get, "me");
    // Sent back each time, the log host's answer would keep the client busy for ever.
    for (int round = 0; round < 100 && HttpClient::isBusy(); ++round) {
        HttpClient::settle();
        HttpClient::pump(0.01);
        MainQueue::drain();
    }

    EXPECT_FALSE(HttpClient::isBusy());
    const auto isErrorLine = [](const server::HttpRequest& request) {
        return request.path.ends_with(APIRequest::PostAndroidCrashLog);
    };
    EXPECT_EQ(std::ranges::count_if(server->requests(), isErrorLine), 1);
    EXPECT_FALSE(UserHelper::Instance().isLogin());
}

} // namespace
} // namespace app
