// Answers a paged list's `fetch` with a call to the server, with the spinner and the toasts that go with it.
#pragma once

#include "app/net/APIRequest.h"
#include "app/widgets/lists/PagedList.h"

namespace app {

struct PageCall {
    APIHost host = kAPIPianoUrl;
    engine::HttpMethod method = Get;
    std::string path;
    base::StringMap parameters;

    /// Finds the rows in the reply's "data", which by default is them. The list gets all of "data" as its `extra`.
    std::function<base::Json(const base::Json& data)> rowsIn;
    /// The list ends as soon as it holds "paging"."total" rows.
    bool endsAtTotal = false;

    /// For a first load only. An empty text is the spinner's own; none is no spinner.
    std::optional<std::string> spinnerText = "正在加载";
    /// For an "error" from the server, and for no answer. An empty one is not shown.
    std::string refusedToast = "加载失败";
    std::string failedToast = "网络错误";
};

void fetchPage(PagedList& list, const PageRequest& request, PageCall call);

/// Shows the spinner until the reply comes, whether or not anyone is left to take it.
APIResponseCallback behindSpinner(std::string text, APIResponseCallback callback);

} // namespace app
