// A loaded asset bundle, as far as the resource manager needs to know it.
#pragma once

#include "engine/scene/Node.h"

namespace app {

class AssetBundle {
public:
    virtual ~AssetBundle() = default;

    /// The template at that asset path as a tree outside the scenes; null when the bundle has none.
    virtual std::unique_ptr<engine::Node> buildTemplate(const std::string& assetPath) = 0;
};

struct AssetBundleInfo {
    std::shared_ptr<AssetBundle> m_AssetBundle; ///< Null when it could not be loaded.
    int m_ReferencedCount = 0;
};

} // namespace app
