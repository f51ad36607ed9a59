// The resource manager's view of a bundle of our format: templates built from its members.
#pragma once

#include "app/core/resources/AssetBundle.h"
#include "engine/bundles/AssetBundle.h"

namespace app {

class BundleReader : public AssetBundle {
public:
    /// Null, with the reason logged, when the file is no bundle of ours.
    static std::shared_ptr<AssetBundle> open(const std::string& path);

    explicit BundleReader(std::shared_ptr<engine::AssetBundle> bundle) : _bundle(std::move(bundle)) {}

    /// The root takes the file name of the path as it was asked for, in its own case.
    std::unique_ptr<engine::Node> buildTemplate(const std::string& assetPath) override;

private:
    std::shared_ptr<engine::AssetBundle> _bundle;
};

} // namespace app
