/*
 * Checks how asset file lists are written as text and as binary records, read back, and compared
 * to decide what to download or delete. The text writer works on a real temporary folder, while
 * the other tests build their input in memory. Paths are compared in list order, since order is
 * part of the result. Expected text and byte counts are spelled out, so a change made to writer
 * and reader together still fails here.
 */
#include "app/assets/update/BytesUtils.h"
#include "app/assets/update/FileTool.h"
#include "base/Digest.h"

#include <gmock/gmock.h>

namespace app::AssetsUplate {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

std::vector<std::string> pathsOf(const Md5List& list) {
    std::vector<std::string> paths;
    for (const auto& entry : list)
        paths.push_back(entry->m_path);
    return paths;
}

TEST(ListFilesTest, TheTextListGroupsByFolderAndReadsBack) {
    base::TemporaryFolder folder;
    const base::Path root = folder.path() / "assets";
    for (const char* path : {"a/b/deep.txt", "a/mid.txt", "top.txt", "skip.meta", "a/ab-version.xen"})
        base::writeFile(root / path, std::string(path));

    // Three of the five files are listed: skip.meta and ab-version.xen are left out, though
    // ab-version.xen must still be on disk afterwards. Besides returning the list, the call leaves
    // it in ab-md5List.xen, which is read next.
    const std::optional<Md5List> built = FileTool::CreatAssetsConfigExe(root.string(), false);
    ASSERT_TRUE(built);
    const std::string text = base::readFile(root / "ab-md5List.xen").value();
    // A folder line comes before its files, and the top folder's name is empty. Every file was
    // filled with its own path, so a/mid.txt has size 9 and the digest of those nine characters.
    EXPECT_EQ(text, "\xEF\xBB\xBF\u2588\r\n\t" + base::md5("top.txt") + "\u25887\u2588top.txt\r\n\u2588a\r\n\t" +
                        base::md5("a/mid.txt") + "\u25889\u2588mid.txt\r\n\u2588a/b\r\n\t" + base::md5("a/b/deep.txt") +
                        "\u258812\u2588deep.txt\r\n");
    EXPECT_TRUE(base::fileExists(root / "ab-version.xen"));

    const std::optional<Md5List> read = FileTool::FileMd5DicReadTxt(text);
    ASSERT_TRUE(read);
    EXPECT_THAT(pathsOf(*read), ElementsAre("top.txt", "a/mid.txt", "a/b/deep.txt"));
    EXPECT_EQ(read->find("a/mid.txt")->index, 1u);
    EXPECT_TRUE(*read->find("a/mid.txt") == *built->find("a/mid.txt"));
}

TEST(ListFilesTest, TheTextReaderSkipsShortLinesAndRefusesBadSizesUnsafePathsAndPagesOfOtherText) {
    // The fourth field after x is ignored. In folder a the line with two fields is skipped without
    // losing the list, so z after it is still read as a/z.
    const std::optional<Md5List> read =
        FileTool::FileMd5DicReadTxt("\u2588\u2588\n\tabc\u258812\u2588x\u2588y\n\u2588a\n"
                                    "\tabc\u258812\n\tdef\u25883\u2588z\n");
    ASSERT_TRUE(read);
    EXPECT_THAT(pathsOf(*read), ElementsAre("x", "a/z"));
    EXPECT_EQ(read->find("x")->m_fileSize, 12);

    // One size that is not a number refuses the whole list, not just its line. The same goes for
    // the paths below, which step to a parent folder, with either kind of slash, or start at the
    // root.
    EXPECT_FALSE(FileTool::FileMd5DicReadTxt("\u2588\n\tabc\u2588twelve\u2588x\n"));
    for (const char* bad : {"\u2588..\n\tabc\u25881\u2588x\n", "\u2588\n\tabc\u25881\u2588/etc/x\n",
                            "\u2588a\\..\\..\n\tabc\u25881\u2588x\n"})
        EXPECT_FALSE(FileTool::FileMd5DicReadTxt(bad)) << bad;

    // An empty folder's list is the byte-order mark alone; a page of other text is no list at all.
    for (const char* empty : {"", "\xEF\xBB\xBF", "\xEF\xBB\xBF\u2588\r\n"})
        EXPECT_THAT(FileTool::FileMd5DicReadTxt(empty), Optional(IsEmpty())) << empty;
    EXPECT_FALSE(FileTool::FileMd5DicReadTxt("<html><body>Please sign in.\r\n</body></html>"));
}

TEST(ListFilesTest, TheBinaryListHoldsFixedRecordsAndCutsLongPaths) {
    Md5List list;
    const std::string longPath = std::string(300, 'p');
    list.set(std::make_shared<Md5File>("one.ab", std::string(32, 'a'), 5, 0));
    list.set(std::make_shared<Md5File>(longPath, std::string(32, 'b'), -1, 7)); // a gap, as a repeated path leaves
    const base::Bytes bytes = FileTool::bytesOf(list);
    // Two records of 309 bytes each, whatever the length of their paths.
    ASSERT_EQ(bytes.size(), 618u);

    const Md5List read = FileTool::readBytes(bytes);
    EXPECT_THAT(pathsOf(read), ElementsAre("one.ab", std::string(256, 'p')));
    EXPECT_EQ(read.find("one.ab")->m_fileSize, 5);
    // The index 7 given above does not survive: reading numbers the records by position, so the
    // second one gets 1.
    EXPECT_EQ(read.find(std::string(256, 'p'))->index, 1u);
    // One byte short of two records leaves one whole record, and the incomplete tail is dropped.
    EXPECT_EQ(FileTool::readBytes(std::span(bytes).first(617)).size(), 1u);
}

TEST(ListFilesTest, TheSlotCodecIsBigEndian) {
    base::Bytes bytes(16);
    uint32_t position = 0;
    BytesUtils::Write(bytes, position, uint16_t{0x1234});
    BytesUtils::Write(bytes, position, 1.5f);
    BytesUtils::Write(bytes, position, char16_t{0x4E2D});
    // The integer takes 2 bytes, the float 4 and the character 1, since just its low byte 0x2D is
    // written. 1.5f is 0x3FC00000, hence 3F C0 0 0.
    EXPECT_EQ(position, 7u);
    EXPECT_THAT(std::vector(bytes.begin(), bytes.begin() + 7), ElementsAre(0x12, 0x34, 0x3F, 0xC0, 0, 0, 0x2D));

    position = 0;
    // Both the highest and the lowest bit are set, so a lost half or halves in the wrong order
    // would change the value.
    BytesUtils::Write(bytes, position, uint64_t{0x8000000000000001});
    position = 0;
    EXPECT_EQ(BytesUtils::ReadUInt64(bytes, position), 0x8000000000000001u);
    position = 2;
    EXPECT_EQ(BytesUtils::ReadFloat(base::Bytes{0, 0, 0x3F, 0xC0, 0, 0}, position), 1.5f);
}

TEST(ListFilesTest, TheComparisonListsDownloadsThenDeletions) {
    const auto list = [](std::initializer_list<std::tuple<const char*, const char*, int>> entries) {
        Md5List made;
        // The size is taken before the entry is added, so indexes run 0, 1, 2 in the order given.
        for (const auto& [path, md5, size] : entries)
            made.set(std::make_shared<Md5File>(path, md5, size, static_cast<uint32_t>(made.size())));
        return made;
    };
    const Md5List wanted = list({{"same", "1", 1}, {"changed", "2", 2}, {"new", "3", 3}});
    const Md5List present = list({{"gone", "0", 1}, {"same", "1", 1}, {"changed", "2", 5}});
    Md5List unchanged;
    // The digest of "changed" is equal on both sides and its size differs, 2 against 5, which is
    // enough for a download. Downloads keep the order of the wanted list, and "gone" follows as a
    // deletion.
    const Md5List change = FileTool::CheckMd5Change(wanted, present, unchanged);
    EXPECT_THAT(pathsOf(change), ElementsAre("changed", "new", "gone"));
    EXPECT_THAT(pathsOf(unchanged), ElementsAre("same"));
    EXPECT_EQ(change.find("gone")->e_fileType, E_FileType::e03_delete);
    EXPECT_EQ(change.find("new")->e_fileType, E_FileType::e02_New);
}

} // namespace
} // namespace app::AssetsUplate
