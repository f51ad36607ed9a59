// One request as a route sees it: its fields, its checked caller, and the state to answer from.
#pragma once

#include "server/Database.h"
#include "server/ServerOptions.h"
#include "server/api/Reply.h"
#include "server/catalogue/Catalogue.h"
#include "server/http/HttpRequest.h"

#include <future>

namespace server {

using UserId = int64_t;
constexpr UserId guest = 0;

class Call {
public:
    struct Services {
        const ServerOptions& options;
        Database& database;
        const std::shared_future<Catalogue>& catalogue;
        const std::string& address;
    };

    Call(const HttpRequest& request, std::string tail, Services services);

    /// Who the token belongs to. No field or header can name anyone else.
    UserId user() const { return _user; }
    void setUser(UserId user) { _user = user; }
    /// Refuses a guest.
    void requireUser() const;

    bool has(std::string_view field) const { return _request.fields.contains(field); }
    /// Trimmed and valid UTF-8; "" when absent.
    std::string text(std::string_view field) const;
    /// Refuses a text of more than `limit` characters; `label` is the user's word for the field.
    std::string text(std::string_view field, std::string_view label, int limit) const;
    /// As above, and refuses an empty one.
    std::string requiredText(std::string_view field, std::string_view label, int limit) const;
    /// `fallback` when absent or empty. Refuses anything but a number, and drops its fraction.
    int64_t number(std::string_view field, int64_t fallback = 0) const;
    /// From "page" and "size".
    Page page(int defaultSize = 20) const;
    /// From "instrument"; the guitar when absent.
    Instrument instrument() const { return static_cast<Instrument>(number("instrument")); }
    /// The content of an uploaded file, or null.
    const std::string* file(std::string_view field) const { return _request.files.find(field); }
    /// As it arrived, for what reads the raw request, such as a signature check.
    const HttpRequest& request() const { return _request; }
    /// What the "*" of the route's path stood for.
    const std::string& tail() const { return _tail; }

    Database& database() const { return _services.database; }
    const Catalogue& catalogue() const { return _services.catalogue.get(); }
    const ServerOptions& options() const { return _services.options; }
    int64_t now() const { return _now; }
    /// The full address of a path on this server. Anything that is no such path comes back as it is.
    std::string url(std::string_view path) const;

private:
    const HttpRequest& _request;
    std::string _tail;
    Services _services;
    int64_t _now;
    UserId _user = guest;
};

} // namespace server
