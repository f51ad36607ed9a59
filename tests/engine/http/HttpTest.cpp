/*
 * Sends real requests over the loopback interface to a server that each test fills with its own
 * handlers. A test registers handlers, calls `serve()`, then sends calls and drives them with
 * `finish()`, or by hand with `settle()` and `pump()`. Callbacks run on the test's thread while it
 * pumps, whereas handlers run on the server's threads, so the counters and flags they share with a
 * test are atomic. Time limits count the seconds given to `pump()`, not those that pass.
 */
#include "base/Paths.h"
#include "engine/http/BlockingFetch.h"
#include "engine/http/HttpCache.h"
#include "engine/http/HttpCall.h"
#include "engine/http/Reachability.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace engine {

using testing::ElementsAre;

class Http : public testing::Test {
protected:
    using In = const httplib::Request&;
    using Out = httplib::Response&;

    Http() {
        setDataFolder(folder.path());
        // An idle connection would hold up the server's shutdown.
        server.set_keep_alive_max_count(1);
        // The system picks a free port, known before the server listens, so tests can build
        // addresses at once and runs side by side don't collide.
        host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    }

    // The server's threads end first: their handlers use the locals of a test body that is over.
    ~Http() override {
        server.stop();
        // A test that never called `serve()` has no thread to join, as the one on files.
        if (listener.joinable())
            listener.join();
        HttpClient::abandonAll();
        // The override is static state and would otherwise reach the tests that follow.
        overrideReachability(std::nullopt);
    }

    // Handlers are registered before this, as the server's threads read them without a lock. It
    // returns once the server runs: a `stop()` that came earlier would have no effect, and the
    // join after it would not end.
    void serve() {
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    // Pumps by zero seconds, so a call's time limit doesn't draw nearer however long the reply
    // takes. The loop has no limit of its own: it ends when the call is done.
    static HttpResponse finish(const std::shared_ptr<HttpCall>& call) {
        while (!call->isDone()) {
            HttpClient::settle();
            HttpClient::pump(0);
        }
        return call->response();
    }

    TemporaryFolder folder;
    httplib::Server server;
    std::jthread listener;
    std::string host;
};

TEST_F(Http, SendsFormsFilesAndHeaders) {
    // `q` comes from the address and `name` from the form's body; the server looks up both as
    // parameters.
    server.Put("/form", [](In in, Out out) {
        out.body = in.get_param_value("q") + "|" + in.get_param_value("name") + "|" + in.get_header_value("token");
    });
    server.Post("/upload", [](In in, Out out) {
        const auto file = in.get_file_value("avatar");
        out.body = in.get_file_value("name").content + "|" + file.filename + "|" + file.content;
        out.status = 500;
    });
    serve();

    // The address holds a blank and Chinese characters as they are, which have to be encoded on
    // the way. The line break within the header's value would begin a second header, `b`; it is
    // dropped, so the value arrives as "ab: c".
    const HttpResponse form = finish(
        HttpCall::send({HttpMethod::Put, host + "/form?q=吉 他", {{"token", "a\r\nb: c"}}, {{"name", "C# & +"}}}));
    EXPECT_TRUE(form.isSuccess());
    EXPECT_EQ(form.body, "吉 他|C# & +|ab: c");

    // The length is given because the bytes begin with a zero, at which a plain literal would end.
    const std::string bytes("\0\xFF", 2);
    const HttpResponse upload =
        finish(HttpCall::send({HttpMethod::Post, host + "/upload", {}, {{"name", ""}}, {{"avatar", bytes, "a.jpg"}}}));
    // A reply with status 500 is still a finished exchange: the state tells whether a reply came,
    // `isSuccess()` whether it was a good one.
    EXPECT_EQ(upload.state, HttpState::Finished);
    EXPECT_FALSE(upload.isSuccess());
    EXPECT_EQ(upload.statusMessage, "Internal Server Error");
    // The empty field `name` is sent too, and gives the nothing before the first bar.
    EXPECT_EQ(upload.body, "|a.jpg|" + bytes);
}

TEST_F(Http, StreamsInFragmentsAndNoticesACutBody) {
    constexpr size_t size = HttpCall::fragmentSize;
    server.Get("/whole", [](In, Out out) { out.body.assign(2 * size + 7, 'x'); });
    // Promises 100 bytes, writes 3, and fails when asked for more at offset 3, so the connection
    // closes 97 bytes early.
    server.Get("/cut", [](In, Out out) {
        out.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            return offset == 0 && sink.write("abc", 3);
        });
    });
    serve();
    std::vector<size_t> sizes;
    const auto count = [&](const HttpResponse&, std::string_view bytes) { sizes.push_back(bytes.size()); };

    EXPECT_TRUE(finish(HttpCall::send({.url = host + "/whole"}, {}, count)).isStreamComplete);
    EXPECT_EQ(finish(HttpCall::send({.url = host + "/absent"}, {}, count)).status, 404);
    EXPECT_FALSE(finish(HttpCall::send({.url = host + "/cut"}, {}, count)).isStreamComplete);
    // The whole body gives two full fragments and the 7 bytes left over, and the cut one its 3
    // bytes. The 404 adds no entry.
    EXPECT_THAT(sizes, ElementsAre(size, size, 7, 3));

    // Without a fragment callback there is no `isStreamComplete` to look at, so a cut body makes
    // the whole call an error.
    EXPECT_EQ(finish(HttpCall::send({.url = host + "/cut"})).state, HttpState::Error);
    // A HEAD reply has no body but states its length: 2 × 524288 + 7 = 1048583.
    EXPECT_EQ(finish(HttpCall::send({HttpMethod::Head, host + "/whole"})).headers.get("content-length"), "1048583");
}

TEST_F(Http, AbortsAndTimeOutsAreReportedOnceOnTheApplicationsClock) {
    std::promise<void> release;
    // The future is shared because the handler is copied into the server and runs for two requests
    // at once.
    server.Get("/silent", [released = release.get_future().share()](In, Out) { released.wait(); });
    serve();
    std::vector<std::string_view> ends;
    const auto note = [&](const HttpResponse& response) { ends.push_back(nameOf(response.state)); };

    HttpCall::send({.url = host + "/silent", .timeout = 30, .connectTimeout = 60}, note);
    const auto aborted = HttpCall::send({.url = host + "/silent"}, note);
    HttpClient::settle(0.05);
    aborted->abort();
    // `abort()` doesn't call back by itself; the report waits for the next pump.
    EXPECT_THAT(ends, ElementsAre());
    HttpClient::pump(29);
    EXPECT_THAT(ends, ElementsAre("Aborted"));
    aborted->abort();
    // 29 + 1 reaches the limit of 30 seconds. The second abort has added no second report.
    HttpClient::pump(1);
    EXPECT_THAT(ends, ElementsAre("Aborted", "TimedOut"));
    EXPECT_FALSE(HttpClient::isBusy());
    release.set_value();
}

// A driver on the virtual clock waits for a reply that is merely slow, whatever the machine's speed, and for one held
// back on purpose as soon as it is let go, but not while it is held.
TEST_F(Http, SettlingWaitsForEveryReplyButThoseHeld) {
    // Written by the server's thread and read by `isHeld` on the test's side. The value -1 matches
    // no port, so nothing counts as held at first.
    std::atomic<int> heldPort = -1;
    std::promise<void> release;
    server.Get("/held", [&, released = release.get_future().share()](In in, Out out) {
        // The port of the client's end of the connection, by which `isHeld` recognises the call.
        heldPort = in.remote_port;
        released.wait();
        out.body = "held";
    });
    server.Get("/late", [](In, Out out) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        out.body = "late";
    });
    serve();
    std::vector<std::string> ends;
    const auto note = [&](const HttpResponse& response) { ends.push_back(response.body); };
    const auto isHeld = [&](int port) { return port == heldPort; };

    HttpCall::send({.url = host + "/held"}, note);
    HttpCall::send({.url = host + "/late"}, note);
    HttpClient::settle(15, isHeld);
    HttpClient::pump(0);
    EXPECT_THAT(ends, ElementsAre("late"));

    // Cleared before the release: while the port still counted as held, `settle()` could return
    // before the reply had come.
    heldPort = -1;
    release.set_value();
    HttpClient::settle(15, isHeld);
    HttpClient::pump(0);
    EXPECT_THAT(ends, ElementsAre("late", "held"));
}

// The program's end waits for what it sent, such as a record saved as a page closed, but not for what it reads.
TEST_F(Http, TheEndFinishesSendsWithoutWaitingForReadsOrRunningHandlers) {
    std::promise<void> release;
    server.Get("/held", [released = release.get_future().share()](In, Out out) {
        released.wait();
        out.body = "held";
    });
    std::atomic<bool> received = false;
    server.Post("/log", [&](In in, Out) { received = in.get_param_value("data") == "frame 4"; });
    serve();
    int ends = 0;
    HttpCall::send({.url = host + "/held"}, [&](const HttpResponse&) { ++ends; });
    HttpCall::send({.method = HttpMethod::Post, .url = host + "/log", .fields = {{"data", "frame 4"}}},
                   [&](const HttpResponse&) { ++ends; });
    HttpClient::finishSends(15);
    EXPECT_TRUE(received);
    // Abandoned before the handler is let go, so that its reply finds no callback. Nothing was
    // pumped either, so even the finished POST has not called back, and `ends` stays 0.
    HttpClient::abandonAll();
    release.set_value();
    EXPECT_EQ(ends, 0);
}

TEST_F(Http, CredentialsDoNotFollowARedirection) {
    server.Get("/moved", [](In, Out out) { out.set_redirect("/here"); });
    server.Get("/here", [](In, Out out) { out.body = "arrived"; });
    serve();

    // A plain read follows the redirection. A call that carries a header of its own stops there
    // and hands back the 302, so the token doesn't reach the second address.
    EXPECT_EQ(finish(HttpCall::read(host + "/moved")).body, "arrived");
    EXPECT_EQ(finish(HttpCall::send({.url = host + "/moved", .headers = {{"token", "secret"}}})).status, 302);
}

TEST_F(Http, TheAddressGivenForTheHostIsNotTakenToAnotherHost) {
    server.Get("/arrived", [](In, Out out) { out.body = "arrived"; });
    serve();
    httplib::Server other;
    other.set_keep_alive_max_count(1);
    other.Get("/moved", [&](In, Out out) { out.set_redirect(host + "/arrived"); });
    other.Get("/own", [](In in, Out out) { out.body = in.get_header_value("Host"); });
    // Another loopback address than the first server's, so the two differ in host as well as in
    // port.
    const int otherPort = other.bind_to_any_port("127.0.0.2");
    std::jthread otherListener([&] { other.listen_after_bind(); });
    while (!other.is_running())
        std::this_thread::yield();

    const auto fetch = [&](const char* path) {
        // Names under `.invalid` never resolve, so the call can arrive only by way of `connectTo`.
        // The Host header still carries the name from the address.
        return finish(HttpCall::send(
                          {.url = fmt::format("http://api.invalid:{}{}", otherPort, path), .connectTo = "127.0.0.2"}))
            .body;
    };
    EXPECT_EQ(fetch("/own"), fmt::format("api.invalid:{}", otherPort));
    // The redirection leads to the first server at 127.0.0.1. Had `connectTo` been kept, its port
    // would have been sought at 127.0.0.2.
    EXPECT_EQ(fetch("/moved"), "arrived");
    // The thread's destructor joins it, and that would wait forever on a server still listening.
    other.stop();
}

TEST_F(Http, TheCacheAnswersWhileFreshRevalidatesAndServesOffline) {
    std::atomic<int> bodiesSent = 0;
    server.Get("/(fresh|tagged)", [&](In in, Out out) {
        // `/fresh` may be reused for 600 seconds. `/tagged` gets the same text as a mere tag, with
        // no lifetime, so it has to be asked about again.
        out.set_header(in.path == "/fresh" ? "Cache-Control" : "ETag", "max-age=600");
        if (in.has_header("If-None-Match"))
            out.status = 304;
        else
            out.body = fmt::format("picture\n{}", ++bodiesSent);
    });
    serve();
    const auto fetch = [&](const char* path) { return finish(HttpCall::read(host + path, {}, true)).body; };

    // The first round stores bodies 1 and 2. In the second, `/fresh` comes from the cache and
    // `/tagged` after a 304; in the third, without a network, both come from the cache. A body
    // sent anew would show a higher number.
    for (const bool isReachable : {true, true, false}) {
        overrideReachability(isReachable);
        EXPECT_EQ(fetch("/fresh"), "picture\n1");
        EXPECT_EQ(fetch("/tagged"), "picture\n2");
    }
    HttpCache::clear();
    // Still unreachable, and now with nothing stored, the read has no body to give.
    EXPECT_EQ(fetch("/fresh"), "");
}

TEST_F(Http, ACachedBodyCutShortIsFetchedAgain) {
    std::atomic<int> bodiesSent = 0;
    server.Get("/tagged", [&](In in, Out out) {
        out.set_header("ETag", "1");
        if (in.has_header("If-None-Match"))
            out.status = 304;
        else
            out.body = fmt::format("picture {}", ++bodiesSent);
    });
    serve();
    const auto fetch = [&] { return finish(HttpCall::read(host + "/tagged", {}, true)).body; };

    EXPECT_EQ(fetch(), "picture 1");
    const std::vector<Path> entries = listFiles(HttpCache::folder());
    ASSERT_EQ(entries.size(), 1u);
    // Takes the last three bytes off the stored entry. Had the tag still been sent, the server
    // would have answered 304 with no body to replace them.
    std::filesystem::resize_file(entries[0], fileSize(entries[0]) - 3);
    EXPECT_EQ(fetch(), "picture 2");
    // The number stays at 2: the new entry is whole and is validated by its tag again.
    EXPECT_EQ(fetch(), "picture 2");
}

TEST_F(Http, OnlyTheReaderOpensFiles) {
    const std::string path = folder.path() / "a b.txt";
    writeFile(path, "text");
    // For a path that begins with a slash, these have no scheme, three slashes and four.
    for (const std::string& address : {path, "file://" + path, "file:///" + path}) {
        EXPECT_EQ(finish(HttpCall::read(address)).body, "text") << address;
        EXPECT_EQ(fetchBlocking(address).body, "text") << address;
    }
    EXPECT_EQ(finish(HttpCall::read(path + "x")).state, HttpState::Error);
    EXPECT_EQ(fetchBlocking(path + "x").state, HttpState::Error);
    // The file exists, yet `send` refuses its address: reading files is left to `read` and the
    // blocking fetch.
    EXPECT_EQ(finish(HttpCall::send({.url = "file://" + path})).state, HttpState::Error);
}

TEST_F(Http, TheBlockingFetchTakesTheAddressesThatACallTakes) {
    server.Get("/a b", [](In, Out out) { out.body = "spaced"; });
    server.Get("/missing", [](In, Out out) { out.status = 404; });
    serve();
    const std::string upperCase = "HTTP" + host.substr(4);
    for (const std::string& address : {host + "/a b", upperCase + "/a b"}) {
        const HttpResponse response = fetchBlocking(address);
        EXPECT_TRUE(response.isSuccess()) << address << ": " << response.error;
        EXPECT_EQ(response.body, "spaced") << address;
    }
    EXPECT_EQ(fetchBlocking(host + "/missing").status, 404);
}

} // namespace engine
