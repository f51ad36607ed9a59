/*
 * Fetches a score's file and opens course customisation with it. EnterCustomCourses checks the
 * login, sends the statistics, and then enters at once for a chords-only score or goes through
 * downloadScore, whose callback receives the saved path. When the download fails, a toast is shown
 * and the callback is not called.
 */
#include "app/entrance/score/ScoreEntry.h"

#include "app/catalogue/ScoreRecord.h"
#include "app/core/pages/Alerts.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/net/ApiManager.h"
#include "app/net/FileUtil.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"

using namespace engine;

namespace app {

void downloadScore(Node& page, const Json& record, Callback<void(const std::string&)> onDownloaded,
                   std::string loadingText) {
    showSpinner(std::move(loadingText), page);
    FileUtil::downloadBgt(ScoreRecord{record}.fileUrl(), page.bind([onDownloaded](const DownloadResult& result) {
        // Comes first, so that the spinner is taken down before an error toast or the next scene.
        hideToast();
        if (!result.isSuccess)
            return result.lackedRoom ? showNoRoomToast() : showToast("曲谱下载失败！");
        logInfo("download ok {}", result.savePath);
        onDownloaded(result.savePath);
    }));
}

void EnterCustomCourses(Node& page, const Json& record, const CustomCourseEntry& entry) {
    if (!UserHelper::checkLoginForAction())
        return;
    const ScoreRecord score{record};
    ApiManager::StatisticsData(score.isChordsOnly() ? "和弦谱定制" : "曲谱定制", entry.statisticsSource, score.id());
    if (score.isChordsOnly()) {
        UsageStatistics::event("enterCustom", "DetailPage");
        AIGameEntrance::enterCustom("", record, AIGameEntrance::chordSheetMode, entry.instrument, {});
        return;
    }
    // Captures copies, because record and entry are references that may be gone when the download
    // ends.
    const auto enter = [record, entry](const std::string& path) {
        UsageStatistics::event("enterCustom", entry.successLabel);
        // -1 means the chosen instrument; entry.instrument is used for chord sheets alone.
        AIGameEntrance::enterCustom(path, record, AIGameEntrance::scoreMode, -1, {});
    };
    downloadScore(page, record, enter, entry.loadingText);
}

} // namespace app
