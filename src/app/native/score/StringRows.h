// The library reads fret and finger rows without being told their lengths, so they are brought to size first.
#pragma once

#include "base/List.h"

namespace app {

/// `row` cut or filled up with -1 to `stringNum` items.
inline base::List<int> fitRow(const base::List<int>& row, int stringNum) {
    auto fitted = base::List<int>::filled(stringNum, -1);
    std::copy_n(row.begin(), std::min(row.size(), fitted.size()), fitted.begin());
    return fitted;
}

inline base::List<base::List<int>> fitRows(const base::List<base::List<int>>& rows, int count, int stringNum) {
    auto fitted = base::List<base::List<int>>::ofSize(count);
    for (int i = 0; i < count; ++i)
        fitted[i] = fitRow(rows.hasIndex(i) ? rows[i] : base::List<int>(), stringNum);
    return fitted;
}

} // namespace app
