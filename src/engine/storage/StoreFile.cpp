#include "engine/storage/StoreFile.h"

#include "base/Log.h"

namespace engine {

Json readStoreFile(const Path& file) {
    if (!fileExists(file))
        return Json::object();
    if (Json content = Json::parse(readFile(file).value_or("")); content.isObject())
        return content;

    const Path aside = file.string() + ".damaged";
    moveFile(file, aside);
    logError("{} is damaged and was set aside as {}", file.string(), aside.filename().string());
    return Json::object();
}

} // namespace engine
