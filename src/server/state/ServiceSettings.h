// What the people who run the service set for it, by name: the teacher of customised courses, the asset-info reply,
// the object store's key pair.
#pragma once

#include "server/Database.h"

#include <optional>

namespace server {

/// None when nobody has set it.
std::optional<std::string> serviceSetting(Database& database, std::string_view name);

} // namespace server
