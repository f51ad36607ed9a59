/*
 * Keeps named text settings in one table and reads them one at a time.
 */
#include "server/state/ServiceSettings.h"

#include "server/api/Feature.h"

namespace server {

namespace {

const Feature serviceSettings(R"(
    CREATE TABLE IF NOT EXISTS service_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
)");

} // namespace

std::optional<std::string> serviceSetting(Database& database, std::string_view name) {
    const Json row = database.row("SELECT value FROM service_settings WHERE name = ?", name);
    // A stored empty string still counts as set; only a missing row gives none.
    return row.isMissing() ? std::nullopt : std::optional(row["value"].asText());
}

} // namespace server
