/*
 * Checks how question media URLs become local paths: the file name is cut from the URL, a folder
 * named after the question is created under the root, and names that would leave that folder yield
 * an empty path.
 */
#include "app/trainer/developer/QuestionBankUtils.h"
#include "base/Paths.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

namespace app {
namespace {

class QuestionBankUtilsTest : public engine::EngineTest {};

TEST_F(QuestionBankUtilsTest, TakesTheUrlsFileNameWithoutItsQuery) {
    // The query goes first; otherwise its own slash would make "def" the name.
    EXPECT_EQ(QuestionBankUtils::getLastPath("https://cdn.example/q/7/clip.mp3?sign=abc/def"), "clip.mp3");
    EXPECT_EQ(QuestionBankUtils::getLastPath("clip.mp3?x=1"), "clip.mp3");
    EXPECT_EQ(QuestionBankUtils::getLastPath("https://cdn.example/q/"), "");
    EXPECT_EQ(QuestionBankUtils::getLastPath(""), "");
}

TEST_F(QuestionBankUtilsTest, PutsEachQuestionInAFolderOfItsOwn) {
    const std::string root = QuestionBankUtils::GetRootPath();
    EXPECT_EQ(root, (base::dataFolder() / "questionBank").string() + "/");
    // The flag adds .mp4 to a name that has no extension.
    const std::string path = QuestionBankUtils::URLtoQuestionPath("https://cdn.example/a/video?t=1", "q12", true);
    EXPECT_EQ(path, root + "q12/video.mp4");
    EXPECT_TRUE(std::filesystem::is_directory(root + "q12"));
    EXPECT_EQ(QuestionBankUtils::URLtoQuestionPath("https://cdn.example/a/", "q12", false), root + "q12/");
}

TEST_F(QuestionBankUtilsTest, RefusesNamesThatLeaveTheirFolder) {
    // The backslash is refused too, since it separates folders on Windows.
    for (const char* id : {"../x", "..", ".", "a/b", "a\\b"})
        EXPECT_EQ(QuestionBankUtils::URLtoQuestionPath("https://cdn.example/clip.mp3", id, false), "") << id;
    EXPECT_EQ(QuestionBankUtils::URLtoQuestionPath("https://cdn.example/..", "q1", false), "");
    // The refused "../x" must not have created a folder beside the root either.
    EXPECT_FALSE(std::filesystem::exists(base::dataFolder() / "x"));
}

} // namespace
} // namespace app
