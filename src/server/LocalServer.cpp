#include "server/LocalServer.h"

#include "base/Text.h"
#include "server/Backend.h"
#include "server/api/Reply.h"
#include "server/http/HttpListener.h"

#include <condition_variable>
#include <fmt/format.h>
#include <set>

namespace server {

namespace {

constexpr size_t keptUploadBytes = 256;
constexpr std::string_view rubbish = "<html><body>Welcome to the hotel network. Please sign in.\xFF\xFE";

} // namespace

class LocalServer::Implementation {
public:
    explicit Implementation(ServerOptions options) : _keepRequests(options.keepRequests), backend(std::move(options)) {
        // The app remembers picture addresses, and they stay good for as long as the port does.
        if (!listen(backend.rememberedPort()) && !listen(0))
            throw std::runtime_error("The local server found no free port");
        _port = _listener->port();
        address = fmt::format("http://127.0.0.1:{}", _port);
        backend.moveTo(address, _port);
    }

    ~Implementation() { setFault({.kind = Fault::Kind::Down}); }

    void setFault(const Fault& fault) {
        {
            const std::lock_guard lock(_mutex);
            _fault = fault;
            ++_faultChanges;
            // Let go from now on, though the threads that hold them have yet to wake.
            _held.clear();
        }
        _faultChanged.notify_all();

        if (fault.kind == Fault::Kind::Down)
            _listener.reset();
        else if (!_listener && !listen(_port))
            throw std::runtime_error("The local server lost its port while it was down");
    }

    bool isHolding(int peerPort) const {
        const std::lock_guard lock(_mutex);
        // With every worker holding a request, those that came since wait unseen behind them, held as well.
        return _held.contains(peerPort) || _held.size() >= HttpListener::mostWorkers;
    }

    std::vector<HttpRequest> requests() const {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

    void forgetRequests() {
        const std::lock_guard lock(_mutex);
        _requests.clear();
    }

private:
    bool listen(int port) {
        _listener = HttpListener::open(port, [this](const HttpRequest& request) { return answer(request); });
        return _listener != nullptr;
    }

    HttpReply answer(const HttpRequest& request) {
        const Fault fault = admit(request);
        switch (fault.kind) {
        case Fault::Kind::Rubbish: return {.contentType = "text/html", .body = std::string(rubbish)};
        case Fault::Kind::Error: return refused(Refusal("服务器出错了，请稍后再试", fault.code));
        case Fault::Kind::Status: return failed(fault.code, "服务器出错了，请稍后再试");
        default: break;
        }
        HttpReply reply = backend.answer(request);
        reply.breakOff = fault.kind == Fault::Kind::Cut;
        return reply;
    }

    /// Notes the request, holds it up if the server is slow, and gives the fault that applies to it.
    Fault admit(const HttpRequest& request) {
        std::unique_lock lock(_mutex);
        if (_keepRequests)
            keep(request);
        if (!base::contains(request.path, _fault.pathPart))
            return {};

        const Fault fault = _fault;
        if (fault.kind == Fault::Kind::Slow) {
            const auto entry = _held.insert(request.peerPort);
            const int changes = _faultChanges;
            const bool isLetGo = _faultChanged.wait_for(lock, std::chrono::duration<double>(fault.seconds),
                                                        [this, changes] { return _faultChanges != changes; });
            // A change of fault has already let go of every entry.
            if (!isLetGo)
                _held.erase(entry);
        }
        return fault;
    }

    void keep(const HttpRequest& request) {
        HttpRequest& kept = _requests.emplace_back(request.method, request.path, request.headers, request.fields);
        kept.peerPort = request.peerPort;
        for (const auto& [name, content] : request.files)
            kept.files.set(name, content.substr(0, keptUploadBytes));
    }

    const bool _keepRequests;
    mutable std::mutex _mutex;
    std::condition_variable _faultChanged;
    Fault _fault;
    int _faultChanges = 0;
    /// The ports of the connections whose requests a slow fault holds back, one entry a request: a port that the
    /// loopback has given again while a request from its last connection is still held counts twice.
    std::multiset<int> _held;
    std::vector<HttpRequest> _requests;
    int _port = 0;
    std::unique_ptr<HttpListener> _listener;

public:
    Backend backend;
    std::string address;
};

LocalServer::LocalServer(ServerOptions options)
    : _implementation(std::make_unique<Implementation>(std::move(options))) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::address() const {
    return _implementation->address;
}

void LocalServer::setFault(const Fault& fault) {
    _implementation->setFault(fault);
}

bool LocalServer::isHolding(int peerPort) const {
    return _implementation->isHolding(peerPort);
}

std::vector<HttpRequest> LocalServer::requests() const {
    return _implementation->requests();
}

void LocalServer::forgetRequests() {
    _implementation->forgetRequests();
}

void LocalServer::withDatabase(const std::function<void(Database&)>& action) {
    _implementation->backend.withDatabase(action);
}

} // namespace server
