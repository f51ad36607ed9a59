// The front page of the earlier library: a block of collections above a list of scores.
#include "app/catalogue/Links.h"
#include "app/core/ApplicationData.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/home/earlier/MusicLibraryScrollView.h"
#include "app/home/library/ListHeader.h"
#include "base/Numbers.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace app {

// A single PagedList drives the page. Its rows are the scores of score/home, and the collections
// are taken from the same list's extra(), so the header needs no request of its own and is rebuilt
// when a first page comes in.
class MusicLibraryPanel_Process : public Component {
public:
    static void describe(Schema<MusicLibraryPanel_Process> schema) {
        schema.field("pageType", &MusicLibraryPanel_Process::pageType)
            .field("isHome", &MusicLibraryPanel_Process::isHome)
            .field("list", &MusicLibraryPanel_Process::_list)
            .field("header", &MusicLibraryPanel_Process::_header)
            .field("topTabs", &MusicLibraryPanel_Process::_topTabs)
            .handler("ChangeTopTabBarToggle", &MusicLibraryPanel_Process::ChangeTopTabBarToggle)
            .handler("openSearch", &MusicLibraryPanel_Process::openSearch)
            .handler("back", &MusicLibraryPanel_Process::back);
    }

    void ChangeTopTabBarToggle(int index) {
        // An index outside the tabs is ignored.
        if (index >= 0 && index < std::ssize(_topTabs))
            _topTabs[index]->setIsOn(true);
    }

private:
    void onStart() override {
        // fetch, bindRow and onRows have to be in place before show() below sets off the first
        // load.
        _list->fetch = bind(&MusicLibraryPanel_Process::PanelProcess_reqNetwork);
        _list->bindRow = [](Node& row, int, const Json& score) {
            bindEarlierScoreRow(row, score);
            // bindEarlierScoreRow() does not touch this mark. It is set for both values, so a row
            // that is bound again keeps nothing of its former score.
            row.at("Collct/Image").setActive(score["is_collected"].asBool());
        };
        _list->onRows = bind([this](int firstNew) {
            // Rows that start at 0 belong to a first page. A further page starts higher and leaves
            // the header alone, or the collections would be built anew with each page.
            if (firstNew == 0)
                _header->rebuild([this](Node& column) { addCollections(column, _list->extra()["collections"]); });
        });
        _list->show(isHome ? "recommend" : "");
    }

    void openSearch() { slideIn(UIName::MusicLibrarySearchPanel); }
    void back() { AISceneManager::Instance().BackScene(); }

    void PanelProcess_reqNetwork(const PageRequest& request) {
        // The list's key goes out as the category. rowsIn hands the list just the scores; the
        // collections are picked up later, in onRows.
        fetchEarlierPage(*_list, request,
                         {.path = "score/home",
                          .parameters = {{"type", toText(pageType)},
                                         {"category", request.key},
                                         {"page", toText(request.page)},
                                         {"in_review", ApplicationData::Instance().inReviewParameter()}},
                          .rowsIn = [](const Json& data) { return data["scores"]; }});
    }

    void addCollections(Node& column, const Json& collections) const {
        constexpr int cellCount = 6;
        if (collections.empty())
            return;
        Node& block = Templates::instantiate("Home/Sections/EarlierCollections", column);
        // The smaller number bounds the loop: 4 collections give 4 cells, 9 give 6.
        for (int index = 0; index < std::min(collections.size(), cellCount); ++index) {
            // Cell is the pattern for the clones. A clone is switched on after it has been filled.
            Node& cell = block.at("Cell").clone(block.at("Container"));
            bindEarlierCollection(cell, collections[index]);
            cell.setActive(true);
        }
        // A full block is taken as the sign that a longer list is worth opening: with 6
        // collections "More" appears, with 5 it does not.
        block.at("TitlePanel/More").setActive(collections.size() >= cellCount);
        // The title takes a tap under the same condition as "More". The three values are what the
        // list page expects, in its order: the view's type, the type to ask for, and the category
        // in force here.
        if (collections.size() >= cellCount)
            openOnTap(block.at("TitlePanel"), UIName::MusicLibraryListPanel,
                      {MusicLibraryScrollView::collectionsType, pageType, _list->pages.key()});
    }

    int pageType = 0;
    bool isHome = false;
    Ref<PagedList> _list;
    Ref<ListHeader> _header;
    std::vector<Ref<Toggle>> _topTabs;
};
REGISTER_COMPONENT(MusicLibraryPanel_Process);

} // namespace app
