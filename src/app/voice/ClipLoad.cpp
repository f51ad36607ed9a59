/*
 * Reads a sound through one HTTP call and turns the answer into a clip. The constructor creates
 * the call, the task awaits `finished`, and only then do the clip, the error and the bytes mean
 * anything.
 */
#include "app/voice/ClipLoad.h"

#include "base/Log.h"
#include "engine/audio/ClipPlayer.h"
#include "engine/http/HttpCall.h"

namespace app {

using namespace engine;

ClipLoad::ClipLoad(const std::string& address) : _address(address), _call(HttpCall::read(address)) {}

ClipLoad::~ClipLoad() {
    _call->abort();
}

Wait ClipLoad::finished() const {
    return endOf(_call);
}

AudioClipPtr ClipLoad::clip() const {
    // Decodes anew at each call, so callers keep the result.
    return _call->response().isSuccess() ? AudioClip::fromBytes({bytes().begin(), bytes().end()}, _address) : nullptr;
}

std::string ClipLoad::error() const {
    const HttpResponse& response = _call->response();
    // A good answer here means that the bytes did not decode, so ask only after `clip` gave null.
    if (response.isSuccess()) {
        return fmt::format("\"{}\" holds no sound", _address);
    }
    return response.error.empty() ? fmt::format("{} {}", nameOf(response.state), response.status) : response.error;
}

std::string_view ClipLoad::bytes() const {
    return _call->response().body;
}

// The address is taken by value because the task goes on after its caller's string may be gone.
Task loadAndPlayOneShot(std::string address, ClipPlayer& player) {
    const ClipLoad load(address);
    co_await load.finished();
    if (const AudioClipPtr clip = load.clip()) {
        player.playOneShot(clip);
    } else {
        logError("{}", load.error());
    }
}

} // namespace app
