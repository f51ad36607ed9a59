// How a source file adds its tables and routes to the server, without a central list.
#pragma once

#include "server/api/Call.h"

namespace server {

enum class Access {
    Open,   ///< The token is not looked at.
    Anyone, ///< A guest or a user; a token that has lapsed is answered with `errors::loginExpired`.
    User,
};

struct Route {
    std::string_view method;
    /// A closing "*" stands for the rest of the path.
    std::string_view path;
    Access access;
    HttpReply (*handler)(const Call&);

    bool matches(const HttpRequest& request) const;
    std::string tailOf(std::string_view requestPath) const;
};

/// Define one at namespace scope:
///
///     const Feature feedback("CREATE TABLE IF NOT EXISTS complaints (…);",
///                            {{"POST", "/v1/complaint", Access::User, complain}});
class Feature {
public:
    /// `tables` is run at every start.
    explicit Feature(std::string tables, std::vector<Route> routes = {});

    static void createTables(Database& database);
    /// Null when there is none.
    static const Route* findRoute(const HttpRequest& request);

private:
    std::string _tables;
    std::vector<Route> _routes;
};

} // namespace server
