/*
 * Stores what users send and removes it again. The leading bytes decide the format, and the format
 * decides the extension, so a name given by the sender plays no part. Refusals come before
 * anything is written, and a removal waits until the database has committed.
 */
#include "server/state/Uploads.h"

#include "base/Digest.h"

#include <fmt/format.h>

namespace server {

namespace {

struct Format {
    size_t offset;
    std::string_view signature;
    std::string_view extension;
    MediaKind kind;

    // The size is checked first because substr throws when the offset lies past the end: 3 bytes
    // of content cannot match at offset 4.
    bool matches(std::string_view content) const {
        return content.size() > offset && content.substr(offset).starts_with(signature);
    }
};

constexpr Format formats[] = {
    {0, "\xFF\xD8\xFF", "jpg", MediaKind::Picture},
    {0, "\x89PNG", "png", MediaKind::Picture},
    {0, "ID3", "mp3", MediaKind::Audio},
    {0, "\xFF\xFB", "mp3", MediaKind::Audio},
    {0, "\xFF\xFA", "mp3", MediaKind::Audio},
    {0, "\xFF\xF3", "mp3", MediaKind::Audio},
    {0, "\xFF\xF2", "mp3", MediaKind::Audio},
    {0, "\xFF\xE3", "mp3", MediaKind::Audio},
    {8, "WAVE", "wav", MediaKind::Audio},
    {0, "fLaC", "flac", MediaKind::Audio},
    {4, "ftyp", "mp4", MediaKind::Video},
};

} // namespace

Upload storeUpload(const Call& call, std::string_view content, std::initializer_list<MediaKind> accepted) {
    const auto format = std::ranges::find_if(formats, [&](const Format& known) { return known.matches(content); });
    // The test for the end must come first, as there is no `kind` to read when nothing matched.
    if (format == std::end(formats) || std::ranges::count(accepted, format->kind) == 0)
        throw Refusal("不支持这种文件格式");

    // The folder lies beside the database, so it can be written when the database can.
    if (call.database().readOnly())
        throw Refusal(readOnlyText);
    Upload upload{fmt::format("{}.{}", base::secureToken(), format->extension), format->kind};
    if (!base::writeFile(uploadFolder(call) / upload.name, content))
        throw Refusal("文件保存失败，请检查磁盘空间");
    return upload;
}

// The path is worked out now and held by the lambda, which runs later and must not depend on
// `call` or on the text behind `name`.
void removeUpload(const Call& call, std::string_view name) {
    if (!name.empty())
        call.database().afterCommit(
            [file = uploadFolder(call) / base::plainFileName(name)] { base::removePath(file); });
}

base::Path uploadFolder(const Call& call) {
    return call.options().dataFolder / "server" / "uploads";
}

std::string uploadPath(std::string_view name) {
    return fmt::format("/files/uploads/{}", name);
}

} // namespace server
