// The records of the base courses. Pages and the practice scenes share them, so a pass that a scene writes shows on
// the page.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace app {

/// One base course.
struct LessonsInfo {
    std::string name;
    int hot = 0; ///< How many have taken it.
    bool online = false;
    int _id = 0;
    int order = 0;
    std::string desc, cover;
    /// The addresses of the course's voice clips.
    std::string lesson_start;
    std::string play_failed_1, play_failed_2, play_failed_3;
    std::string play_passed_1, play_passed_2, play_passed_3;
    std::string lesson_end_1, lesson_end_2;

    /// In the order in which they are fetched.
    std::vector<std::string> voiceClips() const {
        return {lesson_start,  play_passed_1, play_passed_2, play_passed_3, play_failed_1,
                play_failed_2, play_failed_3, lesson_end_1,  lesson_end_2};
    }
};

struct NodeInfoRule {
    int completed_level_index = 0; ///< A run passes when the index of its level is not above this.
    int degrade_count = 0;         ///< Failed runs allowed on one piece before the lesson moves on.
    int completed_count = 0;       ///< Passes that complete one piece.
};

/// One practice piece, video or section title.
struct NodeInfo {
    int index = 0;
    std::string sub_name, tmp_name, name;
    int is_passed = 0;
    std::string cover;
    int state = 0;
    int lesson_id = 0;
    std::string ms; ///< The piece's score text.
    std::string video;
    int diff = 0;
    int is_homework = 0;
    int pass_count = 0;
    std::string _id; ///< The piece's score id.
    int type = 0;    ///< 1 lesson, 2 video, 3 two-up row, 4 title.
    NodeInfoRule rule;
};

enum class CourseItemType { NAME_ITEM, COMN_ITEM, VIDEO_ITEM, TITLE_ITEM };

/// One row of a course's tree.
struct NodeItemInfo {
    std::shared_ptr<LessonsInfo> lessonsInfo; ///< Set just before the row enters its scene.
    std::vector<std::shared_ptr<NodeInfo>> listNodeInfo;
    std::vector<std::shared_ptr<NodeItemInfo>> listNodeItemInfo; ///< The two rows of a two-up row.
    int customType = -1;                                         ///< 1 for a two-up row.

    CourseItemType Type() const {
        switch (customType == 1 || listNodeInfo.empty() ? 0 : listNodeInfo.front()->type) {
        case 1: return CourseItemType::COMN_ITEM;
        case 2: return CourseItemType::VIDEO_ITEM;
        case 4: return CourseItemType::TITLE_ITEM;
        default: return CourseItemType::NAME_ITEM;
        }
    }
};

/// A piece that a user has passed: the user's id, the lesson's and the piece's score's.
using PassedPiece = std::tuple<std::string, int, std::string>;

/// The pieces passed on this device since the app started. A tree that is asked for just after a run may come before
/// the server has taken the run in; the pages of the tree are made anew after a lesson, and read them here.
inline std::set<PassedPiece>& piecesPassedHere() {
    static std::set<PassedPiece> pieces;
    return pieces;
}

} // namespace app
