// The app's backend, run inside the process on a loopback port: every host that the app talks to, at one address.
#pragma once

#include "base/Files.h"
#include "server/Fault.h"
#include "server/ServerOptions.h"
#include "server/http/HttpRequest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {

class Database;

/// Serves from construction to destruction. docs/server.md lists the routes.
class LocalServer {
public:
    /// Throws `std::runtime_error` when the database cannot be opened or no port can be had.
    explicit LocalServer(ServerOptions options = {});
    ~LocalServer();

    /// "http://127.0.0.1:" and the port, which is the last run's when that is free.
    const std::string& address() const;

    /// Misbehaves from now on, until `setFault({})`. Replies that a slow fault holds back are let go.
    void setFault(const Fault& fault);
    /// Whether a slow fault is holding back the request on the connection from that port of the loopback, or would, as
    /// when every worker is holding one and the request waits for a worker. False from
    /// the moment the fault changes, before the reply is on its way, so that a tool waiting for the replies due
    /// waits for it.
    bool isHolding(int peerPort) const;

    /// What has arrived, oldest first, when `ServerOptions::keepRequests` is set. Uploaded files are cut short.
    std::vector<HttpRequest> requests() const;
    void forgetRequests();

    /// Lets a tool read or arrange the stored state between two requests.
    void withDatabase(const std::function<void(Database&)>& action);

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};

} // namespace server
