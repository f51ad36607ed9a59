// The rhythm chain: each rhythm type introduced, its patterns handed one by one to the rhythm lesson, the changes
// between a new pattern and those learnt before it, and the score cut into sections of that type, each played twice.
#include "app/native/score/BGTParse.h"
#include "app/score/services/RhythmUtil.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/trainer/engine/LessonFlows.h"
#include "app/trainer/engine/LessonWords.h"
#include "app/voice/AICountDownUtil.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Log.h"

#include <fmt/format.h>

namespace app {

using enum AITrainerFrameType;
using Config = AITLocalizationConfig;

using lessonWords::voice;

namespace {

const char* typeWord(int rhythmType) {
    return rhythmType == 0 ? "扫弦" : "分解";
}

/// The words of each rhythm type, stroke first.
struct TypeWords {
    const char* moduleStart;  ///< Why the song needs this kind of rhythm.
    const char* typeName;     ///< "扫弦节奏型", "分解节奏型".
    const char* firstPattern; ///< "下面来学习第一个…节奏".
    const char* closingAlone; ///< The closing words when the score has only this type.
    const char* closingMixed; ///< When it has the other type too.
    const char* sectionWord;  ///< In "我们把这首歌的…部分拆分成…".
    const char* sectionDone;  ///< After a section's second pass.
};

constexpr TypeWords typeWords[2] = {
    {"chord_module_connect8", "chord_module_connect10", "chord_module_connect16", "chord_module_connect18",
     "chord_module_connect19", "play_rhythm_stroke_connection3", "engine_Section_text9"},
    {"chord_module_connect12", "chord_module_connect13", "chord_module_connect17", "chord_module_connect20",
     "chord_module_connect21", "play_rhythm_stroke_connection4", "section_congratulation_single"},
};

// Type 1 takes the second row and any other value the first, so the index stays inside the table.
// The rows must therefore stay in the order stroke, broken chord.
const TypeWords& wordsOf(int rhythmType) {
    return typeWords[rhythmType == 1 ? 1 : 0];
}

} // namespace

// Opens the part of the lesson for one rhythm type. Strokes come first: type 0 without patterns
// passes on to type 1, and type 1 without patterns ends the lesson, so the call repeats itself at
// most once. With goSpeek false the staves are shown but neither the introduction nor the first
// pattern starts.
void LessonFlows::startRhythmSpeek(int rhythmType, bool goSpeek) {
    AITrainerEngine& e = _engine;
    e.hiddenPanelList();
    e._curRhythmType = rhythmType;
    e._curRhythmIndex = 0;
    if (rhythmType == 0 && e.strokeTypeIndexList.empty()) {
        startRhythmSpeek(1, true);
        return;
    }
    if (rhythmType == 1 && e.resolveTypeIndexList.empty()) {
        e.setTitle("");
        e.allTrainerDone();
        return;
    }
    enterRhythmFrame(RhythmBrief, 0);
    RhythmUtil& rhythms = RhythmUtil::Instance();
    // The slices made so far are cleared before this type's patterns are cut, and the staves are
    // shown only after the cutting.
    rhythms.clearRhythmRenderPtr();
    const List<int> patterns = e.patternsOfType(rhythmType);
    rhythms.sliceMusicScores(patterns);
    if (TrainerView* view = e.aiTrainerScene) {
        view->hiddenChordLearnPanel();
        view->showRhythmStaves(rhythmType, patterns);
    }
    if (goSpeek)
        introduceRhythmType(rhythmType, patterns);
}

// Hands over the prompts in the order they are to be heard. The last one carries the callback that
// completes the introduction's frame and starts the first pattern, so the chain goes on only
// through it.
void LessonFlows::introduceRhythmType(int rhythmType, const List<int>& patterns) {
    AITrainerEngine& e = _engine;
    TrainerView* view = e.aiTrainerScene;
    const int count = patterns.size();
    const TypeWords& words = wordsOf(rhythmType);
    // Three stroke patterns give the banner "3种 扫弦节奏型".
    const std::string banner = fmt::format("{0}种 {1}节奏型", count, typeWord(rhythmType));
    // Broken chords also count as the first type when the song has no stroke patterns; this
    // selects the full opening instead of the linking prompt.
    const bool firstType = rhythmType == 0 || e.strokeTypeIndexList.empty();
    const std::vector<std::string> countGroup{"chord_module_connect9",
                                              Config::GetNumberTypeKey(fmt::format("{}种", count)), words.typeName};
    // The callbacks read aiTrainerScene again when they run and do nothing when it is null,
    // instead of keeping the view pointer from the time of the call.
    const auto hideBanner = bind([this] {
        if (_engine.aiTrainerScene)
            _engine.aiTrainerScene->hiddenTitlePanel();
    });
    if (firstType) {
        if (view)
            view->showTitlePanel("节奏型");
        // The general title stays up during the opening words and gives way to the banner with the
        // count when they end.
        voice().speak(words.moduleStart, bind([this, banner] {
                          if (_engine.aiTrainerScene)
                              _engine.aiTrainerScene->showTitlePanel(banner);
                      }));
    } else {
        if (view)
            view->showTitlePanel(banner);
        voice().speak("chord_module_connect14");
        voice().speak(words.moduleStart);
    }
    voice().speakGroup(countGroup, hideBanner);

    const bool otherTypeToo = rhythmType == 0 ? !e.resolveTypeIndexList.empty() : !e.strokeTypeIndexList.empty();
    if (view)
        view->hiddenChordList();
    if (count > 1)
        voice().speakGroup({otherTypeToo ? words.closingMixed : words.closingAlone});
    // A single pattern gets no closing words about several patterns, and a different last prompt
    // from the one that announces the first of many.
    const char* last = count > 1 ? words.firstPattern : "engine_text11";
    voice().speak(last, bind([this, rhythmType, patterns] {
                      _engine.setTitle(std::string(typeWord(rhythmType)) + "节奏型");
                      // The frame must be completed before the practice starts, because
                      // startRhythmPractice makes another frame current.
                      completeFrame();
                      startRhythmPractice(patterns, 0);
                  }));
}

// Teaches the pattern at `index`, or goes on to the score sections when the index is past the last
// one. With three patterns, index 3 shows the learnt staves and starts the sections.
void LessonFlows::startRhythmPractice(const List<int>& patterns, int index) {
    AITrainerEngine& e = _engine;
    e._curRhythmIndex = index;
    // Progress through the changes belongs to one pattern. The list is emptied here because
    // startRSTypeChangeStep computes it only when it finds it empty.
    e._curRSChangeIndex = 0;
    e._curRSChangeArrList = {};
    TrainerView* view = e.aiTrainerScene;
    // Reached from outside its module too, as by the developer row's skip from a chord practice, where the
    // patterns of this kind may no longer be cut: their staves would be drawn empty.
    RhythmUtil::Instance().sliceMusicScoresIfNeeded(patterns);
    if (index >= patterns.size()) {
        if (view) {
            view->hiddenMusicScore();
            view->showStudyedStaves(index, patterns, e._curRhythmType);
        }
        e.setTitle("");
        startScoreSectionSpeek(e._curRhythmType);
        return;
    }
    enterRhythmFrame(RhythmExplain, index);
    // Holds its own copies of the list and index, as it may run only after a prompt has ended.
    // When the stave is done, the changes with earlier patterns follow.
    const auto patternStart = [this, patterns, index] {
        if (TrainerView* scene = _engine.aiTrainerScene)
            scene->startRhythmStaveSpeek(patterns[index], bind([this] { startRSTypeChange(); }), patterns,
                                         _engine._curRhythmType, 0, 0);
    };
    // The first pattern and those at odd indexes start at once. At 2, 4 and so on the learnt
    // staves are shown first and their number is spoken: index 2 says "2个".
    if (index == 0 || index % 2 == 1) {
        patternStart();
        return;
    }
    if (view) {
        view->hiddenMusicScore();
        view->showStudyedStaves(index, patterns, e._curRhythmType);
    }
    voice().speakGroup({"learn_chord_connect12", lessonWords::countKey(index), "learn_chord_connect13",
                        Config::empty400, "learn_chord_connect3"},
                       bind(patternStart));
}

void LessonFlows::startRSTypeChange() {
    startRSTypeChangeStep(false);
}

// Runs one change between the new pattern and an earlier one, to listen to or to practise. The
// stave's callback leads to onRSTypeChangePracticeDone, which calls back here until the list is
// used up.
void LessonFlows::startRSTypeChangeStep(bool isPractice) {
    AITrainerEngine& e = _engine;
    const List<int> patterns = e.patternsOfType(e._curRhythmType);
    const int current = e._curRhythmIndex;
    // The first pattern has nothing before it to change with, so its practice is done straight
    // away; an index past the end is treated the same.
    if (current <= 0 || current >= patterns.size()) {
        e.rhythmPracticeDone();
        return;
    }
    if (e._curRSChangeArrList.empty()) {
        std::vector<List<int>> changes;
        // For the pattern at index 2 this collects the changes with pattern 0, then those with
        // pattern 1, in one flat list.
        for (int i = 0; i < current; ++i)
            for (const List<int>& pair :
                 RhythmUtil::Instance().calRSTypeChangeSection(e._curRhythmType, patterns[current], patterns[i]))
                changes.push_back(pair);
        e._curRSChangeArrList = changes;
    }
    // Reached with no changes at all, past the last one, or at a pair without two measures; each
    // ends the practice of this pattern.
    if (!e._curRSChangeArrList.hasIndex(e._curRSChangeIndex) || e._curRSChangeArrList[e._curRSChangeIndex].size() < 2) {
        e.rhythmPracticeDone();
        return;
    }
    showRSTypeChangeListPanel();
    const List<int>& pair = e._curRSChangeArrList[e._curRSChangeIndex];
    e.setPanelListIndex(e._curRSChangeIndex);
    // Each change has a frame to listen to it and one to practise it.
    enterRhythmFrame(isPractice ? RhythmChangePractice : RhythmChangeListen, current, e._curRSChangeIndex);
    if (TrainerView* view = e.aiTrainerScene)
        view->SetRSTypeChangeData(e._curRhythmType, pair[0], pair[1], patterns, patterns[current]);
    // Advanced only after the panel and the frame have used the current value. From here on it
    // names the next change, which is what the completion handler tests.
    ++e._curRSChangeIndex;
    const auto start = [this, isPractice] {
        if (TrainerView* scene = _engine.aiTrainerScene)
            scene->startRSTypeChangePractice(bind([this] { onRSTypeChangePracticeDone(); }), isPractice);
    };
    // Practising starts without a prompt; listening waits for its prompt to end.
    if (isPractice)
        start();
    else
        voice().speak("stroke_module_connect3", bind(start));
}

void LessonFlows::onRSTypeChangePracticeDone() {
    AITrainerEngine& e = _engine;
    // The stave has completed the change's practice frame with its grade.
    if (e._curRSChangeIndex < e._curRSChangeArrList.size()) {
        startRSTypeChangeStep(false);
        return;
    }
    // With two changes the index is now 2, one past the last row of the panel.
    e.setPanelListIndex(e._curRSChangeIndex);
    e.rhythmPracticeDone();
}

// Lists the changes by chord name. For a change from a measure with C and G to one with Am and F
// the row reads "C - F": the first name of the first measure and the last name of the second.
void LessonFlows::showRSTypeChangeListPanel() {
    AITrainerEngine& e = _engine;
    RhythmUtil& rhythms = RhythmUtil::Instance();
    const auto nameOf = [&](int measure, bool first) -> std::string {
        // When the record has its own rhythm chords, both sides use the first chord of the measure
        // and `first` plays no part. A measure or chord that is not found gives an empty name.
        if (const auto& record = e._orvescoScoreData; record && record->rhythmChordsDict) {
            const auto chords = record->rhythmChordsDict->find(measure);
            if (chords != record->rhythmChordsDict->end() && !chords->second.empty() &&
                record->chordsArr.hasIndex(chords->second[0]))
                return record->chordsArr[chords->second[0]].name;
            return "";
        }
        const List<std::string> names = rhythms.getChordNameArrWithMeasureIndex(measure);
        return names.empty() ? "" : first ? names[0] : names[names.size() - 1];
    };
    std::vector<std::string> items;
    for (const List<int>& pair : e._curRSChangeArrList)
        if (pair.size() >= 2)
            items.push_back(nameOf(pair[0], true) + " - " + nameOf(pair[1], false));
    if (e.aiTrainerScene)
        e.aiTrainerScene->showPickerList(std::move(items));
}

// Introduces the score sections of one rhythm type and then starts the first. Without sections,
// strokes pass on to the broken chords, and broken chords end the lesson.
void LessonFlows::startScoreSectionSpeek(int rhythmType) {
    AITrainerEngine& e = _engine;
    e.setTitle("");
    e.hiddenPanelList();
    e._curRhythmType = rhythmType;
    // The sections are those the frames were made from: of the patterns that are taught.
    const List<List<int>> sections = e.sectionsOfType(rhythmType);
    if (sections.empty()) {
        e._curSectionArrList = {};
        if (rhythmType == 1)
            e.allTrainerDone();
        else
            startRhythmSpeek(1, true);
        return;
    }
    e._curSectionArrList = sections;
    const TypeWords& words = wordsOf(rhythmType);
    const bool afterStroke = rhythmType == 1 && e.excavateTrackRender.strokeTypeLen != 0;
    const std::string banner = std::string(typeWord(rhythmType)) + "分段练习";
    const auto showBanner = bind([this, banner] {
        if (_engine.aiTrainerScene)
            _engine.aiTrainerScene->showTitlePanel(banner);
    });
    // After strokes the introduction is shorter: two of the prompts used for a first type are left
    // out, and the banner appears with the group itself.
    if (afterStroke) {
        voice().speakGroup({"engine_Section_text1", "chord_module_connect13", Config::empty200}, showBanner);
    } else {
        voice().speakGroup({"engine_Section_text1", words.typeName, Config::empty200, "engine_Section_text2"});
        voice().speak("link_section1", showBanner);
    }
    // The introduction has no frame of its own: the first section's frame is current while it is spoken.
    voice().speakGroup({"engine_Section_text3", words.sectionWord, "engine_Section_text4"}, bind([this] {
                           if (TrainerView* view = _engine.aiTrainerScene) {
                               // The pattern staves and the banner are removed before
                               // startScoreSection shows the section's score.
                               view->cleanRhythmStaves();
                               view->hiddenTitlePanel();
                           }
                           startScoreSection(0);
                       }));
}

// Cuts one section out of the score, shows it and plays it after a prompt. An index past the last
// section ends this rhythm type, with the same choice of what follows as when there are no
// sections.
void LessonFlows::startScoreSection(int sectionIndex) {
    AITrainerEngine& e = _engine;
    e._curSectionIndex = sectionIndex;
    if (e._curSectionArrList.empty())
        return;
    if (sectionIndex >= e._curSectionArrList.size()) {
        e.setTitle("");
        if (e.aiTrainerScene)
            e.aiTrainerScene->hiddenMusicScore();
        if (e._curRhythmType == 1)
            e.allTrainerDone();
        else
            startRhythmSpeek(1, true);
        return;
    }
    enterRhythmFrame(ScoreSplit, sectionIndex);
    // Reset for every section, because onScoreSectionGameOver tells the first pass from the second
    // by this count.
    e.scoreSectionPlayTimes = 0;
    const List<int>& section = e._curSectionArrList[sectionIndex];
    if (section.size() < 2) {
        base::logError("score section {} has no first and last measure", sectionIndex);
        return;
    }
    std::vector<int> measures;
    // Both ends belong to the section: {4, 7} gives measures 4, 5, 6 and 7.
    for (int m = section[0]; m <= section[1]; ++m)
        measures.push_back(m);
    // One slice at a time: the one before goes as this one is cut.
    if (_sectionRender >= 0 && _sectionRender == BGTParse::getMusicScoreRenderCount() - 1)
        BGTParse::removeMusicScoreRender(_sectionRender);
    // Section measures are render indexes and are converted to the score's own indexes before the
    // cut.
    BGTParse::slice(1, RhythmUtil::Instance().convertMeasureRenderIndexArrToInforIndexArr(measures));
    BGTParse::render(e.renderInfor, {e.curTrackIndex});
    // Read after rendering, when the new slice is taken to be the last render in the library.
    _sectionRender = BGTParse::getMusicScoreRenderCount() - 1;
    const MSRenderPtr render = BGTParse::getMusicScoreRenderPtr(_sectionRender);
    if (e.aiTrainerScene)
        e.aiTrainerScene->showScoreSplit(e.bgtInfor, render, nullptr, false);
    voice().speak("engine_Section_text8", bind([this] {
                      if (_engine.aiTrainerScene)
                          _engine.aiTrainerScene->playMusicScore(sectionFirstTempo(_engine.curTempo),
                                                                 bind(&LessonFlows::onScoreSectionGameOver));
                  }));
}

// At a song tempo of 100 the first pass runs at 80; at 70 the difference would be 50, so 60 is
// used.
int LessonFlows::sectionFirstTempo(int scoreTempo) {
    return std::max(60, scoreTempo - 20);
}

// Called at the end of both passes of a section. The first call prepares the second pass and
// returns; the second completes the frame and moves on to the next section.
void LessonFlows::onScoreSectionGameOver(const GameScore&) {
    AITrainerEngine& e = _engine;
    // A section is played twice whatever the grade: slower, then at the song's tempo after a count-in.
    if (e.scoreSectionPlayTimes == 0) {
        // Set before the second pass is started, so that its end takes the other branch.
        e.scoreSectionPlayTimes = 1;
        voice().speakGroup({Config::empty1000, "chord_practice1"}, bind([this] {
                               AITrainerEngine& engine = _engine;
                               const TrackRender* track = engine.msRender.trackRenderArr.find(engine.curTrackIndex);
                               // The count-in takes its metre from the first measure of the
                               // current track, or 4/4 when the track or measure is not found.
                               const MeasureRender* first = track ? track->measureRenderArr.find(0) : nullptr;
                               AICountDownUtil::Instance().Begin(
                                   engine.curTempo, first ? first->numerator : 4, first ? first->denominator : 4,
                                   bind([this] {
                                       if (_engine.aiTrainerScene)
                                           _engine.aiTrainerScene->playMusicScore(
                                               _engine.curTempo, bind(&LessonFlows::onScoreSectionGameOver));
                                   }),
                                   {}, true, true);
                           }));
        return;
    }
    voice().speakGroup({Config::empty1000, wordsOf(e._curRhythmType).sectionDone}, bind([this] {
                           // Completed first, while the frame of this section is still the current
                           // one; startScoreSection then enters the next.
                           completeFrame();
                           startScoreSection(_engine._curSectionIndex + 1);
                       }));
}

} // namespace app
