// Accepts HTTP connections on a loopback port and hands each request to one function.
#pragma once

#include "server/http/HttpReply.h"
#include "server/http/HttpRequest.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class HttpListener {
public:
    /// Called on several threads at once.
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    /// The most requests answered at once; those that come while so many are under way wait for one to end.
    static constexpr size_t mostWorkers = 64;

    /// Port 0 means any free one. None when the port is taken.
    static std::unique_ptr<HttpListener> open(int port, Handler handler);
    /// Waits for the requests under way.
    ~HttpListener();

    int port() const { return _port; }

private:
    HttpListener(std::unique_ptr<httplib::Server> server, int port);

    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::thread _thread;
};

} // namespace server
