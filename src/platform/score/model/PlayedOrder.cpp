/*
 * Finds the order in which bars sound by moving a Reader through them, which keeps the current
 * bar, the pass through the current passage and the jumps already taken. For each bar, unfold asks
 * whether it is played on this pass, notes it, and lets the reader choose the next one. Lead-in
 * bars go in front and do not count towards the limit.
 */
#include "platform/score/model/PlayedOrder.h"

#include "base/Log.h"

#include <algorithm>
#include <array>

namespace platform::score {
namespace {

/// The tens of a jump's code.
enum class Until { End, Coda, DoubleCoda, Fine };

PlayedOrder leadInOf(int count) {
    return PlayedOrder(std::clamp(count, 0, maxLeadIn), {leadInMeasure});
}

/// Walks through the bars as a player would.
class Reader {
public:
    explicit Reader(std::span<const Bar> bars) : _bars(bars), _marked(markedBars(bars)) {}

    bool isDone() const { return _index >= std::ssize(_bars); }
    int index() const { return _index; }

    // After a jump back, a passage is played once, as on its last pass: with endings 1 and 2 side
    // by side, the first is skipped.
    bool playsThisBar() const {
        const std::set<int>& endings = _bars[_index].endings;
        return endings.empty() || endings.contains(_hasJumped ? lastPassHere() : _pass);
    }

    void play() {
        const Bar& bar = _bars[_index];
        // Repeats come before Fine and jumps, so those wait for the last pass. Going back sets the
        // index directly, since stepOn would reset the pass at the start of the repeat and the
        // passage would never end.
        if (!_hasJumped && _pass < bar.repeatTimes) {
            ++_pass;
            _index = _repeatStart;
        } else if (_until == Until::Fine && bar.marks.contains(Mark::Fine)) {
            _index = std::ssize(_bars);
        } else if (!std::ranges::any_of(bar.jumps, [&](Jump jump) { return take(jump); })) {
            stepOn();
        }
    }

    void stepOn() {
        const Bar& left = _bars[_index++];
        if (isDone())
            return;
        const Bar& next = _bars[_index];
        // From one ending to the next the pass must live on, or the second ending would never
        // match. It starts anew once a bar without endings follows.
        const bool passageIsOver = next.endings.empty() && (left.repeatTimes > 0 || !left.endings.empty());
        if (next.startsRepeat || passageIsOver) {
            _repeatStart = _index;
            _pass = 1;
        }
    }

private:
    int lastPassHere() const {
        int last = _index;
        while (last + 1 < std::ssize(_bars) && !_bars[last + 1].endings.empty())
            ++last;
        return *_bars[last].endings.rbegin();
    }

    bool take(Jump jump) {
        const bool leavesForCoda = jump == Jump::ToCoda || jump == Jump::ToDoubleCoda;
        // The way to a coda is open only after a jump that told the reader to look for that coda.
        if (leavesForCoda && _until != (jump == Jump::ToCoda ? Until::Coda : Until::DoubleCoda))
            return false;
        const std::optional<Mark> mark = targetOf(jump);
        // The jump is recorded last, so one that is refused can still be taken later; once taken
        // from a bar, it does not work there again.
        if ((mark && !_marked.contains(*mark)) || !_taken.emplace(_index, jump).second)
            return false;
        // Tens of 1 and units of 2 mean: go to the segno, then watch for the coda.
        _until = static_cast<Until>(static_cast<int>(jump) / 10);
        // In the coda, repeats are played in full again.
        _hasJumped = !leavesForCoda;
        _index = _repeatStart = mark ? _marked.at(*mark) : 0;
        _pass = 1;
        return true;
    }

    std::span<const Bar> _bars;
    std::map<Mark, int> _marked;
    int _index = 0;
    int _repeatStart = 0;
    int _pass = 1;
    bool _hasJumped = false;
    Until _until = Until::End;
    std::set<std::pair<int, Jump>> _taken;
};

} // namespace

std::optional<PlayedOrder> unfold(std::span<const Bar> bars, int leadIn) {
    PlayedOrder order = leadInOf(leadIn);
    std::vector<int> timesPlayed(bars.size());
    // Skipped endings count too, so that no text can keep the reader walking.
    size_t steps = 0;
    for (Reader reader(bars); !reader.isDone();) {
        if (++steps > maxPlayedBars)
            return std::nullopt;
        if (reader.playsThisBar()) {
            // The count before this playing becomes the verse, so the first time is 0.
            order.push_back({reader.index(), timesPlayed[reader.index()]++});
            reader.play();
        } else {
            reader.stepOn();
        }
    }
    return order;
}

PlayedOrder sliceOrder(const Score& score, std::span<const int> bars, int leadIn) {
    PlayedOrder order = leadInOf(leadIn);
    // Verses stay 0 here, even for a bar listed twice.
    for (const int bar : bars.first(std::min(bars.size(), maxPlayedBars))) {
        if (bar >= leadInMeasure && bar < std::ssize(score.bars))
            order.push_back({bar});
        else
            base::logWarning("The score has no bar {} to slice", bar);
    }
    return order;
}

std::map<Mark, int> markedBars(std::span<const Bar> bars) {
    std::map<Mark, int> marked;
    for (int index = 0; index < std::ssize(bars); ++index) {
        for (const Mark mark : bars[index].marks)
            marked.emplace(mark, index);
    }
    return marked;
}

std::optional<Mark> targetOf(Jump jump) {
    constexpr std::array<std::optional<Mark>, 5> targets{std::nullopt, Mark::Segno, Mark::DoubleSegno, Mark::Coda,
                                                         Mark::DoubleCoda};
    // Units run from 1, the start of the score, to 5, the double coda; others would miss the
    // table.
    return targets[static_cast<int>(jump) % 10 - 1];
}

} // namespace platform::score
