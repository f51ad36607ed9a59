/*
 * Exercises the file helpers on real files: bytes and lines, wildcard listing, creating and
 * deleting, digests and archives. Every test runs inside a temporary folder made the current
 * directory, because the archive is written under a relative name. Digests and archives are
 * compared with md5sum and gunzip, which therefore must be on the path.
 */
#include "app/toolkit/files/CFileOperation.h"
#include "base/Text.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <unistd.h>

namespace app::ToolkitUtils {
namespace {

using namespace testing;
using Files = CFileOperation;

/// What a command writes to its standard output.
std::string outputOf(const std::string& command) {
    std::string output;
    // Closes the pipe on every way out. When popen fails the pointer is null, pclose is not
    // called, the loop does not run and the result is empty.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 4096> buffer;
    while (pipe && !feof(pipe.get()))
        output.append(buffer.data(), fread(buffer.data(), 1, buffer.size(), pipe.get()));
    return output;
}

/// Runs in a folder of its own, which the archives are written to.
class FilesTest : public Test {
protected:
    // The old directory is stored before the body switches to the new one. The current directory
    // belongs to the whole process, so these tests cannot share it with threads that rely on
    // relative paths.
    FilesTest() : _previous(std::filesystem::current_path()) { std::filesystem::current_path(_folder.path()); }
    // This body runs before the members are destroyed, so the process has left the temporary
    // folder by the time that folder object goes.
    ~FilesTest() override { std::filesystem::current_path(_previous); }

    std::string in(std::string_view name) const { return (_folder.path() / name).string(); }

private:
    base::TemporaryFolder _folder;
    std::filesystem::path _previous;
};

TEST_F(FilesTest, ReadsAndWritesBytesAndLines) {
    const std::string missing = in("missing.bin");
    // A missing file is not an error: the read succeeds with no bytes, and the file exists
    // afterwards.
    const Expected<std::optional<base::Bytes>> none = Files::S_ReadFile(missing);
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, std::nullopt);
    EXPECT_TRUE(base::fileExists(missing));

    // The limit itself can still be read; one byte more is refused, with the size in the message.
    // As that size is 1048577, largestRead is 1048576.
    const base::Bytes largest(Files::largestRead, 7);
    ASSERT_TRUE(Files::S_SaveFile(largest, in("largest.bin")));
    EXPECT_THAT(Files::S_ReadFile(in("largest.bin")), Optional(Optional(SizeIs(Files::largestRead))));
    ASSERT_TRUE(Files::S_SaveFile(base::Bytes(Files::largestRead + 1, 7), in("larger.bin")));
    const Expected<std::optional<base::Bytes>> refused = Files::S_ReadFile(in("larger.bin"));
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error(), HasSubstr("1048577"));

    const std::vector<std::string> lines = {"a", "b"};
    // Every line is written with a \n after it, including the last. Reading as a list removes
    // these ends, and S_Txt读取2 joins the lines with nothing between them.
    ASSERT_TRUE(Files::S_Txt写入(lines, in("lines.txt")));
    EXPECT_EQ(base::readFile(in("lines.txt")), "a\nb\n");
    EXPECT_THAT(Files::S_Txt读取(in("lines.txt")), Optional(ElementsAre("a", "b")));
    EXPECT_EQ(Files::S_Txt读取2(in("lines.txt")), "ab");
    // Writing no lines still replaces the old content, which leaves an empty file.
    ASSERT_TRUE(Files::S_Txt写入(std::vector<std::string>(), in("lines.txt")));
    EXPECT_EQ(base::readFile(in("lines.txt")), "");
    ASSERT_TRUE(Files::S_Txt写入("中文", in("one.txt")));
    EXPECT_EQ(base::readFile(in("one.txt")), "中文\n");
    EXPECT_FALSE(Files::S_Txt读取(in("nothing.txt")));
    // larger.bin is a file, so nothing can be created beneath it.
    EXPECT_FALSE(Files::S_SaveFile({}, in("larger.bin/inside")));
}

TEST_F(FilesTest, ListsByWildcardDepthFirst) {
    for (const char* file : {"a.txt", "b.log", "sub/c.txt", "sub/deep/d.txt", "sub2/e.txt"})
        ASSERT_TRUE(base::writeFile(in(file), "x"));
    std::vector<std::string> names;
    for (const FileRecord& file : *Files::S_获取目录下_所有文件(in(""), "*.txt"))
        names.push_back(file.name);
    // A folder's own files come first, then each subfolder is followed to its end: sub/deep is
    // listed before sub2.
    EXPECT_THAT(names, ElementsAre("a.txt", "c.txt", "d.txt", "e.txt"));
    EXPECT_THAT(*Files().S_003(in(""), "?.txt"),
                ElementsAre(in("a.txt"), in("sub/c.txt"), in("sub/deep/d.txt"), in("sub2/e.txt")));
    // Unlike the search above, this one stays in the given folder and does not descend.
    EXPECT_THAT(*Files::S_获取目录下_文件(in(""), "*"),
                ElementsAre(Field(&FileRecord::name, "a.txt"), Field(&FileRecord::name, "b.log")));
    EXPECT_THAT(*Files::S_获取目录下_文件夹(in("")),
                ElementsAre(Field(&FolderRecord::name, "sub"), Field(&FolderRecord::name, "sub2")));
    EXPECT_FALSE(Files::S_获取目录下_文件夹(in("none")));
}

TEST_F(FilesTest, CreatesAndDeletesFoldersAndFiles) {
    EXPECT_EQ(Files::S_创建目录(in("x/y")), in("x/y"));
    EXPECT_TRUE(base::folderExists(in("x/y")));
    ASSERT_TRUE(base::writeFile(in("x/y/f"), "1"));
    EXPECT_TRUE(Files::S_删除文件(in("x/y/f")));
    // Deleting a file that is already gone counts as success, so the call can be repeated.
    EXPECT_TRUE(Files::S_删除文件(in("x/y/f")));
    EXPECT_TRUE(Files::S_删除目录(in("x")));
    EXPECT_FALSE(base::folderExists(in("x")));
}

TEST_F(FilesTest, DigestsAndArchivesAgreeWithTheSystemTools) {
    ASSERT_TRUE(base::writeFile(in("empty"), ""));
    EXPECT_EQ(Files::S_获取文件MD5值(in("empty")), "d41d8cd98f00b204e9800998ecf8427e");
    // Longer than the 4096-byte buffer of outputOf, so the unpacked text has to be put together
    // from more than one read.
    const std::string text = "弹唱本\nline two\n" + std::string(5000, 'z');
    ASSERT_TRUE(base::writeFile(in("text.txt"), text));
    // md5sum prints 32 hexadecimal digits and then the file name; only the digits are compared.
    EXPECT_EQ(Files::S_获取文件MD5值(in("text.txt")), outputOf("md5sum text.txt").substr(0, 32));
    const Expected<std::string> missing = Files::S_获取文件MD5值(in("none"));
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error(), StartsWith("S_获取文件MD5值_出错:_"));

    ASSERT_TRUE(Files::S_压缩文件(in("text.txt")));
    EXPECT_EQ(outputOf(std::string("gunzip -c ") + Files::archiveName), text);
    // Unpacking writes the content to standard output, so the output has to be captured before the
    // call.
    internal::CaptureStdout();
    ASSERT_TRUE(Files::S_解压文件(Files::archiveName));
    EXPECT_EQ(internal::GetCapturedStdout(), text);
    // Plain text is not an archive and must be refused.
    EXPECT_FALSE(Files::S_解压文件(in("text.txt")));
}

} // namespace
} // namespace app::ToolkitUtils
