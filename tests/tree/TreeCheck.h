// Reads the tree's folders as targets, with their USES and their sources' includes, and tells where they break the
// layers: base < engine < platform < app (shared folders, then features, then launch), the server beside platform.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tree {

/// One folder with a CMakeLists.txt under src/, named by its path from there ("app/score/play").
struct Target {
    std::set<std::string> uses;                  // other targets, by path; "features" is expanded
    std::map<std::string, std::string> includes; // target by path -> the first "file:line" that includes it
    bool feature = false;
};

struct Tree {
    std::map<std::string, Target> targets;
    std::vector<std::string> faults; // what could not be read as a target: an orphan source, an unknown include
};

/// Reads `root`/src.
Tree read(const std::filesystem::path& root);

/// The includes and uses that point up the layers, or sideways where the layers forbid it, as lines for a report.
std::vector<std::string> wrongWays(const Tree& tree);

/// The includes and uses by which one feature reaches into another's targets, but for the few that the check allows and
/// explains.
std::vector<std::string> crossings(const Tree& tree);

/// The includes of a target that are not in what it uses, directly or through others.
std::vector<std::string> uncovered(const Tree& tree);

/// A cycle among the targets, through includes or uses, as "a -> b (where) -> a (where)", or empty.
std::string cycle(const Tree& tree);

/// The same among the features, each taken whole ("app/score"), the allowed crossings included.
std::string featureCycle(const Tree& tree);

} // namespace tree
