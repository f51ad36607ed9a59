// Labels for key codes, and the standard way to beam a measure of staff notation.
#pragma once

#include "app/native/score/ScoreSummary.h"

namespace app::com::brisolt::BGT {

struct BGTUtil {
    /// A code is 20 (major) or 10 (minor) plus the number of sharps, negated for flats: -21 gives "1=F". Empty for an
    /// unknown code.
    static std::string GetKeyName(int key);

    /// A `GenGroupCallback` for 4/4 and 2/4; other metres get no groups.
    static List<int> standardGroupCallback1(const List<int>& numArr, const List<int>& denArr, const List<int>& emptyArr,
                                            int length, int num, int den, int& outLen);

    static int duration_isEqual(int num1, int den1, int num2, int den2);
};

} // namespace app::com::brisolt::BGT
