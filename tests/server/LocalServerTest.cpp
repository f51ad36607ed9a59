/*
 * Runs the local server over real HTTP connections, from ordinary requests to injected faults, a
 * killed process and disks that are full or read-only. The LocalServerTest cases share the
 * fixture's server and folder and restart it with `start()`, while the HttpListener and Database
 * cases use those types directly. Tests that need a special disk do their work in a callback that
 * returns its failures as text. An empty text means success, and no result at all means that the
 * system could not provide the disk, which skips the test.
 */
#include "base/Log.h"
#include "base/Text.h"
#include "server/Database.h"
#include "server/http/HttpListener.h"
#include "tests/server/ServerTest.h"
#include "tests/support/disk/SmallDisk.h"

#include <arpa/inet.h>
#include <csignal>
#include <future>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server {

using LocalServerTest = ServerTest;

TEST_F(LocalServerTest, StartTurnsReviewModeOffAndItsPagesAreServed) {
    const Json data = guest.get("start")["data"];
    EXPECT_EQ(data["in_review"], Json(0));
    // Two of the addresses come from the answer itself, so a page that moves without its address
    // changing fails here.
    for (const Json& page : {data["user_agreement_url"], data["qiu_p_url"], Json("/static/web/agreement.html"),
                             Json("/static/web/tuner.html?instrument_type=guitar")})
        EXPECT_THAT(guest.fetch(page).body, testing::StartsWith("<!DOCTYPE html>")) << page.asText();

    EXPECT_EQ(guest.send("HEAD", "/static/web/tuner.html").status, 200);
    // Both ends of a byte range count: in "<!DOCTYPE html>", bytes 2 to 8 are the seven letters
    // after "<!".
    const Answer part = guest.send("GET", "/static/web/tuner.html", {}, {}, "2-8");
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, "DOCTYPE");
}

TEST_F(LocalServerTest, ServesNothingOutsideItsFolders) {
    logIn().post("user", {}, {{"avatar_file", picture}});
    // The paths cover plain and percent-encoded dots (%2e%2e%2f decodes to ../), a folder in place
    // of a file, a second slash that could turn the rest into an absolute path, and a zero byte
    // before an image ending. They must get the same 404 as the unknown route that ends the list.
    for (const char* path : {"/files/uploads/../state.db", "/files/uploads/%2e%2e%2fstate.db", "/files/uploads/",
                             "/files/uploads/..", "/files/media//etc/passwd", "/static/web/../catalogue/library.json",
                             "/static/web/tuner.html%00.png", "/files/scores/../../../etc/passwd", "/v1/nothing"})
        EXPECT_EQ(guest.fetch(path).status, 404) << path;
}

TEST_F(LocalServerTest, KeepsLongReportsAndShowsWhatArrived) {
    // An ampersand separates the fields of a form, so this log stays whole only if it is escaped
    // before sending and decoded after the split. In a form-encoded body its 15,000 characters
    // become 45,000, since each turns into %26.
    const std::string crashLog(15'000, '&');
    EXPECT_THAT(guest.post("/v3/app/app_log?app=a+b", {{"logs", crashLog}, {"level", "5"}}), IsOk());
    guest.get("/logstores/Quorvane/track?APIVersion=0.6.0&Type=LoginError&Message=x");

    // The server has these to show because the fixture sets `keepRequests`. The path is kept
    // without its query, whose plus sign arrives as a space.
    const std::vector<HttpRequest> requests = server->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/v3/app/app_log");
    EXPECT_EQ(requests[0].headers.get("uid"), "0");
    EXPECT_EQ(requests[0].fields.get("app"), "a b");
    // The posted log and the Message of the GET request end up in the same table.
    server->withDatabase([&](Database& database) {
        EXPECT_THAT(column(database.rows("SELECT text FROM reports"), "text"), testing::ElementsAre(crashLog, "x"));
    });
}

TEST_F(LocalServerTest, MisbehavesOnDemandAndRecovers) {
    using enum Fault::Kind;
    // A fault stays in force until the next `setFault` replaces it, so a call here needs no
    // clean-up in between.
    const auto startUnder = [&](const Fault& fault) {
        server->setFault(fault);
        return guest.fetch("start");
    };
    // Status 0 stands for no HTTP answer at all.
    EXPECT_EQ(startUnder({Down}).status, 0);
    // The status line of a cut answer still says 200, so `isComplete` is what tells a caller that
    // the body ended early.
    const Answer cut = startUnder({Cut});
    EXPECT_TRUE(cut.status == 200 && !cut.isComplete);
    const Answer rubbish = startUnder({Rubbish});
    EXPECT_TRUE(rubbish.status == 200 && Json::parse(rubbish.body).isMissing());
    // The HTTP status stays 200 here and the error code travels in the JSON body, unlike the
    // Status fault below, which changes the HTTP status itself.
    const Answer expired = startUnder({Error, 40001});
    EXPECT_TRUE(expired.status == 200 && Json::parse(expired.body)["error"].asInt() == 40001);
    EXPECT_EQ(startUnder({Status, 503}).status, 503);
    // "start" does not contain "login", so this fault must leave the request alone.
    EXPECT_THAT(Json::parse(startUnder({.kind = Rubbish, .pathPart = "login"}).body), IsOk());

    // More requests than a page of covers makes, each held with no other waiting behind it, and each let go at once.
    constexpr size_t heldCount = 24;
    server->forgetRequests();
    // Ten minutes is far longer than the test waits, so a reply that arrives has been let go and
    // has not simply run out its delay.
    server->setFault({.kind = Slow, .seconds = 600});
    std::vector<std::future<Json>> held;
    // `std::launch::async` matters: a deferred call would not send its request until `get()`, and
    // the wait below would see none arrive.
    for (size_t index = 0; index < heldCount; ++index)
        held.push_back(std::async(std::launch::async, [&] { return guest.get("start"); }));
    // The deadline turns a server that accepts too few requests into a failed count instead of an
    // endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server->requests().size() < heldCount && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // This copy supplies the ports for the checks both before and after the release.
    const std::vector<HttpRequest> received = server->requests();
    EXPECT_EQ(received.size(), heldCount);
    EXPECT_EQ(held.front().wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    for (const HttpRequest& request : received)
        EXPECT_TRUE(server->isHolding(request.peerPort));
    server->setFault({});
    for (const HttpRequest& request : received)
        EXPECT_FALSE(server->isHolding(request.peerPort));
    // `get()` blocks until the reply is in, so the fault has to be lifted before this loop.
    for (std::future<Json>& reply : held)
        EXPECT_THAT(reply.get(), IsOk());

    // More than the server answers at once: those behind the held ones count as held too, until let go.
    const size_t beyond = HttpListener::mostWorkers + 6;
    server->forgetRequests();
    server->setFault({.kind = Slow, .seconds = 600});
    held.clear();
    for (size_t index = 0; index < beyond; ++index)
        held.push_back(std::async(std::launch::async, [&] { return guest.get("start"); }));
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for `mostWorkers` requests and not for `beyond`, because the last six are not taken up
    // while the workers are all held.
    while (server->requests().size() < HttpListener::mostWorkers && std::chrono::steady_clock::now() < later)
        std::this_thread::yield();
    EXPECT_EQ(server->requests().size(), HttpListener::mostWorkers);
    // No client connects from port 0, so it stands for a connection whose request the server has
    // not read yet.
    EXPECT_TRUE(server->isHolding(0));
    server->setFault({});
    EXPECT_FALSE(server->isHolding(0));
    // The six that waited in the queue must be answered as well, not dropped at the release.
    for (std::future<Json>& reply : held)
        EXPECT_THAT(reply.get(), IsOk());
}

TEST_F(LocalServerTest, KeepsItsPortAndItsAddressesFollowWhenItCannot) {
    Client user = logIn();
    user.post("user", {}, {{"avatar_file", picture}});
    start();
    EXPECT_EQ(server->address(), user.address);

    // The first server still holds the port, so a second one on the same folder has to take
    // another.
    const LocalServer second({.dataFolder = folder.path()});
    ASSERT_NE(second.address(), user.address);
    server.reset();
    // The login carries over because both servers read the same data folder. The avatar's address
    // comes from the second server's answer, and following it must not lead back to the server
    // that is gone.
    user.address = second.address();
    EXPECT_EQ(user.fetch(user.get("me")["data"]["api_user"]["avatar_url"]).body, picture);
}

TEST_F(LocalServerTest, WhatWasAcknowledgedSurvivesAKill) {
    Client user = logIn();
    // Stops the server before the fork, because a child process gets a copy of the calling thread
    // alone: the server's threads would be missing there while its sockets and open files were
    // shared.
    server.reset();
    const pid_t child = fork();
    if (child == 0) {
        start();
        user.address = server->address();
        user.post("user", {{"nickname", "最后一句"}});
        // SIGKILL runs no destructors, so nothing can be written on the way out. It also keeps the
        // child from returning into the test runner and running the remaining tests twice.
        raise(SIGKILL);
    }
    // Makes sure that the child is gone, and its port and database released, before the parent
    // opens the same folder.
    waitpid(child, nullptr, 0);

    start();
    user.address = server->address();
    EXPECT_EQ(user.get("me")["data"]["api_user"]["nickname"].asText(), "最后一句");
}

TEST(HttpListener, AFileThatWentBeforeItCouldBeSentIsNotFoundRatherThanEmpty) {
    const base::TemporaryFolder folder;
    // As when a work is withdrawn between the answer that names its recording and the sending of that.
    const auto listener = HttpListener::open(0, [&](const HttpRequest&) {
        // The file was never created and the handler sets no status, so the listener itself has to
        // notice the gap when it comes to send.
        return HttpReply{.contentType = "audio/mpeg", .file = folder.path() / "withdrawn.mp3"};
    });
    const Client client{"http://127.0.0.1:" + std::to_string(listener->port())};
    EXPECT_EQ(client.fetch(Json("/files/uploads/withdrawn.mp3")).status, 404);
}

// As when the app's frame loop stalls between opening a connection and sending on it.
TEST(HttpListener, ARequestSentAWhileAfterItsConnectionOpenedIsAnswered) {
    // Port 0 lets the system choose a free port, which `port()` then reports.
    const auto listener = HttpListener::open(0, [](const HttpRequest&) { return HttpReply{.body = "here"}; });
    // A bare socket makes it possible to pause between connecting and sending.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(listener->port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const std::string_view request = "GET /v1/start HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(write(socket, request.data(), request.size()), std::ssize(request));
    std::string reply(256, '\0');
    // `read` returns -1 on failure, which would become an enormous size in `resize`, so it is
    // raised to 0 and the check below fails plainly. One read is enough, as just the start of the
    // reply is compared.
    reply.resize(std::max<ssize_t>(read(socket, reply.data(), reply.size()), 0));
    close(socket);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
}

TEST(Database, OpensAgainOnAFullDiskAndRefusesOnlyWhatItCannotWriteWhileTheRestGoesOn) {
    const base::TemporaryFolder folder;
    const base::Path file = folder.path() / "state.db";
    const auto failures = tests::onSmallDisk(folder.path(), 1 << 20, [&] {
        // The temporary database closes at the end of this statement, so the row is stored before
        // the disk is filled.
        Database(file).runScript("CREATE TABLE kept (value); INSERT INTO kept VALUES ('小星星');");
        tests::fill(folder.path() / "ballast");
        try {
            Database database(file);
            if (database.row("SELECT value FROM kept")["value"].asText() != "小星星")
                return std::string("what was kept cannot be read\n");
            // Large enough to need new space in the file, where a short value might still fit into
            // a page that exists.
            const std::string large(100'000, 'x');
            std::string found;
            int runs = 0;
            // When the by-product cannot be written, the transaction is expected to run again
            // without it: two runs, and still the one row from before. A transaction's body must
            // therefore bear being repeated.
            database.transaction([&] {
                ++runs;
                database.byProduct([&] { database.run("INSERT INTO kept VALUES (?)", large); });
            });
            if (runs != 2 || database.number("SELECT count(*) FROM kept") != 1)
                found += "a by-product was not dropped, or took the rest with it\n";
            // The same insert outside `byProduct` is a change in its own right, so here the
            // failure has to reach the caller.
            try {
                database.run("INSERT INTO kept VALUES (?)", large);
                found += "a write on a full disk succeeded\n";
            } catch (const std::runtime_error&) {
            }
            return found;
        } catch (const std::runtime_error& error) {
            return std::string("it does not open on a full disk: ") + error.what() + "\n";
        }
    });
    if (!failures)
        GTEST_SKIP() << "this system lets no test mount a file system of its own";
    EXPECT_EQ(*failures, "");
}

TEST(LocalServer, OnAFullDiskShowsScoresAndSaysWhyAChangeFails) {
    const base::TemporaryFolder folder;
    const auto failures = tests::onSmallDisk(folder.path(), 16 << 20, [&] {
        // Declared before the server, whose callback refers to it, so that it is destroyed after
        // the server.
        support::SentCode code;
        const LocalServer server(
            ServerOptions{.dataFolder = folder.path() / "server",
                          .sendTextMessage = [&](const TextMessage& sent) { code.keep(sent.code); }});
        Client user{server.address()};
        const std::string phone = "13800138000";
        user.post("code?zone=86&phone=" + phone);
        const Json login = user.post("login?phone=" + phone + "&code=" + code())["data"];
        user.uid = login["uid"].asText();
        user.token = login["token"].asText();
        // Fills the disk after the login, which has to store a session first.
        tests::fill(folder.path() / "ballast");

        std::string found;
        // Repeated visits give anything that a visit records the chance to run out of room, which
        // must not cost the reader the page.
        for (int visit = 0; visit < 50; ++visit)
            if (user.get("manage/score/yaolanqu-guitar")["error"] != Json(0))
                return std::string("a score's page is refused on a full disk\n");
        // Enough changes to outgrow whatever room the database's log had kept.
        for (int change = 0; change < 2000 && found.empty(); ++change) {
            const Answer answer = user.send("POST", "update_favorites", {{"score_id", "yaolanqu-guitar"}});
            // `found` also steers the loop: empty means that every change so far was kept,
            // "refused" is the wanted outcome, and other text is a failure. The first answer other
            // than 200 ends the loop.
            if (answer.status != 200)
                found =
                    answer.status == 507 && base::Json::parse(answer.body)["msg"].asText() == "存储空间不足，保存失败"
                        ? "refused"
                        : "refused without saying why: " + answer.body + "\n";
        }
        // Turns the wanted "refused" into the empty text of success. If it is still empty after
        // 2000 changes, the disk never stopped one, and that is a failure too.
        return found == "refused" ? std::string() : found.empty() ? "every change was kept on a full disk\n" : found;
    });
    if (!failures)
        GTEST_SKIP() << "this system lets no test mount a file system of its own";
    EXPECT_EQ(*failures, "");
}

TEST(LocalServer, OnAReadOnlyFolderShowsWhatWasKeptSaysOnceWhyAndRefusesEachChangeWithAReason) {
    const base::TemporaryFolder folder;
    const std::string phone = "13800138000";
    const auto logIn = [&](const LocalServer& server, support::SentCode& code) {
        Client user{server.address()};
        user.post("code?zone=86&phone=" + phone);
        const Json login = user.post("login?phone=" + phone + "&code=" + code())["data"];
        user.uid = login["uid"].asText();
        user.token = login["token"].asText();
        return user;
    };
    std::string token, uid, work;
    {
        // The enclosing block closes this server before the folder becomes read-only. The user's
        // token and the work's id outlive it for the second part.
        support::SentCode code;
        const LocalServer server(ServerOptions{
            .dataFolder = folder.path(), .sendTextMessage = [&](const TextMessage& sent) { code.keep(sent.code); }});
        Client user = logIn(server, code);
        user.post("update_favorites", {{"score_id", "yaolanqu-guitar"}});
        const Json run = user.post("community/post", {{"score_id", "yaolanqu-guitar"}, {"level", "A"}})["data"];
        user.send("POST", "/upload", {{"key", run["key"].asText()}, {"token", run["token"].asText()}},
                  {{"file", "ID3 a recording"}});
        user.post("community/qiniu_back");
        work = run["id"].asText();
        token = user.token;
        uid = user.uid;
    }

    const auto failures = tests::onReadOnlyFolder(folder.path(), [&] {
        std::vector<std::string> warnings;
        // Subscribes before the server starts, so that a warning given during the start is
        // counted.
        const base::LogSubscription log([&](const base::LogLine& line) {
            if (line.level >= base::LogLevel::Warning)
                warnings.push_back(line.text);
        });
        try {
            // Nobody logs in here, as a login would have to be written; the token from the first
            // server must still be accepted.
            const LocalServer server(ServerOptions{.dataFolder = folder.path()});
            Client user{server.address()};
            user.uid = uid;
            user.token = token;
            std::string found;
            if (user.get("me")["error"] != Json(0))
                found += "the user who was signed in is not known\n";
            if (user.get("manage/score/yaolanqu-guitar")["error"] != Json(0))
                found += "a score's page is refused\n";
            if (column(user.get("get_favorites")["data"], "_id") != std::vector<std::string>{"yaolanqu-guitar"})
                found += "the kept favourites are not shown\n";
            // Reading these would mark them read, or count a view.
            if (user.get("messages")["data"]["messages"].size() != 1)
                found += "the message centre is refused\n";
            if (user.get("community/post_view", {{"post_id", work}})["error"] != Json(0))
                found += "a work that is watched is refused\n";
            // The second favourite is the same change again; a picture is stored beside the database.
            for (const Json& answer : {user.post("update_favorites", {{"score_id", "sushanna-guitar"}}),
                                       user.post("update_favorites", {{"score_id", "sushanna-guitar"}}),
                                       user.post("user", {}, {{"avatar_file", "\x89PNG a picture"}})}) {
                if (answer["error"] != Json(1) || answer["msg"].asText() != "存储不可写，保存失败")
                    found += "a change is refused without saying why: " + answer.dump() + "\n";
            }
            // Several writes have failed by now, yet the log must hold one warning and not one for
            // each.
            if (warnings.size() != 1 || !base::contains(warnings.front(), "cannot write"))
                found += fmt::format("not one warning but: {}\n", base::join(warnings, "; "));
            return found;
        } catch (const std::exception& error) {
            return fmt::format("it does not start: {}\n", error.what());
        }
    });
    if (!failures)
        GTEST_SKIP() << "this system lets no test mount a folder read-only";
    EXPECT_EQ(*failures, "");
}

} // namespace server
