// The four-point curve: start value at level 1, end value at the end level, and a power-law bend between.
#pragma once

#include "app/serialization/records/RecordTable.h"

namespace app::CoreUtils {

/// Records that pack themselves into a float array.
class I_Struct {
public:
    virtual ~I_Struct() = default;
    virtual void S_floatData_Read(const std::optional<std::vector<float>>& p) = 0;
    virtual void S_floatData_Write(std::optional<std::vector<float>>& p) const = 0;
};

class C_Z4Curve : public WeDataCore::TableRecord<C_Z4Curve>, public I_Struct {
public:
    static constexpr std::string_view _tag = "C_Z4Curve";
    static constexpr std::string_view tag = "C_Z4Curve";
    static const WeDataCore::RecordTable& S_Table();

    float o_startPoint = 0;
    float o_endPoint = 0;
    int32_t o_endLevel = 0;
    float o_pow = 0;

    /// Fewer than four values change nothing.
    void S_floatData_Read(const std::optional<std::vector<float>>& p) override;
    /// An array that is not exactly four long is replaced.
    void S_floatData_Write(std::optional<std::vector<float>>& p) const override;
};

/// Curves given as four-value arrays: start, end, end level, power.
struct CExcelTools {
    static constexpr std::string_view tag = "C_ExcelTools";
    /// What the operations give for values that make no curve; a curve may give it too.
    static constexpr double errorValue = -100000;

    /// `errorValue` for an empty array or one of two or three values; the one value of a single-value array.
    static double S_4PointToCurve(int32_t grade, std::span<const float> z4Point);
    static double S_Get4PointToCurveRatio(std::span<const float> z4Point);
    static double S_Get4PointToCurveValue(int32_t grade, std::span<const float> z4Point, double ratio);
};

} // namespace app::CoreUtils
