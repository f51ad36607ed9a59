/*
 * Decides which page to ask for next and files the replies in a cache under the current key. begin
 * stamps a request with a new serial, and take closes it and stores its rows. take compares no
 * serials itself, so its caller has to ask awaits first.
 */
#include "app/widgets/lists/Pagination.h"

using namespace base;

namespace app {

void Pagination::select(std::string key) {
    _key = std::move(key);
    cancel();
}

LoadedPages* Pagination::loaded() const {
    const auto found = cache->find(_key);
    return found == cache->end() ? nullptr : &found->second;
}

PageRequest Pagination::begin(PageLoad load) {
    _awaited = ++_lastSerial;
    const int page = load == PageLoad::More ? cache->at(_key).lastPage + 1 : firstPage;
    return {_key, page, pageSize, load, *_awaited};
}

void Pagination::take(const PageRequest& request, const Json& rows, Json extra) {
    cancel();
    // Starting one page before the request lets a first page pass the check below: page 0 sets
    // lastPage to -1, and -1 + 1 is 0.
    if (!request.isMore())
        (*cache)[_key] = {.extra = std::move(extra), .lastPage = request.page - 1};

    // Another user of the cache may have reloaded or dropped these rows in the meantime.
    LoadedPages* pages = loaded();
    if (!pages || pages->lastPage + 1 != request.page)
        return;

    const int count = rows.isArray() ? rows.size() : 0;
    for (int index = 0; index < count; ++index)
        pages->rows.add(rows[index]);
    pages->lastPage = request.page;

    const bool shortEnds = shortPage == ShortPage::Ends || (shortPage == ShortPage::EndsIfFirst && !request.isMore());
    pages->ended = count == 0 || (shortEnds && count < request.size);
}

} // namespace app
