// Packs a project folder into bundles of our format, with the lists that the loaders and the hot update read.
#pragma once

#include "base/Files.h"

#include <string>
#include <vector>

namespace devtools {

struct PackOptions {
    /// The project folder, scanned as its packing configuration files say.
    base::Path source;
    /// The bundle folder; the manifest bundle is named after it, as the bundle loader expects.
    base::Path output;
    /// The bundle set's version, in the name of the index "files<version>.md5".
    std::string version = "1.7.0.0";
};

struct PackResult {
    /// Empty when it went through.
    std::string error;
    /// The bundle files written, lower-case, without the manifest bundle.
    std::vector<std::string> bundles;
};

/// Writes into the output folder: every bundle, "ab-fileList.txt" and "ab-rely.txt", the index
/// "files<version>.md5" with its ".map", the manifest bundle, and then the hot update's "ab-md5List.xen" and
/// "ab-version.xen" over all of it. A bundle depends on another when one of its templates or texts names one of the
/// other's assets by its path.
PackResult packBundles(const PackOptions& options);

} // namespace devtools
