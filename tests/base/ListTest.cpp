/*
 * Pins down who holds a list's items: copies and slices share them, while clones get their own.
 * Absent and empty lists are told apart throughout. The last test takes many lists from one pool
 * and shows that none writes over another.
 */
#include "base/List.h"
#include "base/ListPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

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

TEST(List, ASliceSharesItsItemsAndOutlivesTheList) {
    List<int> part;
    {
        const List<int> whole{1, 2, 3, 4};
        part = whole.slice(1, 2);
        // Only one item is left from index 3, so the count of 5 is cut to 1. A start beyond the
        // end gives a present, empty list, and a slice of an absent list stays absent.
        EXPECT_EQ(whole.slice(3, 5), (List<int>{4}));
        EXPECT_TRUE(whole.slice(9, 1));
        EXPECT_FALSE(List<int>().slice(0, 1));
        part[0] = 7;
        EXPECT_EQ(whole[1], 7);
    }
    EXPECT_EQ(part, (List<int>{7, 3}));
}

TEST(List, GoesWithTheItemsMadeWhenOneThrows) {
    int made = 0;
    const auto fill = [&](std::string& item, int) {
        item = std::string(40, 'a');
        if (++made == 3)
            throw std::runtime_error("third");
    };
    EXPECT_THROW(List<std::string>::made(5, fill), std::runtime_error);
    // The third call throws, so fill is not called for the last two items.
    EXPECT_EQ(made, 3);
}

TEST(List, ItsItemsGoLastFirst) {
    struct Logged {
        std::vector<int>* gone = nullptr;
        int index = 0;
        ~Logged() {
            // gone is null in an item that was not filled, and such an item records nothing.
            if (gone)
                gone->push_back(index);
        }
    };
    std::vector<int> gone;
    {
        const auto list = List<Logged>::made(3, [&](Logged& item, int index) {
            item.gone = &gone;
            item.index = index;
        });
    }
    EXPECT_EQ(gone, (std::vector{2, 1, 0}));
}

TEST(List, AlignsItemsThatNeedMore) {
    struct alignas(64) Wide {
        float values[16];
    };
    const auto wide = List<Wide>::ofSize(3);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.data()) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(List<double>::ofSize(1).slice(0, 1).data()) % alignof(double), 0u);
}

TEST(ListPool, CutsPresentListsThatDoNotOverlap) {
    ListPool<int> pool;
    std::vector<List<int>> lists;
    for (int size : {0, 3, 1, 40, 100000, 5})
        lists.push_back(pool.take(size));
    // Filling starts once all lists are taken. Their sizes differ, so an overlap would leave one
    // list holding another's size.
    for (List<int>& list : lists)
        std::ranges::fill(list, list.size());
    for (const List<int>& list : lists) {
        EXPECT_TRUE(list);
        EXPECT_TRUE(std::ranges::all_of(list, [&](int item) { return item == list.size(); }));
    }
    EXPECT_EQ(lists[4].size(), 100000);
}

} // namespace base
