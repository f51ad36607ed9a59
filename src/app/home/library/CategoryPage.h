// One of the three pages that a category pager moves along its strip. The list's key is the category's value.
#pragma once

#include "app/catalogue/PageCall.h"

namespace app {

class CategoryPage : public engine::Component {
public:
    PagedList& list() const { return node().require<PagedList>(); }
    const std::string& curCategoryValue() const { return list().pages.key(); }

    /// From the cache, where the user left it, or else from the server.
    void show(std::string category);
    void showFromTop();

    /// A page beside the screen loads without blocking it, and fails silently.
    bool isInView = false;

protected:
    void onCreate() override;

    virtual PageCall callFor(const PageRequest& request) const = 0;
    /// What the feed and the charts ask alike.
    static base::StringMap parametersOf(const PageRequest& request);

private:
    void SendRequest(const PageRequest& request);
};

} // namespace app
