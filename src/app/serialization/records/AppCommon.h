// The shared-common library's records: the app's build parameters and its package information.
#pragma once

#include "app/serialization/records/RecordTable.h"

namespace app {

/// The build settings of the app, with the placement of a model. The three vectors are kept as scaled integer arrays
/// in the formats; the hooks convert between them.
class BuildAppParas : public CoreUtils::WeDataCore::TableRecord<BuildAppParas> {
public:
    static constexpr std::string_view _tag = "BuildAppParas";
    static const CoreUtils::WeDataCore::RecordTable& S_Table();

    const CoreUtils::CInt4* o_id = nullptr;
    base::Vec3 originPosi{0};
    std::optional<std::vector<int16_t>> _originPosi;
    base::Vec3 originAngle{0};
    std::optional<std::vector<int16_t>> _originAngle;
    base::Vec3 modleScale{0};
    std::optional<std::vector<uint8_t>> _modleScale;
    bool o_isShowAllLog = true;
    bool o_mainAB_isBuild = true;
    bool o_mainAB_isUseNetworkUpdate = false;
    int32_t o_littleGameABBuild = 0;
    std::optional<std::string> o_buildOutputPath;

    void ClearData() override;
    void S_Serializable() override;
    void S_DeSerialization() override;
};

class Wedata_AppInfo : public CoreUtils::WeDataCore::TableRecord<Wedata_AppInfo> {
public:
    static constexpr std::string_view _tag = "Wedata_AppInfo";
    static const CoreUtils::WeDataCore::RecordTable& S_Table();

    Wedata_AppInfo() = default;
    Wedata_AppInfo(std::string bundleId, std::string anme, std::string version)
        : bundleId(std::move(bundleId)), anme(std::move(anme)), version(std::move(version)) {}

    std::optional<std::string> bundleId;
    std::optional<std::string> anme;
    std::optional<std::string> version;
};

} // namespace app
