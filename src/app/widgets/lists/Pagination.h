// The bookkeeping of a list that a server hands out in pages: the rows so far, the next page, and which reply counts.
#pragma once

#include "base/Json.h"

#include <map>

namespace app {

enum class PageLoad {
    First,   ///< The list is opened or reloaded; pages show their loading toast for it.
    Refresh, ///< The user pulled the list down.
    More,
};

/// Keep a copy until the reply comes, and hand it back with the rows.
struct PageRequest {
    std::string key; ///< The tab, category or search text that is asked for.
    int page = 0;
    int size = 0;
    PageLoad load = PageLoad::First;
    int serial = 0;

    bool isMore() const { return load == PageLoad::More; }
};

/// An empty page always ends a list; these say whether one with fewer rows than asked for does too.
enum class ShortPage { GoesOn, EndsIfFirst, Ends };

/// The counter and the end mark stay with the rows that they describe.
struct LoadedPages {
    base::Json rows = base::Json::array();
    base::Json extra; ///< What else the page keeps of the first reply, such as its banners.
    int lastPage = 0;
    bool ended = false;
    float scrollOffset = 0;
};

using PageCache = std::map<std::string, LoadedPages>;

/// One request counts at a time: a newer one, or a change of key, supersedes it. Nothing moves before a reply is taken.
class Pagination {
public:
    int pageSize = 20;
    int firstPage = 0;
    ShortPage shortPage = ShortPage::GoesOn;
    /// Lists that take turns at showing the same keys share one.
    std::shared_ptr<PageCache> cache = std::make_shared<PageCache>();

    const std::string& key() const { return _key; }
    void select(std::string key);
    /// What is loaded for the current key; null before its first page has come.
    LoadedPages* loaded() const;

    bool isLoading() const { return _awaited.has_value(); }
    bool awaits(const PageRequest& request) const { return _awaited == request.serial; }
    bool hasMore() const { return loaded() && !loaded()->ended; }

    /// `PageLoad::More` is for when `hasMore`.
    PageRequest begin(PageLoad load);
    /// Takes the reply to the awaited request. Anything but an array counts as no rows.
    void take(const PageRequest& request, const base::Json& rows, base::Json extra = {});
    void cancel() { _awaited.reset(); }

private:
    std::string _key;
    std::optional<int> _awaited;
    int _lastSerial = 0;
};

} // namespace app
