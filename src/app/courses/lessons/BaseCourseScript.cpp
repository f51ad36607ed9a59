// The catalogue of base courses: banners, and a card for each course.
#include "app/catalogue/Banner.h"
#include "app/catalogue/Links.h"
#include "app/courses/model/LessonModels.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"

namespace app {

class BaseCoursePanelScript : public Component {
public:
    static void describe(Schema<BaseCoursePanelScript> schema) {
        schema.field("bannerScript", &BaseCoursePanelScript::bannerScript)
            .field("grid", &BaseCoursePanelScript::_grid)
            .field("emptyState", &BaseCoursePanelScript::_emptyState);
    }

    void SetData(const LessonsModel& model) {
        bannerScript->SetData(model.data.banners);
        _grid->destroyChildren();
        for (const auto& course : model.data.lessons)
            addCard(course);
        showIfEmpty();
    }

    /// The strip has no picture to show before a reply has brought banners.
    void showIfEmpty() {
        _emptyState->setActive(_grid->childCount() == 0);
        bannerScript->node().parent()->setActive(bannerScript->content->childCount() > 0);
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

    void addCard(const std::shared_ptr<LessonsInfo>& course) {
        Node& card = Templates::instantiate("Courses/BasePanelGridItem", _grid);
        card.at<Text>("CourseNameText").setText(course->name);
        card.at<Text>("Image/StudyNumText").setText(toText(course->hot) + "人学过");
        ImageLoader::Instance().LoadImage(course->cover, card.at<Image>("Image"));
        openOnTap(card, UIName::BaseCourseDetailPanel, {course});
    }

    Ref<Banner> bannerScript;
    Ref<Node> _grid, _emptyState;
};
REGISTER_COMPONENT(BaseCoursePanelScript);

/// Fetches the courses each time the catalogue is shown.
class BaseCourseScript : public Component {
    void onEnable() override { GetGridData(); }

    void GetGridData() {
        APIRequest::Create(kAPIPianoUrl)->Send(Get, "kp/lessons", {}, bind(&BaseCourseScript::onLoaded));
    }

    void onLoaded(const APIReply& reply) {
        auto& catalogue = node().require<BaseCoursePanelScript>();
        if (!reply.isSuccess)
            return catalogue.showIfEmpty();
        const LessonsModel model = LessonsModel::CreateFromJSONNode(reply.json);
        logInfo("{}", model.ToString());
        catalogue.SetData(model);
    }
};
REGISTER_COMPONENT(BaseCourseScript);

} // namespace app
