/*
 * Runs HTTP calls without blocking: each call joins the shared list `calls` and stays there until
 * it is done. Once a frame `pump` moves the transfers on and then advances each call, which hands
 * over fragments, checks the time limits, settles with the cache and runs the end handler. An
 * outcome known early, such as a local file or a fresh cached reply, is only recorded, so the end
 * handler runs from a later `advance` and not inside `send` or `read`.
 */
#include "engine/http/HttpCall.h"

#include "base/Url.h"
#include "engine/core/Error.h"
#include "engine/http/HttpCache.h"
#include "engine/http/Reachability.h"
#include "engine/http/Transfer.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

constexpr int statusNotModified = 304;

/// In the order they were sent.
std::vector<std::shared_ptr<HttpCall>> calls;

/// Moves the transfers on while any call is `awaited`, for no more than `patience` real seconds.
template <class Awaited>
void performWhile(const Awaited& awaited, double patience) {
    constexpr int pollMilliseconds = 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
    // The deadline is checked between polls, and a patience of 0 performs nothing.
    while (std::ranges::any_of(calls, awaited) && std::chrono::steady_clock::now() < deadline)
        Transfer::performAll(pollMilliseconds);
}

template <class Handler, class... Args>
void runHandler(const Handler& handler, const Args&... args) {
    if (handler)
        guarded([&] { handler(args...); });
}

} // namespace

HttpCall::HttpCall(HttpRequest request, EndHandler onEnd, FragmentHandler onFragment)
    : _request(std::move(request)), _onEnd(std::move(onEnd)), _onFragment(std::move(onFragment)) {
    // Fragments are cut out of the body as they are handed over, which leaves no whole body to
    // store.
    _request.useCache &= _request.method == HttpMethod::Get && !_onFragment;
}

HttpCall::~HttpCall() = default;

std::shared_ptr<HttpCall> HttpCall::enlist(HttpRequest request, EndHandler onEnd, FragmentHandler onFragment) {
    // The list shares ownership, so a call goes on even if its sender drops the pointer.
    return calls.emplace_back(new HttpCall(std::move(request), std::move(onEnd), std::move(onFragment)));
}

std::shared_ptr<HttpCall> HttpCall::send(HttpRequest request, EndHandler onEnd, FragmentHandler onFragment) {
    const auto call = enlist(std::move(request), std::move(onEnd), std::move(onFragment));
    call->start();
    return call;
}

std::shared_ptr<HttpCall> HttpCall::read(std::string address, EndHandler onEnd, bool useCache) {
    if (isHttpUrl(address))
        return send({.url = std::move(address), .useCache = useCache}, std::move(onEnd));
    const auto call = enlist({.url = address}, std::move(onEnd), {});
    call->endWith(readLocalFile(address));
    return call;
}

void HttpCall::start() {
    if (!isHttpUrl(url()))
        return endWith({.state = HttpState::Error, .error = "Not an http or https URL"});

    if (auto cached = _request.useCache ? HttpCache::find(url()) : std::nullopt) {
        if (cached->isFresh) {
            // Otherwise `advance` would store the copy again and renew its freshness without the
            // server having been asked.
            _request.useCache = false;
            return endWith(std::move(cached->response));
        }
        // Kept for two ends: a 304 reply, and a call that gets no answer.
        _staleCopy = std::move(cached->response);
    }

    // With a stale copy at hand this error does not reach the handler, as `reconcileWithCache`
    // puts the copy in its place.
    if (isNetworkSwitchedOff())
        return endWith({.state = HttpState::Error, .error = "The network is not reachable"});
    _transfer = std::make_unique<Transfer>(_request, _staleCopy, _response, static_cast<bool>(_onFragment));
}

void HttpCall::abort() {
    // Only records the outcome; the end handler still runs, at the next `advance`.
    if (!_isDone)
        endWith({.state = HttpState::Aborted});
}

void HttpCall::endWith(HttpResponse response) {
    _transfer.reset();
    _response = std::move(response);
}

void HttpCall::advance(double seconds) {
    _age += seconds;
    handOverFragments();
    if (isTransferring()) {
        // Tested first, so a call that never connected reports that even when both limits have
        // passed.
        if (!_transfer->isConnected() && _age >= _request.connectTimeout)
            endWith({.state = HttpState::ConnectionTimedOut});
        else if (_age >= _request.timeout)
            endWith({.state = HttpState::TimedOut});
        else
            return _transfer->resume();
    }

    _transfer.reset();
    if (_request.useCache)
        reconcileWithCache();
    // Set before the handler runs, so an `abort` from within it does nothing.
    _isDone = true;
    // Handlers often hold the object that holds this call.
    _onFragment = {};
    // The exchange empties the member first, so what the handler holds is released once it has
    // run.
    runHandler(std::exchange(_onEnd, {}), _response);
}

void HttpCall::handOverFragments() {
    // During the transfer only full fragments go out, and after it the rest: a body of two and a
    // half fragments gives two full ones and a half. The body of a reply without a success status
    // stays whole in `_response`.
    while (_onFragment && _response.hasSuccessStatus() &&
           _response.body.size() >= (isTransferring() ? fragmentSize : 1)) {
        const std::string fragment = _response.body.substr(0, fragmentSize);
        _response.body.erase(0, fragmentSize);
        runHandler(_onFragment, _response, fragment);
    }
}

void HttpCall::reconcileWithCache() {
    // An aborted call counts as answered, so no stale copy is passed off as its result.
    const bool isUnanswered = _response.state != HttpState::Finished && _response.state != HttpState::Aborted;
    if (_staleCopy && (isUnanswered || _response.status == statusNotModified))
        _response = std::move(*_staleCopy);
    // After a 304 this stores the old copy anew: with "max-age=60" it is fresh for another 60
    // seconds. A copy served for want of an answer is not stored, and so stays stale.
    if (!isUnanswered)
        HttpCache::store(url(), _response);
}

Wait endOf(std::shared_ptr<HttpCall> call) {
    // The captured pointer keeps the call alive for as long as the wait does.
    return until([call] { return call->isDone(); });
}

void HttpClient::pump(double seconds) {
    if (calls.empty())
        return;
    Transfer::performAll(0);
    // A copy: handlers send further calls, which wait for the next frame.
    for (const auto& call : std::vector(calls))
        call->advance(seconds);
    // Calls that handlers sent during the loop are not done yet and stay.
    std::erase_if(calls, [](const auto& call) { return call->isDone(); });
}

void HttpClient::settle(double patience, const IsHeld& isHeld) {
    const auto isAwaited = [&](const auto& call) {
        return call->isTransferring() && !call->_isStalled && !call->_transfer->isPaused() &&
               !(isHeld && isHeld(call->_transfer->localPort()));
    };
    performWhile(isAwaited, patience);
    // What outlasted the patience is marked, and later calls of `settle` no longer wait for it.
    for (const auto& call : calls)
        call->_isStalled |= isAwaited(call);
}

void HttpClient::finishSends(double patience) {
    const auto isSending = [](const auto& call) {
        const HttpMethod method = call->_request.method;
        // GET and HEAD are left out, as they send no data that leaving early would lose.
        return call->isTransferring() && !call->_transfer->isPaused() && method != HttpMethod::Get &&
               method != HttpMethod::Head;
    };
    performWhile(isSending, patience);
}

int HttpClient::callCount() {
    return static_cast<int>(calls.size());
}

bool HttpClient::isBusy() {
    return !calls.empty();
}

void HttpClient::abandonAll() {
    // The list is emptied first, then each call ends without its handlers running. Clearing them
    // releases what they hold, even where someone still holds the call.
    for (const auto& call : std::exchange(calls, {})) {
        call->abort();
        call->_isDone = true;
        call->_onEnd = {};
        call->_onFragment = {};
    }
}

} // namespace engine
