// The commands that go straight to a screen, and those that look at what the app sends and stores.
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "base/Digest.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "base/Url.h"
#include "devtools/drive/Driver.h"
#include "engine/http/Reachability.h"
#include "engine/storage/Settings.h"
#include "server/Database.h"

namespace drive {

using namespace engine;

namespace {

using namespace app;

void scene(Driver& driver, const Step& step) {
    if (!Scenes::exists(step.text(0)))
        fail("there is no scene {}", step.text(0));
    driver.waitForHome();
    const Ref<Scene> before = Scenes::active();
    AISceneManager::Instance().OpenForDeveloper(step.text(0), pairsOf(step, 1));
    if (!driver.waitForNewScene(step.text(0), before))
        fail("{} did not open", step.text(0));
    driver.frame();
}

// A quoted argument is a text; any other is JSON if it can be read so.
void page(Driver& driver, const Step& step) {
    const std::optional<UIName> name = findUIName(step.text(0));
    if (!name)
        fail("there is no page {}", step.text(0));
    driver.waitForHome();
    Args arguments;
    for (const Word& word : std::span(step.arguments()).subspan(1)) {
        const Json json = word.isQuoted ? Json() : Json::parse(word.text);
        arguments.add(json.isMissing() ? Json(word.text) : json);
    }
    if (!PanelManager::Instance().ShowPanle(*name, {}, arguments))
        fail("{} did not open", step.text(0));
    driver.frame();
}

void passFirstRun(Driver& driver, const Step& step) {
    driver.waitForHome();
    ApplicationData& data = ApplicationData::Instance();
    const bool isUkulele = step.size() > 0 && step.text(0) == "ukulele";
    if (settings().has("firstLaunch") && !isUkulele)
        return;
    data.acceptMobileAgreement();
    data.setInstrumentType(isUkulele ? InstrumentType::ukulele : InstrumentType::guitar);
    settings().setInt("instrumentTypeInt", data.instrumentTypeInt());
    settings().setString("firstLaunch", "true");
    for (const UIName name : {UIName::MobileAgreementPanel, UIName::InstrumentPanel})
        PanelManager::Instance().ClosePanel(name);
    EventManager::Instance().Send("InstrumentChanged");
    driver.wait(0.5);
}

void login(Driver& driver, const Step& step) {
    passFirstRun(driver, step);
    const std::string phone = "139" + secureDigits(8);
    driver.request(Post, "code?zone=86&phone=" + phone);
    UserHelper::Instance().logIn(
        driver.request(Post, "login?phone=" + phone + "&code=" + driver.variables.get("CODE")));
    EventManager::Instance().Send("Login");
    EventManager::Instance().Send("ReloadMinePanel", {true});
    driver.wait(0.5);
}

// server ok|down|slow|cut|rubbish [PATH], or server error|status CODE [PATH]
void serverFault(Driver& driver, const Step& step) {
    using enum server::Fault::Kind;
    constexpr std::pair<std::string_view, server::Fault::Kind> kinds[] = {
        {"ok", None},         {"down", Down},   {"slow", Slow},    {"cut", Cut},
        {"rubbish", Rubbish}, {"error", Error}, {"status", Status}};
    const auto found = std::ranges::find(kinds, step.text(0), [](const auto& kind) { return kind.first; });
    if (found == std::end(kinds))
        fail("unknown fault {}", step.text(0));

    server::Fault fault{.kind = found->second, .seconds = 3600};
    const bool hasCode = fault.kind == Error || fault.kind == Status;
    fault.code = hasCode ? step.integer(1) : 0;
    fault.pathPart = step.size() > 1 + hasCode ? step.text(1 + hasCode) : "";
    driver.server().setFault(fault);
}

// Arranges what only other people could have brought about, such as fans and messages.
void sql(Driver& driver, const Step& step) {
    driver.server().withDatabase([&](server::Database& database) { database.runScript(step.text(0)); });
}

// Whether a request received is of METHOD, to a path that ends in PATH, with the fields that follow.
std::function<bool(const server::HttpRequest&)> requestMatcher(const Step& step, size_t methodAt) {
    return [&step, methodAt, wanted = pairsOf(step, methodAt + 2)](const server::HttpRequest& request) {
        return request.method == step.text(methodAt) && request.path.ends_with(step.text(methodAt + 1)) &&
               std::ranges::all_of(wanted, [&](const auto& field) {
                   return request.fields.contains(field.first) && request.fields.get(field.first) == field.second;
               });
    };
}

// requested METHOD PATH [FIELD=VALUE ...]
void requested(Driver& driver, const Step& step) {
    const auto matches = requestMatcher(step, 0);
    const bool expected = step.command() == "requested";
    if (driver.waitUntil([&] { return std::ranges::any_of(driver.server().requests(), matches); },
                         expected ? 5 : 0.1) == expected)
        return;
    // What reached that path instead, which tells a request never sent from one with other fields.
    std::vector<std::string> received;
    for (const server::HttpRequest& request : driver.server().requests())
        if (request.path.ends_with(step.text(1)))
            received.push_back(request.method + " " + buildQuery(request.fields));
    fail("the server has {}received that; on that path it received {}", expected ? "not " : "",
         received.empty() ? "nothing" : join(received, "; "));
}

// requested-times N METHOD PATH [FIELD=VALUE ...]: that many, and no more within half a second.
void requestedTimes(Driver& driver, const Step& step) {
    const auto matches = requestMatcher(step, 1);
    const auto count = [&] { return std::ranges::count_if(driver.server().requests(), matches); };
    const std::ptrdiff_t wanted = step.integer(0);
    driver.waitUntil([&] { return count() >= wanted; }, 5);
    driver.wait(0.5);
    if (const std::ptrdiff_t received = count(); received != wanted)
        fail("the server has received that {} times", received);
}

std::string storedText(std::string_view key) {
    constexpr int none = std::numeric_limits<int>::min();
    const int number = settings().getInt(key, none);
    return settings().getString(key, number != none ? toText(number) : toText(settings().getFloat(key)));
}

void stored(Driver& driver, const Step& step) {
    const std::string& key = step.text(0);
    if (!driver.waitUntil([&] { return settings().has(key) && (step.size() < 2 || storedText(key) == step.text(1)); },
                          1))
        fail("{} is {}", key, settings().has(key) ? storedText(key) : "not stored");
}

void notStored(Driver&, const Step& step) {
    if (settings().has(step.text(0)))
        fail("{} is {}", step.text(0), storedText(step.text(0)));
}

// A quoted value is a text; any other a number.
void store(Driver&, const Step& step) {
    if (step.word(1).isQuoted)
        settings().setString(step.text(0), step.text(1));
    else if (contains(step.text(1), "."))
        settings().setFloat(step.text(0), step.number(1));
    else
        settings().setInt(step.text(0), step.integer(1));
}

/// The files in the data folder that have the word in their path.
std::vector<Path> filesWith(std::string_view word) {
    std::vector<Path> found;
    for (const Path& file : listFiles(dataFolder(), Depth::Recursive)) {
        if (contains(file.lexically_relative(dataFolder()).string(), word))
            found.push_back(file);
    }
    return found;
}

void hasFile(Driver& driver, const Step& step) {
    const bool expected = step.command() == "has-file";
    if (!driver.waitUntil([&] { return filesWith(step.text(0)).empty() != expected; }))
        fail("there is {} such file", expected ? "no" : "a");
}

// Damages a file as a disk can: only its first bytes are left.
void cutFile(Driver&, const Step& step) {
    const std::vector<Path> files = filesWith(step.text(0));
    if (files.size() != 1)
        fail("{} files have \"{}\" in their path, not one", files.size(), step.text(0));
    const std::optional<std::string> content = readFile(files.front());
    if (!content)
        fail("{} cannot be read", files.front().string());
    writeFile(files.front(), std::string_view(*content).substr(0, step.integer(1)));
}

// Removes every file whose path holds PART, as the system does when it clears an app's caches.
void removeFile(Driver&, const Step& step) {
    const std::vector<Path> files = filesWith(step.text(0));
    if (files.empty())
        fail("no file has \"{}\" in its path", step.text(0));
    for (const Path& file : files)
        if (!removePath(file))
            fail("{} cannot be removed", file.string());
}

// Fills the data folder's disk, or frees it again. Only a small disk is filled: a test mounts one for the data folder.
void disk(Driver&, const Step& step) {
    constexpr uint64_t largestFilled = 256 << 20;
    const Path ballast = dataFolder() / "ballast";
    if (step.text(0) == "free")
        return static_cast<void>(removePath(ballast));
    if (step.text(0) != "full")
        fail("\"{}\" is neither full nor free", step.text(0));
    std::error_code error;
    if (const auto space = std::filesystem::space(dataFolder(), error); error || space.available > largestFilled)
        fail("the data folder lies on a disk with more than {} MB free", largestFilled >> 20);
    for (size_t block = 1 << 16; block > 0; block /= 2)
        while (appendToFile(ballast, std::string(block, '\0'))) {
        }
}

const Commands commands{
    {"scene", scene},
    {"page", page},
    {"first-run", passFirstRun},
    {"login", login},
    {"server", serverFault},
    {"network", [](Driver&, const Step& step) { overrideReachability(step.isOn(0)); }},
    // The scenes that start from now on lay themselves out for a phone with a notched screen, or not.
    {"notch", [](Driver&, const Step& step) { app::PlatformUtil::notched = step.isOn(0); }},
    {"sql", sql},
    {"requested", requested},
    {"not-requested", requested},
    {"requested-times", requestedTimes},
    {"forget-requests", [](Driver& driver, const Step&) { driver.server().forgetRequests(); }},
    {"stored", stored},
    {"not-stored", notStored},
    {"store", store},
    {"has-file", hasFile},
    {"no-file", hasFile},
    {"cut-file", cutFile},
    {"remove-file", removeFile},
    {"disk", disk},
};

} // namespace
} // namespace drive
