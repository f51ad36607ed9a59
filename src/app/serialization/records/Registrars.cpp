#include "Registrars.h"

#include "AppCommon.h"
#include "Curve.h"
#include "Vectors.h"
#include "WWee.h"

namespace app::CC_AutoCodeWeData {
namespace {

using CoreUtils::WeDataCore::WeData;

template <class Record>
void enter(const std::string& tag) {
    const auto& title = Record::S_Table().title;
    WeData::Graph::S_RegisterWeDataType(title.a, title.b, title.c, title.d, std::make_unique<Record>(), tag);
}

} // namespace

void C_Register_ToolkitUtils::S_RegisterWeDataType() {
    enter<CC_M3::WWee>("测试");
    CC_M3::WeCustomType::S_Register();
}

void C_Register_CoreUtils::S_RegisterWeDataType() {
    enter<CoreUtils::C_Z4Curve>("z4曲线");
}

void C_Register_AppCommon::S_RegisterWeDataType() {
    enter<BuildAppParas>("构建App参数");
    enter<Wedata_AppInfo>("app信息");
}

} // namespace app::CC_AutoCodeWeData
