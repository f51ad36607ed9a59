// Reads the server's list of base courses, and the lesson tree of one course, into their records.
#pragma once

#include "app/records/LessonRecords.h"
#include "base/Json.h"

namespace app {

using base::Json;
using LessonPieces = std::vector<std::shared_ptr<NodeInfo>>;
using LessonRows = std::vector<std::shared_ptr<NodeItemInfo>>;

struct CourseDataInfo {
    std::vector<std::shared_ptr<LessonsInfo>> lessons;
    Json banners;
};

/// Neither model rejects a reply: an error simply has no data.
struct LessonsModel {
    static LessonsModel CreateFromJSONNode(const Json& reply);
    static LessonsModel CreateFromJson(std::string_view text) { return CreateFromJSONNode(Json::parse(text)); }
    std::string ToString() const;

    std::string msg;
    CourseDataInfo data;
    int error = 0;
};

struct LessonNodeInfoModel {
    /// `tabBarList` gets the first node of each section that has one.
    static LessonNodeInfoModel CreateFromJSONNode(const Json& reply, LessonPieces& tabBarList);
    static LessonNodeInfoModel CreateFromJson(std::string_view text);
    /// A title row, then a row for each element that holds a node.
    static LessonRows CreateNodeItemInfoList(const Json& section, LessonPieces& tabBarList);
    static std::shared_ptr<NodeInfo> CreateNodeInfo(const Json& node);
    /// Pairs single lessons into two-up rows, with at least two plain rows before each.
    static LessonRows mergeItemList(const LessonRows& rows);
    /// Marks the pieces that the user has passed as passed, with the progress of their lessons, where the server's
    /// answer does not have them yet.
    void keepPasses(const std::set<PassedPiece>& passed, const std::string& uid);
    std::string ToString() const;

    std::string msg;
    std::vector<LessonRows> data;
    int error = 0;
};

} // namespace app
