/*
 * Picks the settings of a play step by its mode and by whether it is a replay. The first switch
 * settles the demonstrations and the hand-by-hand step; graded replays then share one short
 * answer, and the second switch gives the first-time graded settings and a speechless default for
 * what is left.
 */
#include "app/score/rhythm/LessonSteps.h"

#include "app/voice/prompts/AITLocalizationConfig.h"

namespace app {

bool isGradedMode(MSPlayMode mode) {
    return mode == MSPlayMode::Practice || mode == MSPlayMode::RSTypeChangePractice ||
           mode == MSPlayMode::ChordChangePractice;
}

PlayStepSettings playStepSettings(const PlayStepRequest& request) {
    const PlayStepRequest& r = request;
    const char* patternWords = r.isStroke ? "music_score_text7" : "music_score_text6";
    switch (r.mode) {
    case MSPlayMode::Demo:
        if (!r.playAgain)
            return {2, TTS | MIDI, r.tempo, {"music_score_text1", patternWords}, true};
        // Replays go by the tempo they are asked at: 60 answers with 80, and 80 answers with
        // `staveTempo`.
        if (r.tempo == 60)
            return {2, MIDI | Metronome, 80, {"stroke_listen_fast"}, true};
        if (r.tempo == 80) {
            if (r.isChordRoaming)
                return {
                    // Three chords get three passes; other counts, be it 2 or 6, get four.
                    r.chordCount == 3 ? 3 : 4, MIDI | Metronome, r.staveTempo, {"stroke_listen_change_chord"}, true};
            return {3, MIDI | Metronome, r.staveTempo, {"stroke_listen_again"}, true};
        }
        // Nothing to say here: the pass starts at once.
        return {2, std::nullopt, r.tempo, {}, true};
    case MSPlayMode::HandByHand:
        return {3, TTS | Rhythm, r.tempo, {r.isStroke ? "stroke_play_together" : "music_score_text2"}, false};
    case MSPlayMode::RSTypeChangeDemo: return {2, MIDI | Metronome, r.tempo, {"resolve_listen_demonstrate"}, true};
    default: break;
    }
    // This must come before the second switch, which does not look at `playAgain` and would give
    // the long opening speech again.
    if (isGradedMode(r.mode) && r.playAgain)
        return {3, std::nullopt, r.tempo, {"stroke_ready_go"}, false};
    switch (r.mode) {
    case MSPlayMode::Practice:
        // The count in the speech key repeats `maxTimes`, so the two must change together; the
        // same holds for the 3 passes of the next case.
        return {5,
                TTS | Metronome,
                r.tempo,
                {"music_score_text3", AITLocalizationConfig::GetNumberCountKey("5遍"), patternWords, "empty200",
                 "music_score_text4", "stroke_ready_go"},
                false};
    case MSPlayMode::RSTypeChangePractice:
        return {3,
                TTS | Metronome,
                r.tempo,
                {"music_score_text3", AITLocalizationConfig::GetNumberCountKey("3遍"), "music_score_text5",
                 "stroke_ready_go"},
                false};
    case MSPlayMode::ChordChangePractice: return {3, Metronome, r.tempo, {"stroke_ready_go"}, false};
    default: return {3, std::nullopt, r.tempo, {}, false};
    }
}

} // namespace app
