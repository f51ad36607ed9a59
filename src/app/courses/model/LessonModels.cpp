/*
 * Turns the server's JSON into course records and lesson rows, and reworks those rows for the
 * list. A lesson tree is read section by section: each element becomes a row of pieces, and the
 * first one in a section also yields a title row and a tab. Rows and pieces are shared pointers,
 * so a change made through one holder shows in the others. mergeItemList builds a new arrangement
 * of the same rows, while keepPasses alters the pieces in place.
 */
#include "app/courses/model/LessonModels.h"

#include <algorithm>
#include <fmt/format.h>
#include <ranges>

namespace app {
namespace {

constexpr int lessonType = 1;
constexpr int titleType = 4;

// Anything that is not an array reads as an empty one, so the loops over a reply need no checks of
// their own.
Json arrayOrEmpty(const Json& value) {
    return value.isArray() ? value : Json::array();
}

LessonsInfo readCourse(const Json& course) {
    const auto text = [&](const char* key) { return course[key].asText(); };
    // Designated initialisers must follow the order in which the record declares its fields, so a
    // new key belongs at its field's place and not simply at the end.
    return {.name = text("name"),
            .hot = course["hot"].asInt(),
            .online = course["online"].asBool(),
            ._id = course["_id"].asInt(),
            .order = course["order"].asInt(),
            .desc = text("desc"),
            .cover = text("cover"),
            .lesson_start = text("lesson_start"),
            .play_failed_1 = text("play_failed_1"),
            .play_failed_2 = text("play_failed_2"),
            .play_failed_3 = text("play_failed_3"),
            .play_passed_1 = text("play_passed_1"),
            .play_passed_2 = text("play_passed_2"),
            .play_passed_3 = text("play_passed_3"),
            .lesson_end_1 = text("lesson_end_1"),
            .lesson_end_2 = text("lesson_end_2")};
}

// An element may be one node or an array of nodes; a lone node is wrapped so that both take the
// same path. An empty array gives a row without pieces, which CreateNodeItemInfoList drops.
std::shared_ptr<NodeItemInfo> CreateNodeItemInfo(const Json& element) {
    auto row = std::make_shared<NodeItemInfo>();
    for (const Json& node : element.isArray() ? element : Json::array({element}))
        row->listNodeInfo.push_back(LessonNodeInfoModel::CreateNodeInfo(node));
    return row;
}

// Takes the node by value: the title needs a type of its own, and setting it on the shared node
// would turn the lesson's first piece into a title as well.
std::shared_ptr<NodeItemInfo> CreateNodeItemTitleInfo(NodeInfo first) {
    first.type = titleType;
    auto row = std::make_shared<NodeItemInfo>();
    row->listNodeInfo.push_back(std::make_shared<NodeInfo>(std::move(first)));
    return row;
}

} // namespace

LessonsModel LessonsModel::CreateFromJSONNode(const Json& reply) {
    LessonsModel model;
    model.msg = reply["msg"].asText();
    model.error = reply["error"].asInt();
    for (const Json& course : arrayOrEmpty(reply["data"]["lessons"]))
        model.data.lessons.push_back(std::make_shared<LessonsInfo>(readCourse(course)));
    if (const Json banners = reply["data"]["banners"]; banners.isArray())
        model.data.banners = banners;
    return model;
}

std::string LessonsModel::ToString() const {
    std::string courses;
    for (const auto& course : data.lessons)
        courses += fmt::format("[name: {}, hot: {}, online: {}, _id: {}, order: {}, desc: {}]", course->name,
                               course->hot, course->online, course->_id, course->order, course->desc);
    return fmt::format("msg: {}, data: {}, error: {}", msg, courses, error);
}

LessonNodeInfoModel LessonNodeInfoModel::CreateFromJSONNode(const Json& reply, LessonPieces& tabBarList) {
    LessonNodeInfoModel model;
    model.msg = reply["msg"].asText();
    model.error = reply["error"].asInt();
    // The caller's list is emptied first, so afterwards it holds the tabs of this reply alone.
    tabBarList.clear();
    // A section without nodes still adds an empty entry to data but no tab, so indexes into the
    // two can differ. LessonListLayout skips empty sections too, which keeps its section numbers
    // in step with the tabs.
    for (const Json& section : arrayOrEmpty(reply["data"]))
        model.data.push_back(CreateNodeItemInfoList(section, tabBarList));
    return model;
}

LessonNodeInfoModel LessonNodeInfoModel::CreateFromJson(std::string_view text) {
    LessonPieces tabs;
    return CreateFromJSONNode(Json::parse(text), tabs);
}

LessonRows LessonNodeInfoModel::CreateNodeItemInfoList(const Json& section, LessonPieces& tabBarList) {
    LessonRows rows;
    for (const Json& element : arrayOrEmpty(section)) {
        const auto row = CreateNodeItemInfo(element);
        if (row->listNodeInfo.empty())
            continue;
        // The test is for the first row kept, not the first element. From an empty array, a node A
        // and an array of B and C come three rows: the title made from A, A, and B with C. The tab
        // shares its node with the row of A, while the title has a copy.
        if (rows.empty()) {
            tabBarList.push_back(row->listNodeInfo.front());
            rows.push_back(CreateNodeItemTitleInfo(*tabBarList.back()));
        }
        rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<NodeInfo> LessonNodeInfoModel::CreateNodeInfo(const Json& node) {
    const auto text = [&](const char* key) { return node[key].asText(); };
    const auto number = [&](const char* key) { return node[key].asInt(); };
    const Json rule = node["rule"];
    return std::make_shared<NodeInfo>(NodeInfo{.index = number("index"),
                                               .sub_name = text("sub_name"),
                                               .tmp_name = text("tmp_name"),
                                               .name = text("name"),
                                               .is_passed = number("is_passed"),
                                               .cover = text("cover"),
                                               .state = number("state"),
                                               .lesson_id = number("lesson_id"),
                                               .ms = text("ms"),
                                               .video = text("video"),
                                               .diff = number("diff"),
                                               .is_homework = number("is_homework"),
                                               .pass_count = number("pass_count"),
                                               ._id = text("_id"),
                                               .type = number("type"),
                                               .rule = {.completed_level_index = rule["completed_level_index"].asInt(),
                                                        .degrade_count = rule["degrade_count"].asInt(),
                                                        .completed_count = rule["completed_count"].asInt()}});
}

// Walks the rows once, holding back single lessons until two can share a row. From a title and the
// single lessons A to G come the title, A, B+C, D, E and F+G: two plain rows pass, then the next
// two singles pair up, and the count starts again.
LessonRows LessonNodeInfoModel::mergeItemList(const LessonRows& rows) {
    constexpr int plainRowsBeforePair = 2;
    LessonRows merged, pending;
    int countdown = plainRowsBeforePair;
    for (const auto& row : rows) {
        if (countdown > 0 || row->listNodeInfo.size() != 1 || row->listNodeInfo.front()->type != lessonType) {
            // A lesson waiting for a partner goes out before the row that cannot join it, so the
            // order of the rows is kept. While the countdown runs, nothing is waiting and this
            // copies nothing.
            std::ranges::copy(std::exchange(pending, {}), std::back_inserter(merged));
            merged.push_back(row);
            countdown = std::max(countdown - 1, 0);
            continue;
        }
        pending.push_back(row);
        if (pending.size() == 2) {
            NodeItemInfo& pair = *merged.emplace_back(std::make_shared<NodeItemInfo>());
            pair.customType = 1;
            // The two lessons go into listNodeItemInfo and nothing is put into listNodeInfo, so
            // code that wants the first piece of a row must tell pairs apart by customType first.
            pair.listNodeItemInfo = std::exchange(pending, {});
            countdown = plainRowsBeforePair;
        }
    }
    // A single lesson left without a partner at the end keeps a row of its own.
    std::ranges::copy(pending, std::back_inserter(merged));
    return merged;
}

void LessonNodeInfoModel::keepPasses(const std::set<PassedPiece>& passed, const std::string& uid) {
    for (const auto& row : data | std::views::join) {
        for (const auto& piece : row->listNodeInfo) {
            // Pieces already marked are skipped, so passes the server knows of are not counted
            // twice and a repeated call changes nothing.
            if (piece->is_passed == 1 || !passed.contains({uid, piece->lesson_id, piece->_id}))
                continue;
            piece->is_passed = 1;
            // The progress of a whole row is kept in its first piece. With three pieces, a count
            // of 1 and two newly found passes it rises to 3; a count that is already 3 stays
            // there.
            int& progress = row->listNodeInfo.front()->pass_count;
            progress = std::min(progress + 1, static_cast<int>(row->listNodeInfo.size()));
        }
    }
}

std::string LessonNodeInfoModel::ToString() const {
    std::string nodes;
    // The first node of each section is printed twice, once from the copy in its title row.
    for (const auto& row : data | std::views::join)
        for (const auto& node : row->listNodeInfo)
            nodes += fmt::format("[index: {}, sub_name: {}, name: {}, state: {}, lesson_id: {}, ms: {}, diff: {}]",
                                 node->index, node->sub_name, node->name, node->state, node->lesson_id, node->ms,
                                 node->diff);
    return fmt::format("msg: {}, data: {}, error: {}", msg, nodes, error);
}

} // namespace app
