#include "app/toolkit/log/CLogCat.h"
#include "app/toolkit/socket/CUdpConnectT2L0.h"
#include "tests/support/EngineTest.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace app::Core_Module::Socket {
namespace {

using namespace CoreUtils;
using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using namespace std::string_literals;

const std::string frameAb = "\xD2\xD3\x04\x06\x03"
                            "ab\xC9\xC8";

/// The other end, written on the bare system calls. Until it listens, its port refuses connections.
class Peer {
public:
    Peer() {
        const timeval patience{10, 0};
        setsockopt(_listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() {
        hangUp();
        close(_listener);
    }

    void listen() const { ::listen(_listener, 1); }
    void accept() { _client = ::accept(_listener, nullptr, nullptr); }
    void hangUp() { close(std::exchange(_client, -1)); }

    void trickle(std::string_view bytes) const {
        const int on = 1;
        setsockopt(_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        for (const char byte : bytes) {
            send(_client, &byte, 1, 0);
            std::this_thread::sleep_for(2ms);
        }
    }

    std::string readThrough(std::string_view end) const {
        std::string bytes;
        for (char byte; !bytes.ends_with(end) && recv(_client, &byte, 1, 0) == 1;)
            bytes += byte;
        return bytes;
    }

    uint16_t port;

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _client = -1;
};

class SocketTest : public EngineTest {
protected:
    static bool runUntil(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 5000 && !condition(); ++tries) {
            std::this_thread::sleep_for(2ms);
            runFrames();
        }
        return condition();
    }

    void connect(uint16_t port) {
        CTcpConnectT2L4::CParameter request("127.0.0.1", port, false);
        request.d_ConnectResultCallBack = [this](CTcpConnectT2L4::Pointer result) { results.push_back(result); };
        request.d_TcpMessageHandleEvent = [this, ui = std::this_thread::get_id()](const Bytes& payload) {
            EXPECT_EQ(std::this_thread::get_id(), ui);
            payloads.emplace_back(asChars(payload));
        };
        CTcpConnectT2L4::S_BeginConnect(request);
        ASSERT_TRUE(runUntil([&] { return !results.empty(); }));
    }

    Peer peer;
    std::vector<CTcpConnectT2L4::Pointer> results;
    std::vector<std::string> payloads;
};

TEST_F(SocketTest, FramesGoBothWaysAndADropIsReportedOnce) {
    peer.listen();
    connect(peer.port);
    peer.accept();
    ASSERT_TRUE(results[0]);
    results[0]->S_SendMessageObs(6, 3, "ab");
    EXPECT_EQ(peer.readThrough("\xC9\xC8"), frameAb);
    results[0]->S_SendMessage(asBytes(frameAb));
    EXPECT_EQ(peer.readThrough("\xC9\xC8"), frameAb);

    peer.trickle(frameAb + "\xD2\xD3\x01z\xC9\xC8");
    peer.hangUp();
    ASSERT_TRUE(runUntil([&] { return results.size() > 1; }));
    runFrames(5);
    EXPECT_THAT(payloads, ElementsAre("\6\3ab", "z"));
    EXPECT_THAT(results, ElementsAre(NotNull(), IsNull()));
    EXPECT_FALSE(results[0]->S_SendMessage("late"));
}

TEST_F(SocketTest, AClosedPortIsReportedOnce) {
    connect(peer.port);
    runFrames(5);
    EXPECT_THAT(results, ElementsAre(IsNull()));
    EXPECT_THAT(CTcpConnectT2L4::o_TcpConnectList.copy(), IsEmpty());
}

TEST_F(SocketTest, TheListenerAcceptsAClient) {
    const uint16_t port = Peer().port;
    CTcpConnectT2L4::S_StartupTcpListener(port);
    connect(port);
    ASSERT_TRUE(runUntil([] { return CTcpConnectT2L4::o_TcpConnectList.copy().size() == 2; }));
    for (const auto& connection : CTcpConnectT2L4::o_TcpConnectList.copy())
        connection->S_SendMessage("hello");
    EXPECT_TRUE(runUntil([&] { return payloads == std::vector{"hello"s}; }));
}

TEST_F(SocketTest, TheSinkPausesBetweenAttemptsThenUploadsItsDeviceAndItsRing) {
    auto& sink = ToolkitUtils::CLogCat::GetInstance();
    sink.o_parameter.port = peer.port;
    sink.Init(false, false, false);
    Log::E("T", "first", false);
    std::atomic<int> attempts = 0;
    const LogSubscription log([&](const LogLine& line) { attempts += line.text.starts_with("无法连接log服务器"); });
    sink.S_StartUp("127.0.0.1", false);
    ASSERT_TRUE(runUntil([&] { return attempts > 0; }));
    const double failedAt = Time::now();
    peer.listen();
    ASSERT_TRUE(runUntil([&] { return sink.ring().empty(); }));
    EXPECT_GT(Time::now() - failedAt, 1);

    peer.accept();
    const std::string device = peer.readThrough("\xC9\xC8");
    EXPECT_EQ(device.substr(3, 2), "\2\2");
    EXPECT_THAT(peer.readThrough("\xC9\xC8"), HasSubstr("\6\0T‡‡first‡"s));
    peer.trickle("\xD2\xD3\x02\2\2\xC9\xC8");
    for (int frame = 0; frame < 50; ++frame, runFrames())
        std::this_thread::sleep_for(4ms);
    EXPECT_THAT(peer.readThrough(device), EndsWith(device));
    sink.S_Clear();
}

TEST_F(SocketTest, UdpMovesOnFromABusyPortButNotPastTheLast) {
    const CUdpConnectT2L0 first(0);
    const CUdpConnectT2L0 second(first.port());
    EXPECT_GT(second.port(), first.port());
    CUdpConnectT2L0::d_UdpMessageHandleEvent = [&](const Bytes& payload, const EndPoint& sender) {
        payloads.push_back(fmt::format("{} {}", asChars(payload), sender.port));
    };
    first.S_SendMessage("hi", fmt::format("127.0.0.1:{}", second.port()));
    ASSERT_TRUE(runUntil([&] { return !payloads.empty(); }));
    EXPECT_EQ(payloads[0], fmt::format("hi {}", first.port()));

    const CUdpConnectT2L0 last(65535);
    EXPECT_EQ(CUdpConnectT2L0(65535).port(), 0);
}

TEST(FramingTest, BadDataDropsItselfAndWhatFollows) {
    const std::string longFrame(asChars(CBytes::S_MessageSerialize(std::string(256, 'x'))));
    EXPECT_THAT(longFrame, StartsWith("\xD2\xD4\x01\0x"s));
    const struct {
        std::string received;
        int frames;
        size_t kept;
    } cases[] = {{frameAb + longFrame + "\xD2\xD3", 2, 2},
                 {"xx" + frameAb, 0, 0},
                 {"\xD2\xD2\xC9\xC8", 0, 0},
                 {frameAb + "\xD2\xD3\x01z\xC9!" + frameAb, 1, 0},
                 {"\xD2\xDC....." + frameAb, 0, 0},
                 {"\xD2\xD6\xFF\xFF\xFF\xF8" + frameAb, 0, 0},
                 {"\xD2\xD6\x7F\xFF\xFF\xFF", 0, 6}};
    for (const auto& [received, frames, kept] : cases) {
        Bytes rest;
        int count = 0;
        CBytes::S_RecvCuttingBytes(asBytes(received), received.size(), rest, [&](Bytes) {
            ++count;
            throw std::runtime_error("A failing handler stops nothing");
        });
        EXPECT_EQ(std::pair(count, rest.size()), std::pair(frames, kept)) << PrintToString(received);
    }
}

} // namespace
} // namespace app::Core_Module::Socket
