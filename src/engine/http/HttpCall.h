// An HTTP call or file read in flight, and the client that moves all of them on once a frame. For the UI thread.
#pragma once

#include "engine/core/Task.h"
#include "engine/http/HttpMessage.h"

#include <functional>
#include <memory>

namespace engine {

class Transfer;

/// The client keeps a call alive until it has ended; hold on to it only to abort or poll it. Handlers never run inside
/// `send`, `read` or `abort`, but at the start of a later frame.
class HttpCall {
public:
    using EndHandler = std::function<void(const HttpResponse&)>;
    using FragmentHandler = std::function<void(const HttpResponse&, std::string_view bytes)>;

    static constexpr size_t fragmentSize = 512 * 1024;

    /// With `onFragment`, the body of a successful reply is not kept but handed over in pieces of `fragmentSize`, the
    /// last one shorter, all before `onEnd`.
    static std::shared_ptr<HttpCall> send(HttpRequest request, EndHandler onEnd = {}, FragmentHandler onFragment = {});
    /// Reads an http or https URL, a "file://" address or a bare path. A file ends with status 200, or in `Error`.
    static std::shared_ptr<HttpCall> read(std::string address, EndHandler onEnd = {}, bool useCache = false);

    ~HttpCall();

    /// Ends the call as `Aborted`, unless its end was already reported. `onEnd` still runs.
    void abort();

    bool isDone() const { return _isDone; }
    const std::string& url() const { return _request.url; }
    const HttpResponse& response() const { return _response; }

private:
    friend class HttpClient;

    HttpCall(HttpRequest request, EndHandler onEnd, FragmentHandler onFragment);
    static std::shared_ptr<HttpCall> enlist(HttpRequest request, EndHandler onEnd, FragmentHandler onFragment);

    bool isTransferring() const { return _response.state == HttpState::Processing; }
    void start();
    void endWith(HttpResponse response);
    void advance(double seconds);
    void handOverFragments();
    void reconcileWithCache();

    HttpRequest _request;
    HttpResponse _response;
    EndHandler _onEnd;
    FragmentHandler _onFragment;
    std::optional<HttpResponse> _staleCopy;
    std::unique_ptr<Transfer> _transfer;
    double _age = 0;
    bool _isStalled = false;
    bool _isDone = false;
};

/// For a timed task: `co_await endOf(call);`.
Wait endOf(std::shared_ptr<HttpCall> call);

class HttpClient {
public:
    /// Reads what has arrived, counts `seconds` towards the time-outs, and runs the handlers that are due.
    static void pump(double seconds);
    /// Tells, by this end's port of its connection, a call that the server holds back on purpose.
    using IsHeld = std::function<bool(int localPort)>;

    /// For the virtual clock: blocks until every call has its reply, so that the next `pump` reports them all. A call
    /// that `isHeld` names is not waited for while it is held. One that takes longer than `patience` real seconds is
    /// not waited for again, and so runs into its time-out.
    static void settle(double patience = 15, const IsHeld& isHeld = {});
    /// At the end of the program: waits up to `patience` real seconds for the calls that carry something to the server
    /// (all but GET and HEAD) to be answered, so that what was sent last, such as a record saved as a page closed, is
    /// received. No handler runs; reads in flight are not waited for.
    static void finishSends(double patience);
    static bool isBusy();
    /// The calls that are waiting for their end or for their handlers to run.
    static int callCount();
    /// Drops every call without a word to its handlers.
    static void abandonAll();
};

} // namespace engine
