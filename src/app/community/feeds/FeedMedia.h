// The one video or mp3 of a feed that plays, inside its card. Videos play through the page's own player, which only
// the current card's display shows; mp3s through the app's mp3 player.
#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"
#include "engine/video/playback/VideoPlayer.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace app {

class FeedPage;

class FeedMedia {
public:
    static constexpr int audioFileType = 1;
    /// The app-wide timer tags: the controls hide a second after they show, and come back for three after a tap.
    static constexpr std::string_view hideTag = "hide";
    static constexpr std::string_view tapTag = "timer";

    explicit FeedMedia(FeedPage& page) : _page(page) {}

    /// Shows the player in the card of the current post, and the cover in any other.
    void bind(engine::Node& cell, int index, const base::Json& post);
    /// The card left the view: a playing video pauses.
    void onCardGone();
    /// Everything stands still, the current post is forgotten and its card shows its cover again.
    void reset();
    /// Both players pause; the current post stays.
    void pauseAll();
    /// The page is hidden: a video pauses, and a recording stops, since the mp3 player is the app's and the pages
    /// that show meanwhile play their own clips in it.
    void onPageHidden();
    /// After the full-screen page: the card shows what the player does.
    void SetStatus();
    void update();

    // Offered for other screens, though nothing calls them yet.
    /// Opens the feeds' own demonstration video in the page's player, whatever `path` names, and tells the user when
    /// it cannot be played.
    void InitAudio(const std::string& path);
    /// Plays `player` from its start and shows `pauseNode` in place of `playNode`.
    void Play(engine::VideoPlayer& player, engine::Node* pauseNode, engine::Node* playNode);
    /// Stops `player` and shows `playNode` in place of `pauseNode`; without a play node it changes nothing.
    void Pause(engine::VideoPlayer& player, engine::Node* pauseNode, engine::Node* playNode);

private:
    bool isAudio(const base::Json& post) const { return post["file_type"].asInt() == audioFileType; }
    bool isCurrent(const base::Json& post) const { return _current && post["id"].asInt64() == _current; }
    /// The card of the current post, when it is in view.
    engine::Node* currentCard() const { return _card ? _card.get() : nullptr; }

    void onPlayTapped(engine::Node& cell, int index);
    /// The feed's recording pauses; one that is still being fetched is dropped.
    void pauseAudio();
    void onVideoTapped(engine::Node& cell);
    void start(engine::Node& cell, const base::Json& post);
    void showLoading(engine::Node& cell, bool loading);
    void showPlaying(engine::Node& cell, bool playing);
    void showControls(engine::Node& cell, bool shown);
    void hideControlsSoon();
    void onAudioProgress(float seconds, float total);
    void openFullScreen();
    engine::VideoPlayer& player();
    /// Hears the player's failures, once it has been asked to open something.
    void watchVideoEvents();

    FeedPage& _page;
    int64_t _current = 0;
    base::Json _currentPost;
    engine::Ref<engine::Node> _card;
    float _audioSeconds = 0;
    float _audioTotal = 0;
    bool _audioPlaying = false;
    bool _dragging = false;
    /// The current post's video is on its way: its card shows the spinner until the first picture or a failure.
    bool _videoLoading = false;
    /// The demonstration video is open, and a failure to fetch it is still to be told.
    bool _demoOpening = false;
    bool _watchingEvents = false;
};

} // namespace app
