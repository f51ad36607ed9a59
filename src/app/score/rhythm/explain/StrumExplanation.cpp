/*
 * Explains how the groups of a measure are strummed and which strings each stroke covers, as a
 * chain of spoken steps linked by callbacks. Agreeing groups are compared with each other, and
 * like ones are handled together so that the walk can jump over them; otherwise the groups are
 * told one at a time. Within a step the way of playing comes before the stroke area, and the area
 * is put off to one remark if it is equal for all beats. The callbacks capture this, so the object
 * must outlive the speech.
 */
#include "app/score/rhythm/explain/StrumExplanation.h"

#include "app/score/rhythm/explain/GroupWords.h"
#include "app/score/rhythm/explain/Highlights.h"
#include "app/score/rhythm/explain/Sentence.h"

namespace app::explain {

using namespace rhythm;

// A single group has nothing to be compared with, so it also takes the one by one walk.
void StrumExplanation::start() {
    if (groupCount() > 1 && measure().groupsAgree())
        recursionSpeakSameStrokesGroupWords(0, false);
    else
        recursionSpeakStrokesWordsOneByOne(0);
}

int StrumExplanation::groupStart(int group) const {
    return measure().startIndexArr[group];
}

// The last group has no following start and runs to the end of the measure: starts 0 and 4 with 8
// beats give [0, 4) and [4, 8).
int StrumExplanation::groupEnd(int group) const {
    return group + 1 < groupCount() ? measure().startIndexArr[group + 1] : measure().beatCount();
}

std::string StrumExplanation::laterWords(const Ranges& run) {
    std::vector<std::string> keys;
    // Begins at 1, because the first range is the one the others are compared with. A run of one
    // range gives an empty string.
    for (size_t i = 1; i < run.size(); ++i) {
        if (i > 1)
            keys.push_back("with");
        keys.push_back(words(run[i], StrumColumn));
    }
    return joinKeys(keys);
}

// Puts the later ranges before the first: a run A, B, C reads B "with" C "with2" A. The run must
// not be empty.
std::string StrumExplanation::rangeWords(const Ranges& run) {
    return joinKeys({laterWords(run), "with2", words(run.front(), StrumColumn)});
}

// Counts the groups that start before the run ends, which is the index of the next group as long
// as the starts rise. With starts 0, 2, 4, 6 and a run ending at 6 the result is 3.
int StrumExplanation::nextGroup(const Ranges& run) const {
    int count = 0;
    for (const int start : measure().startIndexArr)
        count += start < run.back().end;
    return count;
}

// True when the one line type lists every group in order and the groups match beat for beat, in
// length, rests and way of playing.
bool StrumExplanation::isUniformMeasure() const {
    const Measure& m = measure();
    if (m.lineGroupTypeIndexArrArr.size() != 1)
        return false;
    const List<int>& groups = m.lineGroupTypeIndexArrArr[0];
    if (groups.size() != groupCount())
        return false;
    for (int i = 0; i < groups.size(); ++i)
        if (groups[i] < 0 || groups[i] >= groupCount() || groupStart(groups[i]) != groupStart(i))
            return false;
    // groups[0] exists because the caller has already returned for a measure without groups.
    const int first = groups[0], length = groupEnd(first) - groupStart(first);
    for (int g = 1; g < groups.size(); ++g) {
        if (groupEnd(groups[g]) - groupStart(groups[g]) != length)
            return false;
        for (int j = 0; j < length; ++j) {
            const BeatRender& a = m.beatRenderArr[groupStart(first) + j];
            const BeatRender& b = m.beatRenderArr[groupStart(groups[g]) + j];
            const bool restA = a.isEmpty == 1, restB = b.isEmpty == 1;
            // Two rests match without further comparison, while a rest against a sounding beat
            // does not.
            if (restA != restB || (!restA && !isTheSameWayPlayTwoBeats(a, b)))
                return false;
        }
    }
    return true;
}

void StrumExplanation::recursionSpeakSameStrokesGroupWords(int k, bool isOnlySpeakArea) {
    _c.clearAllBeatHighlight();
    const int m = groupCount();
    if (k >= m) {
        // The groups are done; like groups that do not follow each other get a closing remark if
        // there are any.
        if (!analysis()._uncontinuousSameGroupsStrokeIndexsArrArrArr.empty())
            recursionSpeakAttentionStrokesWords(0);
        else
            _c.done();
        return;
    }
    if (isUniformMeasure()) {
        // In a uniform measure the first group speaks for the way all are played. Later groups
        // come here just for their stroke area, and are passed over if they have none.
        if (k == 0 || isOnlySpeakArea) {
            uniform(k, isOnlySpeakArea);
        } else if (AreaExplanation::getHasStrokeArea(measure(), groupStart(k), groupEnd(k))) {
            area(groupStart(k), groupEnd(k), step(k + 1));
        } else {
            step(k + 1)();
        }
        return;
    }
    const Ranges* found = nullptr;
    // Takes the first run that has a range starting where this group starts, and both loops stop
    // there.
    for (const Ranges& candidate : analysis()._continuousSameGroupsStrokeIndexsArrArrArr) {
        for (const BeatRange& range : candidate)
            if (range.start == groupStart(k)) {
                found = &candidate;
                break;
            }
        if (found)
            break;
    }
    const bool halves = getIsHalfAndHalf(measure(), false, true);
    if (found && !found->empty()) {
        // Copied so that the callbacks carry their own run through the pauses and the playback.
        const Ranges r = *found;
        if (halves)
            _groups.recursionSpeakHalfAndHalfWords(k, StrumColumn, [this, r, k] { halvesRun(r, k); });
        else
            run(r, k);
        return;
    }
    // When the halves are alike and separated like groups exist, the halves are explained as a
    // pair; otherwise this group is told alone.
    if (analysis()._uncontinuousSameGroupsStrokeIndexsArrArrArr.empty() || !halves)
        single(k);
    else
        _groups.recursionSpeakHalfAndHalfWords(k, StrumColumn, [this, k] { halvesSingle(k); });
}

// Says how the first group is played, plays it, then compares beats p1 to n with it before going
// on to the areas.
void StrumExplanation::uniform(int k, bool isOnlySpeakArea) {
    const int p0 = groupStart(0), p1 = groupEnd(0), n = measure().beatCount();
    sayNoWait("stroke_way_together");
    say(joinKeys({words(p0, p1, StrumColumn), "stroke_way_is"}), [this, k, isOnlySpeakArea, p0, p1, n] {
        _c.playBeatRange(p0, p1 - p0, [this, k, isOnlySpeakArea, p0, p1, n] {
            const std::string comparison =
                joinKeys({"look", words(p1, n, StrumColumn), "stroke_way_with", words(p0, p1, StrumColumn)});
            // The comparison is left out when just the areas are wanted.
            if (isOnlySpeakArea)
                uniformArea(k);
            else
                say(joinKeys({comparison, "equal"}), [this, k] { uniformArea(k); });
        });
    });
}

// Picks the shortest true account of the areas: none, all strings, the same for each beat, or
// group by group. The two middle cases speak for the whole measure and so end the explanation.
void StrumExplanation::uniformArea(int k) {
    _c.clearAllBeatHighlight();
    const int from = groupStart(k), n = measure().beatCount();
    if (!AreaExplanation::getHasStrokeArea(measure(), from, n)) {
        step(k + 1)();
        return;
    }
    if (k == 0)
        sayNoWait("stroke_area_next_look");
    if (getIsFullStroke(measure(), from, n)) {
        _c.showBeatHighlight(0, n, NoteSpan);
        _c.showTab(0, n, NoteSpan, StringTag);
        say("stroke_area_play_all", _c.done);
        return;
    }
    if (!getIsAreaEqual(measure(), from, n)) {
        // The areas differ, so this group is told alone, and the true flag keeps the following
        // steps to areas.
        area(groupStart(k), groupEnd(k), step(k + 1, true));
        return;
    }
    _c.showBeatHighlight(0, n, NoteSpan);
    _c.showTab(0, n, NoteSpan, StringTag);
    _c.showTab(0, n, StrumColumn, Arrow);
    sayNoWait("stroke_area_play_equal");
    // All areas are equal here, so the first beat of the range stands for the rest.
    const BeatRender& b = measure().beatRenderArr[from];
    const List<NoteRender>& notes = b.noteRenderArr;
    if (notes.size() > 1) {
        std::string first = AreaExplanation::stringKey(notes[0]),
                    last = AreaExplanation::stringKey(notes[notes.size() - 1]);
        // Notes run from the lowest string index up; for this direction the ends are swapped, so
        // strings 1 to 4 are said as 4 to 1.
        if (getStrokeUpDownType(b) == 0)
            std::swap(first, last);
        say(joinKeys({first, "to", last, "empty400"}), _c.done);
    } else if (notes.size() == 1) {
        say(AreaExplanation::stringKey(notes[0]), _c.done);
    } else {
        _c.done();
    }
}

// Explains a run of like groups through its first range: box it, say it, play it, state that the
// later ranges are equal, then turn to the areas. The next step starts after the whole run.
void StrumExplanation::run(const Ranges& r, int k) {
    const BeatRange first = r.front();
    _c.showBeatHighlight(first.start, first.count(), StrumColumn);
    _c.showTab(first.start, first.count(), StrumColumn, DirectionTag);
    say(joinKeys({"look", words(first, StrumColumn), "stroke_play_way_is"}), [this, r, k, first] {
        _c.playBeatRange(first.start, first.count(), [this, r, k, first] {
            // Kept as a named callback because it is reached both directly and after the sentence
            // about equal groups.
            const auto g4 = [this, r, k, first] {
                _c.pause300([this, r, k, first] {
                    const int j = nextGroup(r), m = groupCount(), n = measure().beatCount();
                    // One area for all beats is told once, over the whole measure, by the run that
                    // reaches the last group. Earlier runs move on without a word about it.
                    if (analysis().isAllBeatsStrokeAreaEqual) {
                        if (j == m) {
                            sayNoWait("stroke_area_link_nextYouCanFind");
                            area(0, n, step(j));
                        } else {
                            step(j)();
                        }
                        return;
                    }
                    const std::string look = joinKeys({"nextWeLook", words(first, NoteSpan), "stroke_area"});
                    const int from = groupStart(k);
                    // Even without an area to describe, the sentence is spoken, and this time it
                    // carries the callback that moves the walk on.
                    if (!AreaExplanation::getHasStrokeArea(measure(), from, first.end)) {
                        say(look, step(j));
                        return;
                    }
                    sayNoWait(look);
                    area(from, first.end, [this, r, k, j, from] {
                        // A run of one has no r[1], so it must leave before the last branch.
                        if (r.size() < 2) {
                            step(j)();
                        } else if (AreaExplanation::getIsAreaHalfAndHalf(measure(), from, r.back().end)) {
                            // Equal areas take one comparing sentence; otherwise the area of the
                            // later ranges, from r[1] to the end of the run, is described too.
                            say(joinKeys({"look", rangeWords(r), "stroke_area_equal"}), step(j));
                        } else {
                            sayNoWait(joinKeys({"nextWeLook", laterWords(r)}));
                            area(r[1].start, r.back().end, step(j));
                        }
                    });
                });
            };
            if (r.size() == 1) {
                g4();
                return;
            }
            say(joinKeys({"youCanSee", rangeWords(r), "stroke_play_equal"}), g4);
        });
    });
}

// Follows the sentence about two like halves, so the way of playing is not introduced again. It
// compares the ranges of the run, then describes the area of the first half and sets the second
// against it.
void StrumExplanation::halvesRun(const Ranges& r, int k) {
    const auto h2 = [this, r, k] {
        _c.pause([this, r, k] {
            const int j = nextGroup(r), m = groupCount(), n = measure().beatCount();
            if (analysis().isAllBeatsStrokeAreaEqual && j == m) {
                sayNoWait("stroke_area_link_nextYouCanFind");
                area(0, n, step(j));
                return;
            }
            // The halves end the walk.
            const int h = n / 2, after = k + m;
            // With 8 beats h is 4. With 4 groups and k = 0, after is 4, which meets the k >= m
            // test at the top of the walk.
            const bool halvesEqual = AreaExplanation::getIsAreaHalfAndHalf(measure(), 0, n);
            const std::string look = joinKeys({"nextWeLook", words(r.front(), NoteSpan), "stroke_area"});
            if (!AreaExplanation::getHasStrokeArea(measure(), groupStart(k), h)) {
                say(look, step(after));
                return;
            }
            sayNoWait(look);
            area(groupStart(k), h, [this, r, after, halvesEqual, n] {
                // Removes the marks of the first half before the second is spoken about.
                _c.clearAllBeatHighlight();
                if (halvesEqual) {
                    say(joinKeys({"look", rangeWords(r), "stroke_area_equal"}), step(after));
                } else if (r.size() > 1) {
                    // r[1] exists only when the run has two or more ranges, which the test above
                    // ensures.
                    sayNoWait(joinKeys({"nextWeLook", laterWords(r)}));
                    area(r[1].start, n, step(after));
                } else {
                    step(after)();
                }
            });
        });
    };
    if (r.size() == 1)
        h2();
    else
        say(joinKeys({"youCanSee", rangeWords(r), "stroke_play_equal"}), h2);
}

// Explains a group that belongs to no run: its words, a pause, the playback, then its area.
void StrumExplanation::single(int k) {
    const int s = groupStart(k), e = groupEnd(k);
    say(joinKeys({words(s, e, StrumColumn), "stroke_play_way_is"}), [this, k, s, e] {
        _c.pause300([this, k, s, e] {
            _c.playBeatRange(s, e - s, [this, k, s, e] {
                if (analysis().isAllBeatsStrokeAreaEqual) {
                    // An area shared by all beats waits for the last group, where it is told once
                    // for the measure.
                    if (k == groupCount() - 1) {
                        sayNoWait("stroke_area_link_nextYouCanFind");
                        area(0, measure().beatCount(), step(k + 1));
                    } else {
                        step(k + 1)();
                    }
                } else if (AreaExplanation::getHasStrokeArea(measure(), s, e)) {
                    area(s, e, step(k + 1));
                } else {
                    step(k + 1)();
                }
            });
        });
    });
}

// Explains a measure of two like halves that has no run at this group; 8 beats are compared as [4,
// 8) with [0, 4).
void StrumExplanation::halvesSingle(int k) {
    const int n = measure().beatCount(), h = n / 2, m = groupCount();
    say(joinKeys({"youCanSee", words(h, n, StrumColumn), "with2", words(0, h, StrumColumn), "stroke_play_equal"}),
        [this, k, n, h, m] {
            _c.pause300([this, k, n, h, m] {
                if (analysis().isAllBeatsStrokeAreaEqual) {
                    sayNoWait("stroke_area_link_nextYouCanFind");
                    area(0, n, step(m));
                    return;
                }
                const std::string look = joinKeys({"nextWeLook", words(0, h, NoteSpan), "stroke_area"});
                if (!AreaExplanation::getHasStrokeArea(measure(), groupStart(k), h)) {
                    // k + m is at least m for any group, so the walk over the groups ends after
                    // this sentence.
                    say(look, step(k + m));
                    return;
                }
                sayNoWait(look);
                area(groupStart(k), h, [this, k, n, h, m] {
                    say(joinKeys({"look", words(h, n, StrumColumn), "with2", words(groupStart(k), h, StrumColumn),
                                  "stroke_area_equal"}),
                        step(k + m));
                });
            });
        });
}

void StrumExplanation::recursionSpeakAttentionStrokesWords(size_t index) {
    _c.clearAllBeatHighlight();
    const auto& sets = analysis()._uncontinuousSameGroupsStrokeIndexsArrArrArr;
    // A measure of two like halves has said all there is.
    if (index >= sets.size() || getIsHalfAndHalf(measure(), false, true)) {
        _c.done();
        return;
    }
    const Ranges& set = sets[index];
    // A set of one range has nothing to be compared with and is skipped without speech.
    if (set.size() < 2) {
        recursionSpeakAttentionStrokesWords(index + 1);
        return;
    }
    // The opening "attention" is spoken for set 0 alone; joined sets after it begin directly.
    say(_areas.getSameStrokeWords1(index == 0 ? "attention" : "", set),
        [this, index] { recursionSpeakAttentionStrokesWords(index + 1); });
}

void StrumExplanation::recursionSpeakStrokesWordsOneByOne(int index) {
    _c.clearAllBeatHighlight();
    // This walk takes its groups from the sizes in lineGroupArr, not from the start indexes the
    // other walk uses.
    const List<int>& sizes = measure().lineGroupArr;
    if (index >= sizes.size()) {
        _c.done();
        return;
    }
    int s = 0;
    // The start is the sum of the sizes before it: sizes 4, 2, 2 put group 2 at beat 6.
    for (int g = 0; g < index; ++g)
        s += sizes[g];
    // Held to the beat count, in case the sizes add up to more beats than the measure has.
    const int e = std::min(s + sizes[index], measure().beatCount());
    say(joinKeys({index == 0 ? "nextWeLook" : "", words(s, e, StrumColumn), "stroke_play_way_is"}),
        [this, index, s, e] {
            _c.pause300([this, index, s, e] {
                _c.playBeatRange(s, e - s, [this, index, s, e] {
                    _c.pause300([this, index, s, e] {
                        const auto next = [this, index] { recursionSpeakStrokesWordsOneByOne(index + 1); };
                        // A group without a stroke area goes straight on, with no sentence about
                        // areas.
                        if (!AreaExplanation::getHasStrokeArea(measure(), s, e)) {
                            next();
                            return;
                        }
                        sayNoWait(joinKeys({"nextWeLook", words(s, e, NoteSpan), "stroke_area"}));
                        area(s, e, next);
                    });
                });
            });
        });
}

} // namespace app::explain
