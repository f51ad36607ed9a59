// Where downloaded question-bank media go: a folder per question under the app data folder.
#pragma once

#include <string>
#include <string_view>

namespace app {

struct QuestionBankUtils {
    /// The data folder's "questionBank/", made when missing.
    static std::string GetRootPath();
    /// The question's folder (made when missing), "/", the URL's file name and ".mp4" when asked. The question id and
    /// the file name come from outside: either one that is no plain file name (a separator, "." or "..") is refused,
    /// with an empty result and a log line.
    static std::string URLtoQuestionPath(std::string_view url, std::string_view questionId, bool isMp4);
    /// The part after the last "/", without its query; empty for an empty URL.
    static std::string getLastPath(std::string_view url);
};

} // namespace app
