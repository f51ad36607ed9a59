// Answers requests from the stored state: finds the route, checks the caller, and runs it as one transaction.
#pragma once

#include "server/Database.h"
#include "server/ServerOptions.h"
#include "server/api/Feature.h"

#include <future>
#include <mutex>

namespace server {

/// Any thread may call it; requests are carried out one at a time.
class Backend {
public:
    explicit Backend(ServerOptions options);

    HttpReply answer(const HttpRequest& request);

    /// The port of the last run, or 0.
    int rememberedPort();
    /// Only paths are stored; the addresses in replies are made from this one.
    void moveTo(std::string address, int port);

    void withDatabase(const std::function<void(Database&)>& action);

private:
    HttpReply run(const Route& route, const HttpRequest& request);

    ServerOptions _options;
    std::mutex _mutex;
    Database _database;
    std::string _address;
    /// Read in the background, so that the app does not wait for the scores to be analysed.
    std::shared_future<Catalogue> _catalogue;
};

} // namespace server
