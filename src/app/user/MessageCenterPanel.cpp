// The user's inbox: what others did with their posts, and the system's messages.
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/core/EventManager.h"
#include "app/core/pages/SlidingPage.h"
#include "app/core/util/UtilTools.h"
#include "app/net/ImageLoader.h"
#include "app/user/UserPieces.h"
#include "app/user/UserTexts.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/video/playback/VideoDisplay.h"
#include "engine/video/playback/VideoPlayer.h"

using namespace engine;

namespace app {
namespace {

/// Where a type of notice has its parts in "content"; 0, the text's own place, for a part that it lacks.
struct NoticeLayout {
    int quote, video, cover;
};
constexpr NoticeLayout noticeLayouts[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 2}, {1, 2, 3}, {1, 0, 0}, {1, 0, 0}};

enum MessageType { WebLink = 1, UserLink = 4 };
constexpr int quotedVideoType = 3;

} // namespace

class MessageCenterPanel_Process : public SlidingPage {
public:
    static void describe(Schema<MessageCenterPanel_Process> schema) {
        using Self = MessageCenterPanel_Process;
        SlidingPage::describe(schema);
        schema.field("notices", &Self::_notices)
            .field("messages", &Self::_messages)
            .field("tabLabels", &Self::_tabs)
            .field("mediaPlayer", &Self::_mediaPlayer);
    }

    /// Plays a video in a row itself; on the row that played last, it pauses or goes on.
    void PlayVideo(VideoDisplay& display, const std::string& videoUrl) {
        if (curDisplay.get() == &display)
            return _mediaPlayer->isPlaying() ? _mediaPlayer->pause() : _mediaPlayer->play();
        if (curDisplay)
            curDisplay->player = nullptr;
        curDisplay = display;
        display.player = _mediaPlayer;
        _mediaPlayer->open(videoUrl, true);
    }

    /// What was unread has been read now, which the Mine tab's badge shows.
    void close() override {
        EventManager::Instance().Send(HomeEvent::reloadMine, {false});
        SlidingPage::close();
    }

private:
    void onStart() override {
        feed(*_notices, {.path = "community/notices",
                         .rows = [](const Json& data) { return data["notices"]; },
                         .showsSpinner = true});
        _notices->onRows = bind(&MessageCenterPanel_Process::showNotices);
        feed(*_messages,
             {.path = "messages", .rows = [](const Json& data) { return data["messages"]; }, .showsSpinner = true});
        _messages->onRows = bind([this] { showTotal(1, "通知", *_messages); });
        _messages->bindRow = bindMessage;
        _notices->show();
        _messages->show();
    }

    /// The totals of the first loads stay: later pages and pulls leave the labels as they are.
    void showTotal(int tab, std::string_view label, const PagedList& list) {
        const Json paging = list.extra()["paging"];
        if (_hasTotal[tab] || paging.isMissing())
            return;
        _hasTotal[tab] = true;
        _tabs->child(tab).at<Text>("Text").setText(fmt::format("{} {}", label, paging["Total"].asInt()));
    }

    static void bindMessage(Node& cell, int /*index*/, const Json& row) {
        cell.at<Text>("Msg").setText(row["message"].asText());
        cell.at<Text>("Date").setText(UtilTools::GetTime(row["created_at"].asText(), 1));
        cell.require<Button>().onClick.set([row] {
            if (row["type"].asInt() == WebLink)
                openLink(row["url"].asText());
            else if (row["type"].asInt() == UserLink)
                PanelManager::Instance().ShowPanle(UIName::UserHomePage, {}, {row["url"].asInt()});
        });
    }

    // Notices differ in height, so each has a node of its own.
    void showNotices(int firstNew) {
        showTotal(0, "评论与点赞", *_notices);
        Node& content = _notices->node().at("Viewport/Content");
        if (firstNew == 0)
            for (const Ref<Node>& child : content.childList())
                if (child->name() == "Notice")
                    child->destroy();
        for (int index = firstNew; index < _notices->rows().size(); ++index) {
            Node& cell = node().at("Notice").clone(content);
            bindNotice(cell, _notices->rows()[index]);
            cell.setActive(true);
        }
    }

    void bindNotice(Node& cell, const Json& row) {
        Node& head = cell.at("Head");
        ImageLoader::Instance().LoadImage(row["avatar"].asText(), head.at<Image>("Avatar/Image"));
        head.at<Button>("Avatar").onClick.set([uid = row["from_uid"].asInt()] { openUserPage(uid); });
        head.at<Text>("Who/NickName").setText(shortName(row["nick_name"].asText(), 9));
        head.at<Text>("Who/Type").setText(row["title"].asText());
        head.at<Text>("Date").setText(row["created_at"].asText());

        const Json content = row["content"];
        const int type = row["notice_type"].asInt();
        const NoticeLayout layout = noticeLayouts[type >= 0 && type < std::ssize(noticeLayouts) ? type : 0];
        // A like says nothing, and keeps no empty line for it.
        cell.at<Text>("CurContent").setText(withMentions(content[0].asText()));
        cell.at("CurContent").setActive(!content[0].asText().empty());
        cell.at("OriginContent").setActive(layout.quote > 0);
        cell.at<Text>("OriginContent/Text").setText(withMentions(content[layout.quote].asText()));
        head.at("Cover").setActive(layout.cover > 0);
        if (layout.cover == 0)
            return;
        ImageLoader::Instance().LoadImage(content[layout.cover].asText(), head.at<Image>("Cover/Image"));
        // A video of the user's own post slides in; one under a reply opens plainly over the page.
        head.at<Button>("Cover").onClick.set(bind([this, url = content[layout.video].asText(), type] {
            _mediaPlayer->open(url, true);
            const Args arguments{_mediaPlayer, true, Action(_mediaPlayer->bind(&VideoPlayer::close))};
            if (type == quotedVideoType)
                PanelManager::Instance().ShowPanle(UIName::PlayVideoPanel, {}, arguments);
            else
                slideIn(UIName::PlayVideoPanel, arguments);
        }));
    }

    Ref<PagedList> _notices, _messages;
    Ref<Node> _tabs;
    Ref<VideoPlayer> _mediaPlayer;
    Ref<VideoDisplay> curDisplay;
    bool _hasTotal[2] = {};
};
REGISTER_COMPONENT(MessageCenterPanel_Process);

} // namespace app
