// The steps between a score record on a page and its scene: fetching the file, and starting a customisation.
#pragma once

#include "app/core/scenes/AISceneManager.h"

namespace app {

/// Behind a spinner. A failure is toasted; if `page` closes meanwhile, the spinner and the outcome go with it.
void downloadScore(engine::Node& page, const base::Json& record,
                   engine::Callback<void(const std::string& path)> onDownloaded, std::string loadingText = "正在加载");

/// What differs between the pages from which a course can be customised.
struct CustomCourseEntry {
    std::string statisticsSource;
    std::string loadingText = "正在加载";
    /// The label of the usage event, for a score with a file.
    std::string successLabel = "DetailPage";
    /// For a chord-only score; -1 is the chosen one.
    int instrument = -1;
};

/// Asks for a login first. After a customisation the score screen itself reloads the Mine tab and lands on it, with
/// all pages closed.
void EnterCustomCourses(engine::Node& page, const base::Json& record, const CustomCourseEntry& entry);

} // namespace app
