/*
 * Checks the layer rules twice: on the real sources under SOURCE_ROOT, and on a small tree written
 * to a temporary folder for each fixture test. A fixture test adds its faults to the files first
 * and only then calls read, which takes everything from disk. Reports are mostly compared as whole
 * text, so their order counts as much as their content.
 */
#include "TreeCheck.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <fstream>

namespace tree {
namespace {

namespace fs = std::filesystem;

// An empty list gives "", so a failed comparison prints the offending lines themselves.
std::string lines(const std::vector<std::string>& list) {
    return fmt::format("{}", fmt::join(list, "\n"));
}

const Tree& ourTree() {
    static const Tree tree = read(SOURCE_ROOT);
    return tree;
}

// A source or include listed as a fault is left out of the graph, so the layer checks below tell
// the whole story only while this list is empty.
TEST(Tree, EverySourceAndEveryIncludeBelongsToATarget) {
    EXPECT_EQ(lines(ourTree().faults), "");
}

TEST(Tree, IncludesPointDownTheLayersAndAgreeWithTheTargets) {
    const Tree& tree = ourTree();
    EXPECT_EQ(lines(wrongWays(tree)), "");
    EXPECT_EQ(lines(crossings(tree)), "");
    EXPECT_EQ(lines(uncovered(tree)), "");
    EXPECT_EQ(cycle(tree), "");
    EXPECT_EQ(featureCycle(tree), "");
}

// The check itself, on a small tree with one fault of each kind.
class SmallTree : public testing::Test {
protected:
    // Clears the folder first because add appends, and leftovers would shift the expected line
    // numbers. Each folder comes before its files, as a stream creates no directories.
    void SetUp() override {
        fs::remove_all(_root);
        folder("base", "USES lib::fmt");
        add("base/Text.h", "#pragma once\n");
        folder("engine/scene", "USES base");
        add("engine/scene/Node.h", "#include \"base/Text.h\"\n");
        // FEATURE only puts app/core among the "features" that launch uses; its layer still comes
        // from the folder name, which makes it shared.
        folder("app/core", "FEATURE USES engine_scene");
        add("app/core/Page.h", "#include \"engine/scene/Node.h\"\n");
        folder("app/home", "FEATURE USES app_core");
        add("app/home/Page.h", "#include \"app/core/Page.h\"\n");
        folder("app/launch", "USES features");
        add("app/launch/App.cpp", "#include \"app/home/Page.h\"\n");
    }
    void TearDown() override { fs::remove_all(_root); }

    void folder(const std::string& path, const std::string& arguments) {
        fs::create_directories(_root / "src" / path);
        std::ofstream(_root / "src" / path / "CMakeLists.txt") << "strumbook_library(" << arguments << ")\n";
    }
    // Appending puts each new include on the next line: the second add to a one-line Page.h is
    // reported as Page.h:2. The temporary stream closes at once, so read finds the text.
    void add(const std::string& file, const std::string& text) {
        std::ofstream(_root / "src" / file, std::ios::app) << text;
    }

    fs::path _root = fs::temp_directory_path() / fmt::format("tree-test-{}", ::getpid());
};

TEST_F(SmallTree, IsSoundAsWritten) {
    const Tree tree = read(_root);
    EXPECT_EQ(lines(tree.faults), "");
    EXPECT_EQ(lines(wrongWays(tree)), "");
    EXPECT_EQ(lines(uncovered(tree)), "");
    EXPECT_EQ(cycle(tree), "");
}

TEST_F(SmallTree, TellsEachFault) {
    add("engine/scene/Node.h", "#include \"app/core/Page.h\"\n"); // up the layers, and a cycle
    add("app/core/Page.h", "#include \"app/home/Page.h\"\n");     // a shared folder reaching a feature
    add("app/home/Page.h", "#include \"app/launch/App.h\"\n");    // a feature reaching launch
    add("app/launch/App.h", "#pragma once\n");
    add("base/Text.h", "#include <engine/scene/Node.h>\n"); // up, and not in what base uses
    // Empty arguments still make a target, since the CMakeLists.txt alone decides that.
    folder("app/entrance", "");
    add("app/entrance/Enter.h", "#pragma once\n");
    add("app/core/Page.h", "#include \"app/entrance/Enter.h\"\n"); // the first shared line reaching the second
    fs::create_directories(_root / "src/app/loose");
    add("app/loose/Orphan.h", "#pragma once\n");            // in no target
    add("app/home/Page.h", "#include \"app/missing.h\"\n"); // not there

    const Tree tree = read(_root);
    EXPECT_EQ(lines(tree.faults), "src/app/home/Page.h:3 includes app/missing.h, which is not in src/\n"
                                  "src/app/loose/Orphan.h belongs to no target");
    EXPECT_EQ(lines(wrongWays(tree)), "src/app/core/Page.h:3 includes app/entrance\n"
                                      "src/app/core/Page.h:2 includes app/home\n"
                                      "src/app/home/Page.h:2 includes app/launch\n"
                                      "src/base/Text.h:2 includes engine/scene\n"
                                      "src/engine/scene/Node.h:2 includes app/core");
    // Only searched for, because other added includes are uncovered too.
    EXPECT_NE(lines(uncovered(tree)).find("src/base/Text.h:2 includes engine/scene, which src/base/CMakeLists.txt"),
              std::string::npos);
    // Only the first loop found is told. The search starts at app/core, passes app/entrance, which
    // leads nowhere, and closes at app/home's first include before it gets to engine/scene.
    EXPECT_EQ(cycle(tree), "app/core -> app/home (src/app/core/Page.h:2) -> app/core (src/app/home/Page.h:1)");
}

TEST_F(SmallTree, TellsFeaturesThatReachEachOther) {
    // A feature even without the FEATURE word, as its folder is neither shared nor launch.
    folder("app/score/drawing", "USES app_core");
    add("app/score/drawing/Glyph.h", "#include \"app/core/Page.h\"\n");
    folder("app/rhythm", "FEATURE USES app_score_drawing");
    add("app/rhythm/Stave.h", "#include \"app/score/drawing/Glyph.h\"\n");
    folder("app/score/sheet", "FEATURE USES app_rhythm");
    add("app/score/sheet/Sheet.h", "#include \"app/rhythm/Stave.h\"\n");

    const Tree tree = read(_root);
    EXPECT_EQ(lines(crossings(tree)),
              "src/app/rhythm/Stave.h:1 includes app/score/drawing, a part of another feature\n"
              "src/app/rhythm/CMakeLists.txt uses app/score/drawing, a part of another feature\n"
              "src/app/score/sheet/Sheet.h:1 includes app/rhythm, a part of another feature\n"
              "src/app/score/sheet/CMakeLists.txt uses app/rhythm, a part of another feature");
    // The targets form a plain chain, sheet to rhythm to drawing. Taken whole, sheet and drawing
    // are both app/score, and the chain closes into a loop.
    EXPECT_EQ(cycle(tree), "");
    EXPECT_EQ(featureCycle(tree), "app/rhythm -> app/score (src/app/rhythm/Stave.h:1) -> app/rhythm "
                                  "(src/app/score/sheet/Sheet.h:1)");
}

} // namespace
} // namespace tree
