// The small enumerations that the parts of the hands rig share.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

/// The instrument inside the rig; not the numbering of `HandCtr::InsType`.
enum class GuitaType : int32_t { Guita = 0, Ukulele = 1 };

/// The instruments by the names that templates give them.
inline const std::vector<std::pair<std::string_view, GuitaType>> guitaTypeNames{{"Guita", GuitaType::Guita},
                                                                                {"Ukulele", GuitaType::Ukulele}};

inline int stringCountOf(GuitaType type) {
    return type == GuitaType::Guita ? 6 : 4;
}

/// The kinds of right-hand stroke.
enum class SignalType : int32_t {
    e0_Single = 0,
    e1_Arp = 1,
    e2_Sweep = 2,
    e3_NullSweep = 3,
    e4_Cutting = 4,
    e5_Muting = 5,
    e6_BeatTone = 6,
};

inline constexpr int signalTypeCount = 7;
inline constexpr const char* _SignalType[signalTypeCount] = {"0单手拨弦", "1琶音", "2扫弦", "3空扫",
                                                             "4切音",     "5闷音", "6拍音"};

} // namespace app
