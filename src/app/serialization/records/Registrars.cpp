#include "app/serialization/records/Registrars.h"

#include "app/serialization/records/AppCommon.h"
#include "app/serialization/records/Curve.h"
#include "app/serialization/records/Vectors.h"
#include "app/serialization/records/WWee.h"

namespace app::CC_AutoCodeWeData {
namespace {

using CoreUtils::WeDataCore::WeData;

template <class Record>
void enter(const std::string& tag) {
    const auto& title = Record::S_Table().title;
    WeData::Graph::S_RegisterWeDataType(title.a, title.b, title.c, title.d, std::make_unique<Record>(), tag);
}

void enterCustomType(std::string_view name) {
    CoreUtils::Catalogue::TypeInfo type;
    type.name = name;
    type.fullName = "CC_M3." + std::string(name);
    type.displayName = type.fullName;
    type.nameSpace = "CC_M3";
    type.baseFullName = std::string(CoreUtils::Catalogue::Names::WeCustomType);
    type.isWeCustomType = true;
    CoreUtils::Catalogue::TypeCatalogue::module("ToolkitUtils").add(std::move(type));
}

} // namespace

void S_EnterTypes() {
    static const bool entered = [] {
        CC_M3::WWee::S_Table();
        enterCustomType("We_Vector2");
        enterCustomType("We_Vector3");
        CoreUtils::C_Z4Curve::S_Table();
        BuildAppParas::S_Table();
        Wedata_AppInfo::S_Table();
        return true;
    }();
    (void)entered;
}

void C_Register_ToolkitUtils::S_RegisterWeDataType() {
    S_EnterTypes();
    enter<CC_M3::WWee>("测试");
    CC_M3::WeCustomType::S_Register();
}

void C_Register_CoreUtils::S_RegisterWeDataType() {
    enter<CoreUtils::C_Z4Curve>("z4曲线");
}

void C_Register_AppCommon::S_RegisterWeDataType() {
    S_EnterTypes();
    enter<BuildAppParas>("构建App参数");
    enter<Wedata_AppInfo>("app信息");
}

} // namespace app::CC_AutoCodeWeData
