// The app's asset bundles: the reply that tells the app which bundle set is current, and the files of the hot-update
// folders below `server/bundles/` of the data folder.
#include "base/Text.h"
#include "server/api/Feature.h"
#include "server/state/ServiceSettings.h"
#include "server/storage/PathsBelow.h"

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

Json valueOf(const std::string& text, Kind kind) {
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
        if (const std::optional<std::string> value = serviceSetting(call.database(), key.name))
            data.set(key.name, valueOf(*value, key.kind));
    }
    return ok(data);
}

HttpReply bundleFile(const Call& call) {
    const std::optional<base::Path> file = pathBelow(call.options().dataFolder / "server" / "bundles", call.tail());
    if (!file || !base::fileExists(*file))
        return notFound();
    return {.contentType = "application/octet-stream", .file = *file};
}

const Feature bundles("", {{"GET", "/v1/asset_boudle_info", Access::Open, assetBundleInfo},
                           {"GET", "/bundles/*", Access::Open, bundleFile}});

} // namespace

} // namespace server
