// The small scores in which the rhythm lesson grades a pattern: a rest bar to count in, then the pattern's rhythm on
// one chord or on a chord change, with notes and strum ends moved off the strings that the chord does not sound.
#pragma once

#include "app/records/ChordNodeInfor.h"

#include <string>
#include <vector>

namespace app {

/// Text in, text out. Rhythm texts are the library's one-bar form: a head `{\time N/D}`, the durations between
/// backquotes, then one token per beat separated by blanks. Strings are numbered from 1, the thinnest, as in a chord's
/// fret list.
struct PracticeScoreText {
    int stringNum = 6;
    int capo = 0;

    std::string header() const;
    /// "C:01023x", or "C:8-8-9-10-10-8" when a fret is 10 or more.
    static std::string chordToken(const ChordNodeInfor& chord);

    /// The pattern `repeatTimes` times on one chord, after a rest bar.
    std::string _generateGrammer(int repeatTimes, const std::string& grammer, const ChordNodeInfor& chord) const;
    /// Two chords after a rest bar: alternating bar by bar when they fall on the same beat, else both in every bar.
    std::string _generateGrammer(int repeatTimes, const std::string& grammer_1, const std::string& grammer_2,
                                 const ChordNodeInfor& chord1, const ChordNodeInfor& chord2, int chordBeatIndex1,
                                 int chordBeatIndex2) const;
    /// A bar of rests in the rhythm's time signature.
    static std::string _generateGrammer_EmptyBar(const std::string& grammer);
    /// The rhythm with each beat's notes and strum ends moved off the strings muted by the chord that governs the beat.
    /// A rhythm whose notes cannot be found comes back as it is.
    std::string _generateGrammer_filter(const std::string& grammer, const std::vector<ChordNodeInfor>& chordInfors,
                                        const std::vector<int>& chordPosArr) const;

private:
    std::string strumToken(std::string token, const std::vector<int>& muted) const;
    std::string notesToken(std::string token, const std::vector<int>& muted) const;
};

} // namespace app
