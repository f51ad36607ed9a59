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

using namespace engine;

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

    /// What a request asks for: the ranking, and the week as a count of weeks before the present one.
    struct Week {
        Ranking ranking;
        int weeksBack;
    };

    void onStart() override {
        curTime = Time::unixMilliseconds() / 1000;
        _list->fetch = bind(&MyStudayInfoPanel::SendRequest);
        _list->bindRow = [](Node& cell, int, const Json& row) {
            bindRank(cell, row["rank"].asInt(), row["avatar"].asText(), row["nickname"].asText(),
                     row["duration"].asText());
        };
        _list->onEndReached = [] { showToast("到底了哦!"); };
        showRecord();
        _list->show();
    }

    // Until the server answers, and when it cannot, the card and the user's own row show what the user's record
    // knows of this week; only the base-course time is left to the reply.
    void showRecord() {
        const UserData& user = *UserHelper::Instance().myUserData;
        showFigures(Json::object({{"duration", user.learn_duration},
                                  {"chords_count", user.learn_chords_count},
                                  {"chords_change_count", user.learn_chords_change_count},
                                  {"stroke_rhythm", user.learn_stroke_rhythm_count},
                                  {"resolve_rhythm", user.learn_resolve_rhythm_count}}));
        bindRank(*_myRow, parseInt(user.learn_duration_rank).value_or(0), user.avatar_url, user.nickname, "");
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
        const int step = std::exchange(curSelect, 0);
        const Week week{.ranking = ranking, .weeksBack = _weeksBack - step};
        APIRequest::Create()->Send(Get, "week_play",
                                   {{"page", toText(ask.page)},
                                    {"size", toText(ask.size)},
                                    {"time_int", toText(curTime)},
                                    {"type", toText(step)},
                                    {"rank_type", toText(static_cast<int>(ranking))}},
                                   [onReply = bind(&MyStudayInfoPanel::onReply), ask, week](const APIReply& reply) {
                                       hideToast();
                                       onReply(ask, week, reply);
                                   });
    }

    void onReply(const PageRequest& ask, const Week& week, const APIReply& reply) {
        if (!reply.ok()) {
            if (_list->fail(ask) && !reply.aborted())
                showToast(reply.isSuccess ? "加载失败" : "网络错误");
        } else if (_list->deliver(ask, reply.data()["rank_list"]) && !ask.isMore()) {
            segmentType = week.ranking;
            _weeksBack = week.weeksBack;
            SetMyData(reply.data());
        }
    }

    void SetMyData(const Json& data) {
        curTime = data["time_int"].asInt64();
        // Only a reply about the present week names it: when the first one failed, a step back must not pass for it.
        if (_weeksBack == 0)
            timeReal = curTime;
        const bool isPresent = timeReal == curTime;
        nextWeekCanvasGroup->setInteractable(!isPresent);
        nextWeekCanvasGroup->setAlpha(isPresent ? 0.6f : 1);

        showFigures(data);
        bindRank(*_myRow, data["duration_rank"].asInt(), UserHelper::Instance().getUserAvatar(),
                 UserHelper::Instance().getUserName(),
                 toText(data[segmentType == BaseCourses ? "course_duration" : "duration"].asInt()));
    }

    /// The week of `curTime` on the card and its figures below; without "course_duration", no line for it.
    void showFigures(const Json& data) {
        const auto count = [&](std::string_view key) { return toText(data[key].asInt()); };
        const auto show = [&](std::string_view path, std::string text) {
            _topInfo->at<Text>(path).setText(std::move(text));
        };
        show("Card/Date", UtilTools::GetTime(toText(curTime), 3));
        show("Card/Duration", fmt::format("本周练习时长:  {}分钟", count("duration")));
        const bool hasCourses = data.has("course_duration");
        show("Card/Course",
             hasCourses ? fmt::format("基础课学习时长(分钟)：<b><size=40>{}</size></b>", count("course_duration"))
                        : "");
        show("Figures/chord_play/Value", count("chords_count"));
        show("Figures/chord_change/Value", count("chords_change_count"));
        show("Figures/stroke_rhythm/Value", count("stroke_rhythm"));
        show("Figures/resolve_rhythm/Value", count("resolve_rhythm"));
    }

    static void bindRank(Node& row, int rank, const std::string& avatar, std::string name, const std::string& minutes) {
        bindMedal(row.at("Num/Image"), rank > 0 ? std::optional(rank - 1) : std::nullopt);
        row.at<Text>("Num").setText(rank > 0 && !row.at("Num/Image").activeSelf() ? rankText(rank) : "");
        ImageLoader::Instance().LoadImage(avatar, row.at<Image>("IconBg/Icon"));
        row.at<Text>("Name").setText(std::move(name));
        row.at<Text>("Score").setText(minutes.empty() ? "" : minutes + "分钟");
    }

    Ref<PagedList> _list;
    Ref<Node> _topInfo, _myRow;
    Ref<CanvasGroup> nextWeekCanvasGroup;
    int64_t curTime = 0; ///< The week on show, and the present one, as the server names them.
    std::optional<int64_t> timeReal;
    int curSelect = 0;  ///< The step in weeks that the next request takes.
    int _weeksBack = 0; ///< Of the week on show; the device's own time, which the page starts from, is in the present.
    Ranking segmentType = BaseCourses, _wantedRanking = BaseCourses;
};
REGISTER_COMPONENT(MyStudayInfoPanel);

} // namespace app
