/*
 * Describes two records through static field tables and converts the build record's vectors to and
 * from the integer arrays it stores. The tables name the fields that take part in the formats. For
 * the build record these are the underscored arrays and not the vectors, so S_Serializable must
 * fill the arrays before writing and S_DeSerialization must rebuild the vectors after reading.
 */
#include "app/serialization/records/AppCommon.h"

#include <cmath>

namespace app {

using namespace CoreUtils;
using namespace CoreUtils::WeDataCore;

const RecordTable& BuildAppParas::S_Table() {
    using B = BuildAppParas;
    // Built on the first call and shared by every later one, so the returned reference stays
    // valid.
    static const RecordTable table{
        {300, 4, 8, 6, "构建App参数"},
        {"BuildAppParas", std::nullopt, "AppCommon"},
        {
            field<&B::o_id>(4, "o_id", plainKind(E_BaseType::e014_Int4), "系统自动分配的物体唯一Id", &CInt4::zero()),
            field<&B::_originPosi>(22, "_originPosi", arrayOf(plainKind(E_BaseType::e004_short)), "模型初始位置",
                                   ValueList()),
            field<&B::_originAngle>(23, "_originAngle", arrayOf(plainKind(E_BaseType::e004_short)), "初始旋转",
                                    ValueList(), "256x2==Y轴旋转角度"),
            field<&B::_modleScale>(24, "_modleScale", arrayOf(plainKind(E_BaseType::e003_byte)), "模型缩放比例",
                                   ValueList()),
            field<&B::o_isShowAllLog>(30, "o_isShowAllLog", plainKind(E_BaseType::e001_bool),
                                      "手机上运行.是否打印全部log", false),
            field<&B::o_mainAB_isBuild>(35, "o_mainAB_isBuild", plainKind(E_BaseType::e001_bool), "主项目是否构建ab包",
                                        false),
            field<&B::o_mainAB_isUseNetworkUpdate>(36, "o_mainAB_isUseNetworkUpdate", plainKind(E_BaseType::e001_bool),
                                                   "主项目ab包是否网络更新", false),
            field<&B::o_littleGameABBuild>(
                40, "o_littleGameABBuild", plainKind(E_BaseType::e006_int),
                "小游戏是否构建ab包..0=小游戏ab不打包//1=小游戏常用ab打包//2=小游戏全部ab打包", int32_t(0)),
            field<&B::o_buildOutputPath>(45, "o_buildOutputPath", plainKind(E_BaseType::e012_string), "输出路径",
                                         std::string()),
        },
    };
    return table;
}

namespace {

// The stored whole numbers are the values times these: hundredths of a unit, whole degrees, twentieths.
constexpr float positionScale = 100, angleScale = 1, sizeScale = 20;

// Always yields three parts, cut towards zero and not rounded: a scale of 1.5 is stored as 30, and
// an angle of 90.7 as 90. A position of 400 gives 40000, which wraps to -25536 in int16_t; NaN and
// infinity become 0. The clamp keeps the value inside int64_t, since converting a larger double is
// undefined.
template <class T>
std::vector<T> scaled(base::Vec3 vector, float scale) {
    std::vector<T> parts;
    for (int i = 0; i < 3; ++i) {
        const double value = std::trunc(double(vector[i]) * double(scale));
        // Out of range wraps as the integer conversion of the stored files did, without undefined behaviour.
        parts.push_back(T(int64_t(std::isfinite(value) ? std::clamp(value, -9.0e18, 9.0e18) : 0.0)));
    }
    return parts;
}

// Reads at most three parts; those that are missing stay 0.
template <class T>
base::Vec3 unscaled(const std::optional<std::vector<T>>& parts, float scale) {
    base::Vec3 vector{0};
    if (parts)
        for (std::size_t i = 0; i < 3 && i < parts->size(); ++i)
            vector[int(i)] = float((*parts)[i]) / scale;
    return vector;
}

} // namespace

void BuildAppParas::ClearData() {
    modleScale = base::Vec3(0);
    originPosi = base::Vec3(0);
}

// Overwrites the arrays from the vectors, so a value set directly in an array is lost here.
void BuildAppParas::S_Serializable() {
    _originPosi = scaled<int16_t>(originPosi, positionScale);
    _originAngle = scaled<int16_t>(originAngle, angleScale);
    _modleScale = scaled<uint8_t>(modleScale, sizeScale);
}

// The position needs all three parts, otherwise it becomes zero: {5,7} gives (0,0,0). Angle and
// scale take a short array as far as it goes, so {5,7} gives the angle (5,7,0), and keep their
// present value when the array is missing.
void BuildAppParas::S_DeSerialization() {
    originPosi = _originPosi && _originPosi->size() >= 3 ? unscaled(_originPosi, positionScale) : base::Vec3(0);
    if (_originAngle)
        originAngle = unscaled(_originAngle, angleScale);
    if (_modleScale)
        modleScale = unscaled(_modleScale, sizeScale);
}

// Its three fields are plain texts stored as they are, so this record needs no conversion hooks.
const RecordTable& Wedata_AppInfo::S_Table() {
    using W = Wedata_AppInfo;
    const auto text = [] { return plainKind(E_BaseType::e012_string); };
    static const RecordTable table{
        {300, 4, 9, 1, "app信息"},
        {"Wedata_AppInfo", std::nullopt, "AppCommon"},
        {
            field<&W::bundleId>(14, "bundleId", text(), "包名", std::string()),
            field<&W::anme>(16, "anme", text(), "名字", std::string()),
            field<&W::version>(18, "version", text(), "版本号", std::string()),
        },
    };
    return table;
}

} // namespace app
