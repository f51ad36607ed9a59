/*
 * Reads the catalogue's JSON into plain values and builds the paths that other code hands out. The
 * instrument enters in two ways: forInstrument() fills in its suffix, and readArtwork() also uses
 * its number as an index.
 */
#include "server/catalogue/Content.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "base/Text.h"

namespace server {

Json readCatalogueFile(std::string_view name) {
    const base::Path file = base::contentFolder() / "catalogue" / name;
    Json content = Json::parse(base::readTextFile(file).value_or(""));
    // A file that is absent is parsed as empty text, so both failures end in this one message and
    // the caller still gets a value.
    if (content.isMissing())
        base::logError("{} is missing or is no JSON", file.string());
    return content;
}

std::vector<std::string> textsOf(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array)
        texts.push_back(item.asText());
    return texts;
}

Artwork readArtwork(const Json& entry, std::string id, Instrument instrument) {
    const Json palette = entry["palette"];
    // A "title" that is present but empty counts, and keeps the name from being used.
    return {.title = entry[entry.has("title") ? "title" : "name"].asText(),
            .subtitle = entry["subtitle"].asText(),
            .motif = forInstrument(entry["motif"], instrument),
            .emblem = entry["emblem"].asText(),
            .palette = (palette.isArray() ? palette[static_cast<int>(instrument)] : palette).asText(),
            .seed = std::move(id)};
}

std::string forInstrument(const Json& text, Instrument instrument) {
    return base::replaceAll(text.asText(), "{instrument}", idSuffix(instrument));
}

base::Path mediaFolder() {
    return base::generatedFolder() / "media";
}

bool hasMedia(std::string_view file) {
    return base::fileExists(mediaFolder() / file);
}

std::string mediaPath(std::string_view file) {
    return fmt::format("/files/media/{}", file);
}

std::string coverPath(std::string_view id) {
    return fmt::format("/files/covers/{}.svg", id);
}

std::string bannerPath(std::string_view id) {
    return fmt::format("/files/banners/{}.svg", id);
}

} // namespace server
