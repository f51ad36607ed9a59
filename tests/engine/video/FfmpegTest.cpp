/*
 * Checks that FFmpeg loads with the major version of its headers and that a missing function's
 * error names it.
 */
#include "engine/video/playback/Ffmpeg.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Ffmpeg, LoadsTheLibrariesOfItsHeadersAndNamesAFunctionThatTheyLack) {
    ASSERT_TRUE(ffmpegIsAvailable());
    // The cast has to match the function's real signature, since the compiler cannot check it.
    const auto version = reinterpret_cast<unsigned (*)()>(ffmpegFunction("avformat_version"));
    EXPECT_EQ(AV_VERSION_MAJOR(version()), LIBAVFORMAT_VERSION_MAJOR);
    try {
        ffmpegFunction("avformat_no_such_function");
        ADD_FAILURE() << "a missing function was found";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("avformat_no_such_function"));
    }
}

} // namespace
} // namespace engine
