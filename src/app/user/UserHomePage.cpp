// One user's public page: profile, following, favourite scores and works. Takes the uid.
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/user/UserPieces.h"
#include "app/user/UserTexts.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace app {

class UserHomePage : public SlidingPage {
public:
    static void describe(Schema<UserHomePage> schema) {
        SlidingPage::describe(schema);
        schema.field("info", &UserHomePage::_info)
            .field("favourites", &UserHomePage::_favourites)
            .field("works", &UserHomePage::_works)
            .handler("follow", &UserHomePage::follow)
            .handler("openList", &UserHomePage::openList)
            .handler("stretchBackground", &UserHomePage::stretchBackground);
    }

private:
    static std::pair<int, int> ownCounts() {
        const UserData& own = *UserHelper::Instance().myUserData;
        return {own.attention_count, own.fans_count};
    }

    void onStart() override {
        curUid = parameter[0].asInt();
        showWhose();
        askProfile();
        const auto uid = [text = toText(curUid)] { return text; };
        feedFavourites(*_favourites, uid);
        feedWorks(*_works, node(), uid);
        // A profile that did not come is asked for again when a list comes, as after a tap on its notice or a pull.
        for (PagedList* list : {&*_favourites, &*_works})
            list->onRows = bind([this](int) {
                if (_profileMissed)
                    askProfile();
            });
        _favourites->show();
        _works->show();
        // A guest's lists ask for a sign-in; once it is done, they can come. The profile says whether the user who
        // signed in follows this one, or a tap on the button would toggle from the guest's state.
        EventManager::Instance().Register("Login", bind([this] {
                                              showWhose();
                                              askProfile();
                                              _favourites->reload();
                                              _works->reload();
                                          }));
    }

    /// The page is the signed-in user's own, or another's.
    void showWhose() {
        _originCounts = ownCounts();
        const bool isSelf = curUid == UserHelper::Instance().uid();
        // The button waits for the profile: a user who is gone, or who could not be fetched, cannot be followed.
        _info->at("AttentionBtn").setActive(!isSelf && curUserData);
        const std::string whose = isSelf ? "我的" : "Ta的";
        _info->at<Text>("BottomPanel/Tabs/0/Text").setText(whose + "曲谱");
        _info->at<Text>("BottomPanel/Tabs/1/Text").setText(whose + "作品");
        _favourites->emptyState->at<Text>("Text").setText(whose + "曲谱列表为空");
        _works->emptyState->at<Text>("Text").setText(whose + "作品列表为空");
    }

    void askProfile() {
        _profileMissed = false;
        APIRequest::Create()->Send(
            Get, "me", {{"uid", toText(curUid)}, {"in_review", ApplicationData::Instance().inReviewParameter()}},
            bind(&UserHomePage::onProfile));
    }

    void onProfile(const APIReply& reply) {
        _profileMissed = !reply.ok();
        if (!reply.ok())
            return showToast(reply.problem());
        const Json data = reply.data();
        curUserData = std::make_shared<UserData>(UserData{.uid = data["api_user"]["uid"].asInt(),
                                                          .nickname = data["api_user"]["nickname"].asText(),
                                                          .avatar_url = data["api_user"]["avatar_url"].asText(),
                                                          .fans_count = data["fans_users_count"].asInt(),
                                                          .attention_count = data["attention_users_count"].asInt(),
                                                          .isAttention = data["is_attention"].asBool(),
                                                          .level = data["api_user"]["level"].asInt()});
        showProfile();
    }

    void showProfile() {
        ImageLoader::Instance().LoadImage(curUserData->avatar_url, _info->at<Image>("Avatar/Image"));
        _info->at<Text>("NickName").setText(shortName(curUserData->nickname, 10));
        showLevel(_info->at("LevelPanel"), curUserData->level);
        _info->at<Text>("AttentionData/Value").setText(toText(curUserData->attention_count));
        _info->at<Text>("FansData/Value").setText(toText(curUserData->fans_count));
        showFollowing(_info->at("AttentionBtn"), curUserData->isAttention);
        _info->at("AttentionBtn").setActive(curUid != UserHelper::Instance().uid());
    }

    void follow() {
        if (!curUserData)
            return;
        toggleFollowing(curUid, bind([this](bool isFollowing) {
                            curUserData->isAttention = isFollowing;
                            curUserData->fans_count += isFollowing ? 1 : -1;
                            showProfile();
                        }));
    }

    void openList(int tab) {
        if (curUserData)
            openRelations(curUserData, tab, false);
    }

    void stretchBackground() {
        node().at("Scroll/AvatarBg").setLocalScale(Vec3(std::max(1.0f, 1 - _info->anchoredPosition().y / 1000)));
    }

    void close() override {
        EventManager::Instance().Send("ReloadUserInfo", {ownCounts() != _originCounts});
        SlidingPage::close();
    }

    Ref<Node> _info;
    Ref<PagedList> _favourites, _works;
    int curUid = 0;
    std::shared_ptr<UserData> curUserData; ///< Null until the server has answered.
    bool _profileMissed = false;
    std::pair<int, int> _originCounts;
};
REGISTER_COMPONENT(UserHomePage);

} // namespace app
