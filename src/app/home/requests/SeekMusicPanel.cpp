// The wall on which users ask for the scores that the library lacks, and vote for each other's requests.
#include "app/catalogue/Banner.h"
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/core/pages/SlidingPage.h"
#include "app/home/requests/RequestForm.h"
#include "app/net/UserHelper.h"
#include "base/Numbers.h"
#include "engine/graphics/Image.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

namespace {

constexpr int madeStatus = 2;

bool isMade(const Json& request) {
    return request["status"].asInt() == madeStatus;
}

/// Once for each request of somebody else's that is still waiting.
bool canVote(const Json& request) {
    return !isMade(request) && request["is_vote"].asInt() == 0 && request["is_mine"].asInt() == 0;
}

void openScore(const Json& id) {
    slideIn(UIName::SingleDetailPanel, {id.asText()});
}

void followWallBanner(const Json& banner) {
    // The order gives the server's numbers: 0 is a WebAddress and 1 a Score. Another type does
    // nothing.
    enum { WebAddress, Score };
    if (banner["type"].asInt() == Score)
        openScore(banner["value"]);
    else if (banner["type"].asInt() == WebAddress)
        openLink(banner["value"].asText());
}

/// A server that ignores the page number would repeat the list.
Json withoutRepeats(const Json& page, const Json& shown) {
    // Compares the page with the shown list position by position: with ids 5, 6, 7 shown, a page
    // of 5, 6, 7 adds nothing and a page of 8, 9 is kept whole. An id shown at another position
    // still passes.
    Json fresh = Json::array();
    for (int index = 0; index < page.size(); ++index) {
        if (index >= shown.size() || shown[index]["id"].asInt() != page[index]["id"].asInt())
            fresh.add(page[index]);
    }
    return fresh;
}

} // namespace

// The chosen tab and order are held in requesScore and sortType, which Request reads when it asks
// for a page. A change of either goes through startOver, or rows of two lists would mix.
class SeekMusicPanel : public SlidingPage {
public:
    enum class SortType { None, VoteHigh, NewSeek };
    enum class RequesScoreType { None, SeekMusicWall, MakeComplete, Mine };

    static void describe(Schema<SeekMusicPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("list", &SeekMusicPanel::_list)
            .field("banner", &SeekMusicPanel::_banner)
            .field("underline", &SeekMusicPanel::_underline)
            .field("form", &SeekMusicPanel::_form)
            .handler("chooseTab", &SeekMusicPanel::chooseTab)
            .handler("chooseSort", &SeekMusicPanel::chooseSort)
            .handler("openForm", &SeekMusicPanel::openForm);
    }

private:
    void onStart() override {
        _list->fetch = bind(&SeekMusicPanel::Request);
        _list->bindRow = bind(&SeekMusicPanel::OnInitItem);
        _banner->onTap.add(followWallBanner);
        // After a release the list reloads if it is sorted by NewSeek; under VoteHigh it stays as
        // it is.
        _form->onReleased.add(bind([this] {
            if (sortType == SortType::NewSeek)
                _list->reload();
        }));
        APIRequest::Create()->Send(Get, "banners", {}, bind(&SeekMusicPanel::InitBanner));
        _list->show();
    }

    // Goes back one layer at a time: the picker over the form, then the form, and the page itself
    // once the form is closed.
    void close() override {
        if (_form->node().activeSelf())
            _form->back();
        else
            SlidingPage::close();
    }

    void openForm() { _form->open(); }

    void InitBanner(const APIReply& reply) {
        if (!reply.ok() || reply.data().empty())
            return;
        _banner->node().setActive(true);
        _banner->SetData(reply.data());
    }

    void chooseTab(bool isOn, Node& tab) {
        // The tab that is switched off reports too; without this check it would also start a load.
        if (!isOn)
            return;
        // The tabs must stand in the order of the enum: None is 0, so the tab at index 0 gives
        // SeekMusicWall and index 2 gives Mine.
        requesScore = static_cast<RequesScoreType>(tab.siblingIndex() + 1);
        tween(_underline).anchoredX(tab.anchoredPosition().x, 0.2f);
        startOver();
    }

    void chooseSort(int option) {
        sortType = option == 0 ? SortType::VoteHigh : SortType::NewSeek;
        startOver();
    }

    void startOver() {
        _list->clear();
        _list->show();
    }

    void Request(const PageRequest& request) {
        const bool isMine = requesScore == RequesScoreType::Mine;
        StringMap parameters{{"page", toText(request.page)},
                             {"size", toText(request.size)},
                             {"sort", toText(static_cast<int>(sortType))},
                             {"request_score_type", toText(static_cast<int>(requesScore))}};
        if (isMine)
            parameters.set("uid", UserHelper::Instance().UID());
        // The rows on show are taken along when a further page is asked for; a first page has
        // nothing to be compared with, so all its rows pass.
        const auto rowsIn = [shown = request.isMore() ? _list->rows() : Json()](const Json& data) {
            return withoutRepeats(data["api_request_sheet_music_wall"], shown);
        };
        fetchPage(*_list, request,
                  {.host = kAPIBaseUrl,
                   .path = isMine ? "my_request_scores" : "request_scores",
                   .parameters = parameters,
                   .rowsIn = rowsIn,
                   .spinnerText = std::nullopt,
                   .refusedToast = "",
                   .failedToast = ""});
    }

    void OnInitItem(Node& row, int index, const Json& request) {
        constexpr std::pair<const char*, const char*> labels[] = {
            {"RankingBg/InstrumentText", "instrument_type_msg"},
            {"MusicNameText", "name"},
            {"SingerNameText", "author"},
            {"SeekNumBg/SeekNumText", "vote_score"},
            {"WithSeekBtn/Text", "is_vote_msg"},
            {"SingerNameText/StateBg/SeekStateText", "status_msg"}};
        for (const auto& [path, key] : labels)
            row.at<Text>(path).setText(request[key].asText());
        row.at<Text>("RankingBg/RankingText").setText(toText(index + 1));

        const int status = request["status"].asInt();
        // Status 0 to 2 gets the orange; another number, such as 3 or -1, gets the muted colour.
        // The badge behind the text takes the same colour at 14% opacity.
        const Color state = status >= 0 && status <= madeStatus ? Color::rgb(0xFFA819) : Templates::color("muted");
        row.at<Image>("SingerNameText/StateBg").setColor(state.withAlpha(0.14f));
        row.at<Text>("SingerNameText/StateBg/SeekStateText").setColor(state);

        // Spent means waiting but closed to this user's vote: their own request, or one already
        // voted for. A made one keeps the accent, as its button opens the score.
        const bool isSpent = !isMade(request) && !canVote(request);
        row.at<Image>("WithSeekBtn").setColor(Templates::color(isSpent ? "background" : "accent-soft"));
        row.at<Text>("WithSeekBtn/Text").setColor(Templates::color(isSpent ? "muted" : "accent"));

        // A redraw binds the row again, so the handlers here are set rather than added; otherwise
        // one tap would run several.
        row.require<Button>().onClick.set([request] {
            if (isMade(request))
                openScore(request["score_id"]);
        });
        row.at<Button>("WithSeekBtn").onClick.set(bind([this, request] {
            if (isMade(request))
                openScore(request["score_id"]);
            else if (canVote(request))
                VoteRequest(request);
        }));
    }

    // The vote shows at once, and is taken back if the server does not count it.
    void VoteRequest(Json request) {
        // Json copies share their content, so the changes below reach the row in the list. The old
        // values need a real clone to survive them.
        const Json before = request.clone();
        // With 5 votes the row shows 6 at once, and "is_vote" at 1 makes canVote refuse a second
        // tap while the reply is on its way.
        request.set("is_vote_msg", "已投票").set("vote_score", request["vote_score"].asInt() + 1).set("is_vote", 1);
        _list->redraw();
        const auto onReply = [this, request, before](const APIReply& reply) mutable {
            if (reply.ok())
                return;
            // Written back member by member into the shared object, so that the list's row gets
            // the old values again.
            for (const auto& [key, value] : before.members())
                request.set(key, value);
            _list->redraw();
        };
        APIRequest::Create()->Send(Put, "vote_request_score", {{"id", request["id"].asText()}}, bind(onReply));
    }

    Ref<PagedList> _list;
    Ref<Banner> _banner;
    Ref<Node> _underline;
    Ref<RequestForm> _form;
    // These match the first tab and the first sort option, as onStart shows the list without
    // calling either handler.
    SortType sortType = SortType::VoteHigh;
    RequesScoreType requesScore = RequesScoreType::SeekMusicWall;
};
REGISTER_COMPONENT(SeekMusicPanel);

} // namespace app
