// Everything that is fetched without the API's headers: scores, pictures, recordings and web pages.
#include "base/Config.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "server/api/Feature.h"
#include "server/art/Pictures.h"
#include "server/state/Records.h"
#include "server/state/Uploads.h"
#include "server/storage/PathsBelow.h"

namespace server {

namespace {

// Goes by the ending alone, dot included, and never looks into the file. An ending that is not
// listed is sent as plain bytes.
std::string contentTypeOf(const base::Path& name) {
    static const base::StringMap types{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".svg", "image/svg+xml"},
        {".jpg", "image/jpeg"},
        {".png", "image/png"},
        {".mp3", "audio/mpeg"},
        {".wav", "audio/wav"},
        {".flac", "audio/flac"},
        {".mp4", "video/mp4"},
    };
    return types.get(name.extension().string(), "application/octet-stream");
}

/// Only a file that lies directly in the folder.
HttpReply fileIn(const base::Path& folder, const std::string& name) {
    // Joining the path does not touch the disk yet. The name is tested first, so the disk is asked
    // only about plain file names.
    const base::Path file = folder / name;
    if (!base::isPlainFileName(name) || !base::fileExists(file))
        return notFound();
    return {.contentType = contentTypeOf(file), .file = file};
}

HttpReply upload(const Call& call) {
    return fileIn(uploadFolder(call), call.tail());
}

HttpReply media(const Call& call) {
    return fileIn(mediaFolder(), call.tail());
}

HttpReply webPage(const Call& call) {
    return fileIn(base::contentFolder() / "web", call.tail());
}

// The text comes from the catalogue in memory, not from a file.
HttpReply scoreFile(const Call& call) {
    // The digest in the name only keeps the app's cache fresh, so an older one still finds the score.
    const Score* score = call.catalogue().findScore(call.tail().substr(0, call.tail().find('.')));
    // The name was cut at its first dot, so "tune.3fa9.xml" looks for "tune"; a name without a dot
    // is taken whole. A score id must therefore have no dot in it.
    if (!score)
        return notFound();
    // Each fetch of a known score counts as a play; unknown names have returned before this.
    addOne(call, Counter::Plays, score->id);
    return {.contentType = contentTypeOf(call.tail()), .body = score->text};
}

// The drawings are made for each request and have no file, so the name here only serves to get the
// type for SVG.
HttpReply picture(std::string drawing) {
    return {.contentType = contentTypeOf("picture.svg"), .body = std::move(drawing)};
}

// Drops just the last ending, so "a.b.svg" gives "a.b", whereas scoreFile cuts at the first dot.
std::string stemOf(const Call& call) {
    return base::Path(call.tail()).stem().string();
}

/// A score that has left the catalogue still has a cover, for the works that were made of it.
HttpReply cover(const Call& call) {
    return picture(drawCover(call.catalogue().artworkOf(stemOf(call))));
}

HttpReply banner(const Call& call) {
    const Banner* banner = call.catalogue().findBanner(stemOf(call));
    return banner ? picture(drawBanner(banner->artwork)) : notFound();
}

HttpReply avatar(const Call& call) {
    // "avatar-12.svg" becomes "avatar-12", then "12", then 12. Text that is no number and negative
    // numbers are not found. No user is looked up, so any other number gets a drawing.
    const std::optional<int> user = base::parseInt(base::replaceAll(stemOf(call), "avatar-", ""));
    return user && *user >= 0 ? picture(drawAvatar(*user)) : notFound();
}

// The name may be that of a score or of a collection. Both are looked up, and the score wins if
// both exist.
HttpReply sharePage(const Call& call) {
    const Score* score = call.catalogue().findScore(call.tail());
    const std::optional<Collection> collection = call.catalogue().findCollection(call.tail());
    std::optional<std::string> page = base::readFile(base::contentFolder() / "catalogue" / "share.html");
    if (!page || (!score && !collection))
        return notFound();

    // The test above leaves at least one of the two, so the collection may be read wherever the
    // score is null.
    const base::StringMap values{{"{cover}", coverPath(score ? score->id : collection->id)},
                                 {"{product}", base::config().productName},
                                 {"{name}", score ? score->name : collection->name},
                                 {"{description}", score ? score->description : collection->description}};
    // The values are put into HTML, so each is escaped first; a name with "<" in it would
    // otherwise be read as markup.
    for (const auto& [mark, value] : values)
        page = base::replaceAll(*page, mark, base::escapeMarkup(value));
    return {.contentType = contentTypeOf("share.html"), .body = *page};
}

// The part that the star stands for reaches the handlers as call.tail().
const Feature feature("", {
                              {"GET", "/files/uploads/*", Access::Open, upload},
                              {"GET", "/files/media/*", Access::Open, media},
                              {"GET", "/files/scores/*", Access::Open, scoreFile},
                              {"GET", "/files/covers/*", Access::Open, cover},
                              {"GET", "/files/banners/*", Access::Open, banner},
                              {"GET", "/files/avatars/*", Access::Open, avatar},
                              {"GET", "/static/web/*", Access::Open, webPage},
                              {"GET", "/share/*", Access::Open, sharePage},
                          });

} // namespace

} // namespace server
