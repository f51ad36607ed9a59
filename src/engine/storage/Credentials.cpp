#include "engine/storage/Credentials.h"

#include "base/Paths.h"
#include "engine/storage/StoreFile.h"

namespace engine {
namespace {

Path credentialsFile() {
    return dataFolder() / "credentials.json";
}

Saved store(const Json& secrets) {
    return writeFile(credentialsFile(), secrets.dump(), FileAccess::OwnerOnly);
}

} // namespace

std::optional<std::string> Credentials::get(std::string_view name) {
    return readStoreFile(credentialsFile())[name].asOptionalText();
}

Saved Credentials::set(std::string_view name, std::string_view secret) {
    Json secrets = readStoreFile(credentialsFile());
    if (secrets[name].asOptionalText() == secret)
        return {};
    return store(secrets.set(name, secret));
}

Saved Credentials::remove(std::string_view name) {
    Json secrets = readStoreFile(credentialsFile());
    if (!secrets.has(name))
        return {};
    secrets.remove(name);
    // Removing the file needs no room, so that signing out works on a full disk too.
    if (secrets.members().empty())
        return removePath(credentialsFile()) ? Saved() : Saved(EIO);
    return store(secrets);
}

} // namespace engine
