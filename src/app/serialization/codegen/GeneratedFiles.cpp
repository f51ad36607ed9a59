// Where the generators' sources are written: an output root kept for them alone, and each file written whole.
#include "app/serialization/codegen/Generators.h"
#include "base/Files.h"

#include <stdexcept>

namespace app::CoreUtils::WeDataCore {

void clearOutputRoot(const std::filesystem::path& root) {
    if (root.empty())
        throw std::invalid_argument("the output root of the generated sources is not set");
    if (std::filesystem::exists(root)) {
        if (!std::filesystem::is_directory(root) ||
            (!std::filesystem::is_empty(root) && !std::filesystem::exists(root / "WeData_Register.h")))
            throw std::invalid_argument(root.string() + " holds other files than generated sources");
        std::filesystem::remove_all(root);
    }
    std::filesystem::create_directories(root);
}

void writeGenerated(const std::filesystem::path& path, std::string_view text) {
    if (!base::writeFile(path, text))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace app::CoreUtils::WeDataCore
