/*
 * Packs a small project written to a temporary folder and reads the result back through several
 * independent readers: tar and md5sum, the engine's bundle loader, and the app's own reader of
 * update lists. The fixture writes the project before each test and keeps every file's content in
 * sources, so that what is extracted can be compared with what went in.
 */
#include "devtools/bundles/packer/BundlePacker.h"

#include "app/assets/update/FileTool.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "engine/bundles/AssetBundle.h"
#include "tests/support/Command.h"

#include <gmock/gmock.h>

namespace devtools {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The quotes keep the shell from splitting a path at spaces; the path itself must hold no single
// quote.
std::string quoted(const base::Path& path) {
    return "'" + path.string() + "'";
}

// A project of two bundles that name each other's assets, with every kind of file that the app packs.
class PackerTest : public testing::Test {
protected:
    PackerTest() {
        const auto add = [this](const std::string& path, const std::string& content) {
            base::writeFile(project / path, content);
            sources[path] = content;
        };
        // One line has spaces around the equals sign and the other none; both must be read.
        add("AssetBundleCfg.txt", "Assets/UI = ui.bundle\nAssets/Art=art.bundle\n");
        // This names an asset of the other bundle by its full path, while uses.json names this
        // card without its extension. Together they make the two bundles depend on each other.
        add("Assets/UI/Panels/Card.xml", R"(<box name="Card"><image sprite="assets/art/star.svg"/></box>)");
        add("Assets/UI/Scenes/Menu.scene.xml", "<scene><box name=\"menu\"/></scene>");
        add("Assets/UI/words.txt", "你好");
        add("Assets/Art/star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
        add("Assets/Art/Icon.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\x01'));
        add("Assets/Art/tick.wav", "RIFF....WAVEfmt ");
        add("Assets/Art/uses.json", R"({"card": "assets/ui/panels/card"})");
    }

    // folder comes first, as project and output are built from its path and members are
    // initialized in the order of their declaration.
    base::TemporaryFolder folder;
    base::Path project = folder.path() / "project";
    base::Path output = folder.path() / "Android";
    std::map<std::string, std::string> sources;
};

TEST_F(PackerTest, TarListsAndExtractsEveryAssetAsItWas) {
    const PackResult result = packBundles({.source = project, .output = output});
    ASSERT_THAT(result.error, IsEmpty());
    EXPECT_THAT(result.bundles, UnorderedElementsAreArray({"ui.bundle", "art.bundle"}));

    for (const auto& [path, content] : sources) {
        // This file says which folder goes into which bundle and is not looked for as an asset.
        if (path.ends_with("Cfg.txt"))
            continue;
        // Assets are stored under their path in lower case, whatever its case in the project.
        const std::string member = base::toLower(path);
        const base::Path bundle = output / (member.starts_with("assets/ui/") ? "ui.bundle" : "art.bundle");
        const std::string listed = support::runCommand("tar -tf " + quoted(bundle));
        EXPECT_THAT(listed, testing::StartsWith("bundle.json\n"));
        EXPECT_THAT(listed, testing::HasSubstr(member + "\n"));
        // The sum is taken inside the pipe, so binary content does not pass through the captured
        // output. Its first 32 characters are the digest, before the file name.
        const std::string extracted = support::runCommand("tar -xOf " + quoted(bundle) + " " + member + " | md5sum");
        EXPECT_EQ(extracted.substr(0, 32), base::md5(content)) << member;
        // Packing must leave the source files unchanged.
        EXPECT_EQ(support::runCommand("md5sum " + quoted(project / path)).substr(0, 32), base::md5(content));
    }
}

TEST_F(PackerTest, BundlesThatNameEachOthersAssetsDependOnEachOther) {
    ASSERT_THAT(packBundles({.source = project, .output = output}).error, IsEmpty());

    // The manifest of all bundles is in a bundle of its own, here with the same name as the output
    // folder.
    const auto manifestBundle = engine::AssetBundle::loadFromFile(output / "Android");
    ASSERT_TRUE(manifestBundle);
    const auto manifest = manifestBundle->loadManifest();
    ASSERT_TRUE(manifest);
    // The two depend on each other, so the search must end at the loop and not list the bundle as
    // its own dependency.
    EXPECT_THAT(manifest->getAllDependencies("ui.bundle"), testing::ElementsAre("art.bundle"));
    EXPECT_THAT(manifest->getAllDependencies("art.bundle"), testing::ElementsAre("ui.bundle"));

    const auto ui = engine::AssetBundle::loadFromFile(output / "ui.bundle");
    ASSERT_TRUE(ui);
    EXPECT_THAT(ui->manifest().dependencies, testing::ElementsAre("art.bundle"));
    // An asset is found by its bare name, without folder or extension and in any case.
    EXPECT_EQ(ui->findAsset("CARD"), "assets/ui/panels/card.xml");
    EXPECT_THAT(ui->getAllScenePaths(), testing::ElementsAre("assets/ui/scenes/menu.scene.xml"));
    EXPECT_EQ(ui->loadAsset("words")->bytes(), "你好");
}

TEST_F(PackerTest, WritesTheListsOfTheLoadersAndTheHotUpdate) {
    ASSERT_THAT(packBundles({.source = project, .output = output, .version = "1.7.0.0"}).error, IsEmpty());

    const std::string fileList = base::readFile(output / "ab-fileList.txt").value_or("");
    // The files are listed relative to the folder they share, so assets/ui/panels/card.xml appears
    // as panels/card.xml.
    EXPECT_THAT(fileList, testing::HasSubstr("\u2588ui.bundle\u2588assets/ui/\n\twords.txt\n\tpanels/card.xml\n"));
    EXPECT_THAT(base::readFile(output / "ab-rely.txt").value_or(""),
                testing::HasSubstr("\u279cui.bundle\n\tart.bundle\n"));
    const std::string index = base::readFile(output / "files1.7.0.0.md5").value_or("");
    EXPECT_THAT(index, testing::HasSubstr("ui.bundle|" + *base::md5OfFile(output / "ui.bundle") + "|"));
    EXPECT_THAT(base::readFile(output / "files1.7.0.0.map").value_or(""),
                testing::HasSubstr("assets/art/star.svg|art.bundle\n"));

    // The app's own reader must accept the index, not just a search for text in it.
    const auto listed = app::AssetsUplate::FileTool::FileMd5DicReadTxt_File(output.string());
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->contains("ui.bundle"));
    EXPECT_TRUE(listed->contains("Android"));
    EXPECT_TRUE(base::fileExists(output / "ab-version.xen"));
}

TEST_F(PackerTest, RefusesAPathTooLongForTheArchive) {
    // The name has 254 characters, which common file systems still take, but with the 11 of
    // Assets/Art/ before it the path comes to 265.
    base::writeFile(project / "Assets/Art" / (std::string(250, 'x') + ".txt"), "long");
    EXPECT_THAT(packBundles({.source = project, .output = output}).error, testing::HasSubstr("longer than 255"));
}

} // namespace
} // namespace devtools
