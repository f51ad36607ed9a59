// A score text as the score library lays it out.
#pragma once

#include "platform/score/ScoreEntries.h"

#include <stdexcept>
#include <string>

namespace platform::midi {

// Owns the renderer handle and lends out the layout made with it, so the layout should not be used
// after this object is gone. Copying is barred because two copies would free the same handle. A
// failed render is reported on dereferencing, not in the constructor.
class LaidOutScore {
public:
    explicit LaidOutScore(const std::string& text) {
        const score::raw::BgtConfig config{};
        const score::raw::RenderInfor request{.spaceHeight = 26, .baseNoteWidth = 44};
        score::bgtRender_new(&_handle);
        // The parse result is freed at once, as rendering goes through the handle.
        score::bgtInfor_free(score::bgtRender_parseStr(_handle, text.c_str(), &config));
        _render = score::bgtRender_render(_handle, &request, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    ~LaidOutScore() { score::bgtRender_free(_handle); }
    LaidOutScore(const LaidOutScore&) = delete;
    LaidOutScore& operator=(const LaidOutScore&) = delete;

    const score::raw::MusicScoreRender& operator*() const {
        return _render ? *_render : throw std::invalid_argument("The score cannot be read");
    }

private:
    score::BgtRender* _handle = nullptr;
    const score::raw::MusicScoreRender* _render = nullptr;
};

} // namespace platform::midi
