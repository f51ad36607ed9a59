/*
 * Fills raw structs, with their pointers and lengths, by hand and checks the lists that
 * convertMusicScoreRender builds from them. What matters is which lists are absent, which share
 * their entries and which are copies. The second argument picks the tracks, and the third, when
 * true, leaves out the beats.
 */
#include "app/native/score/RenderConversion.h"

#include <gtest/gtest.h>

namespace app::com::brisolt::BGT {

TEST(RenderConversion, CopiesOnlyTheListedTracksAndKeepsAbsentApartFromEmpty) {
    int8_t frets[] = {3, 0, 0, 0, -1, -1};
    uint8_t endings[] = {1, 2};
    raw::BeatRender rest{.fretArr = frets, .lyrics = "a+b_c", ._isMono = 1};
    // Claims five voices but has no voiceArr: a voice's own voice count isn't carried over, so the
    // converted one says 0.
    raw::MeasureRender voice{.alternateNumArr = endings, .alternateNumLength = 2, .voiceNum = 5};
    raw::MeasureRender measure{.voiceNum = 1, .voiceArr = &voice};
    const raw::TrackRender track{.beatRenderArr = &rest,
                                 .beatRenderLength = 1,
                                 .measureRenderArr = &measure,
                                 .measureRenderLength = 1,
                                 .stringNum = 4};
    raw::TrackRender tracks[] = {track, track};
    const raw::MusicScoreRender score{.trackRenderArr = tracks, .trackNum = 2};

    // Track 1 keeps its place though track 0 is not chosen and stays at its defaults. Index 7 is
    // beyond the two tracks and is passed over.
    const MusicScoreRender layout = convertMusicScoreRender(&score, {1, 7}, false);
    EXPECT_EQ(layout.trackRenderArr[0].stringNum, 0);
    const BeatRender& beat = layout.trackRenderArr[1].beatRenderArr[0];
    EXPECT_EQ(beat.lyrics, "a b c");
    EXPECT_EQ(beat._isMono, 1);
    // Six entries although the track has 4 strings: the length of fretArr doesn't follow
    // stringNum.
    EXPECT_EQ(beat.fretArr.size(), 6);
    // Both raw pointers are null, yet noteRenderLinearArr comes out present and noteRenderArr
    // absent.
    EXPECT_FALSE(beat.noteRenderArr);
    EXPECT_TRUE(beat.noteRenderLinearArr);
    const MeasureRender1& converted = layout.trackRenderArr[1].measureRenderArr[0].voiceArr[0];
    EXPECT_EQ(converted.alternateNumArr, (List<int>{1, 2}));
    EXPECT_EQ(converted.voiceNum, 0);

    const TrackRender analysed = convertMusicScoreRender(&score, {1}, true).trackRenderArr[1];
    EXPECT_EQ(analysed.beatRenderLength, 0);
    EXPECT_EQ(analysed.stringNum, 4);
}

TEST(RenderConversion, AMeasureSharesItsBeatsWithTheTrackAndAVoiceHasItsOwn) {
    raw::BeatRender beats[] = {{.beatRenderIndex = 0}, {.beatRenderIndex = 1, .lyrics = "x"}, {.beatRenderIndex = 2}};
    raw::BeatRender ownBeat{.lyrics = "own"};
    raw::MeasureRender voice{.length = 1, .beatRenderArr = &ownBeat};
    // The second measure points into the track's beats, starting at beat 1, whereas its voice
    // points to a beat outside them.
    raw::MeasureRender measures[] = {
        {.length = 1, .beatRenderArr = beats},
        {.length = 2, .beatOffsetLength = 1, .beatRenderArr = beats + 1, .voiceNum = 1, .voiceArr = &voice}};
    raw::TrackRender track{.beatRenderArr = beats,
                           .beatRenderLength = 3,
                           .measureRenderArr = measures,
                           .measureRenderLength = 2,
                           .stringNum = 6};
    const raw::MusicScoreRender score{.trackRenderArr = &track, .trackNum = 1};

    TrackRender layout = convertMusicScoreRender(&score, {0}, false).trackRenderArr[0];
    MeasureRender& second = layout.measureRenderArr[1];
    ASSERT_EQ(second.beatRenderArr.size(), 2);
    EXPECT_EQ(second.beatRenderArr[0].beatRenderIndex, 1);
    EXPECT_EQ(second.beatRenderArr[0].lyrics, "x");
    EXPECT_EQ(second.beatRenderArr[1].beatRenderIndex, 2);
    EXPECT_EQ(second.voiceArr[0].beatRenderArr[0].lyrics, "own");

    // Writing through the measure has to show in the track: beat 0 of measure 1 and beat 1 of the
    // track are one object.
    second.beatRenderArr[0].status = 3;
    EXPECT_EQ(layout.beatRenderArr[1].status, 3);
}

TEST(RenderConversion, KeepsEachBeatsNotesListsAndGraceBeatApartAndSharesNotesAlreadyInStaffOrder) {
    int8_t fingers[] = {1, 2};
    raw::NoteRender notes[] = {{.fret = 1, .index = 0, .fingerArr = fingers}, {.fret = 2, .index = 1}, {.fret = 3}};
    // These are the notes from last to first, so a beat with this order needs a second list;
    // inOrder matches noteRenderArr and allows sharing.
    raw::NoteRender* linear[] = {notes + 2, notes + 1, notes};
    raw::NoteRender* inOrder[] = {notes};
    int32_t pitches[] = {60, 62, 64};
    raw::BeatRender grace{.noteRenderArr = notes, .length = 1};
    raw::BeatRender beats[] = {{.noteRenderArr = notes, .length = 2, .pitchArr = pitches},
                               {.noteRenderArr = notes, .length = 3, .pitchArr = pitches, .graceRender = &grace},
                               {.length = 0},
                               {.noteRenderArr = notes, .length = 1}};
    for (raw::BeatRender& beat : beats)
        beat.noteRenderLinearArr = linear;
    beats[3].noteRenderLinearArr = inOrder;
    const raw::TrackRender track{.beatRenderArr = beats, .beatRenderLength = 4, .stringNum = 6};
    // trackRenderArr isn't a pointer to const, hence the cast. The track itself is const, so the
    // conversion may only read it.
    const raw::MusicScoreRender score{.trackRenderArr = const_cast<raw::TrackRender*>(&track), .trackNum = 1};

    // With an empty choice of tracks, track 0 is converted all the same.
    List<BeatRender> converted = convertMusicScoreRender(&score, {}, false).trackRenderArr[0].beatRenderArr;
    ASSERT_EQ(converted[0].noteRenderArr.size(), 2);
    ASSERT_EQ(converted[1].noteRenderArr.size(), 3);
    // Beats 0 and 1 have the same raw notes and pitches, so these writes would show in beat 1 if
    // the conversion shared them.
    converted[0].noteRenderArr[1].fret = 9;
    converted[0].pitchArr[1] = 9;
    EXPECT_EQ(converted[1].noteRenderArr[1].fret, 2);
    EXPECT_EQ(converted[1].pitchArr[1], 62);
    EXPECT_EQ(converted[1].noteRenderLinearArr[0].fret, 3);
    EXPECT_EQ(converted[1].noteRenderArr[0].fret, 1);
    EXPECT_EQ(converted[3].noteRenderLinearArr.data(), converted[3].noteRenderArr.data());
    EXPECT_EQ(converted[1].noteRenderArr[0].fingerArr, (List<int8_t>{1, 2}));
    EXPECT_FALSE(converted[1].noteRenderArr[1].fingerArr);
    EXPECT_FALSE(converted[0].graceRender);
    ASSERT_TRUE(converted[1].graceRender);
    EXPECT_EQ(converted[1].graceRender.front().noteRenderArr[0].fret, 1);
    EXPECT_FALSE(converted[2].noteRenderArr);
    EXPECT_TRUE(converted[2].noteRenderLinearArr);
}

} // namespace app::com::brisolt::BGT
