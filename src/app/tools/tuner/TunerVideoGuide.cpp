// The part of the tuning guide that answers with segments of a teacher's video.
#include "app/entrance/LessonData.h"
#include "app/entrance/LessonUtil.h"
#include "app/tools/tuner/TunerLand.h"

using namespace engine;

namespace app {
namespace {

// An index outside the list yields an empty value, so nested lookups need no checks: a missing
// string gives an empty row, and that row gives 0 or an empty path.
template <class T>
T itemOf(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? items[index] : T();
}

// After these the user is left alone to turn the peg, with spoken hints only.
bool endsVideoMode(TuneTipsState tip) {
    using enum TuneTipsState;
    // The range test depends on the order in which TuneTipsState declares its values; one inserted
    // between these two would end video mode as well.
    return (tip >= LowerCarryOn && tip <= HightTooLow) || tip == LowerCarryOnAudio || tip == HightCarryOnAudio;
}

std::string localVideoPath(const std::string& url) {
    return LessonUtil::URLtoLessonPath(url, LessonData::Instance().getCurrentLessonId(), true);
}

} // namespace

std::string TunerGuide::getVideoPath(int string) const {
    return itemOf(tunerData.videoArr, string);
}

TunerGuide::Segment TunerGuide::segmentOf(int string, TuneTipsState tip) const {
    if (tunerData.videoArr.empty())
        return {};
    const int index = static_cast<int>(tip);
    return {itemOf(itemOf(tunerData.offArr, string), index), itemOf(itemOf(tunerData.durArr, string), index)};
}

void TunerGuide::openAndPlay(const std::string& path, Segment segment) {
    // Stored before open(), so that an event raised while opening finds this segment and not an
    // earlier one.
    readyToPlay = bind([this, segment] { startTask(playVideo(segment)); });
    // Without its video the lesson still goes on.
    if (!mediaPlayer || !mediaPlayer->open(path, false))
        std::exchange(readyToPlay, {})();
}

void TunerGuide::setMediaPlayer(VideoPlayer& player) {
    mediaPlayer = player;
    player.onEvent.add(bind(&TunerGuide::OnVideoEvent));
}

void TunerGuide::OnVideoEvent(VideoEvent event) {
    logInfo("OnVideoEvent: {}", nameOf(event));
    // Whichever event comes first takes the callback out, so a later one cannot start the same
    // segment twice. An error counts too, as the lesson must not wait for a video that fails.
    if (event == VideoEvent::ReadyToPlay || event == VideoEvent::FirstFrameReady || event == VideoEvent::Error)
        std::exchange(readyToPlay, {})();
}

void TunerGuide::playFrom(int milliseconds) {
    mediaPlayer->seek(static_cast<float>(milliseconds));
    mediaPlayer->play();
}

void TunerGuide::rewind() {
    if (!mediaPlayer)
        return;
    mediaPlayer->stop();
    mediaPlayer->seek(0);
}

void TunerGuide::playVideoGuide() {
    if (!isVideoLesson())
        return;
    // leadTo goes through setAutoMode, which puts the guide in its default mode; the mode is saved
    // here and restored afterwards.
    const Mode mode = guideMode;
    currentGuideIndex = tuner().getMaxStringIndex();
    tuner().leadTo(currentGuideIndex);
    guideMode = mode;
    openAndPlay(localVideoPath(getVideoPath(currentGuideIndex)),
                segmentOf(currentGuideIndex, TuneTipsState::BeginTune));
}

void TunerGuide::playStringTipVideoWithSwitchVideo(int string, int offset, int length) {
    const std::string path = getVideoPath(string);
    if (path.empty() || !mediaPlayer)
        return;
    if (path == mediaPlayer->address())
        playFrom(offset);
    else
        openAndPlay(path, {offset, length});
}

void TunerGuide::pauseVideo() {
    rewind();
    isVideoGuiding = false;
}

void TunerGuide::updateVideoGuide(int string) {
    rewind();
    const PracticeRules& asked = tuner().practiceRuleArr;
    // Strings are taught from the highest index down. With {1, 0, 0, 1, 0, 0} the step from 3
    // lands on 0 and the next on -1, which tells finishString that none is left. Empty rules ask
    // for every string.
    do
        --currentGuideIndex;
    while (currentGuideIndex >= 0 && !asked.empty() && itemOf(asked, currentGuideIndex) != 1);

    const Segment praise = segmentOf(string, _tips.dispatchTunePath(0));
    startTask(playVideo(praise));
    startTask(finishString(praise));
}

Task TunerGuide::finishString(Segment praise) {
    if (currentGuideIndex < 0) {
        co_await seconds(praise.length / 1000.0f - 0.1f);
        if (tuner().checkTunerSuccess())
            tuner().successCallback();
        co_return;
    }
    // For a praise of 3000 ms this resumes after 3.6 s, while playVideo ends at about 3.8 s. The
    // next playVideo waits another 0.6 s before it stops recognition, so the two do not overlap.
    co_await seconds(praise.length / 1000.0f + 0.6f);
    showGuideString();
    // An empty segment plays nothing, but playVideo still moves the tuner to the new string and
    // turns recognition on.
    if (const std::string path = getVideoPath(currentGuideIndex); testAllInOneFile || path.empty())
        startTask(playVideo({}));
    else
        openAndPlay(path, {});
}

Task TunerGuide::playVideo(Segment segment, TuneTipsState tip) {
    tuner().currentIndex = currentGuideIndex;
    co_await seconds(0.6f);
    // Recognition is off during the segment so that the teacher's sound is not taken for the
    // user's string. Clearing the filter keeps readings from before the pause out of the next
    // result.
    tuner().setRecognizeEnable(false);
    tuner().filter.clear();

    if (mediaPlayer && !mediaPlayer->address().empty() && segment.length > 0) {
        playFrom(segment.offset);
        co_await seconds(segment.length / 1000.0f + 0.2f);
    }
    rewind();
    tuner().setRecognizeEnable(true);
    isVideoGuiding = false;
    if (endsVideoMode(tip))
        guideMode = GUIDE_DEFLAUT;
}

} // namespace app
