// One base course, with its lessons by section. Its argument is the course's record.
#include "app/catalogue/PageCall.h"
#include "app/core/EventManager.h"
#include "app/core/pages/PanelManager.h"
#include "app/courses/lessons/ScrollViewLeftScript.h"
#include "app/courses/lessons/ScrollViewRightScript.h"
#include "app/courses/lessons/SelectCourseTestPanelScript.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/widgets/video/PlayVideoPanel.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {
namespace {

// Marks the piece at once on the record in memory, then reports it. No reply handler is given, so
// a failed report changes nothing on the page.
void reportWatched(NodeInfo& video) {
    video.is_passed = 1;
    // Noted by user, lesson and piece; `onLoaded` applies these passes to each tree it receives,
    // so a reply that does not have them yet does not undo them.
    piecesPassedHere().insert({UserHelper::Instance().UID(), video.lesson_id, video._id});
    APIRequest::Create(kAPIPianoUrl)
        ->Send(Post, "kp/ms_play",
               {{"score_id", video._id},
                {"lesson_id", toText(video.lesson_id)},
                {"score", "0"},
                {"level", "A"},
                {"duration", "1"},
                {"is_passed", "1"},
                {"uid", UserHelper::Instance().UID()}});
}

void playVideo(const std::shared_ptr<NodeInfo>& video) {
    const PlayVideoPanel::PlayVideoData data{
        .hasData = true, .url = video->video, .defaultFullscreen = true, .autoPlay = true, .playOverAction = [video] {
            reportWatched(*video);
        }};
    PanelManager::Instance().ShowPanle(UIName::PlayVideoPanel, {}, {Arg::of(data)});
}

void practise(const std::shared_ptr<NodeItemInfo>& row, int position) {
    // The piece is looked up before the latency test begins, so what is entered afterwards does
    // not depend on the row any more.
    AIGameEntrance::afterLatencyTest(
        [piece = row->listNodeInfo.at(position)] { AIGameEntrance::enterMSPracticeScene(piece); });
}

} // namespace

// Joins the index of sections, the list of lessons and the request that feeds both. `_lessonsInfo`
// decides whether the page may ask for anything: it is null until `onStart` has read the argument,
// and stays null if there was no course in it.
class BaseCourseDetailScript : public BasePanel {
public:
    static void describe(Schema<BaseCourseDetailScript> schema) {
        schema.field("header", &BaseCourseDetailScript::_header)
            .field("ScrollViewLeftScript", &BaseCourseDetailScript::_index)
            .field("ScrollViewRightScript", &BaseCourseDetailScript::_list)
            .field("failedState", &BaseCourseDetailScript::_failedState)
            .handler("RequestData", &BaseCourseDetailScript::RequestData)
            .handler("back", &BaseCourseDetailScript::back);
    }

private:
    // Each time the page shows again the tree is asked for afresh, with the progress made meanwhile; on the first
    // showing the course is not known yet, and the start asks.
    void onEnable() override { RequestData(); }

    void onStart() override {
        _lessonsInfo = parameter[0].as<std::shared_ptr<LessonsInfo>>();
        // Nothing is wired in this case, and the null course keeps `RequestData` quiet at each
        // later showing.
        if (!_lessonsInfo)
            return logError("The course page was opened without a course");
        // The halves drive each other: a tapped tab moves the list, and a scrolled list moves the
        // tab. This is wired before the first request, because filling the list already calls
        // `SelectTab`.
        _index->TabClick = _list->bind(&ScrollViewRightScript::OnTabClick);
        _list->SelectTab = _index->bind(&ScrollViewLeftScript::OnSelectIndex);
        _list->OnItemClick = bind(&BaseCourseDetailScript::OnItemClick);
        showHeader();
        RequestData();
        // The progress in the tree belongs to a user, so a sign-in asks again under the new id.
        EventManager::Instance().Register("Login", bind(&BaseCourseDetailScript::RequestData));
    }

    void update() override {
        if (takeBackKey(*this))
            back();
    }

    void back() { PanelManager::Instance().closePage(node()); }

    void showHeader() {
        for (const char* picture : {"bgImage", "courseImage"})
            ImageLoader::Instance().LoadImage(_lessonsInfo->cover, _header->at<Image>(picture));
        _header->at<Text>("courseNameText").setText(_lessonsInfo->name);
        _header->at<Text>("courseIntroText").setText(trim(_lessonsInfo->desc));
        _header->at<Text>("studyNumText").setText(toText(_lessonsInfo->hot) + "人学过");
    }

    void RequestData() {
        if (!_lessonsInfo)
            return;
        APIRequest::Create(kAPIPianoUrl)
            ->Send(Get, "kp/ms_list", {{"_id", toText(_lessonsInfo->_id)}, {"uid", UserHelper::Instance().UID()}},
                   behindSpinner("", bind(&BaseCourseDetailScript::onLoaded)));
    }

    void onLoaded(const APIReply& reply) {
        if (reply.ok()) {
            LessonPieces tabs;
            auto tree = LessonNodeInfoModel::CreateFromJSONNode(reply.json, tabs);
            // Has to precede the list's `SetData`, which draws the rows in view from these
            // records.
            tree.keepPasses(piecesPassedHere(), UserHelper::Instance().UID());
            // The index goes first: the list's `SetData` ends by selecting a section, and a
            // section without a tab would be ignored.
            _index->SetData(static_cast<int>(tabs.size()));
            _list->SetData(tree.data);
            _hasLessons = !tabs.empty();
        }
        // A failed reply leaves `_hasLessons` alone, so lessons already on the page stay and no
        // failure covers them. A good reply without sections shows the failed state as well.
        _failedState->setActive(!_hasLessons);
    }

    void OnItemClick(const std::shared_ptr<NodeItemInfo>& row, bool isCourseTest) {
        if (!UserHelper::checkLoginForAction())
            return;
        if (row->Type() == CourseItemType::VIDEO_ITEM)
            return playVideo(row->listNodeInfo.front());
        // Titles and rows of unknown kinds do not react to a tap.
        if (row->Type() != CourseItemType::COMN_ITEM)
            return;
        // For a test the panel receives the row and `practise`, which gets the position of a
        // single piece; otherwise the scene is entered with the whole row.
        if (isCourseTest) {
            PanelManager::Instance().ShowPanle(UIName::SelectCourseTestPanel, {},
                                               {row, SelectCourseTestPanelScript::PickAction(&practise)});
            return;
        }
        // The scene is given nothing but the row, so the course has to be attached to it
        // beforehand.
        row->lessonsInfo = _lessonsInfo;
        AIGameEntrance::afterLatencyTest([row] { AIGameEntrance::enterMSScene(row); });
    }

    Ref<Node> _header, _failedState;
    Ref<ScrollViewLeftScript> _index;
    Ref<ScrollViewRightScript> _list;
    std::shared_ptr<LessonsInfo> _lessonsInfo;
    // Whether the last good reply had any sections.
    bool _hasLessons = false;
};
REGISTER_COMPONENT(BaseCourseDetailScript);

} // namespace app
