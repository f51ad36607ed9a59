/*
 * Turns fingerings into sorted lists of frequencies in Hz. Fingerings come as flat lists of
 * (string, fret) values, which `placesOf` unpacks; `convertSoundToFre` adds tuning, fret and capo
 * to a MIDI pitch, and `getFreNew` makes that a frequency. Nothing is kept between calls. The
 * string numbering differs: the sound lists for frequencies count strings from 1, while
 * `convertSoundToFre` and the ukulele functions count from 0.
 */
#include "app/native/audio/ExpectedSound.h"

#include "base/Log.h"

namespace app::com::brisolt::Audio {
namespace {

struct Place {
    int string;
    int fret;
};

// A last value without a partner is dropped: {1, 3, 2} gives only string 1 at fret 3.
std::vector<Place> placesOf(const List<int>& pairs) {
    std::vector<Place> places;
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        places.push_back({pairs[i], pairs[i + 1]});
    }
    return places;
}

std::vector<Place> frettedPlacesOf(const List<int>& pairs) {
    std::vector<Place> places = placesOf(pairs);
    std::erase_if(places, [](Place place) { return place.fret <= 0; });
    return places;
}

// Unison, one octave or two. The ratio may be off by 0.01, far less than a semitone, which would
// turn 2 into about 2.12.
bool doubles(float higher, float lower) {
    return std::abs(higher - lower) < 1 || std::abs(higher / lower - 2) < 0.01f || std::abs(higher / lower - 4) < 0.01f;
}

} // namespace

// Twelve semitones double the frequency, counted from A4 (69, 440 Hz): pitch 57 gives 220. The
// cast comes before the division, which would otherwise drop the fraction of an octave.
float ExpectedSound::getFreNew(int pitch) {
    return 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
}

List<float> ExpectedSound::convertPitchArrToFreArr(const List<int>& pitchArr) {
    return pitchArr ? List<float>::of(pitchArr | std::views::transform(getFreNew)) : List<float>();
}

// With an open string of 64, fret 3 and capo 2 the pitch is 69, so the result is 440 Hz.
float ExpectedSound::convertSoundToFre(const Tuning& tuneArr, int strIndex, int fretIndex, int capo) {
    if (!tuneArr.hasIndex(strIndex)) {
        base::logWarning("The tuning has no string {}", strIndex + 1);
        return 0;
    }
    return getFreNew(tuneArr[strIndex] + fretIndex + capo);
}

List<float> ExpectedSound::convertSoundArrToFreArr(const Tuning& tuneArr, const List<int>& soundArr, int capo) {
    if (!tuneArr || !soundArr) {
        return {};
    }
    std::vector<float> all;
    for (const auto [string, fret] : placesOf(soundArr)) {
        all.push_back(convertSoundToFre(tuneArr, string - 1, fret, capo));
    }
    // Strings outside the tuning gave 0 Hz. Left in, a 0 would sort first and be kept as the
    // lowest note.
    std::erase(all, 0);
    std::ranges::sort(all);
    std::vector<float> kept;
    for (auto note = all.begin(); note != all.end(); ++note) {
        // Compares with every lower note, dropped ones included: of 110, 220 and 880 only 110
        // stays, because 880 is two octaves above the dropped 220.
        if (std::none_of(all.begin(), note, [note](float lower) { return doubles(*note, lower); })) {
            kept.push_back(*note);
        }
    }
    return kept;
}

List<float> ExpectedSound::validFreArr(const Tuning& tuneArr, const List<int>& soundArr, int stringNum, int capo,
                                       const List<float>& referFreArr, const List<float>& tieFreArr) {
    if (!referFreArr || !tieFreArr) {
        return {};
    }
    std::vector<float> open;
    const std::vector<Place> fretted = frettedPlacesOf(soundArr);
    // The size counts values, not pairs: six values are three strings.
    const bool isChord = soundArr.size() >= 6;
    if (!isChord || fretted.size() > (stringNum == 4 ? 3U : 5U)) {
        return open;
    }
    for (const Place& place : fretted) {
        const float frequency = convertSoundToFre(tuneArr, place.string - 1, 0, capo);
        // An open string that is already expected or tied, or lies an octave from such a note,
        // would tell nothing new.
        if (frequency > 0 && !_freInArr(frequency, referFreArr) && !_freInArr(frequency, tieFreArr)) {
            open.push_back(frequency);
        }
    }
    std::ranges::sort(open);
    return open;
}

// One octave either way at most: 440 matches 220 and 880, but not 1760.
bool ExpectedSound::_freInArr(float fre, const List<float>& arr) {
    return std::ranges::any_of(arr, [fre](float other) {
        return std::abs(fre - other) <= 1 || std::abs(2 * fre - other) <= 1 || std::abs(fre - 2 * other) <= 1;
    });
}

List<int> ExpectedSound::fretArrToDataArr(const List<int>& fretArr, int stringBegin, int stringNum) {
    const int count = stringNum < 1 ? fretArr.size() : std::min(stringNum, fretArr.size());
    std::vector<int> pairs;
    for (int i = 0; i < count; ++i) {
        // -1 marks a string that is not played. It still takes up its number: {3, -1, 0} from
        // string 1 gives (1, 3) and (3, 0).
        if (fretArr[i] != -1) {
            pairs.insert(pairs.end(), {stringBegin + i, fretArr[i]});
        }
    }
    return pairs;
}

bool ExpectedSound::isInUkuleleArr(const List<int>& dataArr, int string, int fret) {
    const auto pitchOf = [](Place place) {
        constexpr std::array OpenPitches{69, 64, 60, 67};
        const bool exists = place.string >= 0 && place.string < std::ssize(OpenPitches);
        return exists ? std::optional(OpenPitches[place.string] + place.fret) : std::nullopt;
    };
    const auto pitch = pitchOf({string, fret});
    // Without the test of `pitch`, a string outside 0 to 3 would match another such string, as
    // both have no pitch. String 1 at fret 5 equals string 0 open: 64 + 5 = 69.
    return pitch && std::ranges::count(placesOf(dataArr), pitch, pitchOf) > 0;
}

List<int> ExpectedSound::ukuleleAlternatives(const List<int>& dataArr) {
    constexpr int HighestAlternativeFret = 2;
    const std::vector<Place> fretted = frettedPlacesOf(dataArr);
    if (fretted.size() > 2) {
        return {};
    }
    std::vector<int> pairs;
    for (const Place& place : fretted) {
        for (int fret = 0; fret <= HighestAlternativeFret; ++fret) {
            // A lone finger on string 0 at fret 3 gives (0, 0), (0, 1) and (0, 2). Frets that
            // sound like a note of the shape itself are left out, since they could not be told
            // from it.
            if (fret != place.fret && !isInUkuleleArr(dataArr, place.string, fret)) {
                pairs.insert(pairs.end(), {place.string, fret});
            }
        }
    }
    return pairs.empty() ? List<int>() : List<int>(pairs);
}

} // namespace app::com::brisolt::Audio
