// The earlier list of the user's favourite collections and scores.
#include "app/core/pages/SlidingPage.h"
#include "app/home/earlier/MusicLibraryScrollView.h"

namespace app {

class CollectPanel : public SlidingPage {
public:
    static void describe(Schema<CollectPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("scrollView", &CollectPanel::scrollView).handler("chooseType", &CollectPanel::chooseType);
    }

private:
    void onStart() override {
        APIRequest::Create(kAPIPianoUrl)->Send(Get, "like", {}, behindSpinner("", bind(&CollectPanel::onReply)));
    }

    void onReply(const APIReply& reply) {
        if (reply.ok())
            _favourites = reply.data();
        show();
    }

    void chooseType(bool isOn, Node& toggle) {
        if (!isOn)
            return;
        curType = toggle.siblingIndex();
        show();
    }

    void show() {
        scrollView->IninData(curType,
                             _favourites[curType == MusicLibraryScrollView::collectionsType ? "collection" : "score"]);
    }

    Ref<MusicLibraryScrollView> scrollView;
    int curType = 1;
    Json _favourites;
};
REGISTER_COMPONENT(CollectPanel);

} // namespace app
