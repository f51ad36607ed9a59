// The earlier library's search: the server's keywords as chips, and the scores or collections found.
#include "app/catalogue/SearchField.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/home/earlier/MusicLibraryScrollView.h"
#include "base/Numbers.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

// The page shows either the keyword chips or the results in the scroll view. A search from the
// field or from a chip goes through PanelProcess_reqSearch(), which hides the chips; a change of
// type with an empty field brings them back. The keywords for both types come in one reply and
// stay in _keywords.
class MusicLibrarySearchPanel_Process : public SlidingPage {
public:
    static void describe(Schema<MusicLibrarySearchPanel_Process> schema) {
        SlidingPage::describe(schema);
        schema.field("inputField", &MusicLibrarySearchPanel_Process::inputField)
            .field("keywordPanelObj", &MusicLibrarySearchPanel_Process::keywordPanelObj)
            .field("keywordObj", &MusicLibrarySearchPanel_Process::keywordObj)
            .field("scrollView", &MusicLibrarySearchPanel_Process::scrollView)
            .handler("search", &MusicLibrarySearchPanel_Process::PanelProcess_reqSearch)
            .handler("chooseType", &MusicLibrarySearchPanel_Process::chooseType);
    }

private:
    static void sayNothingFound() { showToast("暂无搜索结果"); }
    // The same word serves twice: as the member of _keywords to show and as score_type in the
    // search.
    const char* typeName() const {
        return curType == MusicLibraryScrollView::collectionsType ? "collections" : "scores";
    }

    void onStart() override {
        // This has to precede the first search, because load() hands the action to the list.
        scrollView->onNothingFound = sayNothingFound;
        APIRequest::Create(kAPIPianoUrl)
            ->Send(Get, "hot/search/", {{"in_review", ApplicationData::Instance().inReviewParameter()}},
                   behindSpinner("", bind(&MusicLibrarySearchPanel_Process::onKeywords)));
    }

    void onKeywords(const APIReply& reply) {
        // A failed reply leaves the chips undrawn; the field can still search.
        if (!reply.ok())
            return;
        _keywords = reply.data();
        PanelProcess_loadHotKeyword();
    }

    void PanelProcess_loadHotKeyword() {
        constexpr float margins = 30;
        constexpr float gap = 20;
        constexpr float linePitch = 70;

        const Json keywords = _keywords[typeName()];
        if (keywords.empty())
            sayNothingFound();
        // The results give way even when there are no keywords, so those of an earlier search do
        // not stay beside an empty field.
        scrollView->node().setActive(false);
        keywordPanelObj->setActive(true);
        // The loop below only adds chips, so those of the other type have to go first. keywordObj
        // must not lie in this panel, or the pattern would be destroyed with them.
        keywordPanelObj->destroyChildren();

        const float lineWidth = keywordPanelObj->size().x;
        Vec2 place(0);
        for (const Json& keyword : keywords) {
            const std::string word = keyword["text"].asText();
            Node& chip = keywordObj->clone(keywordPanelObj);
            Text& label = chip.at<Text>("Text");
            label.setText(word);
            // The text is set before the label is measured. On a line of 600, a label of 90 gives
            // a chip of 120, while one of 700 is held to 600, so a chip fits at least on a line of
            // its own.
            chip.setWidth(std::min(label.preferredWidth() + margins, lineWidth));
            // On a line of 600 with chips of 250, the first stands at 0 and the second at 270. The
            // third would reach from 540 to 790, so it starts a new line at {0, -70}; y falls as
            // the lines go down.
            if (place.x + chip.size().x > lineWidth)
                place = {0, place.y - linePitch};
            chip.setAnchoredPosition(place);
            place.x += chip.size().x + gap;
            // The word is captured by value, as the loop's own string ends with each turn.
            chip.require<Button>().onClick.set(bind([this, word] { PanelProcess_reqSearch(word); }));
            chip.setActive(true);
        }
    }

    void PanelProcess_reqSearch(std::string word) {
        inputField->setText(word);
        // callFor() reads the word from this member, for further pages too, so it has to be stored
        // before load(). The field gets its text first because the move empties the parameter.
        curSearchWord = std::move(word);
        keywordPanelObj->setActive(false);
        scrollView->load(curType, bind(&MusicLibrarySearchPanel_Process::callFor));
    }

    PageCall callFor(int page) const {
        const ApplicationData& data = ApplicationData::Instance();
        return {.path = "kp/score/search",
                .parameters = {{"text", curSearchWord},
                               {"score_type", typeName()},
                               {"page", toText(page)},
                               {"in_review", data.inReviewParameter()},
                               {"instrument", toText(data.instrumentTypeInt())}}};
    }

    void chooseType(bool isOn, Node& toggle) {
        if (!isOn)
            return;
        curType = toggle.siblingIndex();
        // With a text in the field the same search runs again for the new type; otherwise that
        // type's keywords are shown. A chip's word counts as well, since PanelProcess_reqSearch()
        // writes it into the field.
        if (const std::string text = inputField->searchText(); text.empty())
            PanelProcess_loadHotKeyword();
        else
            PanelProcess_reqSearch(text);
    }

    Ref<SearchField> inputField;
    Ref<Node> keywordPanelObj, keywordObj;
    Ref<MusicLibraryScrollView> scrollView;
    int curType = 1;
    Json _keywords;
    std::string curSearchWord;
};
REGISTER_COMPONENT(MusicLibrarySearchPanel_Process);

} // namespace app
