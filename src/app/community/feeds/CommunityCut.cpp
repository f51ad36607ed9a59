// The bar over the community tab that switches between its three feeds. The recommended feed stays in the home
// scene; the other two are opened into their own parents when their tab is chosen, and closed when it is left.
#include "app/community/feeds/FeedPage.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/util/UtilTools.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace app {

class CommunityCut : public Component {
public:
    static void describe(Schema<CommunityCut> schema) {
        schema.field("communityPanelObj", &CommunityCut::communityPanelObj)
            .field("NewCommunityParnetObj", &CommunityCut::NewCommunityParnetObj)
            .field("AttentionCommunityParnetObj", &CommunityCut::AttentionCommunityParnetObj)
            .handler("onToggle", &CommunityCut::onToggle);
    }

    /// Collects the authors whose follow state another feed changed, for the recommended feed to ask about.
    void GetUidCallBack(int uid) { uidList.push_back(uid); }

    Ref<Node> communityPanelObj;
    Ref<Node> NewCommunityParnetObj;
    Ref<Node> AttentionCommunityParnetObj;

private:
    struct Tab {
        std::string_view toggle;
        UIName page;
        Ref<Node> CommunityCut::*parent;
    };
    static constexpr Tab openedTabs[] = {
        {"NewToggle", UIName::NewCommunityPanel, &CommunityCut::NewCommunityParnetObj},
        {"AttentionToggle", UIName::AttentionCommunityPanel, &CommunityCut::AttentionCommunityParnetObj},
    };

    // Called for the toggle that turns off as well as for the one that turns on, in that order.
    void onToggle(bool isOn, Node& toggle) {
        if (Ref<Node> label = toggle.find("Label"))
            label->require<Text>().setColor(UtilTools::hexToColor(isOn ? "333333" : "999999"));
        if (!isOn)
            return;
        if (toggle.name() == "RecommendToggle")
            return showRecommended();
        for (const Tab& tab : openedTabs) {
            Node& parent = *(this->*tab.parent);
            if (tab.toggle == toggle.name()) {
                communityPanelObj->setActive(false);
                if (parent.childCount() == 0)
                    open(tab.page, parent);
            } else if (parent.childCount() > 0) {
                PanelManager::Instance().ClosePanel(tab.page);
            }
        }
    }

    void open(UIName page, Node& parent) {
        const Ref<Node> opened = PanelManager::Instance().ShowPanle(page, parent);
        if (FeedPage* feed = opened ? opened->findComponent<FeedPage>() : nullptr)
            feed->OnGetUidAction = bind(&CommunityCut::GetUidCallBack);
    }

    void showRecommended() {
        communityPanelObj->setActive(true);
        auto& feed = communityPanelObj->require<CommunityPanel>();
        feed.ReshStatus();
        for (size_t index = 0; index < uidList.size(); ++index) {
            if (index == 0 || uidList[index] != uidList[index - 1])
                feed.RefreshItem(uidList[index]);
        }
        uidList.clear();
        for (const Tab& tab : openedTabs) {
            if ((this->*tab.parent)->childCount() > 0)
                PanelManager::Instance().ClosePanel(tab.page);
        }
    }

    std::vector<int> uidList;
};
REGISTER_COMPONENT(CommunityCut);

} // namespace app
