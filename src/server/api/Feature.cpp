#include "server/api/Feature.h"

namespace server {

namespace {

std::vector<const Feature*>& features() {
    static std::vector<const Feature*> all;
    return all;
}

} // namespace

bool Route::matches(const HttpRequest& request) const {
    if (method != request.method && !(method == "GET" && request.method == "HEAD"))
        return false;
    return path.ends_with('*') ? request.path.starts_with(path.substr(0, path.size() - 1)) : request.path == path;
}

std::string Route::tailOf(std::string_view requestPath) const {
    return path.ends_with('*') ? std::string(requestPath.substr(path.size() - 1)) : "";
}

Feature::Feature(std::string tables, std::vector<Route> routes)
    : _tables(std::move(tables)), _routes(std::move(routes)) {
    features().push_back(this);
}

void Feature::createTables(Database& database) {
    for (const Feature* feature : features())
        database.runScript(feature->_tables);
}

const Route* Feature::findRoute(const HttpRequest& request) {
    for (const Feature* feature : features()) {
        for (const Route& route : feature->_routes) {
            if (route.matches(request))
                return &route;
        }
    }
    return nullptr;
}

} // namespace server
