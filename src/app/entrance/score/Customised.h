// The scores that a user has had customised: their list entries, the way into them, and the mark of a new one.
#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace app {

/// What the course search and the list of customised scores are opened for.
inline constexpr int coursesMode = 0;
inline constexpr int arrangementsMode = 1;

/// The settings keys of the name of the newest course, and arrangement, that the user has opened.
inline constexpr const char* COURSE_DOT_KEY = "COURSE_DOT_KEY";
inline constexpr const char* OPERN_DOT_KEY = "OPERN_DOT_KEY";

/// One text of a reply's "data_list": "score id,version,type".
struct CustomisedEntry {
    static CustomisedEntry parse(const base::Json& text);

    bool isArrangement() const { return type == "2"; }
    /// Its score among `records`, with "score_version" set to the version to open.
    base::Json scoreIn(const base::Json& records) const;

    std::string scoreId;
    std::string version; ///< "-1" is the one stored on the device.
    std::string type;
};

/// "入门版", "进阶版" or "提升版"; empty for any other version.
std::string levelNameOf(int version);

/// Opens the trainer, or else the score screen, after a login and the download. `scoreAction` is the statistics point
/// for a score with a file that opens in the score screen; with no `statisticsSource` there are none.
void enterCustomised(engine::Node& page, bool isAICourse, const base::Json& record,
                     std::string statisticsSource = "课程页", std::string scoreAction = "进入曲谱");

} // namespace app
