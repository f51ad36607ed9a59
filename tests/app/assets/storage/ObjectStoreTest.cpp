/*
 * Drives the object store from three sides: through the app's own agent and client, through curl
 * with a signature of its own, and through canned replies from a bare socket. The fixture starts a
 * server and puts a key pair into its settings, the same one the agent signs with, so a refusal
 * comes from what a test changes. Begun uploads run on a worker and are awaited through the handle
 * they return. Failures arrive as exceptions with a status and a code, which most tests compare.
 */
#include "app/assets/storage/COssClientAgent.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "tests/support/Command.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <future>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace app::CC_HotFixUsing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string textOf(std::istream& stream) {
    // Reads from the stream's current position to its end. An empty stream sets the fail bit of
    // the text stream, but the result is still an empty string.
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The 200 stands for "nothing was thrown" and is not read from a reply. Exceptions of other types
// pass through and fail the test.
int statusOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ObjectStoreError& error) {
        return error.status;
    }
    return 200;
}

class ObjectStoreTest : public testing::Test {
protected:
    ObjectStoreTest() {
        server.withDatabase([](server::Database& database) {
            database.run("INSERT INTO service_settings (name, value) VALUES ('oss_access_key_id', 'publisher'), "
                         "('oss_access_key_secret', 'a secret of the settings')");
        });
    }

    std::string endpoint() const { return server.address() + "/oss"; }
    int64_t now() const { return std::time(nullptr); }

    // The order of these three matters: the server works in the folder, and the agent's endpoint
    // asks the server for its address, so each must exist before the next.
    base::TemporaryFolder folder;
    server::LocalServer server{{.dataFolder = folder.path()}};
    COssClientAgent agent{endpoint(), "publisher", "a secret of the settings"};
};

TEST_F(ObjectStoreTest, PutsListsGetsAndDeletesSignedObjects) {
    std::istringstream content("版本 2");
    std::optional<bool> put;
    agent.S_PutObject("updates", "android/ab-version.xen", content, [&put](bool ok) { put = ok; });
    EXPECT_EQ(put, true);
    base::writeFile(folder.path() / "list.xen", "the list");
    std::promise<std::any> begun;
    // The state is passed as a std::string because any_cast asks for the exact type; a bare
    // literal would be stored as a pointer. The promise carries it over from the worker's thread.
    const auto pending = agent.S_BeginPutObject(
        "updates", "android/ab-md5List.xen", (folder.path() / "list.xen").string(),
        [&begun](const auto& operation) { begun.set_value(operation->AsyncState); }, std::string("caller's state"));
    EXPECT_EQ(std::any_cast<std::string>(begun.get_future().get()), "caller's state");
    // The callback may run before the operation has ended, so the upload is awaited as well.
    pending->wait();
    agent.ossClient->putObject("updates", "ios/ab-version.xen", "1");
    agent.ossClient->putObject("updates", "android/<notes> & more.txt", "12");

    EXPECT_TRUE(agent.S_DoesObjectExist("updates", "android/ab-version.xen"));
    EXPECT_FALSE(agent.S_DoesObjectExist("updates", "android/none"));
    const auto listing = agent.S_BeginListObjects("updates", "android/", {}, {});
    listing->wait();
    // Four objects were put, but the one under "ios/" is outside the prefix. The other three come
    // in the order of their keys, where "<" sorts before "a".
    ASSERT_EQ(listing->listing.size(), 3u);
    // A key with markup in it is listed as it was put.
    EXPECT_EQ(listing->listing[0].key, "android/<notes> & more.txt");
    EXPECT_EQ(listing->listing[0].size, 2);
    EXPECT_EQ(listing->listing[1].key, "android/ab-md5List.xen");
    // Sizes count bytes, not characters: the two Chinese characters take three bytes each in
    // UTF-8, and the space and the digit one each.
    EXPECT_EQ(listing->listing[2].size, 8);

    EXPECT_EQ(textOf(*agent.S_GetObject("updates", "android/ab-version.xen")), "版本 2");
    // The signature is part of this address and holds for 60 seconds from the given time, so
    // whoever has the address can read the object without the key pair.
    const Uri signed_ = agent.ossClient->generatePresignedUri("updates", "android/ab-md5List.xen", 60, now());
    EXPECT_EQ(textOf(*agent.S_GetObject(signed_)), "the list");

    agent.S_DeleteObject("updates", "android/ab-version.xen");
    EXPECT_FALSE(agent.S_DoesObjectExist("updates", "android/ab-version.xen"));
    EXPECT_EQ(statusOf([&] { agent.S_GetObject("updates", "android/ab-version.xen"); }), 404);
    // A prefix is no object: deleting it leaves what lies under it.
    agent.S_DeleteObject("updates", "android");
    EXPECT_TRUE(agent.S_DoesObjectExist("updates", "android/ab-md5List.xen"));
}

TEST_F(ObjectStoreTest, ABegunUploadOutlivesTheAgentThatBeganIt) {
    base::writeFile(folder.path() / "bundle.ab", "bundle bytes");
    std::shared_ptr<PendingOperation> pending;
    {
        // The agent is destroyed at the end of this block, perhaps with the upload still running,
        // so the operation must keep alive whatever it needs.
        COssClientAgent leaving{endpoint(), "publisher", "a secret of the settings"};
        pending =
            leaving.S_BeginPutObject("updates", "android/bundle.ab", (folder.path() / "bundle.ab").string(), {}, {});
    }
    pending->wait();
    EXPECT_EQ(agent.ossClient->getObject("updates", "android/bundle.ab"), "bundle bytes");
}

// The completion runs on the worker, which must not take its operation's handle before it is stored.
TEST_F(ObjectStoreTest, ACompletionMayWaitForItsOwnOperation) {
    std::promise<std::string> outcome;
    const auto pending = agent.S_BeginPutObject("updates", "android/none.ab", (folder.path() / "none.ab").string(),
                                                [&outcome](const auto& operation) {
                                                    try {
                                                        // Called on the worker itself, so it must not wait
                                                        // for that thread to end. The file does not exist,
                                                        // so it throws the upload's error.
                                                        operation->wait();
                                                        outcome.set_value("uploaded");
                                                    } catch (const ObjectStoreError& error) {
                                                        outcome.set_value(error.code);
                                                    }
                                                },
                                                {});
    EXPECT_EQ(outcome.get_future().get(), "NoSuchFile");
    // The error is not used up by the first wait: the caller's handle throws it again.
    EXPECT_THROW(pending->wait(), ObjectStoreError);
}

TEST_F(ObjectStoreTest, AnOutsideClientSignsItsOwnRequests) {
    // The secret contains spaces, so the pair is quoted for the shell.
    const std::string user = "--aws-sigv4 aws:amz:us-east-1:s3 --user 'publisher:a secret of the settings' ";
    base::writeFile(folder.path() / "bundle.ab", "bundle bytes");
    // The body is thrown away and only the status is printed, which makes the whole output "200".
    EXPECT_EQ(support::runCommand("curl -s -o /dev/null -w '%{http_code}' " + user +
                                  "-X PUT -H 'Content-Type: application/octet-stream' " + "--data-binary @'" +
                                  (folder.path() / "bundle.ab").string() + "' " + endpoint() +
                                  "/updates/android/bundle.ab"),
              "200");
    EXPECT_EQ(agent.ossClient->getObject("updates", "android/bundle.ab"), "bundle bytes");

    agent.ossClient->putObject("updates", "android/other.ab", "x");
    // The address is quoted because the shell would end the command at its "&". With -f curl
    // prints no body for a refusal, so the checks below would then fail.
    const std::string listed =
        support::runCommand("curl -sf " + user + "'" + endpoint() + "/updates?list-type=2&prefix=android%2F'");
    EXPECT_THAT(listed, HasSubstr("<Key>android/bundle.ab</Key>"));
    EXPECT_THAT(listed, HasSubstr("<Key>android/other.ab</Key>"));
}

TEST_F(ObjectStoreTest, AWrongSecretAnExpiredAddressOrNoSignatureIsRefused) {
    agent.ossClient->putObject("updates", "a.ab", "a");
    // The key's name is right and only the secret is wrong, so the refusal must come from checking
    // the signature.
    const ObjectStoreClient intruder(endpoint(), "publisher", "a guess");
    EXPECT_EQ(statusOf([&] { intruder.getObject("updates", "a.ab"); }), 403);
    EXPECT_EQ(statusOf([&] { intruder.putObject("updates", "a.ab", "b"); }), 403);

    // Signed an hour ago for 60 seconds, so it ran out 3540 seconds ago.
    const Uri expired = agent.ossClient->generatePresignedUri("updates", "a.ab", 60, now() - 3600);
    EXPECT_EQ(statusOf([&] { agent.S_GetObject(expired); }), 403);
    Uri altered = agent.ossClient->generatePresignedUri("updates", "a.ab", 60, now());
    // Changes the key after signing. There is no object "b.ab", yet the answer is 403 and not 404:
    // the signature is checked before the object is looked for.
    altered.text.replace(altered.text.find("a.ab"), 4, "b.ab");
    EXPECT_EQ(statusOf([&] { agent.S_GetObject(altered); }), 403);
    EXPECT_EQ(statusOf([&] { agent.S_GetObject(Uri{endpoint() + "/updates/a.ab"}); }), 403);
    EXPECT_EQ(support::runCommand("curl -s -o /dev/null -w '%{http_code}' " + endpoint() + "/updates/a.ab"), "403");
    // The content is still "a", so the refused upload of "b" changed nothing.
    EXPECT_EQ(agent.ossClient->getObject("updates", "a.ab"), "a");
}

TEST_F(ObjectStoreTest, KeysStayInsideTheirBucket) {
    const std::string user = "--aws-sigv4 aws:amz:us-east-1:s3 --user 'publisher:a secret of the settings' ";
    // Without --path-as-is curl would resolve the dots itself and the server would never see them.
    // The requests are signed with the right pair, so 400 and not 403 shows that the path is what
    // is refused.
    for (const char* path : {"/updates/../escape", "/../server/escape", "/updates/a/./b"})
        EXPECT_EQ(support::runCommand("curl -s --path-as-is -o /dev/null -w '%{http_code}' " + user +
                                      "-X PUT -H 'Content-Type: application/octet-stream' --data-binary x '" +
                                      endpoint() + path + "'"),
                  "400")
            << path;
    EXPECT_TRUE(base::listFiles(folder.path() / "server" / "objects", base::Depth::Recursive).empty());
}

/// Answers one request on a port of its own with `reply`, whatever was asked.
class OneReply {
public:
    explicit OneReply(std::string reply) : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 lets the system choose a free port; getsockname below reads back which one it
        // was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        bind(_listener, reinterpret_cast<sockaddr*>(&address), length);
        // Listening starts before the constructor returns, so a client may connect at once and
        // waits in the queue until the thread accepts it.
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // The reply is moved into the thread because the parameter ends with the constructor. The
        // thread starts last, when the socket and the port are set.
        _thread = std::thread([this, reply = std::move(reply)] {
            const int client = accept(_listener, nullptr, nullptr);
            std::string request(4096, '\0');
            [[maybe_unused]] const ssize_t read = recv(client, request.data(), request.size(), 0);
            // One send may take only part of a long reply, so it goes on from where the last one
            // stopped. MSG_NOSIGNAL turns a client that has hung up into an error here, where a
            // signal would end the whole process.
            for (size_t sent = 0; sent < reply.size();) {
                const ssize_t count = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (count <= 0)
                    break;
                sent += size_t(count);
            }
            close(client);
        });
    }
    ~OneReply() {
        // The thread ends only after it has accepted a client, so each object needs one request or
        // this waits for ever. The listener is closed afterwards because the thread uses it until
        // then.
        _thread.join();
        close(_listener);
    }

    std::string endpoint() const { return fmt::format("http://127.0.0.1:{}", _port); }

private:
    int _listener;
    int _port = 0;
    std::thread _thread;
};

std::string replyOf(int status, const std::string& body) {
    // The length is counted in bytes, as the header requires, and the word after the code is only
    // a filler for the reason.
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                       body);
}

// The replies were read with the library's regular expressions, which recurse once a character: a long code or key
// overflowed the stack.
TEST(ObjectStoreReplies, LongCodesAndKeysAreRead) {
    const std::string longText(200'000, 'k');
    {
        const OneReply store(replyOf(403, "<Error><Code>" + longText + "</Code></Error>"));
        const ObjectStoreClient client(store.endpoint(), "publisher", "secret");
        try {
            client.getObject("updates", "a.ab");
            // Without this line a call that threw nothing would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ObjectStoreError& error) {
            EXPECT_EQ(error.code, longText);
        }
    }
    {
        const OneReply store(replyOf(200, "<ListBucketResult><Contents><Key>" + longText +
                                              "</Key><Size>12</Size></Contents></ListBucketResult>"));
        const std::vector<ObjectSummary> listed =
            ObjectStoreClient(store.endpoint(), "publisher", "secret").listObjects("updates", "");
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].key, longText);
        EXPECT_EQ(listed[0].size, 12);
    }
    {
        // Twenty nines are about 1e20, while 64 bits hold at most about 1.8e19 even without a
        // sign. Listing such a reply throws and gives no size.
        const OneReply store(
            replyOf(200, "<ListBucketResult><Contents><Key>a</Key><Size>99999999999999999999</Size></Contents>"));
        EXPECT_THROW(ObjectStoreClient(store.endpoint(), "publisher", "secret").listObjects("updates", ""),
                     ObjectStoreError);
    }
}

} // namespace
} // namespace app::CC_HotFixUsing
