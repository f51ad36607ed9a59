// The chord learning chain: the song's chords, then each chord with its sound and the explanation of its hand shape,
// finger by finger or as a move from the chord before, with words of encouragement between them. The frame helpers
// that every chain uses come first.
#include "app/records/ChordTools.h"
#include "app/sounds/MidiUtil.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/engine/LessonDelays.h"
#include "app/trainer/engine/LessonFlows.h"
#include "app/trainer/engine/LessonWords.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "base/Log.h"

#include <fmt/format.h>

namespace app {

using AITTS::AITTSPlayer;
using enum AITrainerFrameType;
using Keys = std::vector<std::string>;
using Config = AITLocalizationConfig;
using namespace lessonWords;

namespace {

// Runs the chord lesson as a chain in which each step queues speech and hands the next step over
// as a callback. playOneChordSound copies the chord, the one before it and the hand model into
// members that the later steps read, so it has to run first. Comparing the two hand shapes then
// picks the branch: a shape that only moves is shown as a move and leads straight to the play
// practice, while a new shape is built finger by finger and leads to the recognition game. An
// index past the last chord closes the module and starts the rhythm part.
const base::Color red{1, 0, 0, 1};

void append(Keys& keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
}

} // namespace

// Without a frame controller this does nothing and the step still runs.
void LessonFlows::enterFrame(AITrainerFrameType type, int dataIndex, std::optional<int> item) {
    if (AITrainerFrameController* frames = _engine.FrameController())
        frames->enterFrame(type, dataIndex, item);
}

// The module comes from _curRhythmType, so that type must be set before a rhythm step enters its
// frame.
void LessonFlows::enterRhythmFrame(AITrainerFrameType type, int dataIndex, std::optional<int> item) {
    if (AITrainerFrameController* frames = _engine.FrameController())
        frames->enterFrame(type, dataIndex, item, rhythmModuleOf(_engine._curRhythmType));
}

void LessonFlows::completeFrame() {
    if (AITrainerFrameController* frames = _engine.FrameController())
        frames->completeCurrentFrame(true);
}

std::vector<std::string> LessonFlows::nameKeys(const ChordNodeInfor& chord) const {
    return AITTSPlayer::calChordNamePathArr(AITTS::ChordNameUtils::calChordSpeakName(chord.name));
}

// Here i is both the index of the next chord and the number already done, and n is the total. An
// empty result means that the lesson goes on without a pause.
std::vector<std::string> LessonFlows::encouragementOf(int i, int n) {
    if (i <= 0)
        return {};
    // The order of the tests decides ties. With n = 12, i = 6 takes the half-way branch, i = 9 the
    // three-left branch and i = 3 the counting one. With n = 6, i = 3 fits both of the first two
    // and the half-way branch wins. Integer division makes 3 the half of 7 as well.
    if (i % 3 == 0) {
        if (i == n / 2)
            return {"learn_chord_connect7", Config::empty400, "learn_chord_connect1"};
        if (n - i == 3)
            return {"learn_chord_connect8", Config::empty400, "learn_chord_connect2"};
        return {"learn_chord_connect9",
                countKey(i),
                "chord",
                Config::empty200,
                "learn_chord_connect10",
                Config::empty400,
                i % 2 == 1 ? "learn_chord_connect4" : "learn_chord_connect3"};
    }
    // Reached only when i is no multiple of three: n = 12 and i = 11 gets these words, but n = 7
    // and i = 6 has already returned the counting phrase.
    if (n - i == 1)
        return {"learn_chord_connect11", Config::empty400, "learn_chord_connect5"};
    return {};
}

void LessonFlows::showChordList() {
    AITrainerEngine& engine = _engine;
    enterFrame(ChordList, 0);
    if (!engine.aiTrainerScene)
        return;
    // The chain continues from this callback only. The list's frame is completed before
    // startLearnChord enters the frame of chord 0.
    engine.aiTrainerScene->showChords(engine._chordInfoArr, engine._handModelArr, bind([this] {
                                          base::logWarning("开始学习和弦");
                                          _engine.aiTrainerScene->hiddenChordList();
                                          _engine.showChordListPanel();
                                          completeFrame();
                                          startLearnChord(0, false);
                                      }),
                                      true);
}

// ignoreCount leaves out the encouragement; the frame dispatch passes true when it starts a chord
// directly. Both ways through end in playOneChordSound.
void LessonFlows::startLearnChord(int i, bool ignoreCount) {
    AITrainerEngine& engine = _engine;
    engine.setTitle("和弦");
    engine._curLearnChordIndex = i;
    const int n = engine._chordInfoArr.size();
    // This is the regular way out of the chord module: the index is raised after each chord, and
    // the dispatch passes the chord count itself to get here.
    if (i >= n)
        return endChordModule(i);
    enterFrame(ChordExplain, i);

    const Keys encouragement = ignoreCount ? Keys() : encouragementOf(i, n);
    if (encouragement.empty() || !engine.aiTrainerScene) {
        engine.showChordListPanel();
        engine.setPanelListIndex(i);
        return playOneChordSound(i);
    }
    // The picker gives way to the full chord list while the encouragement is spoken, and the
    // callback swaps them back before the chord is played.
    engine.hiddenPanelList();
    engine.aiTrainerScene->showChordList(i, engine._chordInfoArr, engine._handModelArr);
    engine.aiTrainerScene->hiddenChordLearnPanel();
    voice().speakGroup(encouragement, bind([this, i] {
                           _engine.aiTrainerScene->hiddenChordList();
                           _engine.showChordListPanel();
                           _engine.setPanelListIndex(i);
                           playOneChordSound(i);
                       }));
}

void LessonFlows::playOneChordSound(int i) {
    AITrainerEngine& engine = _engine;
    const ChordNodeInfor* chord = engine._chordInfoArr.find(i);
    if (!chord) {
        base::logError("the lesson has no chord {}", i);
        return;
    }
    // Kept as members because the callbacks of the following steps run after this method has
    // returned.
    _chord = *chord;
    // The first chord gets an empty predecessor, which clears whatever an earlier run left in the
    // member.
    _previous = i > 0 ? engine._chordInfoArr[i - 1] : ChordNodeInfor{};
    _handModel = engine._handModelArr.hasIndex(i) ? engine._handModelArr[i] : HandModel{};
    if (engine.aiTrainerScene) {
        engine.aiTrainerScene->showChord(_chord, true, i);
        engine.aiTrainerScene->hidden3dImage();
    }
    Keys keys{"learn_chord_connection1", Config::empty200};
    append(keys, nameKeys(_chord));
    append(keys, {Config::empty600, "learn_chord_connection2"});
    voice().speakGroup(keys, bind([this] {
                           MidiUtil::Instance().PlayChordInforInterval(_chord, 0.5f);
                           // Open strings, at fret 0, count as sounding and negative frets do not.
                           // With five sounding strings the delay is (1 + 5) * 0.5 = 3, one
                           // interval more than there are strings, before the whole chord is
                           // played.
                           const auto sounding =
                               std::ranges::count_if(_chord.fretArr, [](int fret) { return fret >= 0; });
                           LessonDelays::after(static_cast<float>(1 + sounding) * 0.5f, bind([this] {
                                                   MidiUtil::Instance().PlayChordInfor(_chord, false);
                                                   LessonDelays::after(1, bind(&LessonFlows::chordSoundPlayOver));
                                               }));
                       }));
}

// Chord 0 has nothing to be compared with, so it takes the new-shape branch as long as
// HandCompare_None ranks below the threshold.
void LessonFlows::chordSoundPlayOver() {
    const HandCompare compare =
        _engine._curLearnChordIndex > 0
            ? ChordUtils::isEqualHandModel(_chord.fretArr, _chord.fingerArr, _previous.fretArr, _previous.fingerArr)
            : HandCompare_None;
    // This relies on the order of the enum's values: the results that sameShapeExplanation can
    // describe must not rank below HandCompare_LeftRightUpDwown. Inserting or moving a value can
    // change the branch taken.
    if (compare >= HandCompare_LeftRightUpDwown)
        sameShapeExplanation(compare);
    else
        newShapeExplanation();
}

// Queues the whole explanation at once, in the order in which it is to be heard. Work that belongs
// to a certain moment, such as changing the 3D image, sits in the callback of the sentence it
// follows.
void LessonFlows::sameShapeExplanation(HandCompare compare) {
    TrainerView* view = _engine.aiTrainerScene;
    if (view) {
        // The previous chord takes the main diagram and the new one the second, which
        // showChordMove hides when the comparison ends.
        view->showChord(_previous, false, -1);
        view->showChord2(_chord);
    }
    Keys same{"learn_chord_connection3"};
    append(same, nameKeys(_previous));
    same.push_back("learn_chord_connection4");
    voice().speakGroup(same);
    voice().speak("learn_chord_connection5", bind([this] {
                      if (_engine.aiTrainerScene)
                          _engine.aiTrainerScene->show3dImage(_previous, 0.2f);
                  }));
    Keys holding{"learn_chord_connection6"};
    append(holding, nameKeys(_previous));
    holding.push_back("learn_chord_connection7");
    voice().speakGroup(holding, bind([this] {
                           if (_engine.aiTrainerScene)
                               _engine.aiTrainerScene->show3dImage(_chord, 0.3f);
                       }));

    // The sign of each distance picks the direction word and its absolute value the count. For an
    // UpDown result, f = 2 gives "up", "move" and countKey(2), and f = -1 gives "strokeDown",
    // "move" and countKey(1).
    const int f = ChordTools::calHandMoveFret(_previous.fretArr, _chord.fretArr);
    const int s = ChordTools::calHandMoveString(_previous.fretArr, _chord.fretArr);
    Keys move;
    // An UpDown result with no fret distance matches none of the branches, so move stays empty and
    // no direction is named.
    if (compare == HandCompare_UpDown && f != 0)
        move = {"learn_chord_connection10",
                f > 0 ? "up" : "strokeDown",
                "move",
                countKey(std::abs(f)),
                "learn_chord_connection9",
                Config::empty400,
                Config::empty400};
    else if (compare == HandCompare_LeftRight)
        move = {"learn_chord_connection8",   s > 0 ? "right" : "left", "move",
                stringCountKey(std::abs(s)), Config::empty400,         Config::empty400};
    else if (compare == HandCompare_LeftRightUpDwown)
        move = {"learn_chord_connection8",
                f > 0 ? "up" : "strokeDown",
                s > 0 ? "right" : "left",
                "move",
                stringCountKey(std::abs(s)),
                countKey(std::abs(f)),
                "learn_chord_connection9",
                Config::empty400,
                Config::empty400};
    voice().speakGroup(move);

    Keys thisIs{"learn_chord_connection11"};
    append(thisIs, nameKeys(_chord));
    thisIs.push_back("learn_chord_connection12");
    voice().speakGroup(thisIs);
    // The counter is also used by the press drill, so it has to be zeroed before the first
    // showChordMove, which reads it to know its round.
    voice().speak("learn_chord_connection13", bind([this] {
                      _engine._preseeStringTimes = 0;
                      showChordMove(_previous, _chord);
                  }));
}

// Calls itself through the voice callback. Rounds 0 to 5 show the two chords in turn, three times
// each, and the seventh call, with r = 6, ends the step.
void LessonFlows::showChordMove(const ChordNodeInfor& chord1, const ChordNodeInfor& chord2) {
    const int r = _engine._preseeStringTimes++;
    if (r < 6) {
        const ChordNodeInfor& shown = r % 2 == 0 ? chord1 : chord2;
        if (_engine.aiTrainerScene)
            _engine.aiTrainerScene->show3dImage(shown, 0.02f);
        voice().speakGroup(nameKeys(shown), {}, true);
        // The callback that starts the next round hangs on a group queued behind the chord's name,
        // not on the name itself. It captures both chords by value, because the reference
        // parameters may not be used after this call.
        voice().speakGroup({Config::empty1000}, bind([this, chord1, chord2] { showChordMove(chord1, chord2); }), false,
                           Config::empty0);
        return;
    }
    // This branch goes straight to the play practice and leaves out the recognition game and the
    // press drill that follow a new shape.
    voice().speakGroup({Config::empty1000}, bind([this] {
                           if (_engine.aiTrainerScene)
                               _engine.aiTrainerScene->hiddenChord2();
                           completeFrame();
                           startChordNullPractice();
                       }),
                       false, Config::empty0);
}

// Gathers one spoken group from the hand model's flags. The highlights are switched on while the
// group is being built and switched off in its callback, so they stay visible during the speech.
void LessonFlows::newShapeExplanation() {
    TrainerView* view = _engine.aiTrainerScene;
    const bool hard = _handModel.majCoef > 1 || _handModel.isBar;
    Keys keys{Config::empty400, Config::empty400, "learn_chord_connection21",
              hard ? "learn_chord_connection15" : "learn_chord_connection14"};
    std::vector<int> marked;
    if (_handModel.isBar) {
        append(keys, {"learn_chord_connection16", Config::empty600});
        if (view)
            view->highlightChordBarre(red, true);
    }
    const int strings = _engine.curStringNum;
    if (_handModel.isJam) {
        // Turns the model's index into a spoken string number, counted from the other side. With
        // six strings and jamIndex 2, j is 4: strings 4 and 5 are named, and the highlight, which
        // counts from zero, gets 3.
        const int j = strings - _handModel.jamIndex;
        append(keys, {"learn_chord_connection17", stringKey(j), "learn_chord_connection18", Config::empty200,
                      stringKey(j + 1), "learn_chord_connection22", Config::empty600, Config::empty400});
        marked = {j - 1};
        if (view)
            view->highlightChordFingers(marked, red, true, true);
    }
    if (_handModel.isUnstable) {
        // The same conversion: with six strings, unStableIndex 5 gives string 1 and highlight
        // index 0.
        const int u = strings - _handModel.unStableIndex;
        append(keys, {stringKey(u), "learn_chord_connection19", Config::empty600, Config::empty400});
        marked = {u - 1};
        if (view)
            view->highlightChordFingers(marked, red, true, true);
    }
    if (_handModel.isThumb)
        append(keys, {"learn_chord_connection20", Config::empty600, Config::empty400});
    voice().speakGroup(keys, bind([this, marked] {
                           if (TrainerView* shown = _engine.aiTrainerScene) {
                               shown->show3dImage(_chord, 2);
                               shown->highlightChordBarre(red, false);
                               if (!marked.empty())
                                   shown->highlightChordFingers(marked, red, false, true);
                           }
                       }));
    // Queued as a group of its own behind the explanation, so placing the fingers starts after the
    // highlights have been cleared.
    voice().speakGroup({"chord_finger_connection7"}, bind(&LessonFlows::placeFingers), false, Config::empty0);
}

// Prepares one sentence per string to be pressed, ordered by finger and then by string. For frets
// {0, 1, 0, 2, 3, 0} with fingers {0, 1, 0, 2, 3, 0} and no barre, that gives strings 2, 4 and 5
// with fingers 1, 2 and 3.
void LessonFlows::placeFingers() {
    const CrossFinger barre = ChordTools::findCrossFinger(_chord.fretArr, _chord.fingerArr);
    _placements.clear();
    _placement = 0;
    for (int finger = 0; finger <= 4; ++finger)
        for (int k = 0; k < _chord.fretArr.size(); ++k) {
            const int fret = _chord.fretArr[k];
            // Open and unplayed strings need no finger, and the barre finger is left out because
            // it gets one sentence for its whole range. The index check allows a finger array
            // shorter than the fret array.
            if (_chord.fingerArr.hasIndex(k) && _chord.fingerArr[k] == finger && fret > 0 &&
                finger != barre.crossFringer)
                _placements.push_back({k + 1,
                                       {Config::GetFingerKey(finger), "chord_finger_connection0", stringKey(k + 1),
                                        fretKey(fret), Config::empty600}});
        }
    // A barre needs at least two strings and a real finger. It is spoken before the single
    // fingers, with its zero-based ends raised by one to string numbers.
    if (barre.crossNum >= 2 && barre.crossFringer >= 1) {
        if (_engine.aiTrainerScene)
            _engine.aiTrainerScene->highlightChordBarre(_engine.chordLightColor, true);
        voice().speakGroup({Config::GetFingerKey(barre.crossFringer), "chord_finger_connection1",
                            stringKey(barre.crossStart + 1), "to", stringKey(barre.crossEnd + 1), "up",
                            Config::empty400},
                           bind([this] {
                               if (_engine.aiTrainerScene)
                                   _engine.aiTrainerScene->highlightChordBarre(_engine.chordLightColor, false);
                               nextPlacement();
                           }));
        // The callback above starts the placements; going on from here as well would run the chain
        // twice.
        return;
    }
    nextPlacement();
}

// _placement is the cursor through the prepared sentences. It moves on before the speech starts,
// so the callback finds the next one, and an empty list goes directly to endPlacement.
void LessonFlows::nextPlacement() {
    if (_placement >= _placements.size())
        return endPlacement();
    const Placement& placement = _placements[_placement++];
    // Placements hold string numbers from 1, while the highlight takes indexes from 0.
    if (_engine.aiTrainerScene)
        _engine.aiTrainerScene->highlightChordFingers({placement.string - 1}, _engine.chordLightColor, true, true);
    voice().speakGroup(placement.keys, bind(&LessonFlows::nextPlacement));
}

void LessonFlows::endPlacement() {
    voice().speakGroup({Config::empty100}, bind([this] {
                           // The empty list with highlighting off removes the mark left by the
                           // last placement.
                           if (_engine.aiTrainerScene)
                               _engine.aiTrainerScene->highlightChordFingers({}, {1, 1, 1, 1}, false, true);
                           voice().speak(_engine._curLearnChordIndex == 0 ? "chord_module_connect1"
                                                                          : "chord_module_connect2",
                                         bind([this] {
                                             // Completes the explanation's frame, which has stayed
                                             // current since startLearnChord, before the
                                             // recognition step enters its own.
                                             completeFrame();
                                             startChordRecognizePractice();
                                         }));
                       }));
}

// chordIndex is the position shown in the final chord list, while the frame itself is entered with
// index 0.
void LessonFlows::endChordModule(int chordIndex) {
    AITrainerEngine& engine = _engine;
    enterFrame(ChordDone, 0);
    engine.hiddenPanelList();
    if (engine.aiTrainerScene) {
        engine.aiTrainerScene->showChordList(chordIndex, engine._chordInfoArr, engine._handModelArr);
        engine.aiTrainerScene->hiddenChordLearnPanel();
    }
    engine.setTitle("");
    for (const char* key : {"learn_chord_connect6", "link_thythn_stroke4", "link_thythn_stroke5"})
        voice().speak(key);
    // Stroke patterns take precedence over resolve patterns when there are both. With neither, a
    // key is still spoken, because its callback is what completes the frame and carries the lesson
    // on.
    const char* next = !engine.strokeTypeIndexList.empty()    ? "chord_module_connect7"
                       : !engine.resolveTypeIndexList.empty() ? "chord_module_connect11"
                                                              : Config::empty100;
    voice().speak(next, bind([this] {
                      completeFrame();
                      startRhythmSpeek(0, true);
                  }));
}

} // namespace app
