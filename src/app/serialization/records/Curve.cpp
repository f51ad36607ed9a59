#include "app/serialization/records/Curve.h"

#include "app/toolkit/log/Log.h"

#include <cmath>

namespace app::CoreUtils {

using namespace WeDataCore;

const RecordTable& C_Z4Curve::S_Table() {
    using C = C_Z4Curve;
    const auto number = [] { return plainKind(E_BaseType::e008_float); };
    static const RecordTable table{
        {400, 1, 1, 2, "z4曲线"},
        {"C_Z4Curve", "CoreUtils", "CoreUtils"},
        {
            field<&C::o_startPoint>(20, "o_startPoint", number(), "0=开始值", 0.0f),
            field<&C::o_endPoint>(22, "o_endPoint", number(), "1=结束值", 0.0f),
            field<&C::o_endLevel>(24, "o_endLevel", plainKind(E_BaseType::e006_int), "2=结束的等级", int32_t(0)),
            field<&C::o_pow>(26, "o_pow", number(), "3=pow曲率", 0.0f),
        },
    };
    return table;
}

void C_Z4Curve::S_floatData_Read(const std::optional<std::vector<float>>& p) {
    if (!p || p->size() < 4) {
        Log::E(std::string(tag), "z4曲线.....数据读取错误...");
        return;
    }
    o_startPoint = (*p)[0];
    o_endPoint = (*p)[1];
    const float level = std::trunc((*p)[2]);
    o_endLevel = std::isfinite(level) ? int32_t(std::clamp(double(level), -2147483648.0, 2147483647.0)) : 0;
    o_pow = (*p)[3];
}

void C_Z4Curve::S_floatData_Write(std::optional<std::vector<float>>& p) const {
    if (!p || p->size() != 4)
        p = std::vector<float>(4);
    (*p)[0] = o_startPoint;
    (*p)[1] = o_endPoint;
    (*p)[2] = float(o_endLevel);
    (*p)[3] = o_pow;
}

double CExcelTools::S_4PointToCurve(int32_t grade, std::span<const float> z4Point) {
    if (z4Point.empty())
        return errorValue;
    if (z4Point.size() == 1)
        return z4Point[0];
    const double ratio = S_Get4PointToCurveRatio(z4Point);
    // Two or three values have no power to bend with: the ratio step has logged, and the error value stands.
    if (z4Point.size() < 4)
        return ratio;
    return S_Get4PointToCurveValue(grade, z4Point, ratio);
}

double CExcelTools::S_Get4PointToCurveRatio(std::span<const float> z4Point) {
    if (z4Point.size() < 4) {
        Log::EF(std::string(tag), "数据错误_____z4Point长度小于4_______{0}_", z4Point.size());
        return errorValue;
    }
    const float d = z4Point[1] - z4Point[0];
    const float e = z4Point[2] - 1;
    return double(d) / std::pow(double(e), double(z4Point[3]));
}

double CExcelTools::S_Get4PointToCurveValue(int32_t grade, std::span<const float> z4Point, double ratio) {
    if (z4Point.size() < 4)
        return errorValue;
    const int32_t steps = int32_t(uint32_t(grade) - 1u);
    return std::pow(double(steps), double(z4Point[3])) * ratio + double(z4Point[0]);
}

} // namespace app::CoreUtils
