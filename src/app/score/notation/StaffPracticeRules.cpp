/*
 * Turns a batch of entered beats into one request for the player, and reads stored beat keys and
 * grades back. `expectedBeats` merges the staves and writes an "upper-lower" key, which
 * `beatsOfEntry` takes apart again, so the two must keep the same format. The functions hold no
 * state.
 */
#include "app/score/notation/StaffPracticeRules.h"

#include <charconv>
#include <cmath>

namespace app::com::brisolt::MusicalNotation {

namespace {

constexpr std::string_view noBeat = "null";

// Keeps the first list's notes ahead of the second's; sounds and pitches are joined in the same
// order.
List<int> joined(const List<int>& first, const List<int>& second) {
    List<int> all = List<int>::ofSize(first.size() + second.size());
    std::ranges::copy(first, all.begin());
    std::ranges::copy(second, all.begin() + first.size());
    return all;
}

// A negative beat becomes the word, so no minus sign can be confused with the dash of the key.
std::string side(int beat) {
    return beat < 0 ? std::string(noBeat) : std::to_string(beat);
}

// Parsing stops at the first character that is no digit, so "12a" gives 12; a number too large for
// an int gives -1.
int beatOf(std::string_view part) {
    int beat = -1;
    if (part == noBeat || std::from_chars(part.data(), part.data() + part.size(), beat).ec != std::errc())
        return -1;
    return beat;
}

} // namespace

std::optional<ExpectedBeats> expectedBeats(const BeatBatch& batch, float x) {
    const auto upper = batch.find(0), lower = batch.find(1);
    if (upper == batch.end() && lower == batch.end())
        return std::nullopt;
    ExpectedBeats expected;
    // Rounded before the sign is dropped: -103.4 gives 103, but 103.4 gives 104.
    expected.reserve = static_cast<int>(std::abs(std::ceil(x)));
    if (upper != batch.end() && lower != batch.end()) {
        const BeatRender &a = upper->second, &b = lower->second;
        expected.soundArr = joined(a.soundArr, b.soundArr);
        expected.pitchArr = joined(a.pitchArr, b.pitchArr);
        // The shorter beat sets the duration of the pair.
        expected.duration = std::min(a.beatTime, b.beatTime);
        expected.beatOf = {a.beatRenderIndex, b.beatRenderIndex};
    } else {
        const bool isUpper = upper != batch.end();
        const BeatRender& beat = isUpper ? upper->second : lower->second;
        expected.soundArr = beat.soundArr;
        expected.pitchArr = beat.pitchArr;
        expected.duration = beat.beatTime;
        // The other staff keeps -1, so beat 7 on the lower staff alone gives "null-7".
        expected.beatOf[isUpper ? 0 : 1] = beat.beatRenderIndex;
    }
    expected.beats = side(expected.beatOf[0]) + "-" + side(expected.beatOf[1]);
    return expected;
}

std::array<int, 2> beatsOfEntry(const std::string& entry) {
    const std::size_t dash = entry.find('-');
    if (dash == std::string::npos)
        return {-1, -1};
    const std::string_view all = entry;
    return {beatOf(all.substr(0, dash)), beatOf(all.substr(dash + 1))};
}

float pointsOfStatus(int status) {
    struct Points {
        int status;
        float points;
    };
    static constexpr Points table[] = {{1, 20}, {2, 60}, {3, 60}, {4, 40}, {5, 60}};
    for (const Points& row : table)
        if (row.status == status)
            return row.points;
    // A status without a row, 0 among them, earns nothing.
    return 0;
}

} // namespace app::com::brisolt::MusicalNotation
