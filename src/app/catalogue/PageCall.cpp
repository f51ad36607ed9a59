/*
 * Sends the request and sorts the reply into the list: rows on success, a failure and perhaps a
 * toast otherwise. `fetchPage` wraps the callback in a spinner for a first load, so later pages
 * arrive without one.
 */
#include "app/catalogue/PageCall.h"

#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"

using namespace engine;

namespace app {

namespace {

void takeReply(PagedList& list, const PageRequest& request, const PageCall& call, const APIReply& reply) {
    if (!reply.ok()) {
        const std::string& toast = reply.isSuccess ? call.refusedToast : call.failedToast;
        // `fail` comes first in the condition so that the list hears of every failure, even an
        // aborted one that shows no toast.
        if (list.fail(request) && !reply.aborted() && !toast.empty())
            showToast(toast);
        return;
    }
    const Json data = reply.data();
    if (!list.deliver(request, call.rowsIn ? call.rowsIn(data) : data, data) || !call.endsAtTotal)
        return;
    // With a total of 25 and pages of 10, the third page brings the list to 25 rows and ends it.
    if (LoadedPages* pages = list.pages.loaded(); pages && pages->rows.size() >= reply.json["paging"]["total"].asInt())
        pages->ended = true;
}

} // namespace

void fetchPage(PagedList& list, const PageRequest& request, PageCall call) {
    APIResponseCallback onReply =
        list.bind([&list, request, call](const APIReply& reply) { takeReply(list, request, call, reply); });
    // The spinner goes around the callback already bound to the list, so closing it does not
    // depend on what the list does with the reply.
    if (request.load == PageLoad::First && call.spinnerText)
        onReply = behindSpinner(*call.spinnerText, onReply);
    APIRequest::Create(call.host)->Send(call.method, call.path, call.parameters, onReply);
}

APIResponseCallback behindSpinner(std::string text, APIResponseCallback callback) {
    showSpinner(std::move(text));
    // Only this very spinner: a later request's, or a toast that replaced it, has to stay.
    return [spinner = PanelManager::Instance().findPage(UIName::ToastPanel), callback](const APIReply& reply) {
        PanelManager::Instance().closePage(spinner);
        callback(reply);
    };
}

} // namespace app
