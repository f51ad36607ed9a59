// The whole list behind a "More" of the earlier library.
#include "app/core/ApplicationData.h"
#include "app/core/pages/SlidingPage.h"
#include "app/home/earlier/MusicLibraryScrollView.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

/// Takes the list view's type, the "type" to ask for, and a category.
class MusicLibraryListPanel_Process : public SlidingPage {
public:
    static void describe(Schema<MusicLibraryListPanel_Process> schema) {
        SlidingPage::describe(schema);
        schema.field("scrollView", &MusicLibraryListPanel_Process::scrollView);
    }

private:
    // Without parameters the view falls back to 1, the scores. callFor() reads entries 1 and 2 as
    // well, so whoever opens this page passes three values.
    int pageType() const { return parameter.empty() ? 1 : parameter[0].asInt(); }

    // callFor() is asked again for each page that is fetched; between two pages of one list only
    // the page number comes from the request.
    void onStart() override { scrollView->load(pageType(), bind(&MusicLibraryListPanel_Process::callFor)); }

    PageCall callFor(int page) const {
        const ApplicationData& data = ApplicationData::Instance();
        // Opened with {0, 2, "recommend"}, the page asks kp/score/collections with type=2 and
        // category=recommend. With 1 in the first place it asks kp/score instead.
        return {.path = pageType() == MusicLibraryScrollView::collectionsType ? "kp/score/collections" : "kp/score",
                .parameters = {{"type", toText(parameter[1].asInt())},
                               {"category", parameter[2].asText()},
                               {"page", toText(page)},
                               {"in_review", data.inReviewParameter()},
                               {"instrument", toText(data.instrumentTypeInt())}}};
    }

    Ref<MusicLibraryScrollView> scrollView;
};
REGISTER_COMPONENT(MusicLibraryListPanel_Process);

} // namespace app
