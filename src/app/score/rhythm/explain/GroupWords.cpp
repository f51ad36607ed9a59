#include "app/score/rhythm/explain/GroupWords.h"

#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace app::explain {

namespace {

using rhythm::Measure;

/// The beat-count prompt with the text, or the text itself.
std::string beatCountKey(const std::string& text) {
    const std::string key = AITLocalizationConfig::keyOf(AITLocalizationConfig::Family::BeatCount, text);
    return key.empty() ? text : key;
}

/// The range's end as a time: over the groups in order, up to the one that starts at `end`.
Fraction endTime(const Measure& measure, int end) {
    const List<int>& starts = measure.startIndexArr;
    if (starts.size() <= 1 && measure.beatCount() > 1)
        return rhythm::getTimeDomain(measure, 0, end);
    Fraction time(0, 1);
    for (int g = 0; g < starts.size(); ++g) {
        if (starts[g] == end)
            break;
        const int groupEnd = g + 1 < starts.size() ? starts[g + 1] : measure.beatCount();
        time = Fraction::Add(time, rhythm::getTimeDomain(measure, starts[g], groupEnd));
    }
    return time;
}

/// The time in beats of the time signature, when it is a whole number.
std::optional<int> wholeBeats(const Fraction& time, int denominator) {
    const double beats = time.Numerator * denominator / time.Denominator();
    if (!std::isfinite(beats) || beats != std::floor(beats))
        return std::nullopt;
    return static_cast<int>(beats);
}

} // namespace

std::string groupBeatWords(const Measure& measure, int start, int end) {
    const int n = measure.beatCount();
    std::optional<int> pb, lb;
    try {
        const Fraction p = endTime(measure, end);
        const Fraction l = start == 0 && end == n ? p : rhythm::getTimeDomain(measure, start, end);
        pb = wholeBeats(p, measure.denominator);
        lb = wholeBeats(l, measure.denominator);
    } catch (const FractionError& error) {
        base::logInfo("explanation: beats {} to {} have no duration ({})", start, end, error.what());
    }
    if (!pb || !lb)
        return "thisSetOfNotes";
    if (start == 0) {
        if (*pb == measure.numerator)
            return "beat_all";
        if (*lb == 1 && *pb == *lb)
            return beatCountKey(fmt::format("第{}拍", *pb));
        return beatCountKey(*lb == 2 ? "前两拍" : fmt::format("前{}拍", *lb));
    }
    if (end == n) {
        if (*lb == 2)
            return beatCountKey("后两拍");
        return beatCountKey(*lb == 1 ? "最后一拍" : fmt::format("后{}拍", *lb));
    }
    if (*lb == 1)
        return beatCountKey(fmt::format("第{}拍", *pb));
    const int before = *pb - *lb;
    if (before < 1)
        return "";
    return beatCountKey(fmt::format("第{}拍", before + 1)) + "|to|" + beatCountKey(fmt::format("第{}拍", *pb));
}

bool getIsHalfAndHalf(const Measure& measure, bool needSameDuration, bool needSameStroke) {
    const int n = measure.beatCount();
    if (n % 2 != 0)
        return false;
    if (n == 0)
        return true;
    // Every beat against its partner in the other half, not the first ones alone: the explanations that this
    // lets through name only the first half and call the second the same.
    const auto alike = [&](const BeatRender& a, const BeatRender& b) {
        if (a.isEmpty != b.isEmpty)
            return false;
        const bool sameWay = a.isEmpty == 1 || rhythm::isTheSameWayPlayTwoBeats(a, b);
        if (!needSameDuration)
            return sameWay;
        if (a.numerator != b.numerator || a.denominator != b.denominator || a.isDotted != b.isDotted ||
            a.isDoubleDotted != b.isDoubleDotted)
            return false;
        return !needSameStroke || sameWay;
    };
    for (int i = 0; i < n / 2; ++i)
        if (!alike(measure.beatRenderArr[i], measure.beatRenderArr[i + n / 2]))
            return false;
    return true;
}

} // namespace app::explain
