#include "app/community/feeds/PostCell.h"

#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/community/feeds/FeedPage.h"
#include "app/community/posts/PostTexts.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/util/UtilTools.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/widgets/TextExtend.h"
#include "app/widgets/clicks/ClickListener.h"
#include "app/widgets/controls/StateButtons.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

namespace {

constexpr float longestName = 300;
constexpr float foldArrowGap = 12;

/// The first `units` UTF-16 units of `text`, never half a character.
std::string cutUtf16(std::string_view text, int units) {
    std::string_view rest = text;
    for (int counted = 0; !rest.empty();) {
        std::string_view after = rest;
        // Characters beyond the first plane take two units.
        counted += base::takeCharacter(after) > 0xFFFF ? 2 : 1;
        if (counted > units)
            break;
        rest = after;
    }
    // Nor half an emoji or mention code.
    std::string_view cut = text.substr(0, text.size() - rest.size());
    for (const auto& [open, close] : {std::pair{"[e", ']'}, std::pair{"{@", '}'}}) {
        const size_t start = cut.rfind(open);
        if (start != std::string_view::npos && cut.find(close, start) == std::string_view::npos)
            cut = cut.substr(0, start);
    }
    return std::string(cut);
}

void loadPicture(const std::string& url, Node& cell, std::string_view path) {
    if (!url.empty())
        ImageLoader::Instance().LoadImage(url, cell.at<Image>(path));
}

} // namespace

PostCell::TextFit PostCell::fitText(Text& probe, const Json& post, bool expanded) {
    const std::string content = base::escapeMarkup(post["content"].asText());
    probe.setText(content);
    const float whole = content.empty() ? 0 : probe.preferredHeight();
    if (whole <= collapsedHeight)
        return {content, whole, false};
    if (expanded)
        return {content, whole, true};
    // A text of many short lines is cut further, a line and then a character at a time, until its start fits the
    // folded height rather than run on under the picture.
    std::string start = cutUtf16(post["content"].asText(), collapsedUnits);
    const auto shown = [&] { return base::escapeMarkup(start) + "…"; };
    for (probe.setText(shown()); probe.preferredHeight() > collapsedHeight && !start.empty(); probe.setText(shown())) {
        const size_t lineEnd = start.find_last_not_of('\n');
        const size_t lastBreak = lineEnd == std::string::npos ? lineEnd : start.rfind('\n', lineEnd);
        start = lastBreak != std::string::npos ? start.substr(0, lastBreak)
                                               : cutUtf16(start, static_cast<int>(base::characterCount(start)) - 1);
    }
    return {shown(), collapsedHeight, true};
}

void PostCell::showFollowing(Node& cell, bool following) {
    showFollowButton(cell.at("Follow"), following, "+关注");
}

void PostCell::showLike(Node& cell, bool liked, int count) {
    cell.at<Image>("Support/Icon").setColor(UtilTools::hexToColor(liked ? "#FF871B" : "#999999"));
    Text& number = cell.at<Text>("Support/NumberText");
    number.setText(std::to_string(count));
    number.setColor(UtilTools::hexToColor(liked ? "#FF871B" : "#666666"));
}

void PostCell::bind(Node& cell, int index, const Json& post) {
    if (post.isMissing())
        return logError("The feed has no post {}", index);
    const bool isAudio = post["file_type"].asInt() == FeedMedia::audioFileType;
    const int64_t author = post["user_id"].asInt64();

    // The name, the score's title and the level are plain texts, shown as they come.
    Text& name = cell.at<Text>("Name");
    name.setText(post["nick_name"].asText());
    TextExtend::ResetTextWidth(name, longestName);
    cell.at<Text>("Time").setText(postTimeOf(post));
    Text& source = cell.at<Text>("SourceText");
    source.setText(post["score_name"].asText());
    Text& level = cell.at<Text>("SourceText/Text");
    level.setText(post["level"].asText());
    // The level follows the title, and a title cut short at its room's end.
    level.node().setAnchoredX(std::min(source.preferredWidth(), source.node().size().x) - source.node().size().x + 12);
    cell.at<Text>("VideoIcon/PlayTimes/Text").setText(playCountText(post["view_count"].asInt64()));
    cell.at("Study").setActive(post["can_custom"].asInt() == 1);

    Text& content = cell.at<Text>("ContentText");
    const bool expanded = _page._expanded.contains(post["id"].asInt64());
    const TextFit fit = fitText(content, post, expanded);
    content.setText(fit.shown);
    content.node().setHeight(fit.height);
    content.node().setActive(!fit.shown.empty());
    Node& fold = cell.at("ContentText/ShowAll");
    fold.setActive(fit.isCut);
    Text& foldText = fold.at<Text>("Text");
    foldText.setText(expanded ? "收起" : "显示全文");
    // The arrow follows the words, whichever they are, and turns about its middle to point up once unfolded.
    Node& arrow = fold.at("Image");
    arrow.setAnchoredX(foldText.preferredWidth() + foldArrowGap + arrow.size().x / 2);
    arrow.setLocalRotation(glm::angleAxis(glm::radians(expanded ? 180.0f : 0.0f), Vec3(0, 0, 1)));

    showLike(cell, readFlag(post["has_like"]), post["like_count"].asInt());
    cell.at<Text>("Comment/NumberText").setText(post["comment_count"].asText());
    cell.at("Follow").setActive(author != UserHelper::Instance().uid());
    showFollowing(cell, readFlag(post["has_attention"]));

    loadPicture(post["avatar"].asText(), cell, "HeadMask/Head");
    loadPicture(post["score_cover"].asText(), cell, "SourceImgMask/SourceImg");
    loadPicture(post[isAudio ? "score_cover" : "accessory_cover"].asText(), cell, "VideoIcon/Cover");
    _page._media.bind(cell, index, post);

    FeedPage& page = _page;
    const FeedKind& kind = page.kind();
    const Ref<Node> card(cell);
    ClickListener::Get(cell.at("HeadMask/Image")).onClick = page.bind([&kind, author](Node&) {
        if (!kind.gatesHomePage || UserHelper::checkLoginForAction())
            slideIn(UIName::UserHomePage, {static_cast<int>(author)});
    });
    ClickListener::Get(cell.at("ContentText/ShowAll")).onClick =
        page.bind([this, card, index](Node&) { toggleText(*card, index); });
    ClickListener::Get(cell.at("Support")).onClick = page.bind([this, card, index](Node&) { like(*card, index); });
    ClickListener::Get(cell.at("ThreePoint")).onClick = {};
    ClickListener::Get(cell.at("Follow")).onClick =
        page.bind([&page, index](Node&) { page.follow(index, !readFlag(page.postAt(index)["has_attention"])); });
    ClickListener::Get(cell.at("SourceText/Image")).onClick =
        page.bind([id = post["score_id"].asText()](Node&) { slideIn(UIName::SingleDetailPanel, {id}); });
    ClickListener::Get(cell.at("Comment")).onClick =
        page.bind([&page, index](Node&) { page.openComments(page.postAt(index)); });
    ClickListener::Get(cell.at("Study/ClickBg")).onClick =
        page.bind([this, index](Node&) { study(_page.postAt(index)); });
}

void PostCell::toggleText(Node& cell, int index) {
    const Json post = _page.postAt(index);
    const int64_t id = post["id"].asInt64();
    const bool folds = _page._expanded.erase(id) > 0;
    if (!folds)
        _page._expanded.insert(id);
    bind(cell, index, post);
    // A text folded by hand says so until its card is built again.
    if (folds)
        cell.at<Text>("ContentText/ShowAll/Text").setText("显示全部");
    _page._pool->ReviseByIndex(FeedPage::cellKey, index, {0, _page.itemHeight(post)});
    _page._pool->Refresh();
}

// The card shows the new state at once; a refusal says why and shows the post as it was again, so that no like that
// did not happen stays lit. The server toggles, so its answer is what the cards of the post show in the end.
void PostCell::like(Node& cell, int index) {
    const Json post = _page.postAt(index);
    if (post.isMissing() || !UserHelper::checkLoginForAction())
        return;
    const bool liked = !readFlag(post["has_like"]);
    showLike(cell, liked, likesAfter(post["like_count"].asInt(), liked));
    APIRequest::Create()->Send(
        Post, "community/like",
        {{"other_id", post["id"].asText()}, {"like_type", "0"}, {"to_uid", post["user_id"].asText()}},
        // Every feed that shows the post hears the answer, this one too, and the others even once it has closed.
        APIResponseCallback([id = post["id"], wasLiked = !liked](const APIReply& reply) {
            if (!reply.ok())
                showToast(reply.problem());
            EventManager::Instance().Send(HomeEvent::postLiked, {id, reply.ok() ? readFlag(reply.data()) : wasLiked});
        }));
}

void PostCell::study(const Json& post) {
    if (_page.kind().gatesStudy && !UserHelper::checkLoginForAction())
        return;
    const std::string scoreId = post["score_id"].asText();
    APIRequest::Create(kAPIPianoUrl)
        ->Send(Get, "manage/score", {{"app", "1"}, {"score_id", scoreId}, {"uid", UserHelper::Instance().UID()}},
               _page.bind([this](const APIReply& reply) {
                   if (!reply.ok())
                       return showToast(reply.problem());
                   Json record = reply.data();
                   record.set("user_is_custom", "0");
                   enterCustomCourses(record);
               }));
}

void PostCell::enterCustomCourses(const Json& record) {
    EnterCustomCourses(_page.node(), record,
                       {.statisticsSource = std::string(_page.kind().label), .successLabel = "NewCommunityPanel"});
}

} // namespace app
