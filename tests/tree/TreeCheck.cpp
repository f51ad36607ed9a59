#include "TreeCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace tree {
namespace fs = std::filesystem;

namespace {

// The app's folders that the features share, in the two lines of docs/architecture.md: the second builds on the first,
// and the first reaches nothing of the second. Every other folder of app/ but launch is a feature: features reach each
// other by page name, scene name or event, and include none of each other's files.
const std::set<std::string> sharedFolders{"catalogue", "common",        "core",   "native",  "net",   "records",
                                          "results",   "serialization", "sounds", "toolkit", "voice", "widgets"};
const std::set<std::string> sharedFoldersAbove{"assets", "entrance", "hands"};

// The parts of one feature that another still builds on, by target, each with the reason why it cannot go otherwise.
const std::map<std::string, std::set<std::string>> featureExceptions{
    // The trainer's lesson is a score screen of its own: it puts the score's practice on its view, to keep the sound,
    // the cursor and the grading in step. The practice drives the score's layout, so it cannot move down alone.
    {"app/trainer/lesson", {"app/score/practice"}},
    // The trainer's lessons play the score's practice and its rhythm staves on the score's own view, for the same
    // reason; their set-up and frames read the score's rhythm patterns as the staves cut them.
    {"app/trainer/engine", {"app/score/practice", "app/score/layout", "app/score/services", "app/score/rhythm"}},
    {"app/trainer/scene", {"app/score/practice", "app/score/layout", "app/score/services", "app/score/rhythm"}},
    {"app/trainer/games", {"app/score/practice", "app/score/layout", "app/score/services", "app/score/rhythm"}},
    {"app/trainer/knowledge", {"app/score/practice", "app/score/layout", "app/score/services", "app/score/rhythm"}},
    {"app/trainer/developer", {"app/score/practice", "app/score/layout", "app/score/services", "app/score/rhythm"}},
};

enum class Area { Base, Engine, Platform, Server, Shared, SharedAbove, Feature, Launch };

Area areaOf(const std::string& target) {
    const auto first = [&](std::size_t from) {
        const auto end = target.find('/', from);
        return target.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    const std::string top = first(0);
    if (top == "base")
        return Area::Base;
    if (top == "engine")
        return Area::Engine;
    if (top == "platform")
        return Area::Platform;
    if (top == "server")
        return Area::Server;
    const std::string folder = first(4);
    if (folder == "launch")
        return Area::Launch;
    if (sharedFolders.contains(folder))
        return Area::Shared;
    return sharedFoldersAbove.contains(folder) ? Area::SharedAbove : Area::Feature;
}

// What each area may reach besides itself.
bool mayReach(Area from, Area to) {
    using enum Area;
    static const std::map<Area, std::set<Area>> below{
        {Base, {}},
        {Engine, {Base}},
        {Platform, {Base, Engine}},
        {Server, {Base, Platform}},
        {Shared, {Base, Engine, Platform}},
        {SharedAbove, {Base, Engine, Platform, Shared}},
        {Feature, {Base, Engine, Platform, Shared, SharedAbove}},
        {Launch, {Base, Engine, Platform, Server, Shared, SharedAbove, Feature}},
    };
    return from == to || below.at(from).contains(to);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string underscored(std::string path) {
    std::ranges::replace(path, '/', '_');
    return path;
}

// The nearest folder above `file` that is a target, or empty.
std::string ownerOf(const Tree& tree, const fs::path& file) {
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path())
        if (tree.targets.contains(folder.generic_string()))
            return folder.generic_string();
    return {};
}

void readUses(Tree& tree, const fs::path& src) {
    std::map<std::string, std::string> byName;
    for (const auto& [path, target] : tree.targets)
        byName[underscored(path)] = path;

    static const std::regex call(R"(strumbook_(library|program)\(([^)]*)\))");
    for (auto& [path, target] : tree.targets) {
        const std::string text = readFile(src / path / "CMakeLists.txt");
        std::smatch match;
        if (!std::regex_search(text, match, call))
            continue;
        std::istringstream words(match[2].str());
        bool inUses = false;
        for (std::string word; words >> word;) {
            if (word == "FEATURE")
                target.feature = true;
            if (word == "USES")
                inUses = true;
            if (!inUses || word == "USES" || word.starts_with("lib::"))
                continue;
            if (word == "features")
                target.uses.insert("features");
            else if (byName.contains(word))
                target.uses.insert(byName[word]);
            else
                tree.faults.push_back(fmt::format("src/{}/CMakeLists.txt uses {}, which is no target", path, word));
        }
    }
    // "features" is every feature target, which launch links without naming them.
    for (auto& [path, target] : tree.targets) {
        if (!target.uses.erase("features"))
            continue;
        for (const auto& [other, candidate] : tree.targets)
            if (candidate.feature && other != path)
                target.uses.insert(other);
    }
}

void readIncludes(Tree& tree, const fs::path& src) {
    // Ours in quotes, and also in angle brackets, which would otherwise slip by as a system header.
    static const std::regex include(
        R"re(^\s*#\s*include\s*(?:"([^"]+)"|<((?:app|base|engine|platform|server)/[^>]+)>))re");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const fs::path file = fs::relative(entry.path(), src);
        const std::string owner = ownerOf(tree, file);
        if (owner.empty()) {
            tree.faults.push_back(fmt::format("src/{} belongs to no target", file.generic_string()));
            continue;
        }
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            const std::string written = match[1].matched ? match[1].str() : match[2].str();
            fs::path included = written;
            if (!fs::exists(src / included))
                included = (file.parent_path() / included).lexically_normal();
            const std::string where = fmt::format("src/{}:{}", file.generic_string(), number);
            if (!fs::exists(src / included)) {
                tree.faults.push_back(fmt::format("{} includes {}, which is not in src/", where, written));
                continue;
            }
            const std::string target = ownerOf(tree, included);
            if (target.empty())
                tree.faults.push_back(fmt::format("{} includes {}, which belongs to no target", where, written));
            else if (target != owner)
                tree.targets[owner].includes.emplace(target, where);
        }
    }
}

} // namespace

Tree read(const fs::path& root) {
    Tree tree;
    const fs::path src = root / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() && entry.path().filename() == "CMakeLists.txt")
            tree.targets[fs::relative(entry.path().parent_path(), src).generic_string()];
    readUses(tree, src);
    readIncludes(tree, src);
    std::ranges::sort(tree.faults);
    return tree;
}

std::vector<std::string> wrongWays(const Tree& tree) {
    std::vector<std::string> lines;
    for (const auto& [path, target] : tree.targets) {
        for (const auto& [included, where] : target.includes)
            if (!mayReach(areaOf(path), areaOf(included)))
                lines.push_back(fmt::format("{} includes {}", where, included));
        for (const auto& used : target.uses)
            if (!mayReach(areaOf(path), areaOf(used)))
                lines.push_back(fmt::format("src/{}/CMakeLists.txt uses {}", path, used));
    }
    return lines;
}

std::vector<std::string> crossings(const Tree& tree) {
    const auto featureOf = [](const std::string& path) { return path.substr(0, path.find('/', 4)); };
    const auto crosses = [&](const std::string& from, const std::string& to) {
        if (areaOf(from) != Area::Feature || areaOf(to) != Area::Feature || featureOf(from) == featureOf(to))
            return false;
        const auto allowed = featureExceptions.find(from);
        return allowed == featureExceptions.end() || !allowed->second.contains(to);
    };
    std::vector<std::string> lines;
    for (const auto& [path, target] : tree.targets) {
        for (const auto& [included, where] : target.includes)
            if (crosses(path, included))
                lines.push_back(fmt::format("{} includes {}, a part of another feature", where, included));
        for (const auto& used : target.uses)
            if (crosses(path, used))
                lines.push_back(fmt::format("src/{}/CMakeLists.txt uses {}, a part of another feature", path, used));
    }
    return lines;
}

std::vector<std::string> uncovered(const Tree& tree) {
    std::vector<std::string> lines;
    for (const auto& [path, target] : tree.targets) {
        std::set<std::string> reached;
        std::function<void(const std::string&)> reach = [&](const std::string& from) {
            for (const auto& used : tree.targets.at(from).uses)
                if (reached.insert(used).second)
                    reach(used);
        };
        reach(path);
        for (const auto& [included, where] : target.includes)
            if (!reached.contains(included))
                lines.push_back(
                    fmt::format("{} includes {}, which src/{}/CMakeLists.txt does not use", where, included, path));
    }
    return lines;
}

namespace {

// Each step from one folder to another, with the first place that takes it.
using Graph = std::map<std::string, std::map<std::string, std::string>>;

std::string cycleIn(const Graph& graph) {
    enum class Mark { Unseen, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::function<bool(const std::string&)> visit = [&](const std::string& from) {
        marks[from] = Mark::Open;
        path.push_back(from);
        if (const auto next = graph.find(from); next != graph.end()) {
            for (const auto& [to, where] : next->second) {
                if (marks[to] == Mark::Open) {
                    path.erase(path.begin(), std::ranges::find(path, to));
                    path.push_back(to);
                    return true;
                }
                if (marks[to] == Mark::Unseen && visit(to))
                    return true;
            }
        }
        path.pop_back();
        marks[from] = Mark::Done;
        return false;
    };
    for (const auto& [from, _] : graph) {
        if (marks[from] != Mark::Unseen || !visit(from))
            continue;
        std::string text = path.front();
        for (std::size_t step = 1; step < path.size(); ++step)
            text += fmt::format(" -> {} ({})", path[step], graph.at(path[step - 1]).at(path[step]));
        return text;
    }
    return {};
}

// What each target reaches, through its uses and its includes, as seen from `folderOf` its path.
Graph reaches(const Tree& tree, const std::function<std::string(const std::string&)>& folderOf) {
    Graph graph;
    for (const auto& [path, target] : tree.targets) {
        const std::string from = folderOf(path);
        if (from.empty())
            continue;
        const auto step = [&](const std::string& other, const std::string& where) {
            if (const std::string to = folderOf(other); !to.empty() && to != from)
                graph[from].emplace(to, where);
        };
        for (const auto& [included, where] : target.includes)
            step(included, where);
        for (const auto& used : target.uses)
            step(used, fmt::format("src/{}/CMakeLists.txt", path));
    }
    return graph;
}

} // namespace

std::string cycle(const Tree& tree) {
    return cycleIn(reaches(tree, [](const std::string& path) { return path; }));
}

std::string featureCycle(const Tree& tree) {
    return cycleIn(reaches(tree, [](const std::string& path) {
        if (areaOf(path) != Area::Feature)
            return std::string();
        return path.substr(0, path.find('/', 4));
    }));
}

} // namespace tree
