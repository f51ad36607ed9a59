// Whom a user follows, and their fans. Takes the user's `std::shared_ptr<UserData>` and the tab to start on.
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/core/EventManager.h"
#include "app/core/pages/SlidingPage.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/user/TabPager.h"
#include "app/user/UserPieces.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

// Shows two sides of one user's relations as paged lists under a pager. Each list is fed from the
// same server path and differs in its "type"; rows are bound by bindRow, whose button goes through
// toggleFollowing and then storeFollowing, so that both lists agree without another request. A
// "ReloadUserInfo" event that carries true fetches both lists again.
class UserInfoPanel : public SlidingPage {
public:
    static void describe(Schema<UserInfoPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("pager", &UserInfoPanel::_pager).field("lists", &UserInfoPanel::_lists);
    }

private:
    void onStart() override {
        const auto given = parameter[0].as<std::shared_ptr<UserData>>();
        // A null pointer stands for the signed-in user.
        const UserData& subject = given ? *given : *UserHelper::Instance().myUserData;
        node().at<Text>("TitleBar/Title").setText(escapeMarkup(subject.nickname));
        // The place of a list in `_lists` is the "type" it asks for, so the order of the field
        // matters. The parameters are fixed here for the life of the page.
        for (int type = 0; const Ref<PagedList>& list : _lists) {
            const StringMap parameters{{"type", toText(type++)}, {"uid", toText(subject.uid)}};
            feed(*list, {"get_attention_list", [parameters] { return parameters; }});
            list->bindRow = bind(&UserInfoPanel::bindRow);
            list->show();
        }
        // A duration of 0 puts the starting tab in place without a slide.
        _pager->SwitchCurView(parameter[1].asInt(), 0);

        EventManager::Instance().Register("ReloadUserInfo", bind([this](const Args& args) {
                                              // UserHomePage sends true when the user's own counts
                                              // differ from those it noted, as after a follow made
                                              // there; otherwise the rows stay.
                                              if (args[0].asBool())
                                                  for (const Ref<PagedList>& list : _lists)
                                                      list->reload();
                                          }));
    }

    void bindRow(Node& cell, int /*index*/, const Json& row) {
        const int uid = row["uid"].asInt();
        ImageLoader::Instance().LoadImage(row["avatar_url"].asText(), cell.at<Image>("Avatar/Image"));
        cell.at<Text>("NickName").setText(row["nickname"].asText());
        cell.at<Text>("Counts/Product").setText(row["product_count"].asText());
        cell.at<Text>("Counts/Award").setText(row["zan_count"].asText());
        cell.require<Button>().onClick.set([uid] { openUserPage(uid); });

        Node& button = cell.at("Attention");
        // Nobody can follow themselves, so the user's own row has no button. It is set either way,
        // since a cell may be bound again for another user.
        button.setActive(uid != UserHelper::Instance().uid());
        showFollowing(button, row["is_attention"].asInt() == 1);
        button.require<Button>().onClick.set(bind([this, uid] {
            toggleFollowing(uid, bind([this, uid](bool isFollowing) { storeFollowing(uid, isFollowing); }));
        }));
    }

    // The same user may be in both lists.
    void storeFollowing(int uid, bool isFollowing) {
        for (const Ref<PagedList>& list : _lists) {
            // Stored as 1 or 0, because bindRow compares with 1.
            for (Json row : list->rows())
                if (row["uid"].asInt() == uid)
                    row.set("is_attention", int{isFollowing});
            // Not a reload: a user just unfollowed is not taken out of the list here, and a second
            // tap can follow them again.
            list->redraw();
        }
    }

    void close() override {
        EventManager::Instance().Send(HomeEvent::reloadMine, {false});
        SlidingPage::close();
    }

    Ref<TabPager> _pager;
    std::vector<Ref<PagedList>> _lists;
};
REGISTER_COMPONENT(UserInfoPanel);

} // namespace app
