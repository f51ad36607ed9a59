/*
 * Returns a file's raw text without parsing it, so malformed JSON passes through.
 */
#include "app/core/util/JSONUtil.h"

#include "base/Paths.h"

namespace app {

std::optional<std::string> JSONUtil::LoadJsonFromFile(const std::string& fileName, bool absPath) {
    return base::readTextFile(absPath ? base::Path(fileName) : base::packagedFile(fileName));
}

} // namespace app
