// The catalogue of base courses: banners, and a card for each course.
#include "app/catalogue/Banner.h"
#include "app/catalogue/Links.h"
#include "app/courses/model/LessonModels.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "app/widgets/lists/PagedList.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

class BaseCoursePanelScript : public Component {
public:
    static void describe(Schema<BaseCoursePanelScript> schema) {
        schema.field("bannerScript", &BaseCoursePanelScript::bannerScript)
            .field("grid", &BaseCoursePanelScript::_grid)
            .field("title", &BaseCoursePanelScript::_title)
            .field("list", &BaseCoursePanelScript::_list)
            .handler("retry", &BaseCoursePanelScript::retry);
    }

    /// Holds the courses as the one page of a list, which shows their empty and failed states.
    PagedList& list() const { return *_list; }

    void SetData(const LessonsModel& model) {
        bannerScript->SetData(model.data.banners);
        _grid->destroyChildren();
        for (const auto& course : model.data.lessons)
            addCard(course);
        // The strip has no picture to show before a reply has brought banners, and the title nothing to head.
        bannerScript->node().parent()->setActive(bannerScript->content->childCount() > 0);
        _title->setActive(_grid->childCount() > 0);
    }

private:
    void onCreate() override {
        bannerScript->onTap.add([](const Json& banner) {
            if (bannerTypeOf(banner) == BannerType::Customise)
                slideOverHome(UIName::CustomOpernPanel);
            else
                followBanner(banner);
        });
    }

    void retry() { _list->reload(); }

    void addCard(const std::shared_ptr<LessonsInfo>& course) {
        Node& card = Templates::instantiate("Courses/BasePanelGridItem", _grid);
        card.at<Text>("CourseNameText").setText(course->name);
        card.at<Text>("Image/StudyNumText").setText(toText(course->hot) + "人学过");
        ImageLoader::Instance().LoadImage(course->cover, card.at<Image>("Image"));
        openOnTap(card, UIName::BaseCourseDetailPanel, {course});
    }

    Ref<Banner> bannerScript;
    Ref<Node> _grid, _title;
    Ref<PagedList> _list;
};
REGISTER_COMPONENT(BaseCoursePanelScript);

/// Fetches the courses each time the catalogue is shown. Until some have come, a failure says so, and a pull or a
/// tap asks again; after that, a failure leaves the cards as they were.
class BaseCourseScript : public Component {
    void onCreate() override {
        PagedList& list = catalogue().list();
        list.fetch = bind(&BaseCourseScript::GetGridData);
        list.onRows = bind([this] { catalogue().SetData(_model); });
    }

    void onEnable() override {
        PagedList& list = catalogue().list();
        if (list.pages.loaded())
            list.reload();
        else
            list.show();
    }

    void GetGridData(const PageRequest& request) {
        APIRequest::Create(kAPIPianoUrl)->Send(Get, "kp/lessons", {}, bind([this, request](const APIReply& reply) {
                                                   onLoaded(request, reply);
                                               }));
    }

    void onLoaded(const PageRequest& request, const APIReply& reply) {
        PagedList& list = catalogue().list();
        if (!reply.ok()) {
            list.fail(request);
            return;
        }
        _model = LessonsModel::CreateFromJSONNode(reply.json);
        logInfo("{}", _model.ToString());
        list.deliver(request, reply.data()["lessons"], reply.data());
    }

    BaseCoursePanelScript& catalogue() const { return node().require<BaseCoursePanelScript>(); }

    LessonsModel _model;
};
REGISTER_COMPONENT(BaseCourseScript);

} // namespace app
