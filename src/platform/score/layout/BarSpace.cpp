#include "platform/score/layout/BarSpace.h"

#include "base/Text.h"
#include "platform/score/model/Spelling.h"
#include "platform/score/text/Lyrics.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace platform::score {
namespace {

constexpr Ticks sixteenth = wholeNote / 16;

// In base note widths.
constexpr double barEndRoom = 0.5, accidentalRoom = 0.4, graceRoom = 0.7, chordRoom = 2.4;
constexpr double signatureRoom = 2.1, keySignRoom = 0.6;

// In space heights: a tablature draws the first bar's time signature inside the bar, half the stave high, and the
// first beat, with the cursor resting on it, must stand clear of it, in a layout by time too. Staves draw theirs
// before the bar, and a board draws none.
constexpr double firstSignatureRoom = 2.2;

bool hasTablature(const Timeline& timeline, const LayoutRequest& request) {
    return std::ranges::any_of(request.tracks, [&](int track) { return timeline.score().tracks[track].isFretted(); });
}

// In layout units: lyrics are set in one size, however large the notes are. A wide character is measured with room to
// spare; a letter only just, so it is given more, for a line that is squeezed to take one more bar.
constexpr double wideCharacterWidth = 28, narrowCharacterWidth = 16, syllableGap = 4;

// Words written in letters are set a space apart; characters such as Chinese ones stand close without it.
constexpr double wordSpace = 8;

double widthOf(std::string_view syllable) {
    double width = syllableGap;
    while (!syllable.empty())
        width += base::isWide(base::takeCharacter(syllable)) ? wideCharacterWidth : narrowCharacterWidth;
    return width;
}

/// What a syllable centred under its beat needs on its right, before the next syllable's own half.
double roomAfter(std::string_view syllable) {
    return widthOf(syllable) / 2 + (endsWord(syllable) ? wordSpace : 0);
}

/// Calls `visit(beat, start)` for each beat of a voice.
void forEachBeat(const Voice& voice, const auto& visit) {
    Ticks start = 0;
    for (const Beat& beat : voice) {
        visit(beat, start);
        start += beat.ticks;
    }
}

/// The one speed of a layout whose widths follow time, in layout units a second. The shortest ordinary note of the
/// fastest passage gets a base note width, and an eighth never less than one and a half.
double scrollSpeed(const Timeline& timeline, const LayoutRequest& request) {
    double shortest = secondsOf(wholeNote / 12, timeline[0].bar->tempo);
    for (int index = 0; index < timeline.size(); ++index) {
        for (const int track : request.tracks) {
            for (const Beat& beat : timeline.measure(track, index).beats())
                shortest = std::min(shortest, timeline[index].seconds(std::max(beat.ticks, sixteenth)));
        }
    }
    return request.baseNoteWidth / shortest;
}

/// Spaces a bar as an engraver would: by the root of each duration, then wider where something else needs the room.
class Columns {
public:
    Columns(const Timeline& timeline, int index, const LayoutRequest& request)
        : _timeline(timeline), _index(index), _base(request.baseNoteWidth) {
        starts.push_back(timeline[index].bar->time.ticks());
        for (const int track : request.tracks) {
            for (const Voice& voice : timeline.measure(track, index).voices)
                forEachBeat(voice, [&](const Beat&, Ticks start) { starts.push_back(start); });
        }
        std::ranges::sort(starts);
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        for (size_t column = 0; column + 1 < starts.size(); ++column) {
            const double sixteenths = static_cast<double>(starts[column + 1] - starts[column]) / sixteenth;
            widths.push_back(_base * std::sqrt(std::max(sixteenths, 1.0)));
        }

        double endRoom = 0;
        for (const int track : request.tracks) {
            makeRoomForSigns(track);
            makeRoomForWords(track);
            endRoom = std::max(endRoom, roomForNextBar(track));
        }
        widths.back() += (barEndRoom + endRoom) * _base;
    }

    std::vector<Ticks> starts;
    std::vector<double> widths;

private:
    size_t columnAt(Ticks position) const { return std::ranges::lower_bound(starts, position) - starts.begin(); }

    /// What stands to the left of a beat's heads. A chord's notes do not count: it is mostly seen as tablature.
    static double roomBefore(const Beat& beat, const Track& track, Key key) {
        double room = beat.effects.isRolled ? accidentalRoom : 0;
        for (const Note& note : beat.notes) {
            if (note.effects.graceInterval != 0 && note.effects.gracePlace == GracePlace::Before)
                return graceRoom;
            if (!note.followsChord && alterationOf(spell(track.pitchOf(note), key) - key.sharps) != 0)
                room = accidentalRoom;
        }
        return room;
    }

    void makeRoomForSigns(int track) {
        forEachBeat(_timeline.measure(track, _index).beats(), [&](const Beat& beat, Ticks start) {
            const double room = roomBefore(beat, _timeline.score().tracks[track], _timeline[_index].bar->key);
            if (start > 0)
                widths[columnAt(start) - 1] += room * _base;
        });
    }

    /// A syllable is centred under its beat: it needs its beat's room, and half of itself and half of the next
    /// syllable between the two beats, so that a long word after a short one does not run into it.
    void makeRoomForWords(int track) {
        const Measure& measure = _timeline.measure(track, _index);
        std::optional<Ticks> chordStart;
        std::optional<std::pair<Ticks, double>> lastSyllable; // Its start and the room it needs on its right.
        int beatIndex = 0;
        forEachBeat(measure.beats(), [&](const Beat& beat, Ticks start) {
            if (const std::string& syllable = _timeline.syllable(track, beat, _index); !syllable.empty()) {
                const double width = widthOf(syllable);
                demand(start, start + beat.ticks, width);
                if (lastSyllable)
                    demand(lastSyllable->first, start, lastSyllable->second + width / 2);
                lastSyllable = {start, roomAfter(syllable)};
            }
            if (!measure.chordAt(beatIndex++))
                return;
            if (chordStart)
                demand(*chordStart, start, roomForChord(*chordStart));
            chordStart = start;
        });
        if (chordStart)
            demand(*chordStart, starts.back(), roomForChord(*chordStart));
        if (lastSyllable && _index + 1 < _timeline.size()) {
            const Beat& next = _timeline.measure(track, _index + 1).beats().front();
            if (const std::string& syllable = _timeline.syllable(track, next, _index + 1); !syllable.empty())
                demand(lastSyllable->first, starts.back(), lastSyllable->second + widthOf(syllable) / 2);
        }
    }

    /// A new tempo and a new key stand beside the chord that opens their bar, each about as wide as it.
    double roomForChord(Ticks start) const {
        if (start > 0 || _index == 0)
            return chordRoom * _base;
        const Bar& bar = *_timeline[_index].bar;
        const Bar& before = *_timeline[_index - 1].bar;
        return (1 + (bar.tempo != before.tempo) + (bar.key != before.key)) * chordRoom * _base;
    }

    /// A new clef or signature is drawn to the left of its bar's start.
    double roomForNextBar(int track) const {
        if (_index + 1 == _timeline.size())
            return 0;
        const Bar& bar = *_timeline[_index].bar;
        const Bar& next = *_timeline[_index + 1].bar;
        const Measure& measure = _timeline.measure(track, _index + 1);
        double room = roomBefore(measure.beats().front(), _timeline.score().tracks[track], next.key);
        if (next.time != bar.time)
            room += signatureRoom;
        if (measure.clef != _timeline.measure(track, _index).clef)
            room += signatureRoom;
        if (next.key != bar.key)
            room += keySignRoom * (1 + std::abs(next.key.sharps) + std::abs(bar.key.sharps));
        return room;
    }

    /// Widens the columns from `from` up to `to` until they are `width` in all.
    void demand(Ticks from, Ticks to, double width) {
        const std::span columns(widths.begin() + columnAt(from), widths.begin() + columnAt(to));
        const double present = std::accumulate(columns.begin(), columns.end(), 0.0);
        for (double& column : columns)
            column *= std::max(1.0, width / present);
    }

    const Timeline& _timeline;
    int _index;
    double _base;
};

} // namespace

std::vector<BarSpace> BarSpace::of(const Timeline& timeline, const LayoutRequest& request) {
    const bool byTime = request.spacing != Spacing::Engraved;
    const double speed = byTime ? scrollSpeed(timeline, request) : 0;
    const double firstLead = request.spacing != Spacing::Board && hasTablature(timeline, request)
                                 ? firstSignatureRoom * request.spaceHeight
                                 : 0;
    std::vector<BarSpace> spaces;
    spaces.reserve(timeline.size());
    for (int index = 0; index < timeline.size(); ++index) {
        const double lead = index == 0 ? firstLead : 0;
        if (byTime) {
            const Ticks length = timeline[index].bar->time.ticks();
            spaces.push_back(BarSpace({0, length}, {speed * timeline[index].seconds(length)}, lead));
        } else {
            Columns columns(timeline, index, request);
            spaces.push_back(BarSpace(std::move(columns.starts), columns.widths, lead));
        }
    }
    return spaces;
}

BarSpace::BarSpace(std::vector<Ticks> starts, const std::vector<double>& widths, double lead)
    : _starts(std::move(starts)), _edges(widths.size() + 1), _lead(lead) {
    std::partial_sum(widths.begin(), widths.end(), _edges.begin() + 1);
}

double BarSpace::xAt(Ticks position) const {
    const size_t column = std::upper_bound(_starts.begin(), _starts.end() - 1, position) - _starts.begin() - 1;
    const double share = static_cast<double>(position - _starts[column]) / (_starts[column + 1] - _starts[column]);
    return _lead + std::lerp(_edges[column], _edges[column + 1], share);
}

} // namespace platform::score
