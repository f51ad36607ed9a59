// The tools page: the tuner, the metronome, and a banner when the server has one.
#include "app/catalogue/Links.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/net/ApiManager.h"
#include "app/net/ImageLoader.h"
#include "app/widgets/clicks/ClickListener.h"

using namespace engine;

namespace app {

// The banner's own active flag is the state here: while it is off, enabling the page asks for the
// advert, and `onAdvert` keeps the reply for the tap on the image.
class ToolPanel : public SlidingPage {
public:
    static void describe(Schema<ToolPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("tunerObj", &ToolPanel::tunerObj)
            .field("metronomeObj", &ToolPanel::metronomeObj)
            .field("abilityObj", &ToolPanel::abilityObj)
            .field("adObj", &ToolPanel::adObj)
            .field("deleteObj", &ToolPanel::deleteObj);
    }

private:
    void onEnable() override {
        // Closing the banner lasts until the page is next enabled, since a hidden banner leads to
        // a new request.
        if (!adObj->activeSelf())
            APIRequest::Create(kAPIPianoUrl)
                ->Send(Post, "kp/advertising", ApiManager::commonParameters(), bind(&ToolPanel::onAdvert));
    }

    void onStart() override {
        const auto onTap = [this](Node& control, auto action) {
            constexpr float safeTime = 2;
            ClickListener::Get(control, safeTime).onClick = bind(action);
        };
        onTap(*tunerObj, [] {
            ApiManager::StatisticsData("进入调音器", "工具");
            AIGameEntrance::enterTuner(
                {}, [](bool) {}, true);
        });
        onTap(*metronomeObj, [] {
            ApiManager::StatisticsData("进入节拍器", "工具");
            AIGameEntrance::enterMetronome();
        });
        onTap(*abilityObj, [] { logInfo("The ability test has no screen"); });
        // The address is looked up at the tap, because `_advert` is still empty when the handler
        // is bound and is filled by a later reply.
        onTap(adObj->at("Image"), [this] { openLink(_advert["advertising_url"].asText()); });
        onTap(*deleteObj, [this] { adObj->setActive(false); });
    }

    // The tools lie in one column with the banner, and so make room for it by themselves.
    void onAdvert(const APIReply& reply) {
        hideToast();
        // A failed reply hides the banner and leaves the stored advert as it was.
        if (!reply.ok())
            return adObj->setActive(false);
        _advert = reply.data();
        // Two requests can be under way if the page is enabled twice before a reply. The second
        // reply then replaces `_advert` but does not load the image again.
        if (_advert["advertising_show"].asInt() == 1 && !adObj->activeSelf()) {
            adObj->setActive(true);
            ImageLoader::Instance().LoadImage(_advert["advertising_img"].asText(), adObj->at<Image>("Image"));
        }
    }

    Ref<Node> tunerObj, metronomeObj, abilityObj, adObj, deleteObj;
    Json _advert;
};
REGISTER_COMPONENT(ToolPanel);

} // namespace app
