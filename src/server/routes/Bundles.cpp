// The app's asset bundles: the reply that tells the app which bundle set is current, and the files of the hot-update
// folders below `server/bundles/` of the data folder.
#include "base/Text.h"
#include "server/api/Feature.h"

#include <filesystem>

namespace server {

namespace {

enum class Kind { Text, Bool, Ints };

// The keys of the asset-info reply, each read from the `service_settings` row of the same name.
struct InfoKey {
    std::string_view name;
    Kind kind;
};
constexpr InfoKey infoKeys[] = {
    {"index_file_url", Kind::Text},       {"assetbundle_version", Kind::Text}, {"assetbundle_url_prefix", Kind::Text},
    {"is_open_update", Kind::Bool},       {"in_review", Kind::Bool},           {"has_new_version", Kind::Bool},
    {"force_update", Kind::Bool},         {"new_version_code", Kind::Text},    {"ios_download_url", Kind::Text},
    {"android_download_url", Kind::Text}, {"update_description", Kind::Text},  {"advertising_video_url", Kind::Text},
    {"musical_instruments", Kind::Ints},
};

Json valueOf(const Json& row, Kind kind) {
    const std::string text = row["value"].asText();
    switch (kind) {
    case Kind::Bool: return text == "1" || text == "true";
    case Kind::Ints: {
        Json numbers = Json::array();
        for (const std::string& part : base::split(text, ',', base::EmptyParts::Drop))
            numbers.add(Json::parse(base::trim(part)).asInt());
        return numbers;
    }
    case Kind::Text: break;
    }
    return text;
}

HttpReply assetBundleInfo(const Call& call) {
    Json data = Json::object();
    for (const InfoKey& key : infoKeys) {
        const Json row = call.database().row("SELECT value FROM service_settings WHERE name = ?", key.name);
        if (!row.isNull())
            data.set(key.name, valueOf(row, key.kind));
    }
    return ok(data);
}

/// A file at a relative path below the folder, each of whose parts is a plain name; no link is followed on the way.
HttpReply fileBelow(const base::Path& folder, std::string_view relative) {
    base::Path file = folder;
    for (const std::string& part : base::split(relative, '/')) {
        if (part.empty() || base::plainFileName(part) != part)
            return notFound();
        file /= part;
        std::error_code error;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
            return notFound();
    }
    if (!base::fileExists(file))
        return notFound();
    return {.contentType = "application/octet-stream", .file = file};
}

HttpReply bundleFile(const Call& call) {
    return fileBelow(call.options().dataFolder / "server" / "bundles", call.tail());
}

const Feature bundles("", {{"GET", "/v1/asset_boudle_info", Access::Open, assetBundleInfo},
                           {"GET", "/bundles/*", Access::Open, bundleFile}});

} // namespace

} // namespace server
