// The folders that the programs read from and write to. All paths are absolute, with no closing separator.
#pragma once

#include "base/Files.h"

namespace base {

Path executablePath();

/// The packaged content/ folder, and what the build generated beside it.
Path contentFolder();
Path generatedFolder();
/// A file or folder that ships with the app, such as "/bgt/demo.bgt": the one in content/, or else the generated one.
Path packagedFile(std::string_view relativePath);

/// The user's data: $STRUMBOOK_DATA, or else "strumbook" in $XDG_DATA_HOME. Created when first asked for.
Path dataFolder();
/// For files that may be thrown away at any time: "cache" in the data folder. Created when asked for.
Path cacheFolder();

/// For tests and tools. An empty path restores the default.
void setDataFolder(const Path& folder);
void setContentFolder(const Path& folder);

/// None when the variable is unset or empty.
std::optional<std::string> environmentVariable(const char* name);

} // namespace base
