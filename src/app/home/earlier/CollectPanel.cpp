// The earlier list of the user's favourite collections and scores.
#include "app/core/pages/SlidingPage.h"
#include "app/home/earlier/MusicLibraryScrollView.h"

using namespace engine;

namespace app {

// One request brings both kinds of favourites, and the reply is kept in _favourites. Changing the
// toggle therefore redraws from what is there and sends nothing.
class CollectPanel : public SlidingPage {
public:
    static void describe(Schema<CollectPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("scrollView", &CollectPanel::scrollView).handler("chooseType", &CollectPanel::chooseType);
    }

private:
    void onStart() override { request(); }

    void request() {
        APIRequest::Create(kAPIPianoUrl)->Send(Get, "like", {}, behindSpinner("", bind(&CollectPanel::onReply)));
    }

    void onReply(const APIReply& reply) {
        // A failed reply leaves _favourites as it was. show() tests _failed before it reads the
        // data, so old favourites are not drawn after a failure.
        _failed = !reply.ok();
        if (!_failed)
            _favourites = reply.data();
        show();
    }

    void chooseType(bool isOn, Node& toggle) {
        if (!isOn)
            return;
        // The toggle's place among its siblings is the type: place 0 is collectionsType, any other
        // place shows scores.
        curType = toggle.siblingIndex();
        show();
    }

    // Without an answer the list says so, rather than that there are no favourites.
    void show() {
        // The retry is request() itself, so it runs the whole path again, through onReply() and
        // back to here.
        if (_failed)
            return scrollView->showFailure(curType, bind(&CollectPanel::request));
        scrollView->IninData(curType,
                             _favourites[curType == MusicLibraryScrollView::collectionsType ? "collection" : "score"]);
    }

    Ref<MusicLibraryScrollView> scrollView;
    int curType = 1;
    Json _favourites;
    bool _failed = false;
};
REGISTER_COMPONENT(CollectPanel);

} // namespace app
