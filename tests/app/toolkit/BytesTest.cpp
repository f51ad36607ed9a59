/*
 * Checks the byte helpers: cutting and joining, the shortened decimal text, and the moves between
 * bytes, streams and files. Range errors are expected as std::out_of_range and file errors as
 * std::runtime_error. The stream test passes one stream through several calls, so each step relies
 * on the position the previous one left.
 */
#include "app/toolkit/socket/C_Extend_Bytes.h"
#include "base/Paths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace app {
namespace {

using namespace testing;
using CoreUtils::C_Extend_Bytes;

TEST(BytesTest, CutsAndJoinsInsideTheSourceOnly) {
    const base::Bytes bytes{1, 2, 3, 4};
    EXPECT_THAT(C_Extend_Bytes::S_Cut(bytes, 1, 2), ElementsAre(2, 3));
    // An offset equal to the size is still valid and gives nothing; 5 is the first that throws.
    EXPECT_THAT(C_Extend_Bytes::S_Intercept(bytes, 4, 0), IsEmpty());
    EXPECT_THROW(C_Extend_Bytes::S_Cut(bytes, 3, 2), std::out_of_range);
    EXPECT_THROW(C_Extend_Bytes::S_Intercept(bytes, 5, 0), std::out_of_range);
    // 1 + SIZE_MAX wraps to 0, so a bounds check that merely added offset and count would let this
    // through.
    EXPECT_THROW(C_Extend_Bytes::S_Cut(bytes, 1, SIZE_MAX), std::out_of_range);
    EXPECT_THAT(C_Extend_Bytes::S_Add({}, bytes), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(C_Extend_Bytes::S_Add(bytes, base::Bytes{9}), ElementsAre(1, 2, 3, 4, 9));
}

TEST(BytesTest, DumpsAShortDecimalText) {
    // Below the limit the last byte is left out and its predecessor keeps its comma: {1, 2, 3}
    // gives "1,2," and then ",,,". When the limit cuts the list, the last byte shown has no comma
    // of its own: ten bytes at limit 6 end in "5" and then ",,,". Empty input gives no marks at
    // all.
    const struct {
        base::Bytes bytes;
        uint8_t limit;
        std::string text;
    } cases[] = {{{1, 2, 3}, 6, "1,2,,,,"},
                 {{7}, 6, ",,,"},
                 {{}, 6, ""},
                 {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 6, "0,1,2,3,4,5,,,"},
                 {{200, 1, 2}, 1, "200,,,"}};
    for (const auto& [bytes, limit, text] : cases)
        EXPECT_EQ(C_Extend_Bytes::S_ToString(bytes, limit), text) << text;
}

TEST(BytesTest, StreamsGiveTheirWholeContentWhereverTheyStand) {
    const std::unique_ptr<std::iostream> stream = C_Extend_Bytes::BytesToStream(base::Bytes{1, 2, 3});
    // Stands past two of the three bytes, so a read from the current position would return just
    // the 3.
    stream->seekg(2);
    EXPECT_THAT(C_Extend_Bytes::S_StreamToBytes(*stream), ElementsAre(1, 2, 3));
    EXPECT_EQ(stream->tellg(), 0);

    const base::Path folder = std::filesystem::temp_directory_path() / "strumbook-bytes-test";
    // Clears leftovers of an earlier run and leaves no folder, so S_StreamToFile has to create it.
    std::filesystem::remove_all(folder);
    // Puts the stream at its end, where copying from the current position would write an empty
    // file.
    stream->seekg(3);
    C_Extend_Bytes::S_StreamToFile(*stream, folder / "a.bin");
    EXPECT_EQ(stream->tellg(), 0);
    EXPECT_THAT(C_Extend_Bytes::S_StreamToBytes(*C_Extend_Bytes::S_FileToStream(folder / "a.bin")),
                ElementsAre(1, 2, 3));

    C_Extend_Bytes::S_StreamToFile(*C_Extend_Bytes::BytesToStream({}), folder / "empty.bin");
    EXPECT_THAT(C_Extend_Bytes::S_StreamToBytes(*C_Extend_Bytes::S_FileToStream(folder / "empty.bin")), IsEmpty());
    EXPECT_THROW(C_Extend_Bytes::S_FileToStream(folder / "none.bin"), std::runtime_error);
    // Fails because a.bin is a file and cannot serve as the parent folder of "b".
    EXPECT_THROW(C_Extend_Bytes::S_StreamToFile(*stream, folder / "a.bin" / "b"), std::runtime_error);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace app
