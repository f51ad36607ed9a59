/*
 * Builds the local path for a question's media file and makes the folders on the way.
 * URLtoQuestionPath takes the file name from getLastPath and puts the question's folder under
 * GetRootPath; question "q7", file "clip" and isMp4 give "questionBank/q7/clip.mp4" in the data
 * folder.
 */
#include "app/trainer/developer/QuestionBankUtils.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Url.h"

#include <filesystem>

namespace app {

std::string QuestionBankUtils::GetRootPath() {
    const base::Path root = base::dataFolder() / "questionBank";
    std::error_code error;
    std::filesystem::create_directories(root, error);
    // A failure is logged but the path is still returned, so a result does not prove that the
    // folder exists.
    if (error)
        base::logError("cannot make {}: {}", root.string(), error.message());
    return root.string() + "/";
}

std::string QuestionBankUtils::URLtoQuestionPath(std::string_view url, std::string_view questionId, bool isMp4) {
    const std::string fileName = getLastPath(url);
    // Checked before any folder is made, so a refused id leaves nothing on disk. An empty file
    // name passes.
    if (!base::isPlainFileName(questionId) || (!fileName.empty() && !base::isPlainFileName(fileName))) {
        base::logError("refused a question-bank path: question {}, file {}", questionId, fileName);
        return {};
    }
    const std::string folder = GetRootPath() + std::string(questionId);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        base::logError("cannot make {}: {}", folder, error.message());
    return folder + "/" + fileName + (isMp4 ? ".mp4" : "");
}

std::string QuestionBankUtils::getLastPath(std::string_view url) {
    return base::lastUrlSegment(url);
}

} // namespace app
