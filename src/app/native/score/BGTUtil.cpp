/*
 * Names key signatures and groups a measure's notes into beams for 4/4 and 2/4.
 */
#include "app/native/score/BGTUtil.h"

#include "base/Log.h"

#include <map>

namespace app::com::brisolt::BGT {

std::string BGTUtil::GetKeyName(int key) {
    // The last digit counts sharps, or flats when the key is negative; the tens digit is 2 for
    // major and 1 for minor. So 22 is D with two sharps and -13 is Cm with three flats.
    static const std::map<int, std::string> keyNameMap = {
        {20, "C"},   {21, "G"},   {22, "D"},   {23, "A"},    {24, "E"},    {25, "B"},    {26, "F#"},  {27, "C#"},
        {-21, "F"},  {-22, "Bb"}, {-23, "Eb"}, {-24, "Ab"},  {-25, "Db"},  {-26, "Gb"},  {-27, "Cb"}, {10, "Am"},
        {11, "Em"},  {12, "Bm"},  {13, "F#m"}, {14, "C#m"},  {15, "G#m"},  {16, "D#m"},  {17, "A#m"}, {-11, "Dm"},
        {-12, "Gm"}, {-13, "Cm"}, {-14, "Fm"}, {-15, "Bbm"}, {-16, "Ebm"}, {-17, "Abm"},
    };
    const auto found = keyNameMap.find(key);
    return found == keyNameMap.end() ? "" : "1=" + found->second;
}

List<int> BGTUtil::standardGroupCallback1(const List<int>& numArr, const List<int>& denArr, const List<int>&,
                                          int length, int num, int den, int& outLen) {
    base::logInfo("use BGTUtil_standardGroupCallback1 ");
    if (den != 4 || (num != 4 && num != 2))
        return {};

    const auto fourEighthsFrom = [&](int first) {
        // The length test comes first, so a short measure, whose length - 4 is negative, reads
        // nothing.
        return length >= 4 && std::ranges::all_of(std::views::iota(first, first + 4),
                                                  [&](int i) { return duration_isEqual(numArr[i], denArr[i], 1, 8); });
    };
    auto groups = List<int>::filled(num, 1);
    outLen = num;
    if (num == 2 ? length == 4 : fourEighthsFrom(0)) {
        groups[0] = 2;
        --outLen;
    }
    // Eight eighths in 4/4 start as 1 1 1 1, become 2 1 1 with the first half joined and end as 2
    // 2. If only the last four are eighths, the result is 1 1 2.
    if (num == 4 && fourEighthsFrom(length - 4)) {
        --outLen;
        groups[outLen - 1] = 2;
    }
    return groups;
}

int BGTUtil::duration_isEqual(int num1, int den1, int num2, int den2) {
    // Cross-multiplied in 64 bits, so nothing is rounded or overflows: 2/16 equals 1/8 as 2 * 8 =
    // 16 * 1.
    return int64_t{num1} * den2 == int64_t{den1} * num2;
}

} // namespace app::com::brisolt::BGT
