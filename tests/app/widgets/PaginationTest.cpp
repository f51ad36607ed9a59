/*
 * Checks the page counter behind paged lists without any widget. A request comes from begin and
 * its rows go back through take, while select switches between keys that each keep their own rows
 * and counter.
 */
#include "app/widgets/lists/Pagination.h"

#include <gtest/gtest.h>

using namespace base;

namespace app {
namespace {

Json rows(int count) {
    return std::vector<int>(count);
}

} // namespace

TEST(Pagination, EachKeyKeepsItsCounterAndOnlyTheLatestRequestCounts) {
    Pagination pages;
    pages.select("folk");
    pages.take(pages.begin(PageLoad::First), rows(20));
    pages.take(pages.begin(PageLoad::More), rows(20));
    // Left unanswered, so it must neither count as awaited under the next key nor advance this
    // key's counter, which still gives page 2 at the end.
    const PageRequest late = pages.begin(PageLoad::More);

    pages.select("rock");
    const PageRequest current = pages.begin(PageLoad::First);
    EXPECT_FALSE(pages.awaits(late));
    pages.take(current, rows(20));
    EXPECT_EQ(pages.begin(PageLoad::More).page, 1);

    pages.select("folk");
    EXPECT_EQ(pages.loaded()->rows.size(), 40);
    EXPECT_EQ(pages.begin(PageLoad::More).page, 2);
}

TEST(Pagination, WhereAListEnds) {
    const struct {
        ShortPage rule;
        std::vector<int> counts;
        bool hasMore;
    } cases[] = {
        {ShortPage::GoesOn, {5, 5}, true},     {ShortPage::GoesOn, {20, 0}, false},
        {ShortPage::EndsIfFirst, {19}, false}, {ShortPage::EndsIfFirst, {20, 5}, true},
        {ShortPage::Ends, {20, 5}, false},
    };
    for (const auto& each : cases) {
        Pagination pages;
        pages.shortPage = each.rule;
        for (int count : each.counts)
            pages.take(pages.begin(pages.loaded() ? PageLoad::More : PageLoad::First), rows(count));
        EXPECT_EQ(pages.hasMore(), each.hasMore);

        // A full refresh starts over, so even an ended list has more again.
        pages.take(pages.begin(PageLoad::Refresh), rows(20));
        EXPECT_TRUE(pages.hasMore());
    }
}

} // namespace app
