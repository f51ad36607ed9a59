// A screen and step chains that write down what the lesson engine asks of them.
#pragma once

#include "app/trainer/engine/LessonSteps.h"
#include "app/trainer/engine/TrainerView.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace app {

// Plain text entries in call order. Fakes given the same log interleave in it, so a test can check
// order across them.
struct CallLog {
    std::vector<std::string> calls;

    void add(std::string call) { calls.push_back(std::move(call)); }
    void clear() { calls.clear(); }
};

// Draws nothing. Calls are noted as text with the arguments worth checking, and most completion
// callbacks are kept for the test to fire, so a step goes on when the test says so. Overrides with
// an empty body or that merely set a field leave no entry, which matters to tests that match the
// whole log.
class FakeView : public TrainerView {
public:
    explicit FakeView(CallLog& log) : _log(log) {}

    // The callback is stored, not called; a second brief would replace one that has not been
    // fired.
    void showStaveBrief(const BgtInfor&, const MusicScoreRender&, engine::Action done) override {
        _log.add("showStaveBrief");
        briefDone = std::move(done);
    }
    void showTitlePanel(const std::string& text) override { _log.add("showTitlePanel " + text); }
    void hiddenTitlePanel() override {}
    // Not logged: `headTitle` holds the latest text, so exact matches on the log are not disturbed
    // by title changes.
    void setHeadTitle(const std::string& text) override { headTitle = text; }
    void showPickerList(std::vector<std::string> items) override { pickerItems = std::move(items); }
    // Clears the items but leaves `pickerIndex` at its last value.
    void hidePickerList() override { pickerItems.clear(); }
    void setPickerIndex(int index, base::Color) override { pickerIndex = index; }
    void showChordList(int index, const List<ChordNodeInfor>&, const List<HandModel>&) override {
        _log.add(fmt::format("showChordList {}", index));
    }
    void hiddenChordList() override {}
    void showChord(const ChordNodeInfor& chord, bool, int) override { _log.add("showChord " + chord.name); }
    void showChord2(const ChordNodeInfor& chord) override { _log.add("showChord2 " + chord.name); }
    void hiddenChord2() override {}
    void hiddenChord() override { _log.add("hiddenChord"); }
    // Logged without arguments, so presses can be counted by comparing whole entries.
    void fingerPressDown() override { _log.add("fingerPressDown"); }
    void fingerLiftUp() override { _log.add("fingerLiftUp"); }
    void startChordRecognize(const ChordNodeInfor& chord, const HandModel&, const List<uint8_t>&,
                             engine::Action gameOver) override {
        _log.add("startChordRecognize " + chord.name);
        recognized = std::move(gameOver);
    }
    // Names are joined with commas and no spaces: chords C and G give "showChordPlayGame C,G".
    void showChordPlayGame(const List<ChordNodeInfor>& chords, const List<uint8_t>&,
                           ChordGameOverEvent gameOver) override {
        std::vector<std::string> names;
        for (const ChordNodeInfor& chord : chords)
            names.push_back(chord.name);
        _log.add(fmt::format("showChordPlayGame {}", fmt::join(names, ",")));
        played = std::move(gameOver);
    }
    void startChordPlayGame() override { _log.add("startChordPlayGame"); }
    void hiddenChordLearnPanel() override {}
    void highlightChordBarre(base::Color, bool) override {}
    void highlightChordFingers(const std::vector<int>&, base::Color, bool, bool) override {}
    void show3dImage(const ChordNodeInfor& chord, float) override { _log.add("show3dImage " + chord.name); }
    void hidden3dImage() override { _log.add("hidden3dImage"); }
    // Logs how many chords were shown and drops the callback, so a test cannot continue a step
    // from here.
    void showChords(const List<ChordNodeInfor>& chords, const List<HandModel>&, engine::Action, bool) override {
        _log.add(fmt::format("showChords {}", chords.size()));
    }
    // A missing chord is logged as an empty name instead of being read out of range: a list
    // holding just E gives "showChordSwitch E " with a trailing space.
    void showChordSwitch(const List<ChordNodeInfor>& infos, int, const List<uint8_t>&, const MusicScoreRender&, float,
                         engine::Callback<void(float)> callback) override {
        _log.add(fmt::format("showChordSwitch {} {}", infos.size() > 0 ? infos[0].name : "",
                             infos.size() > 1 ? infos[1].name : ""));
        switchDone = std::move(callback);
    }
    void hiddenChordRecognize() override { _log.add("hiddenChordRecognize"); }
    void hiddenChordMoveGame() override { _log.add("hiddenChordMoveGame"); }
    void hiddenChordPlayGame() override { _log.add("hiddenChordPlayGame"); }
    void hiddenChordSwitch() override { _log.add("hiddenChordSwitch"); }
    // Shares `staveDone` with `startRSTypeChangePractice`, so the later of the two calls decides
    // what a test fires.
    void startRhythmStaveSpeek(int measureIndex, engine::Action done, const List<int>&, int rhythmType, int playType,
                               int playIndex) override {
        _log.add(fmt::format("startRhythmStaveSpeek {} {} {} {}", measureIndex, rhythmType, playType, playIndex));
        staveDone = std::move(done);
    }
    // The number of measures is logged, not which ones they are.
    void showRhythmStaves(int rhythmType, const List<int>& measures) override {
        _log.add(fmt::format("showRhythmStaves {} {}", rhythmType, measures.size()));
    }
    void showStudyedStaves(int index, const List<int>&, int) override {
        _log.add(fmt::format("showStudyedStaves {}", index));
    }
    void cleanRhythmStaves() override { _log.add("cleanRhythmStaves"); }
    // The first argument and the list are left out of the entry, so a test cannot check them
    // through the log.
    void SetRSTypeChangeData(int, int typeIndex1, int typeIndex2, const List<int>&, int rhythmIndex) override {
        _log.add(fmt::format("SetRSTypeChangeData {} {} {}", typeIndex1, typeIndex2, rhythmIndex));
    }
    // fmt writes a bool as a word, so entries end in "true" or "false".
    void startRSTypeChangePractice(engine::Action done, bool isPractice) override {
        _log.add(fmt::format("startRSTypeChangePractice {}", isPractice));
        staveDone = std::move(done);
    }
    void showScoreSplit(const BgtInfor&, MSRenderPtr, BgtRenderHandle, bool isGrammerPtr) override {
        _log.add(fmt::format("showScoreSplit {}", isGrammerPtr));
    }
    void showScore(const BgtInfor&, MSRenderPtr) override { _log.add("showScore"); }
    void playMusicScore(int tempo, GameOverDelegate gameOver) override {
        _log.add(fmt::format("playMusicScore {}", tempo));
        scoreOver = std::move(gameOver);
    }
    void hiddenMusicScore() override { _log.add("hiddenMusicScore"); }

    // These start empty, so testing one shows whether the view was asked for that step. Take a
    // callback out before calling it: the call may start another step that stores its successor in
    // the same member.
    engine::Action briefDone, staveDone, recognized;
    ChordGameOverEvent played;
    engine::Callback<void(float)> switchDone;
    GameOverDelegate scoreOver;
    // A starting text that differs from an empty title, so a test can tell "never set" from "set
    // to nothing".
    std::string headTitle = "unset";
    std::vector<std::string> pickerItems;
    // Starts at -1, which is no position in a list.
    int pickerIndex = -1;

private:
    // Not owned: the log must outlive the view, so declare it first when both are members of a
    // fixture.
    CallLog& _log;
};

// Stands in for the real step chains when the engine's own choices are tested. Each step is noted
// and returns at once, starting no game, wait or speech, so the log shows which step was chosen
// and with what arguments.
class FakeSteps : public LessonSteps {
public:
    explicit FakeSteps(CallLog& log) : _log(log) {}

    void showChordList() override { _log.add("showChordList"); }
    void startLearnChord(int chordIndex, bool skip) override {
        _log.add(fmt::format("startLearnChord {} {}", chordIndex, skip));
    }
    void startChordRecognizePractice() override { _log.add("startChordRecognizePractice"); }
    void startChordPressPractice() override { _log.add("startChordPressPractice"); }
    void startChordNullPractice() override { _log.add("startChordNullPractice"); }
    void startChordChangePractice(int changeIndex, bool goPractice) override {
        _log.add(fmt::format("startChordChangePractice {} {}", changeIndex, goPractice));
    }
    void startRhythmSpeek(int rhythmType, bool goSpeek) override {
        _log.add(fmt::format("startRhythmSpeek {} {}", rhythmType, goSpeek));
    }
    // The patterns are written in brackets ahead of the index: patterns 0 and 2 at index 1 give
    // "startRhythmPractice [0,2] 1".
    void startRhythmPractice(const List<int>& patterns, int index) override {
        _log.add(fmt::format("startRhythmPractice [{}] {}", fmt::join(patterns, ","), index));
    }
    void startRSTypeChange() override { _log.add("startRSTypeChange"); }
    void startRSTypeChangeStep(bool isPractice) override {
        _log.add(fmt::format("startRSTypeChangeStep {}", isPractice));
    }
    void startScoreSection(int sectionIndex) override { _log.add(fmt::format("startScoreSection {}", sectionIndex)); }

private:
    // Not owned; pass the view's log as well to see steps and screen calls in one order.
    CallLog& _log;
};

} // namespace app
