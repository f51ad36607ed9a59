#include "server/Backend.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "server/state/Samples.h"
#include "server/state/Sessions.h"

namespace server {

namespace {

ServerOptions withDefaults(ServerOptions options) {
    if (options.dataFolder.empty())
        options.dataFolder = base::dataFolder();
    if (!options.clock)
        options.clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
    return options;
}

base::Path prepareDatabaseFile(const base::Path& dataFolder) {
    const base::Path folder = dataFolder / "server";
    std::filesystem::create_directories(folder);
    return folder / "state.db";
}

/// The folder holds phone numbers and unpublished recordings, so it is its owner's alone. Its owner's own rights are
/// left as they are.
void keepToItsOwner(const base::Path& folder) {
    namespace fs = std::filesystem;
    constexpr fs::perms others = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    if ((fs::status(folder).permissions() & others) != fs::perms::none)
        fs::permissions(folder, others, fs::perm_options::remove, error);
    if (error)
        base::logWarning("The local server cannot keep {} to its owner: {}", folder.string(), error.message());
}

} // namespace

Backend::Backend(ServerOptions options)
    : _options(withDefaults(std::move(options))), _database(prepareDatabaseFile(_options.dataFolder)),
      _catalogue(std::async(std::launch::async, Catalogue::load, _options.dataFolder / "library")) {
    const base::Path folder = _options.dataFolder / "server";
    if (_database.readOnly()) {
        base::logWarning("The local server cannot write to {}: it shows what was kept there and refuses every change",
                         folder.string());
        return;
    }
    keepToItsOwner(folder);
    _database.transaction([this] {
        _database.runScript("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value)");
        Feature::createTables(_database);
        addSamples(_database, _options.clock());
    });
}

HttpReply Backend::answer(const HttpRequest& request) {
    const Route* route = Feature::findRoute(request);
    if (!route)
        return notFound();

    HttpReply reply;
    try {
        withDatabase([&](Database&) { reply = run(*route, request); });
    } catch (const DiskFull& error) {
        base::logWarning("The local server has no room for {}: {}", route->path, error.what());
        reply = failed(507, "存储空间不足，保存失败");
    } catch (const ReadOnly&) {
        // Logged once, at the start, and refused as any request is, so that the app shows why.
        reply = refused(Refusal(readOnlyText));
    } catch (const std::exception& error) {
        // A warning, because the app uploads its error lines here, and that upload could fail the same way.
        base::logWarning("The local server failed on {}: {}", route->path, error.what());
        reply = failed(500, "服务器出错了，请稍后再试");
    }
    return reply;
}

HttpReply Backend::run(const Route& route, const HttpRequest& request) {
    Call call(request, route.tailOf(request.path), {_options, _database, _catalogue, _address});
    try {
        if (route.access != Access::Open)
            call.setUser(identifyCaller(_database, request));
        if (route.access == Access::User)
            call.requireUser();
        return route.handler(call);
    } catch (const Refusal& refusal) {
        return refused(refusal);
    }
}

int Backend::rememberedPort() {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(_database.number("SELECT value FROM settings WHERE name = 'port'"));
}

void Backend::moveTo(std::string address, int port) {
    const std::lock_guard lock(_mutex);
    _address = std::move(address);
    // A database that can only be read keeps the port of its last run, which is only a convenience.
    if (!_database.readOnly())
        _database.run("REPLACE INTO settings VALUES ('port', ?)", port);
}

void Backend::withDatabase(const std::function<void(Database&)>& action) {
    const std::lock_guard lock(_mutex);
    _database.transaction([&] { action(_database); });
}

} // namespace server
