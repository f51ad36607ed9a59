// The page of one score, to which every tapped score leads. It fetches the record and hands it to its three parts.
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/SlidingPage.h"
#include "app/courses/detail/ScoreHead.h"
#include "app/courses/detail/ScoreModes.h"
#include "app/courses/detail/ScoreSegments.h"
#include "app/courses/preview/SingleDetailVideoPreviewPanel.h"
#include "app/net/ApiManager.h"
#include "app/net/ImageLoader.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Url.h"

using namespace engine;

namespace app {

/// For its arguments, see `ScoreSubject`.
class SingleDetailPanel : public SlidingPage {
public:
    static void describe(Schema<SingleDetailPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("head", &SingleDetailPanel::_head)
            .field("modes", &SingleDetailPanel::_modes)
            .field("segments", &SingleDetailPanel::_segments)
            .field("preview", &SingleDetailPanel::_preview)
            .field("advert", &SingleDetailPanel::_advert)
            .field("wechatText", &SingleDetailPanel::_wechatText);
    }

    void onStart() override {
        *_subject = ScoreSubject::of(parameter);
        // Only marks the page; `onEnable` does the fetching when the page shows again.
        _modes->onCustomCourseEntered = bind([this] { _isStale = true; });
        // Set before `init`, which ends by showing the list and may thereby ask for the record.
        // Unlike `load`, this request puts up no spinner.
        _segments->requestRecord = bind([this] { reqNetwork(bind(&SingleDetailPanel::onRecord)); });
        _segments->init(_subject, _preview);
        showTeacher();
        load();
        if (!parameter.empty())
            ApiManager::StatisticsData("进入曲谱详情页", "", _subject->id);
        _modes->init(node(), _subject);
        // The marks and the user's own ranking entry are those of whoever is signed in.
        for (const std::string_view loginChange : {"Login", "RefreshLoginStatus"})
            EventManager::Instance().Register(loginChange, bind(&SingleDetailPanel::catchUpWithViewer));
    }

    // While the subject has no id yet, `load` does nothing, so a showing that precedes `onStart`
    // sends no request.
    void onEnable() override {
        EventManager::Instance().Register(refreshEvent, bind(&SingleDetailPanel::load));
        // Reads and clears the flag in one step, so that one change causes one reload.
        const bool wasCustomised = std::exchange(ApplicationData::Instance().needRefreshSingleDetail, false);
        // `_isStale` stands on the left so that it is cleared in any case. Behind a true
        // `wasCustomised` it would be skipped by `||`, and the page would load once more at its
        // next showing.
        if (std::exchange(_isStale, false) || wasCustomised)
            load();
    }

    // Pairs with the registration in `onEnable`, so that a hidden page does not load on the event.
    void onDisable() override { EventManager::Instance().UnRegister(refreshEvent, bind(&SingleDetailPanel::load)); }

    // While the video preview is open, the sliding page's own update rests.
    void update() override {
        if (!_preview->node().activeSelf())
            SlidingPage::update();
    }

private:
    static constexpr const char* refreshEvent = "SingleDetailRefresh";

    void load() {
        if (!_subject->id.empty())
            reqNetwork(behindSpinner("正在加载", bind(&SingleDetailPanel::onRecord)));
    }

    // The ranking is not part of the record and so needs a request beside the one for the record.
    void catchUpWithViewer() {
        load();
        _segments->catchUpWithViewer();
    }

    void reqNetwork(APIResponseCallback onReply) {
        // A pull-down may be waiting for the record, so a missing id has to be answered too;
        // `onReply` is not called in that case.
        if (_subject->id.empty())
            return _segments->showFailure();
        const StringMap query = _subject->parameters({{"has_name_search", "1"},
                                                      {"has_split_name", "1"},
                                                      {"has_community_video", "1"},
                                                      {"size", "5"},
                                                      {"page", "0"}});
        // The id becomes part of the path; unescaped, a "/" in it would split it into two path
        // segments.
        APIRequest::Create(kAPIPianoUrl)
            ->Send(Get, "manage/score/" + escapeUrlPart(_subject->id), query, std::move(onReply));
    }

    // Both outcomes reach the segments, because a pull-down may be waiting there. After a failure
    // the head, the modes and the advert keep what they last showed. A successful reply whose data
    // is not an object counts as a failure.
    void onRecord(const APIReply& reply) {
        const Json record = reply.data();
        if (!reply.ok() || !record.isObject())
            return _segments->showFailure();
        _head->show(record);
        _modes->show(record);
        showAdvert(record);
        // Comes last, since it measures the height of what lies above the rows after the other
        // parts have taken in the record.
        _segments->show(record);
    }

    void showTeacher() {
        const std::string& id = ApplicationData::Instance().teacher_wechat_id;
        // The parent is switched rather than the text alone, so that whatever surrounds the id
        // goes with it.
        _wechatText->node().parent()->setActive(!id.empty());
        _wechatText->setText(id);
    }

    void showAdvert(const Json& record) {
        const bool isShown = record["advertising_show"].asInt() == 1;
        _advert->setActive(isShown);
        if (!isShown)
            return;
        Image& picture = _advert->at<Image>("Image");
        ImageLoader::Instance().LoadImage(record["advertising_img"].asText(), picture);
        // The handler keeps its own copy of the address, as it outlives the reply; each later
        // record that shows an advert puts a new handler in its place.
        ClickListener::Get(picture.node(), 2).onClick = [url = record["advertising_url"].asText()](Node&) {
            openLink(url);
        };
    }

    // Created empty and filled in place by `onStart`, so that all who share the pointer read the
    // same subject. An empty id is the sign that there is nothing to fetch.
    std::shared_ptr<ScoreSubject> _subject = std::make_shared<ScoreSubject>();
    /// The record is fetched again when the page next shows.
    bool _isStale = false;

    Ref<ScoreHead> _head;
    Ref<ScoreModes> _modes;
    Ref<ScoreSegments> _segments;
    Ref<SingleDetailVideoPreviewPanel> _preview;
    Ref<Node> _advert;
    Ref<Text> _wechatText;
};
REGISTER_COMPONENT(SingleDetailPanel);

} // namespace app
