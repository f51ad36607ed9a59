/*
 * Plays one post's video or recording at a time inside its feed card. bind() draws a card for its
 * post and wires its taps; a tap on the play button either pauses or resumes the current post, or
 * goes through reset(), bind() and start() to take up another. From then on update() reads the
 * video player's state into the card, while a recording reports through the callbacks given to the
 * mp3 player. _current is 0 when no post is chosen, and _card may be empty while _current is set,
 * as the card can be out of view, so what draws later asks currentCard() first.
 */
#include "app/community/feeds/FeedMedia.h"

#include "app/community/feeds/FeedPage.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/util/UtilTools.h"
#include "app/net/APIRequest.h"
#include "app/voice/AudioManager.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Config.h"
#include "base/Log.h"
#include "engine/core/Timers.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"
#include "engine/video/playback/VideoDisplay.h"

using namespace engine;

namespace app {

namespace {

/// A post's media must come from a web address: a path would open a file of this device.
bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

/// On the static web host: one of the sample players' videos.
constexpr std::string_view demoVideoPath = "/files/media/sample-songbie-guitar.mp4";

constexpr std::string_view sliderPath = "VideoIcon/Bottom/Slider_video";

Slider& progressSlider(Node& card) {
    return card.at<Slider>(sliderPath);
}

/// The time label reads "played/whole".
void showTime(Node& card, float seconds, float total) {
    card.at<Text>("VideoIcon/Bottom/timeLB")
        .setText(UtilTools::GetClipTime(seconds, total) + "/" + UtilTools::GetClipTime(total, total));
}

} // namespace

VideoPlayer& FeedMedia::player() {
    return _page.node().require<VideoPlayer>();
}

// A cell can be bound again for another post, so what differs between posts is set both ways. If
// post 7 is current, binding its cell makes that cell _card; binding the same cell to post 8 later
// lets go of _card, while _current stays 7 and the next cell bound to post 7 is taken up.
void FeedMedia::bind(Node& cell, int index, const Json& post) {
    const bool current = isCurrent(post);
    const bool audio = isAudio(post);
    if (current)
        _card = cell;
    else if (_card.get() == &cell)
        _card = {};
    cell.at<VideoDisplay>("VideoIcon").player = current && !audio ? Ref<VideoPlayer>(player()) : Ref<VideoPlayer>();
    // A recording has no picture, so its cover stays even while it is current.
    cell.at("VideoIcon/Cover").setActive(!current || audio);
    cell.at("VideoIcon/PlayTimes").setActive(!current);
    cell.at(sliderPath).setActive(current);
    cell.at("VideoIcon/Bottom/Full").setActive(current && !audio);
    cell.at("VideoIcon/Bottom").setActive(current);
    showLoading(cell, current && !audio && _videoLoading);
    Slider& slider = progressSlider(cell);
    slider.setInteractable(!audio);
    // The current card keeps its slider and time, which update() or onAudioProgress() moves on.
    if (!current) {
        slider.setValueWithoutNotify(0);
        showTime(cell, 0, 0);
    }
    showPlaying(cell, current && (audio ? _audioPlaying : player().isPlaying()));

    const Ref<Node> card(cell);
    ClickListener::Get(cell.at("VideoIcon/Center/Image")).onClick =
        _page.bind([this, card, index](Node&) { onPlayTapped(*card, index); });
    ClickListener::Get(cell.at("VideoIcon/Image")).onClick = _page.bind([this, card](Node&) { onVideoTapped(*card); });
    ClickListener::Get(cell.at("VideoIcon/Bottom/Full"), 1).onClick = _page.bind([this](Node&) { openFullScreen(); });

    // Cleared before the check for audio: a cell that showed a video before would otherwise keep
    // handlers that seek and start the page's video player.
    slider.onPressed.clear();
    slider.onReleased.clear();
    slider.onValueChanged.clear();
    if (audio)
        return;
    slider.onPressed.set(_page.bind([this] {
        // While this is set, update() leaves the slider where the finger holds it, and a hide
        // timer that fires does nothing.
        _dragging = true;
        Timers::cancel(tapTag);
    }));
    slider.onValueChanged.set(_page.bind([this](float value) {
        // Only a drag seeks. The value is a share of the whole: 0.25 of a 60000 ms video seeks to
        // 15000 ms.
        if (_dragging)
            player().seek(player().durationMs() * value);
    }));
    slider.onReleased.set(_page.bind([this] {
        _dragging = false;
        // Playback goes on after a drag even if the video was paused before it.
        player().play();
        hideControlsSoon();
    }));
}

void FeedMedia::onPlayTapped(Node& cell, int index) {
    const Json post = _page.postAt(index);
    if (post.isMissing())
        return;
    APIRequest::Create()->Send(Get, "community/post_view", {{"post_id", post["id"].asText()}});
    if (isCurrent(post)) {
        if (isAudio(post) && _audioPlaying) {
            pauseAudio();
        } else if (isAudio(post)) {
            AudioManager::Instance().PlayOrPause();
            _audioPlaying = true;
        } else if (player().isPlaying()) {
            player().pause();
        } else {
            // A video that ran to its end is taken back to the start first, so that the tap
            // replays it.
            if (player().isFinished())
                player().seek(0);
            player().play();
            hideControlsSoon();
        }
        showPlaying(cell, isAudio(post) ? _audioPlaying : player().isPlaying());
        return;
    }
    // The order matters: reset() stops and redraws by the old _current, _currentPost and _card, so
    // the new post is stored after it. bind() then finds the post current and takes the cell as
    // _card, which the callbacks of start() draw on.
    reset();
    _current = post["id"].asInt64();
    _currentPost = post;
    bind(cell, index, post);
    start(cell, post);
}

void FeedMedia::start(Node& cell, const Json& post) {
    const std::string address = post["accessory_url"].asText();
    if (!isWebAddress(address))
        return logError("A post's media is no web address: {}", address);
    AudioManager& mp3 = AudioManager::Instance();
    if (isAudio(post)) {
        player().pause();
        mp3.StopMp3();
        _audioSeconds = _audioTotal = 0;
        // Set before any sound has come. pauseAudio() relies on this: the flag set while the mp3
        // player is not playing means a recording still being fetched.
        _audioPlaying = true;
        mp3.PlayUrl(address, _page.bind([this](float seconds, float total) { onAudioProgress(seconds, total); }),
                    _page.bind([this] {
                        // The post stays current at its end, so its card keeps the slider and
                        // shows the whole length with nothing played.
                        _audioPlaying = false;
                        if (Node* card = currentCard()) {
                            showPlaying(*card, false);
                            progressSlider(*card).setValueWithoutNotify(0);
                            showTime(*card, 0, _audioTotal);
                        }
                    }));
        // A recording that cannot be fetched says so, and its cell turns back to the play button, to try again.
        mp3.onMp3PlayErr = _page.bind([this] {
            reset();
            showToast("音频加载失败");
        });
    } else {
        mp3.StopMp3();
        _audioPlaying = false;
        // The handler and the loading flag are in place before open(), so that even an event
        // raised at once finds them.
        watchVideoEvents();
        _videoLoading = true;
        showLoading(cell, true);
        player().open(address, true);
        hideControlsSoon();
    }
    showPlaying(cell, true);
}

void FeedMedia::onAudioProgress(float seconds, float total) {
    _audioSeconds = seconds;
    _audioTotal = total;
    if (Node* card = currentCard()) {
        // The total can be 0, which must not divide; 30 of 120 seconds puts the slider at 0.25.
        progressSlider(*card).setValueWithoutNotify(total > 0 ? seconds / total : 0);
        showTime(*card, seconds, total);
    }
}

void FeedMedia::onVideoTapped(Node& cell) {
    const bool playing = _current && currentCard() == &cell && !isAudio(_currentPost) && player().isPlaying();
    showControls(cell, true);
    if (!playing)
        return;
    // A hide that is already pending would cut the new showing short. The tap timer runs three
    // seconds and then starts the one-second hide timer, so the controls go about four seconds
    // after the tap.
    Timers::cancel(hideTag);
    Timers::after(3, _page.bind([this] { hideControlsSoon(); }), Clock::Real, std::string(tapTag));
}

// The conditions are checked when the timer fires, not when it is set: a video paused or dragged
// meanwhile keeps its controls. A video that is not playing yet by then keeps them too, and the
// first-frame event calls this again.
void FeedMedia::hideControlsSoon() {
    const auto hide = [this] {
        if (Node* card = currentCard(); card && player().isPlaying() && !_dragging)
            showControls(*card, false);
    };
    Timers::after(1, _page.bind(hide), Clock::Real, std::string(hideTag));
}

void FeedMedia::showControls(Node& cell, bool shown) {
    // The spinner and the play button share one place, so the button stays hidden while the
    // spinner is active.
    cell.at("VideoIcon/Center").setActive(shown && !cell.at("VideoIcon/Spinner").activeSelf());
    cell.at("VideoIcon/Bottom").setActive(shown && currentCard() == &cell);
}

// Until its first picture a video's card is a dark box: the spinner stands where its play button was.
void FeedMedia::showLoading(Node& cell, bool loading) {
    cell.at("VideoIcon/Spinner").setActive(loading);
    cell.at("VideoIcon/Center").setActive(!loading);
}

void FeedMedia::showPlaying(Node& cell, bool playing) {
    cell.at("VideoIcon/Center/Image/PlayIcon").setActive(!playing);
    cell.at("VideoIcon/Center/Image/PauseIcon").setActive(playing);
}

// A recording plays on without its card; the post stays current, and bind() picks it up when it is
// shown again.
void FeedMedia::onCardGone() {
    if (_current && !isAudio(_currentPost) && player().isPlaying())
        player().pause();
}

void FeedMedia::pauseAudio() {
    // Without this check, a recording that is already paused could be taken below for one still
    // being fetched, and be dropped.
    if (!_audioPlaying)
        return;
    // A recording still on its way would start once it came, under a card that shows it paused: it is let go, as
    // though it had been stopped before it began.
    if (!AudioManager::Instance().isPlaying())
        return reset();
    AudioManager::Instance().Pause();
    _audioPlaying = false;
}

void FeedMedia::pauseAll() {
    if (player().isPlaying())
        player().pause();
    pauseAudio();
    Timers::cancel(tapTag);
    // Asked for only after pauseAudio(), which may have called reset() and so emptied _card.
    if (Node* card = currentCard()) {
        showPlaying(*card, false);
        showControls(*card, true);
    }
}

void FeedMedia::onPageHidden() {
    if (_current && isAudio(_currentPost))
        return reset();
    pauseAll();
}

void FeedMedia::reset() {
    if (!_current)
        return;
    player().pause();
    // The mp3 player is shared with the rest of the app, so it is stopped only when the current
    // post is a recording.
    if (isAudio(_currentPost))
        AudioManager::Instance().StopMp3();
    _audioPlaying = false;
    _videoLoading = false;
    Timers::cancel(hideTag);
    Timers::cancel(tapTag);
    _current = 0;
    if (Node* card = currentCard()) {
        card->at<VideoDisplay>("VideoIcon").player = {};
        card->at("VideoIcon/Cover").setActive(true);
        card->at("VideoIcon/PlayTimes").setActive(true);
        card->at("VideoIcon/Bottom").setActive(false);
        showLoading(*card, false);
        showPlaying(*card, false);
    }
    // Let go of last, as currentCard() needs it for the redraw above.
    _card = {};
    _currentPost = {};
}

void FeedMedia::openFullScreen() {
    if (!_current || isAudio(_currentPost))
        return;
    // The page gets the same player, not the address, so the video is not opened a second time.
    PanelManager::Instance().ShowPanle(UIName::PlayVideoPanel, {},
                                       {Ref<VideoPlayer>(player()), true, Action(_page.bind([this] { SetStatus(); }))});
}

void FeedMedia::SetStatus() {
    if (Node* card = currentCard()) {
        showPlaying(*card, player().isPlaying());
        showControls(*card, true);
        if (player().isPlaying())
            hideControlsSoon();
    }
}

void FeedMedia::update() {
    Node* card = currentCard();
    if (!card || !_current || isAudio(_currentPost))
        return;
    VideoPlayer& video = player();
    // The slider would otherwise jump back under the finger on each update.
    if (!_dragging)
        progressSlider(*card).setValueWithoutNotify(video.progress());
    progressSlider(*card).node().at<Image>("Buffer").setFillAmount(video.bufferingProgress());
    showTime(*card, video.currentMs() / 1000, video.durationMs() / 1000);
    showPlaying(*card, video.isPlaying());
    // Brings back the play button, whose tap then replays the video.
    if (video.isFinished())
        showControls(*card, true);
}

void FeedMedia::watchVideoEvents() {
    // The handler is added once for the page's player, however many videos it opens; a second one
    // would handle each event twice.
    if (std::exchange(_watchingEvents, true))
        return;
    player().onEvent.add(_page.bind([this](VideoEvent event) {
        if (event == VideoEvent::FirstFrameReady) {
            _demoOpening = false;
            // The picture takes the spinner's place, and the play button shows as it does after a tap.
            Node* card = currentCard();
            // The flag is cleared even when the card is out of view, so that bind() later draws it
            // without a spinner.
            if (std::exchange(_videoLoading, false) && card) {
                showLoading(*card, false);
                hideControlsSoon();
            }
        }
        if (event != VideoEvent::Error)
            return;
        // A failure of the demonstration video is told here and leaves the current post as it is.
        if (std::exchange(_demoOpening, false))
            return showToast("视频加载失败");
        // A post's video that cannot be fetched says so, and its card shows its cover and play button again.
        if (_current && !isAudio(_currentPost)) {
            reset();
            showToast("视频加载失败");
        }
    }));
}

void FeedMedia::InitAudio(const std::string&) {
    VideoPlayer& video = player();
    watchVideoEvents();
    _demoOpening = true;
    if (!video.open(base::config().host("web") + std::string(demoVideoPath), true)) {
        // The failure is told here, so the flag is taken back; left set, it would make the handler
        // take a later error of a post's video for this one and skip the reset.
        _demoOpening = false;
        showToast("视频加载失败");
    }
}

// Either node may be null and is then left out.
void FeedMedia::Play(VideoPlayer& video, Node* pauseNode, Node* playNode) {
    if (playNode)
        playNode->setActive(false);
    if (pauseNode)
        pauseNode->setActive(true);
    video.seek(0);
    video.play();
}

void FeedMedia::Pause(VideoPlayer& video, Node* pauseNode, Node* playNode) {
    if (!playNode)
        return;
    playNode->setActive(true);
    if (pauseNode)
        pauseNode->setActive(false);
    video.stop();
}

} // namespace app
