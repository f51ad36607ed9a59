#include "base/List.h"

#include <gtest/gtest.h>

namespace base {

TEST(List, CopiesShareTheirItemsAndClonesDoNot) {
    const List<int> original{1, 2};
    List<int> copy = original;
    List<int> clone = original.clone();
    copy[0] = 7;
    clone[1] = 8;
    EXPECT_EQ(original, (List<int>{7, 2}));
}

TEST(List, AbsentDiffersFromEmptyAndIndexesAreChecked) {
    const List<int> absent;
    const auto empty = List<int>::ofSize(0);
    EXPECT_FALSE(absent.clone());
    EXPECT_TRUE(empty.clone());
    EXPECT_NE(absent, empty);
    EXPECT_THROW(absent[0], std::out_of_range);
    EXPECT_THROW(List<int>{1}[-1], std::out_of_range);
}

} // namespace base
