// The list of a course's sections and lessons. Only the rows in view have nodes.
#pragma once

#include "app/courses/model/LessonListLayout.h"
#include "app/courses/model/LessonModels.h"
#include "engine/ui/ScrollRect.h"

#include <map>

namespace app {

class ScrollViewRightScript : public engine::Component {
public:
    /// The list stays where it is scrolled to.
    void SetData(const std::vector<LessonRows>& sections);
    /// Brings the section's title to the top.
    void OnTabClick(int section);

    /// The section of the first row in view, whenever the list moves.
    engine::Callback<void(int section)> SelectTab;
    engine::Callback<void(const std::shared_ptr<NodeItemInfo>& row, bool isCourseTest)> OnItemClick;

private:
    struct BuiltRow {
        engine::Ref<engine::Node> node;
        std::string_view model;
    };

    engine::ScrollRect& scroll() const { return node().require<engine::ScrollRect>(); }
    void onCreate() override;
    void ValueChange();
    void CacheRowNode(const BuiltRow& row);
    engine::Node& takeNode(std::string_view model);
    void buildRow(int index);
    void drawLesson(engine::Node& cell, const std::shared_ptr<NodeItemInfo>& row);
    void drawHalf(engine::Node& half, const std::shared_ptr<NodeItemInfo>& row);

    LessonRows _rows;
    LessonListLayout _layout{{}, 0};
    std::map<int, BuiltRow> _built;
    /// One spare node for each template.
    std::map<std::string_view, engine::Ref<engine::Node>> _spares;
};

} // namespace app
