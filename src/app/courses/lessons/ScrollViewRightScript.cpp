/*
 * Draws a long list with nodes only for the rows in a window around the view. `SetData` flattens
 * the sections into `_rows` and lays out their heights; each scroll then reaches `ValueChange`,
 * which gives up rows that left the window, builds those that entered and reports the section of
 * the first one. Nodes given up are kept as spares by template for `buildRow` to take again.
 * `SelectTab` has to be set before data is given.
 */
#include "app/courses/lessons/ScrollViewRightScript.h"

#include "app/net/ImageLoader.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {
namespace {

constexpr std::string_view titleModel = "Courses/BaseCourseListTitleItem";
constexpr std::string_view lessonModel = "Courses/BaseCourseListComnItem";
constexpr std::string_view twoUpModel = "Courses/BaseCourseListNameItem";

constexpr Color progressColor{1, 0.5137f, 0.196f, 1};
constexpr Color idleColor{0.6f, 0.6f, 0.6f, 1};

/// A row of an unknown kind is drawn like a lesson.
std::string_view modelOf(const NodeItemInfo& row) {
    // Tested first, so a row that holds two others is drawn as a pair whatever its own type says.
    if (row.listNodeItemInfo.size() == 2)
        return twoUpModel;
    return row.Type() == CourseItemType::TITLE_ITEM ? titleModel : lessonModel;
}

} // namespace

REGISTER_COMPONENT(ScrollViewRightScript);

void ScrollViewRightScript::onCreate() {
    scroll().onValueChanged.add(bind(&ScrollViewRightScript::ValueChange));
}

void ScrollViewRightScript::SetData(const std::vector<LessonRows>& sections) {
    // The old indexes mean nothing in the new data, so all built rows are given up and `_built` is
    // emptied; `ValueChange` then fills the window afresh.
    for (const auto& [index, row] : std::exchange(_built, {}))
        CacheRowNode(row);

    std::map<std::string_view, float> modelHeights;
    // One measurement per template gives the height of each row without building it.
    for (const std::string_view model : {titleModel, lessonModel, twoUpModel})
        modelHeights[model] = Templates::build(model)->sizeDelta().y;
    std::vector<std::vector<float>> heights;
    _rows.clear();
    for (const LessonRows& section : sections) {
        heights.emplace_back();
        for (const auto& row : section) {
            heights.back().push_back(modelHeights[modelOf(*row)]);
            _rows.push_back(row);
        }
    }
    _layout = LessonListLayout(heights, scroll().viewRect().size().y);
    scroll().content->setHeight(_layout.contentHeight());
    ValueChange();
}

void ScrollViewRightScript::OnTabClick(int section) {
    // Otherwise a fling still under way would carry the list on from the chosen section.
    scroll().stopMovement();
    scroll().content->setAnchoredY(_layout.offsetOfSection(section));
}

void ScrollViewRightScript::ValueChange() {
    const LessonListLayout::Window window = _layout.windowAt(scroll().content->anchoredPosition().y);
    // Rows that left are given up before new ones are built, so that their nodes can be used again
    // in the same pass.
    std::erase_if(_built, [&](const auto& built) {
        const bool hasLeft = !window.contains(built.first);
        if (hasLeft)
            CacheRowNode(built.second);
        return hasLeft;
    });
    for (int index = window.first; index <= window.last; ++index)
        if (!_built.contains(index))
            buildRow(index);
    SelectTab(_layout.sectionOf(window.first));
}

void ScrollViewRightScript::CacheRowNode(const BuiltRow& row) {
    Ref<Node>& spare = _spares[row.model];
    // One spare is kept for each template; a further node is destroyed.
    if (spare)
        return row.node->destroy();
    spare = row.node;
    spare->setActive(false);
    spare->setName("Spare");
}

Node& ScrollViewRightScript::takeNode(std::string_view model) {
    // Taking the spare empties its slot, so that no node serves two rows.
    const Ref<Node> spare = std::exchange(_spares[model], {});
    if (!spare)
        return Templates::instantiate(model, scroll().content);
    spare->setActive(true);
    return *spare;
}

void ScrollViewRightScript::buildRow(int index) {
    const auto& row = _rows[index];
    const std::string_view model = modelOf(*row);
    Node& cell = takeNode(model);
    cell.setName(toText(index));
    // Depth counts downwards and y upwards: a row at depth 240 lies at -240.
    cell.setAnchoredY(-_layout.depthOf(index));
    // The template is noted with the node, so that `CacheRowNode` files it under the right spare.
    _built[index] = {cell, model};

    if (model == titleModel) {
        cell.at<Text>("Name").setText(row->listNodeInfo.front()->name);
    } else if (model == lessonModel) {
        drawLesson(cell, row);
    } else {
        drawHalf(cell.at("Left"), row->listNodeItemInfo[0]);
        drawHalf(cell.at("Right"), row->listNodeItemInfo[1]);
    }
}

void ScrollViewRightScript::drawLesson(Node& cell, const std::shared_ptr<NodeItemInfo>& row) {
    const NodeInfo& first = *row->listNodeInfo.front();
    const int pieces = static_cast<int>(row->listNodeInfo.size());
    // With several pieces the first one carries the count for all: three pieces and a `pass_count`
    // of 2 show 2/3, a count of 0 shows 0/3 in the idle colour. A single piece shows 1/1 once
    // passed, and no figures before.
    const int passed = pieces > 1 ? first.pass_count : first.is_passed == 1;
    const bool showsProgress = pieces > 1 || passed != 0;

    ImageLoader::Instance().LoadImage(first.cover, cell.at<Image>("Image"));
    cell.at("Image/Play").setActive(row->Type() == CourseItemType::VIDEO_ITEM);
    cell.at<Text>("Name").setText(first.tmp_name.empty() ? first.sub_name : first.tmp_name);
    cell.at<Text>("ProgressDesc").setText(showsProgress ? "学习进度：" : "未学习");
    Text& progress = cell.at<Text>("ProgressValue");
    progress.setText(showsProgress ? fmt::format("{}/{}", passed, pieces) : "");
    progress.setColor(passed != 0 ? progressColor : idleColor);
    cell.at("CourseTest").setActive(first.is_homework == 1);

    // `set` replaces the handler, since a reused node still has that of the row it showed before.
    cell.require<Button>().onClick.set(bind([this, row] { OnItemClick(row, false); }));
    cell.at<Button>("CourseTest").onClick.set(bind([this, row] { OnItemClick(row, true); }));
}

// Only the first piece is read, so 1/1 is the one progress a half can show. It offers no course
// test and reports each tap as an ordinary one.
void ScrollViewRightScript::drawHalf(Node& half, const std::shared_ptr<NodeItemInfo>& row) {
    const NodeInfo& first = *row->listNodeInfo.front();
    ImageLoader::Instance().LoadImage(first.cover, half.at<Image>("Image"));
    half.at<Text>("Name").setText(first.sub_name);
    half.at<Text>("Desc").setText(first.is_passed == 1 ? "学习进度：1/1" : "未学习");
    half.require<Button>().onClick.set(bind([this, row] { OnItemClick(row, false); }));
}

} // namespace app
