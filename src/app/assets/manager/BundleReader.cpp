#include "app/assets/manager/BundleReader.h"

#include <filesystem>

namespace app {

std::shared_ptr<AssetBundle> BundleReader::open(const std::string& path) {
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::loadFromFile(path);
    return bundle ? std::make_shared<BundleReader>(std::move(bundle)) : nullptr;
}

std::unique_ptr<engine::Node> BundleReader::buildTemplate(const std::string& assetPath) {
    const std::shared_ptr<engine::BundleAsset> asset = _bundle->loadAsset(assetPath, engine::AssetKind::Template);
    if (!asset)
        return nullptr;
    return asset->buildTemplate(std::filesystem::path(assetPath).stem().string());
}

} // namespace app
