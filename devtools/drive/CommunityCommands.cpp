// The commands of the community's journeys: turning to a feed, telling whether a video shows its picture and whether
// texts show their emoji, the phone's soft keyboard, and the feeds' media operations that no screen calls.
#include "app/community/emoji/EmojiText.h"
#include "app/community/feeds/FeedPage.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "devtools/drive/Targets.h"
#include "engine/render/Screen.h"
#include "engine/video/playback/VideoDisplay.h"

namespace drive {

using namespace engine;

namespace {

/// `feed 推荐|最新|关注`: the community tab, then that feed's tab.
void turnToFeed(Driver& driver, const Step& step) {
    const std::string& name = step.text(0);
    if (name != "推荐" && name != "最新" && name != "关注")
        fail("there is no feed {}", name);
    driver.waitForHome();
    press(driver, reachTarget(driver, {"社区", true}).point);
    driver.wait(0.2);
    press(driver, reachTarget(driver, {name, true}).point);
    driver.wait(0.5);
}

bool showsPicture(const Target& target) {
    for (const Ref<VideoDisplay>& display : target.node->componentsInChildren<VideoDisplay>()) {
        if (display->node().activeInHierarchy() && display->player && display->player->texture() &&
            display->player->currentMs() > 0)
            return true;
    }
    return false;
}

/// `shows-picture TARGET`: a video display on or below the target shows a playing player's picture, within 5 s.
void expectPicture(Driver& driver, const Step& step) {
    const Word& word = step.word(0);
    const bool shown = driver.waitUntil([&] {
        for (const Target& target : visibleTargets(word)) {
            if (showsPicture(target))
                return true;
        }
        return false;
    });
    if (!shown)
        fail("no video shows a picture in {}", word.text);
}

/// `emoji-shown TARGET`: each text on or below the target that holds an emoji code shows the code's picture, within
/// 5 s.
void expectEmoji(Driver& driver, const Step& step) {
    const Word& word = step.word(0);
    std::string written;
    const bool shown = driver.waitUntil([&] {
        const std::vector<Target> targets = visibleTargets(word);
        for (const Target& target : targets) {
            for (const Ref<Text>& text : target.node->componentsInChildren<Text>()) {
                if (text->node().activeInHierarchy() && base::contains(text->text(), "[e") &&
                    !dynamic_cast<const app::EmojiText*>(text.get())) {
                    written = text->text();
                    return false;
                }
            }
        }
        return !targets.empty();
    });
    if (!shown)
        fail("{} does not show the emoji of \"{}\"", word.text, written);
}

/// `keyboard HEIGHT`: the phone's soft keyboard covers that much of the screen while a field has the focus.
void setKeyboard(Driver&, const Step& step) {
    Screen::setSoftKeyboardHeight(step.number(0));
}

/// `feed-media PAGE init-audio|play|pause [PAUSE PLAY]`: calls that operation of the feed page PAGE; play and pause
/// act on the page's player and the nodes at the paths PAUSE and PLAY below the page, shown or not.
void feedMedia(Driver& driver, const Step& step) {
    const std::vector<Target> pages = visibleTargets(step.word(0));
    app::FeedPage* page = nullptr;
    for (const Target& target : pages)
        page = page ? page : target.node->findComponent<app::FeedPage>();
    if (!page)
        fail("no feed page is shown at {}", step.text(0));
    const std::string& operation = step.text(1);
    if (operation == "init-audio") {
        page->InitAudio("");
    } else if (operation == "play" || operation == "pause") {
        const auto below = [&](int index) {
            return step.size() > index ? page->node().find(step.text(index)).get() : nullptr;
        };
        Node* pause = below(2);
        Node* play = below(3);
        VideoPlayer& player = page->node().require<VideoPlayer>();
        operation == "play" ? page->Play(player, pause, play) : page->Pause(player, pause, play);
    } else {
        fail("a feed page has no media operation {}", operation);
    }
    driver.wait(0.1);
}

const Commands commands{
    {"emoji-shown", expectEmoji}, {"feed-media", feedMedia},        {"keyboard", setKeyboard},
    {"feed", turnToFeed},         {"shows-picture", expectPicture},
};

} // namespace
} // namespace drive
