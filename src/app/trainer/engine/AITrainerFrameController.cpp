/*
 * Lays out a lesson as one flat list of frames, chords first and then the two rhythm modules, and
 * keeps an index into it. Jumps go through setCurrentFrame, which fires the frame callback; steps
 * that start or finish by themselves go through enterFrame and completeCurrentFrame, which fire
 * only the progress callback. All three copy the index into the study log, which is written to the
 * settings store and, when the lesson closes, posted to the server. initFrames must run first,
 * because the list, the score id and the level in the settings key come from it.
 */
#include "app/trainer/engine/AITrainerFrameController.h"

#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "app/score/services/RhythmUtil.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "base/Log.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace app {

using enum AITrainerFrameType;

namespace {

/// The chords a pattern is practised with: those on its earliest beat, in the table's teaching order.
std::vector<ChordNodeInfor> practiceChordsOf(const RSTypeChords& table) {
    // The map is ordered by beat, so its first group is the earliest beat. If chord 2 sounds on
    // beats 0 and 4 and chord 0 only on beat 4, the result is chord 2 alone; if both sound on beat
    // 0, they come in chordSortedIndex order.
    std::map<int, std::vector<ChordNodeInfor>> byBeat;
    for (const int k : table.chordSortedIndex) {
        if (!table.fretArrArr1.hasIndex(k) || !table.chordBeatIndexArrArr1.hasIndex(k)) {
            base::logError("chord {} is not in the pattern's chord table", k);
            continue;
        }
        // Only the fret and beat entries are required. A missing name or fingering leaves that
        // member empty and the chord is still taught.
        const ChordNodeInfor chord{.name = table.nameArr1.hasIndex(k) ? table.nameArr1[k] : std::string(),
                                   .baseFret = 1,
                                   .fretArr = table.fretArrArr1[k],
                                   .fingerArr = table.fingerArrArr1.hasIndex(k) ? table.fingerArrArr1[k] : List<int>()};
        for (const int beat : table.chordBeatIndexArrArr1[k]) {
            std::vector<ChordNodeInfor>& group = byBeat[beat];
            // Keeps a chord from being practised twice when the table lists an equal one again on
            // the same beat.
            if (std::ranges::find(group, chord) == group.end())
                group.push_back(chord);
        }
    }
    return byBeat.empty() ? std::vector<ChordNodeInfor>() : byBeat.begin()->second;
}

/// The rhythm changes of the pattern at `index` with those before it, as positions in the pattern list.
std::vector<std::pair<int, int>> _dealRhythmTypeChangeData(int rhythmType, int index, const List<int>& patterns) {
    const RhythmUtil& rhythms = RhythmUtil::Instance();
    // Takes a measure to its pattern's type index, then to that type's place in the list. With
    // patterns {4, 9, 15}, type 9 gives 1 and type 7 gives -1, which the caller has to filter out.
    const auto positionOf = [&](int measure) {
        const int type = rhythms.getTypeIndexWithTypeIndex(rhythmType, measure);
        const auto found = std::ranges::find(patterns, type);
        return found == patterns.end() ? -1 : static_cast<int>(found - patterns.begin());
    };
    std::vector<std::pair<int, int>> changes;
    for (int i = 0; i < index; ++i)
        for (const List<int>& pair : rhythms.calRSTypeChangeSection(rhythmType, patterns[index], patterns[i]))
            if (pair.size() >= 2)
                changes.emplace_back(positionOf(pair[0]), positionOf(pair[1]));
    return changes;
}

} // namespace

// The reference points into the vector, so finish filling the frame before the next append, which
// may move the elements. frameIndex stays 0 until initFrames numbers the finished list.
AITrainerFrame& AITrainerFrameController::append(AITrainerFrameModule module, AITrainerFrameType type) {
    AITrainerFrame& frame = _aiTrainerFrames.emplace_back();
    frame.module = module;
    frame.type = type;
    frame.moduleName = NameOfFrameModule(module);
    frame.typeName = NameOfFrameType(type);
    return frame;
}

void AITrainerFrameController::initFrames(AITrainerEngine& engine, const std::string& scoreId, int scoreLevel,
                                          std::string_view, const List<ChordNodeInfor>& chordNodeInforArr,
                                          AITrainerFrameChanged changedCallback) {
    _scoreId = scoreId;
    _scoreLevel = scoreLevel;
    _chordInfoArr = chordNodeInforArr;
    _onFrameChanged = std::move(changedCallback);
    // A new list rather than a cleared one, so whoever still holds the previous pointer keeps its
    // entries.
    _rhythmInforArr = std::make_shared<std::vector<RhythmInfor>>();
    _aiTrainerFrames.clear();

    append(AITrainerFrameModule::StaveBrief, StaveBrief);
    append(AITrainerFrameModule::Chord, ChordList);
    for (int i = 0; i < chordNodeInforArr.size(); ++i)
        addChordFrames(engine, chordNodeInforArr[i], i);
    append(AITrainerFrameModule::Chord, ChordDone);
    _addRhythmFrames(engine, AITrainerFrameModule::StrokeRhythm);
    _addRhythmFrames(engine, AITrainerFrameModule::ResolveRhythm);
    append(AITrainerFrameModule::StaveBrief, LessonEnd);
    // Numbering waits until the list is complete, so that frameIndex equals the position in the
    // vector. With two chords and no chord changes, the chords take frames 2 to 5 and 6 to 9, and
    // ChordDone is 10.
    for (int i = 0; i < getFrameCount(); ++i)
        _aiTrainerFrames[i].frameIndex = i;

    // Starts a new log with no studied frames, after the rhythm frames have filled
    // _rhythmInforArr. _lastStudylogs is left alone, as saveLogs may still need its place.
    _studyLogs = StudyLogs{.scoreId = scoreId, .chordInforArr = chordNodeInforArr, .rhythmInforArr = _rhythmInforArr};
}

// A chord gets four frames plus two for each of its change pairs, so two pairs make eight. All
// share the chord's dataIndex; the first four hold the shape as payload, the change frames the
// pair's position.
void AITrainerFrameController::addChordFrames(AITrainerEngine& engine, const ChordNodeInfor& chord, int chordIndex) {
    for (const AITrainerFrameType type : {ChordExplain, ChordPlay, ChordPress, ChordPractice}) {
        AITrainerFrame& frame = append(AITrainerFrameModule::Chord, type);
        frame.dataIndex = chordIndex;
        frame.chordNameArr = {chord.name};
        frame.dataName = chord.name;
        frame.data = chord;
        frame.isPractice = type == ChordPractice;
    }
    const List<ChordPair> pairs = engine.getChordChangeListWithChordIndex(chordIndex);
    for (int c = 0; c < pairs.size(); ++c) {
        for (const AITrainerFrameType type : {ChordChangeExplain, ChordChangePractice}) {
            AITrainerFrame& frame = append(AITrainerFrameModule::Chord, type);
            frame.dataIndex = chordIndex;
            frame.chordNameArr = {pairs[c][0].name, pairs[c][1].name};
            frame.dataName = pairs[c][0].name + "-" + pairs[c][1].name;
            frame.data = c;
            frame.isPractice = type == ChordChangePractice;
        }
    }
}

void AITrainerFrameController::_addRhythmFrames(AITrainerEngine& engine, AITrainerFrameModule module) {
    const List<int> patterns = engine.patternsOfType(rhythmTypeOf(module));
    // A rhythm type without patterns adds nothing at all, not even its brief or its sections.
    if (patterns.empty())
        return;
    RhythmUtil& rhythms = RhythmUtil::Instance();
    rhythms.sliceMusicScores(patterns);
    append(module, RhythmBrief);
    for (int p = 0; p < patterns.size(); ++p)
        addPatternFrames(module, patterns, p);

    const List<List<int>> sections = engine.sectionsOfType(rhythmTypeOf(module));
    for (int s = 0; s < sections.size(); ++s) {
        // The title counts from 1 and dataIndex from 0, so "分段1" is section 0.
        AITrainerFrame& frame = append(module, ScoreSplit);
        frame.dataIndex = s;
        frame.dataName = fmt::format("分段{}", s + 1);
        frame.data = sections[s];
    }
    rhythms.clearRhythmRenderPtr();
}

AITrainerFrame& AITrainerFrameController::appendPatternFrame(AITrainerFrameModule module, AITrainerFrameType type,
                                                             int index, int measure) {
    AITrainerFrame& frame = append(module, type);
    frame.dataIndex = index;
    // The change frames in addPatternFrames replace this single measure with the two patterns they
    // join.
    frame.rsIndexArr = {measure};
    return frame;
}

void AITrainerFrameController::addPatternFrames(AITrainerFrameModule module, const List<int>& patterns, int p) {
    RhythmUtil& rhythms = RhythmUtil::Instance();
    const int rhythmType = rhythmTypeOf(module);
    const int m = patterns[p];
    _rhythmInforArr->push_back({static_cast<int>(module), m, rhythms.getRSModelStr(m)});
    for (const AITrainerFrameType type : {RhythmExplain, RhythmListen, RhythmTry}) {
        AITrainerFrame& frame = appendPatternFrame(module, type, p, m);
        frame.dataName = fmt::format("节奏{}", p + 1);
        // Here the payload is the measure itself, while the later frames of the pattern hold a
        // position in a list. An `item` given to enterFrame has to follow the same distinction.
        frame.data = m;
    }

    // Listened to once with its first chord, then practised with each chord of its earliest beat.
    const RSTypeChords table = rhythms.getRSTypeChords(rhythmType, m);
    const std::vector<ChordNodeInfor> chords = practiceChordsOf(table);
    // Chords C and G give three frames: listen with C, practise C (payload 0) and practise G
    // (payload 1). Without chords there are none.
    for (int q = 0; q < static_cast<int>(chords.size()); ++q) {
        for (const AITrainerFrameType type : {RhythmChordListen, RhythmChordPractice}) {
            if (type == RhythmChordListen && q > 0)
                continue;
            AITrainerFrame& frame = appendPatternFrame(module, type, p, m);
            frame.chordNameArr = {chords[q].name};
            frame.dataName = fmt::format("节奏{0}:{1}", p + 1, chords[q].name);
            frame.data = type == RhythmChordListen ? 0 : q;
            frame.isPractice = type == RhythmChordPractice;
        }
    }

    if (!table.chordChangeSortedIndex.empty()) {
        const List<ChordPair> pairs = RhythmChordChanges::dealChordChangeData(table, m);
        for (int c = 0; c < pairs.size(); ++c) {
            AITrainerFrame& frame = appendPatternFrame(module, RhythmChordChangePractice, p, m);
            frame.chordNameArr = {pairs[c][0].name, pairs[c][1].name};
            frame.dataName = fmt::format("节奏{0}:{1}-{2}", p + 1, pairs[c][0].name, pairs[c][1].name);
            frame.data = c;
            frame.isPractice = true;
        }
    }

    if (p == 0)
        return;
    const auto changes = _dealRhythmTypeChangeData(rhythmType, p, patterns);
    for (int k = 0; k < static_cast<int>(changes.size()); ++k) {
        const auto [a, b] = changes[k];
        // A change that touches a pattern outside the list is dropped, but k still advances. If
        // change 1 of three is dropped, the others keep payloads 0 and 2, their positions in the
        // full change list.
        if (!patterns.hasIndex(a) || !patterns.hasIndex(b)) {
            base::logError("rhythm change {} of pattern {} meets a pattern that is not taught", k, m);
            continue;
        }
        for (const AITrainerFrameType type : {RhythmChangeListen, RhythmChangePractice}) {
            AITrainerFrame& frame = appendPatternFrame(module, type, p, m);
            // rsIndexArr names the two patterns joined, while dataIndex remains p, the later
            // pattern that brought the change in.
            frame.rsIndexArr = {patterns[a], patterns[b]};
            frame.dataName = fmt::format("节奏{0}-节奏{1}", a + 1, b + 1);
            frame.data = k;
            frame.isPractice = type == RhythmChangePractice;
        }
    }
}

AITrainerFrame AITrainerFrameController::getFrame(int index) const {
    if (index < 0 || index >= getFrameCount()) {
        base::logError("no lesson frame {} of {}", index, getFrameCount());
        // The empty frame has frameIndex 0 and type StaveBrief, like the real first frame, but its
        // labels are empty.
        return {};
    }
    return _aiTrainerFrames[index];
}

AITrainerFrame AITrainerFrameController::setCurrentFrame(int frameIndex) {
    if (_aiTrainerFrames.empty()) {
        base::logError("setCurrentFrame({}) on a lesson without frames", frameIndex);
        return {};
    }
    // Out-of-range requests stop at the ends: with 10 frames, 12 becomes 9 and -1 becomes 0.
    // goNextFrame on the last frame therefore runs that frame again.
    _currentFrameIndex = std::max(std::min(frameIndex, getFrameCount() - 1), 0);
    // Calling through a local copy lets the handler replace _onFrameChanged while it runs.
    const AITrainerFrameChanged changed = _onFrameChanged;
    changed(_currentFrameIndex, _aiTrainerFrames[_currentFrameIndex]);
    // Comes after the handler, which may itself move the index; the log and the returned frame
    // then follow where it ended up.
    keepPlace();
    return getFrame(_currentFrameIndex);
}

bool AITrainerFrameController::enterFrame(AITrainerFrameType type, int dataIndex, std::optional<int> item,
                                          std::optional<AITrainerFrameModule> module) {
    const auto matches = [&](const AITrainerFrame& frame) {
        // Both rhythm modules count patterns from 0, so `module` is what separates pattern 0 of
        // one from pattern 0 of the other. The -1 fallback stops a frame without a position from
        // matching item 0.
        return frame.type == type && frame.dataIndex == dataIndex && (!module || frame.module == *module) &&
               (!item || frame.dataAsInt(-1) == *item);
    };
    // From the current frame on first: a step that is entered has usually just been reached.
    int found = -1;
    // The search wraps round: with 10 frames and the current one at 7 it looks at 7, 8, 9, 0 and
    // on to 6. An empty list skips the loop, so the modulo never divides by zero.
    for (int step = 0; step < getFrameCount() && found < 0; ++step) {
        const int i = (_currentFrameIndex + step) % getFrameCount();
        if (matches(_aiTrainerFrames[i]))
            found = i;
    }
    if (found < 0) {
        base::logWarning("the lesson has no frame {} of item {} {}", NameOfFrameType(type), dataIndex,
                         item.value_or(-1));
        return false;
    }
    const bool moved = found != _currentFrameIndex;
    _currentFrameIndex = found;
    keepPlace();
    // Entering the frame that is already current succeeds silently, so a step may announce itself
    // after a jump without a second progress call.
    if (moved)
        reportProgress();
    return true;
}

void AITrainerFrameController::completeCurrentFrame(bool isPass) {
    if (_aiTrainerFrames.empty()) {
        base::logError("completeCurrentFrame on a lesson without frames");
        return;
    }
    const AITrainerFrame& current = _aiTrainerFrames[_currentFrameIndex];
    if (current.isPractice) {
        // The result goes on a copy, so the frame in the list stays unmarked, and practising it
        // again adds another entry to the log.
        AITrainerFrame done = current;
        done.isPassed = isPass;
        _studyLogs.studyedFrames.push_back(done);
        base::logWarning("记录完成一个练习");
    }
    // On the last frame the index stays put, and progress is still reported.
    _currentFrameIndex = std::min(_currentFrameIndex + 1, getFrameCount() - 1);
    reportProgress();
    keepPlace();
}

void AITrainerFrameController::keepPlace() {
    _studyLogs.currentFrameIndex = _currentFrameIndex;
    // Frame 0 is not stored, so merely opening a lesson does not overwrite the place kept from an
    // earlier visit.
    if (_currentFrameIndex >= 1)
        engine::settings().setString(settingsKey(), _studyLogs.toJsonText());
}

// Needs a non-empty list; enterFrame has found a frame and completeCurrentFrame has checked for
// one before calling.
void AITrainerFrameController::reportProgress() const {
    const AITrainerFrameChanged progress = _onProgressChanged;
    progress(_currentFrameIndex, _aiTrainerFrames[_currentFrameIndex]);
}

std::string AITrainerFrameController::settingsKey() const {
    return StudyLogs::settingsKey(_scoreId, UserHelper::Instance().uid(), _scoreLevel);
}

void AITrainerFrameController::saveLogs(float studyTime) {
    // Drops the fraction: 59.9 becomes 59, and 0.8 becomes 0, which counts as no study time in the
    // posting test below.
    _studyLogs.duration = static_cast<int>(std::trunc(studyTime));
    // A visit that never got past the first frame leaves the place where the last one stopped: the server keeps one
    // log per score, and the next visit offers its place again.
    if (_studyLogs.currentFrameIndex < 1)
        _studyLogs.currentFrameIndex = _lastStudylogs.currentFrameIndex;
    // Built after the place has been settled, so the store and the server receive the same text.
    // If this visit stayed on frame 0 and the last log stopped at 6, both say 6.
    const std::string text = _studyLogs.toJsonText();
    base::logInfo("saveLogs= {}", text);
    if (_studyLogs.currentFrameIndex >= 1) {
        engine::settings().setString(settingsKey(), text);
        engine::settings().save();
    }
    // Posting needs a finished practice or a duration of at least 1. The test follows the local
    // save, so a very short visit can still keep its place in the store.
    if (_studyLogs.studyedFrames.empty() && _studyLogs.duration < 1)
        return;
    // The request is not bound to the scene: it goes on, and reports, after the lesson has closed.
    APIRequest::Create()->Send(Post, "records/create",
                               {{"score_id", _scoreId.empty() ? "0" : _scoreId},
                                {"type", "1"},
                                {"data", text},
                                {"version", std::to_string(_scoreLevel)}},
                               [](const APIReply&) { base::logError("save to server"); });
}

// Only reports the place and does not move there. The log it reads becomes the fallback for
// saveLogs; without a stored entry, _lastStudylogs keeps what it had.
int AITrainerFrameController::checkLocalData() {
    const std::string key = settingsKey();
    if (!engine::settings().has(key))
        return 0;
    _lastStudylogs = StudyLogs::fromJsonText(engine::settings().getString(key));
    return _lastStudylogs.currentFrameIndex;
}

int AITrainerFrameController::recoverSavedData(std::string_view data) {
    // Replaces the same log that checkLocalData fills, so whichever of the two ran last decides
    // the place saveLogs falls back on.
    _lastStudylogs = StudyLogs::fromJsonText(data);
    return _lastStudylogs.currentFrameIndex;
}

} // namespace app
