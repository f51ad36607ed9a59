/*
 * Turns a request into the rows of a score: which track each shows, and in what notation.
 * TrackChoice::of replaces an unusable main track with -1 and hands the request to a Chooser,
 * which branches on the score type and appends rows through add. The order of those calls is the
 * order of the rows, so the main row goes in first and lyrics last.
 */
#include "app/score/layout/model/TrackChoice.h"

#include "base/Log.h"

namespace app::MultiScore {

namespace {

// MIDI programs.
constexpr int lastPianoProgram = 9, lastKeyboardProgram = 10;
constexpr int firstGuitarProgram = 24, lastGuitarProgram = 32, shamisenProgram = 106;

constexpr int mostTablatureStrings = 8;

class Chooser {
public:
    Chooser(const BgtInfor& score, const TrackRequest& request) : _score(score), _request(request) {}

    TrackChoice choose() {
        const int main = std::max(_request.mainTrackIndex, 0);
        switch (_request.scoreType) {
        case ScoreType::MusicalNotation: addStaves(); break;
        case ScoreType::GuitarTabs: addTablature(); break;
        case ScoreType::NumberedNotation:
            add(main, TrackType::NumberedNotation);
            addLyricsIf(_request.showLyrics && _request.mainTrackIndex != -1);
            break;
        case ScoreType::ChordTabs:
            add(main, TrackType::ChordName);
            addLyricsIf(true);
            break;
        case ScoreType::AITrainer: add(main, TrackType::GuitarTabs); break;
        }
        return _choice;
    }

private:
    // Keyboards are ruled out first, so a low string count cannot bring them back. Program 40 with
    // 4 strings passes by the count, while program 30 passes whatever its count.
    bool showsAsGuitarTabs(int track) const {
        const int program = _score.instrumentArr[track];
        if (program <= lastKeyboardProgram)
            return false;
        return (program >= firstGuitarProgram && program <= lastGuitarProgram) || program == shamisenProgram ||
               _score.stringNumArr[track] <= mostTablatureStrings;
    }

    int firstTablatureTrack() const {
        for (int track = 0; track < _score.trackNum; ++track) {
            if (showsAsGuitarTabs(track))
                return track;
        }
        return 0;
    }

    void addTablature() {
        const int main = _request.mainTrackIndex == -1 ? firstTablatureTrack() : _request.mainTrackIndex;
        // firstTablatureTrack falls back to track 0 even if that does not suit tablature, so the
        // test is made again here and such a track gets a staff.
        add(main, showsAsGuitarTabs(main) ? TrackType::GuitarTabs : TrackType::MusicalNotation);
        if (_request.showJianpu && _score.lyricsTrackIndex > 0)
            add(_score.lyricsTrackIndex, TrackType::NumberedNotation);
        addLyricsIf(_request.showLyrics);
    }

    void addStaves() {
        std::vector<int> pianos, parts;
        for (int track = 0; track < _score.trackNum; ++track) {
            if (_score.instrumentArr[track] > lastPianoProgram)
                continue;
            pianos.push_back(track);
            if (_score.partArr[track] == 1)
                parts.push_back(track);
        }
        // With no piano, track 0 stands in, so the rows are not left empty.
        if (pianos.empty())
            pianos.push_back(0);
        // Tracks whose part is 1 take precedence: pianos 0, 2 and 3, of which 2 and 3 are parts,
        // show tracks 2 and 3 as a grand staff. Without parts the first two pianos show, not
        // joined, and lyrics come even unasked.
        for (const int track : (parts.empty() ? pianos : parts) | std::views::take(2))
            add(track, TrackType::MusicalNotation);
        _choice.isGrandStaff = parts.size() > 1;
        addLyricsIf(_request.showLyrics || parts.empty());
    }

    void addLyricsIf(bool wanted) {
        if (wanted && _score.lyricsTrackIndex != -1)
            add(_score.lyricsTrackIndex, TrackType::Lyrics);
    }

    void add(int track, TrackType type) {
        _choice.rows.push_back(
            {.index = static_cast<int>(_choice.rows.size()), .trackType = type, .trackIndex = track});
    }

    const BgtInfor& _score;
    const TrackRequest& _request;
    TrackChoice _choice;
};

} // namespace

TrackChoice TrackChoice::of(const BgtInfor& score, TrackRequest request) {
    if (request.mainTrackIndex < -1 || request.mainTrackIndex >= score.trackNum) {
        base::logWarning("The score has no track {} to show", request.mainTrackIndex);
        request.mainTrackIndex = -1;
    }
    return Chooser(score, request).choose();
}

List<int> TrackChoice::tracks() const {
    std::vector<int> tracks;
    for (const TrackInfor& row : rows) {
        if (std::ranges::find(tracks, row.trackIndex) == tracks.end())
            tracks.push_back(row.trackIndex);
    }
    return tracks;
}

} // namespace app::MultiScore
