// Reading content/catalogue/, and the paths under which pictures and generated media are served.
#pragma once

#include "base/Files.h"
#include "server/catalogue/Entries.h"

namespace server {

/// A file that is missing or no JSON is logged and reads as empty.
Json readCatalogueFile(std::string_view name);

std::vector<std::string> textsOf(const Json& array);
/// From the members "title" (or else "name"), "subtitle", "motif", "emblem" and "palette". Two palettes in an array
/// are the guitar's and the ukulele's.
Artwork readArtwork(const Json& entry, std::string id, Instrument instrument = Instrument::Guitar);
/// The text with the instrument's id suffix in place of "{instrument}".
std::string forInstrument(const Json& text, Instrument instrument);

/// Where the build puts the courses' voice clips and videos and the sample recordings.
base::Path mediaFolder();
bool hasMedia(std::string_view file);

std::string mediaPath(std::string_view file);
std::string coverPath(std::string_view id);
std::string bannerPath(std::string_view id);

} // namespace server
