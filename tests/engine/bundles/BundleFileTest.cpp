/*
 * Checks that a bundle gives back its members unchanged, and that altered bytes are refused. The
 * fixture builds a good archive in memory; a test alters a copy, and open() writes that copy into
 * a temporary folder and opens it from there. Damage to the structure is refused on opening, with
 * a message, while damage to a member's content comes out when that member is read.
 */
#include "engine/bundles/BundleFile.h"
#include "base/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;

constexpr size_t block = 512;

// A bundle of two texts, "a/one.txt" and "b/two.txt", to be damaged as a disk or a forger might.
class BundleFileTest : public testing::Test {
protected:
    BundleFileTest() {
        BundleWriter writer("texts");
        writer.add("a/one.txt", "first");
        writer.add("b/two.txt", "second");
        archive = writer.archive();
    }

    /// Rewrites a header's checksum after a change to it, as a forger would.
    static void resum(std::string& bytes, size_t header) {
        unsigned sum = 0;
        // The checksum field itself, bytes 148 to 155, counts as eight spaces. The cast keeps
        // bytes above 127 positive where char is signed.
        for (size_t i = 0; i < block; ++i)
            sum += i >= 148 && i < 156 ? ' ' : static_cast<uint8_t>(bytes[header + i]);
        // Six octal digits are enough: 512 bytes of 255 add up to 130560, which is 377000 in
        // octal. The tail is given its length because it begins with a NUL.
        bytes.replace(header + 148, 8, fmt::format("{:06o}", sum) + std::string("\0 ", 2));
    }

    std::optional<BundleFile> open(const std::string& bytes, std::string* error) {
        const base::Path file = folder.path() / "texts";
        base::writeFile(file, bytes);
        return BundleFile::open(file, error);
    }

    base::TemporaryFolder folder;
    std::string archive;
};

TEST_F(BundleFileTest, AGoodBundleReadsItsMembersAsWritten) {
    std::string error;
    const std::optional<BundleFile> bundle = open(archive, &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->read("a/one.txt"), "first");
    EXPECT_EQ(bundle->read("b/two.txt"), "second");
}

TEST_F(BundleFileTest, ADamagedOrForgedBundleIsRefusedWithItsReason) {
    // The name also stands earlier in the archive; its second occurrence begins the member's
    // header.
    const size_t second = archive.find("b/two.txt", archive.find("b/two.txt") + 1);
    struct Case {
        std::string what;
        std::function<void(std::string&)> damage;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"cut inside a member", [](std::string& bytes) { bytes.resize(3 * block + 2); }, "runs past the end"},
        {"a flipped header byte", [&](std::string& bytes) { bytes[second + 2] ^= 1; }, "wrong checksum"},
        {"a member that leaves the folder",
         [&](std::string& bytes) {
             // As long as the old name, so nothing after it shifts. The new checksum leaves the
             // name as the reason for the refusal.
             bytes.replace(second, 9, "../../two");
             resum(bytes, second);
         },
         "unsafe"},
        {"an absolute member",
         [&](std::string& bytes) {
             bytes.replace(second, 9, "/tmp/twoo");
             resum(bytes, second);
         },
         "unsafe"},
        {"another format",
         [](std::string& bytes) {
             // The digit stands ten characters into the match.
             const size_t at = bytes.find("\"format\": 1");
             bytes[at + 10] = '2';
         },
         "the format 2"},
    };
    for (const Case& test : cases) {
        std::string bytes = archive;
        test.damage(bytes);
        std::string error;
        EXPECT_FALSE(open(bytes, &error)) << test.what;
        EXPECT_THAT(error, HasSubstr(test.reason)) << test.what;
    }
}

TEST_F(BundleFileTest, AMemberWhoseBytesDifferFromItsDigestIsNotHandedOut) {
    std::string bytes = archive;
    // The length stays the same, so the bundle still opens and read() alone refuses the member.
    bytes[bytes.find("second")] = 'S';
    const std::optional<BundleFile> bundle = open(bytes, nullptr);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->read("a/one.txt"), "first");
    EXPECT_EQ(bundle->read("b/two.txt"), std::nullopt);
}

} // namespace
} // namespace engine
