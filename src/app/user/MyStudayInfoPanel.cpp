// A week's practice figures, over that week's ranking by practice or by base-course time.
#include "app/catalogue/ScoreRows.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/core/util/UtilTools.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/user/UserTexts.h"
#include "app/widgets/lists/PagedList.h"
#include "base/Numbers.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Toggle.h"

namespace app {

class MyStudayInfoPanel : public SlidingPage {
public:
    static void describe(Schema<MyStudayInfoPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("list", &MyStudayInfoPanel::_list)
            .field("topInfo", &MyStudayInfoPanel::_topInfo)
            .field("myRow", &MyStudayInfoPanel::_myRow)
            .field("nextWeekCanvasGroup", &MyStudayInfoPanel::nextWeekCanvasGroup)
            .handler("stepWeek", &MyStudayInfoPanel::stepWeek)
            .handler("onRanking", &MyStudayInfoPanel::onRanking);
    }

private:
    enum Ranking { Practice, BaseCourses };

    void onStart() override {
        curTime = Time::unixMilliseconds() / 1000;
        _list->fetch = bind(&MyStudayInfoPanel::SendRequest);
        _list->bindRow = [](Node& cell, int, const Json& row) {
            bindRank(cell, row["rank"].asInt(), row["avatar"].asText(), row["nickname"].asText(),
                     row["duration"].asText());
        };
        _list->onEndReached = [] { showToast("到底了哦!"); };
        _list->show();
    }

    // The block moves up with the list until only its tabs show, and stays there.
    void lateUpdate() override {
        constexpr float pinnedFrom = 400;
        _topInfo->setAnchoredY(std::min(_list->node().at("Viewport/Content").anchoredPosition().y, pinnedFrom));
    }

    void stepWeek(int step) {
        curSelect = step;
        _list->reload();
    }

    void onRanking(bool isOn, Node& tab) {
        tab.at<Text>("Text").setBold(isOn);
        if (isOn) {
            _wantedRanking = tab.name() == "Practice" ? Practice : BaseCourses;
            _list->reload();
        }
    }

    void SendRequest(const PageRequest& ask) {
        if (ask.load == PageLoad::First)
            showSpinner();
        // More rows belong to the ranking on show, even if a change of tab has failed since.
        const Ranking ranking = ask.isMore() ? segmentType : _wantedRanking;
        APIRequest::Create()->Send(Get, "week_play",
                                   {{"page", toText(ask.page)},
                                    {"size", toText(ask.size)},
                                    {"time_int", toText(curTime)},
                                    {"type", toText(std::exchange(curSelect, 0))},
                                    {"rank_type", toText(static_cast<int>(ranking))}},
                                   [onReply = bind(&MyStudayInfoPanel::onReply), ask, ranking](const APIReply& reply) {
                                       hideToast();
                                       onReply(ask, ranking, reply);
                                   });
    }

    void onReply(const PageRequest& ask, Ranking ranking, const APIReply& reply) {
        if (!reply.ok()) {
            if (_list->fail(ask) && !reply.aborted())
                showToast(reply.isSuccess ? "加载失败" : "网络错误");
        } else if (_list->deliver(ask, reply.data()["rank_list"]) && !ask.isMore()) {
            segmentType = ranking;
            SetMyData(reply.data());
        }
    }

    void SetMyData(const Json& data) {
        curTime = data["time_int"].asInt64();
        timeReal = timeReal.value_or(curTime);
        nextWeekCanvasGroup->setInteractable(curTime != timeReal);
        nextWeekCanvasGroup->setAlpha(curTime != timeReal ? 1 : 0.6f);

        const auto count = [&](std::string_view key) { return toText(data[key].asInt()); };
        const auto show = [&](std::string_view path, std::string text) {
            _topInfo->at<Text>(path).setText(std::move(text));
        };
        show("Card/Date", UtilTools::GetTime(toText(curTime), 3));
        show("Card/Duration", fmt::format("本周练习时长:  {}分钟", count("duration")));
        show("Card/Course", fmt::format("基础课学习时长(分钟)：<b><size=40>{}</size></b>", count("course_duration")));
        show("Figures/chord_play/Value", count("chords_count"));
        show("Figures/chord_change/Value", count("chords_change_count"));
        show("Figures/stroke_rhythm/Value", count("stroke_rhythm"));
        show("Figures/resolve_rhythm/Value", count("resolve_rhythm"));
        bindRank(*_myRow, data["duration_rank"].asInt(), UserHelper::Instance().getUserAvatar(),
                 UserHelper::Instance().getUserName(),
                 count(segmentType == BaseCourses ? "course_duration" : "duration"));
    }

    static void bindRank(Node& row, int rank, const std::string& avatar, std::string name, const std::string& minutes) {
        bindMedal(row.at("Num/Image"), rank > 0 ? std::optional(rank - 1) : std::nullopt);
        row.at<Text>("Num").setText(rank > 0 && !row.at("Num/Image").activeSelf() ? rankText(rank) : "");
        ImageLoader::Instance().LoadImage(avatar, row.at<Image>("IconBg/Icon"));
        row.at<Text>("Name").setText(std::move(name));
        row.at<Text>("Score").setText(minutes + "分钟");
    }

    Ref<PagedList> _list;
    Ref<Node> _topInfo, _myRow;
    Ref<CanvasGroup> nextWeekCanvasGroup;
    int64_t curTime = 0; ///< The week on show, and the present one, as the server names them.
    std::optional<int64_t> timeReal;
    int curSelect = 0; ///< The step in weeks that the next request takes.
    Ranking segmentType = BaseCourses, _wantedRanking = BaseCourses;
};
REGISTER_COMPONENT(MyStudayInfoPanel);

} // namespace app
