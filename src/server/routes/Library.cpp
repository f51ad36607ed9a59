// Browsing the score library: categories, feeds, lists, charts and collections.
#include "server/Calendar.h"
#include "server/api/Feature.h"
#include "server/state/Records.h"
#include "server/state/Users.h"

namespace server {

namespace {

/// The values of a feed section's "type".
enum class Section { ScoreList = 0, CollectionGrid = 1, Musicians = 2, CollectionsWithLink = 3 };
/// What the first slot of a `CollectionsWithLink` section opens.
enum class Link { Charts = 1, WeeklySets = 2 };

// These names share the `name` argument of `shelf` with category tags, so a category whose tag
// equals one of them would be taken for the shelf.
constexpr std::string_view musicianShelf = "musicians";
constexpr std::string_view gradedShelf = "graded";
constexpr std::string_view weeklyShelf = "weekly";
// The current week counts as one of these, so the loop looks from 0 to 25 weeks back.
constexpr int listedWeeks = 26;

Json categoryRecords(const Call& call) {
    Json records = Json::array();
    for (const Category& category : call.catalogue().categories(call.instrument()))
        records.add(Json::object({{"text", category.name}, {"value", category.tag}}));
    return records;
}

// Gives the sets from the newest to the oldest, an order that `weeklySetsByMonth` relies on. A
// week without a set is skipped, so there may be fewer sets than weeks.
Collections weeklySets(const Call& call) {
    Collections sets;
    for (int weeksAgo = 0; weeksAgo < listedWeeks; ++weeksAgo) {
        const std::string monday = formatTime(weekStart(call.now(), -weeksAgo), "%Y-%m-%d");
        if (std::optional<Collection> set = call.catalogue().weeklySet(call.instrument(), monday))
            sets.push_back(std::move(*set));
    }
    return sets;
}

/// `name` is one of the shelves above, or else a category, which keeps the collections that have a score of it.
Collections shelf(const Call& call, std::string_view name) {
    // Weekly sets are looked up by date, so they bypass the filtering below.
    if (name == weeklyShelf)
        return weeklySets(call);
    Collections collections = call.catalogue().collections(call.instrument());
    // The predicate says what to drop: true removes the collection.
    std::erase_if(collections, [&](const Collection& collection) {
        // Musicians' collections belong on the musicians' shelf alone, and that shelf takes
        // nothing else. Every test below can count on this.
        if (collection.isMusician != (name == musicianShelf))
            return true;
        if (name == gradedShelf)
            return !collection.isGraded;
        // On the musicians' shelf this is false, so all that got this far stay. For a category,
        // one score with the tag is enough to keep a collection, and a collection without scores
        // is dropped.
        return !collection.isMusician &&
               std::ranges::none_of(collection.scores, [&](const Score* score) { return score->hasTag(name); });
    });
    return collections;
}

Json section(Section type, std::string_view label, std::string_view selected, Json entries, bool hasMore) {
    return Json::object({{"type", static_cast<int>(type)},
                         {"label", label},
                         {"need_more", hasMore},
                         {"selected", selected},
                         {"data", std::move(entries)}});
}

// Shows the first `slots` collections of a shelf. "need_more" compares the whole shelf with the
// slots: with 8 slots, 8 collections give false and 9 give true.
Json shelfSection(const Call& call, Section type, std::string_view label, std::string_view name, int slots) {
    const Collections collections = shelf(call, name);
    return section(type, label, name, collectionRecords(call, Page{0, slots}.of(collections)),
                   std::ssize(collections) > slots);
}

// Takes a finished section by value and adds the link to it. The parameter hides the function
// `section` inside this body.
Json withLink(const Call& call, Json section, Link link, std::string_view name, std::string_view artwork) {
    return section.set("name", name)
        .set("banner_data",
             Json::object({{"img", call.url(coverPath(artwork))}, {"type", static_cast<int>(link)}, {"url", ""}}));
}

Json frontPageSections(const Call& call) {
    // The beginners' section holds scores rather than collections, so `shelfSection` cannot build
    // it.
    const Scores easy = call.catalogue().scores(call.instrument(), beginnerTag);
    // The order here is the order in the reply. The two linked sections have 3 slots for
    // collections, beside the link that `withLink` adds.
    return Json::array({
        shelfSection(call, Section::CollectionGrid, "精选合集", everyScoreTag, 8),
        section(Section::ScoreList, "新手第一首", beginnerTag, scoreRecords(call, Page{0, 3}.of(easy)), true),
        withLink(call, shelfSection(call, Section::CollectionsWithLink, "循序渐进", gradedShelf, 3), Link::Charts,
                 "热门排行榜", "charts"),
        withLink(call, shelfSection(call, Section::CollectionsWithLink, "每周精选", weeklyShelf, 3), Link::WeeklySets,
                 "往期回顾", "weekly"),
        shelfSection(call, Section::Musicians, "音乐人", musicianShelf, 8),
    });
}

/// The call's "category"; an empty one is the first.
Category chosenCategory(const Call& call) {
    const std::vector<Category> categories = call.catalogue().categories(call.instrument());
    const std::string tag = call.text("category");
    // With no categories at all, `begin` equals `end`, and the fallback below applies to an empty
    // tag too.
    const auto category = tag.empty() ? categories.begin() : std::ranges::find(categories, tag, &Category::tag);
    // An unknown tag is not refused. It is kept with an empty name, which lets a request name a
    // shelf such as "graded" where a category is expected.
    return category != categories.end() ? *category : Category{tag, ""};
}

HttpReply categories(const Call& call) {
    return ok(categoryRecords(call));
}

// Builds the library's main page by page. The first page carries collections above the scores: the
// full set of sections for the category of every score, or one section of related collections for
// any other. Later pages bring only more scores.
HttpReply feed(const Call& call) {
    const Category category = chosenCategory(call);
    const bool isFrontPage = category.tag == everyScoreTag;
    const Scores scores = call.catalogue().scores(call.instrument(), category.tag);
    const Page page = call.page();

    // Both keys are set before the choice below, so later pages still carry them as empty arrays.
    Json data = Json::object({{"banners", Json::array()}, {"home_data", Json::array()}});
    if (page.number == 0 && isFrontPage)
        data.set("banners", bannerRecords(call, "home")).set("home_data", frontPageSections(call));
    else if (page.number == 0)
        data["home_data"].add(shelfSection(call, Section::CollectionGrid, "相关合集", category.tag, 4));
    // A category's title is its name with a suffix, so a tag that is not listed, having no name,
    // gets the suffix alone.
    data.set("scores", section(Section::ScoreList, isFrontPage ? "全部曲谱" : category.name + "曲谱", category.tag,
                               scoreRecords(call, page.of(scores)), true));
    // The total is of all scores in the category, not of those on this page.
    return okPaged(data, page, std::ssize(scores));
}

HttpReply chartCategories(const Call& call) {
    return ok(Json::object({{"categories", categoryRecords(call)}}));
}

HttpReply chart(const Call& call) {
    // Sorting comes before paging, so that each page is a slice of one whole chart; the other way
    // round would only sort within a page.
    const Scores scores = byPopularity(call, call.catalogue().scores(call.instrument(), chosenCategory(call).tag));
    const Page page = call.page(50);
    Json rows = Json::array();
    for (const Score* score : page.of(scores))
        rows.add(Json::object({{"name", score->name}, {"score_id", score->id}}));
    return okPaged(Json::object({{"name_list", rows}}), page, std::ssize(scores));
}

HttpReply scoreList(const Call& call) {
    const Scores scores = call.catalogue().scores(call.instrument(), chosenCategory(call).tag);
    return okPaged(scoreRecords(call, call.page().of(scores)), call.page(), std::ssize(scores));
}

HttpReply collectionList(const Call& call) {
    // Both category tags and shelf names work here: `chosenCategory` passes an unlisted tag
    // through unchanged, and `shelf` then recognizes its own names.
    const Collections collections = shelf(call, chosenCategory(call).tag);
    return okPaged(collectionRecords(call, call.page().of(collections)), call.page(), std::ssize(collections));
}

HttpReply collectionDetail(const Call& call) {
    const Collection collection = collectionNamed(call, call.tail());
    const Page page = call.page();
    Json record = withPublisher(call, collectionRecord(call, collection), editorialUser);
    // Despite its name, "score_ids" holds full score records, one page of them. The total counts
    // the whole collection.
    return okPaged(record.set("score_ids", scoreRecords(call, page.of(collection.scores))), page,
                   std::ssize(collection.scores));
}

// Groups the weekly sets by month. As they arrive in order of date, sets of one month are
// neighbours, and comparing with the last group is enough.
HttpReply weeklySetsByMonth(const Call& call) {
    std::vector<Json> months;
    for (const Collection& set : weeklySets(call)) {
        // The size of the literal includes its closing null, so 8 - 1 leaves 7 characters:
        // "2024-05-06" becomes "2024-05".
        const std::string month = set.date.substr(0, std::size("2020-06") - 1);
        if (months.empty() || months.back()["time_month"].asText() != month)
            months.push_back(Json::object({{"time_month", month}, {"data", Json::array()}}));
        // Inside a month, a set is called by its date instead of its own name.
        months.back()["data"].add(collectionRecord(call, set).set("name", set.date));
    }
    // A page counts months, not sets, so one month is never split between pages.
    return okPaged(call.page().of(months), call.page(), std::ssize(months));
}

/// The front page of the earlier library.
HttpReply earlierHome(const Call& call) {
    const std::string tag = chosenCategory(call).tag;
    const Scores scores = call.catalogue().scores(call.instrument(), tag);
    // Only the scores are paged. The collections of the shelf are sent whole with every page.
    return okPaged(Json::object({{"collections", collectionRecords(call, shelf(call, tag))},
                                 {"scores", scoreRecords(call, call.page().of(scores))}}),
                   call.page(), std::ssize(scores));
}

const Feature feature("", {
                              {"POST", "/v1/kp/get_all_categories", Access::Anyone, categories},
                              {"POST", "/v1/kp/home_v4", Access::Anyone, feed},
                              {"POST", "/v1/kp/score_ranking_v2", Access::Anyone, chartCategories},
                              {"GET", "/v1/kp/score_ranking_v2", Access::Anyone, chart},
                              {"GET", "/v1/kp/score", Access::Anyone, scoreList},
                              {"GET", "/v1/kp/score/collections", Access::Anyone, collectionList},
                              {"GET", "/v1/score/collections/*", Access::Anyone, collectionDetail},
                              {"GET", "/v1/kp/kp_week_collection", Access::Anyone, weeklySetsByMonth},
                              {"GET", "/v1/score/home", Access::Anyone, earlierHome},
                          });

} // namespace

} // namespace server
