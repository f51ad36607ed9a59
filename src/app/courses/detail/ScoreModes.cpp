/*
 * Connects the score page's buttons with the ways of opening the score. init wires the buttons and
 * fetches the chord data, and must run before show, which keeps the record and reads the subject
 * to decide what is visible. A tap passes the login check and markRecord, then goes by the
 * button's name to a customisation, to the chord sheet, or through a download to enterMode. The
 * modes table ties a button to its condition, its entrance and its statistics.
 */
#include "app/courses/detail/ScoreModes.h"

#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRecord.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/native/score/BGTParseUtil.h"
#include "app/net/ApiManager.h"
#include "app/net/FileUtil.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app {
namespace {

constexpr float debounceSeconds = 2;
constexpr const char* statisticsSource = "曲谱详情";
constexpr const char* usageLabel = "DetailPage";
// Only the presence of this setting matters: init hides the New mark once it exists.
constexpr const char* gameTriedKey = "FastLearningClick";

bool isSet(const Json& flag) {
    return flag.asInt() == 1;
}

// The mode is a template argument so that each instance is a plain function that fits Mode::enter.
template <int mode>
bool enterScoreScreen(const std::string& path, Json record) {
    AIGameEntrance::enterMusicNotation(path, record, mode);
    return true;
}

bool enterRecording(const std::string& path, Json record) {
    // Without the permission the result is false, and enterMode does not count the entry.
    if (NativeBridgeHelper::requestCameraPermission())
        return enterScoreScreen<AIGameEntrance::recordingMode>(path, record);
    showToast("请打开摄像头权限!");
    return false;
}

bool enterGame(const std::string& path, Json record) {
    AIGameEntrance::enterGameScene(path, record);
    settings().setInt(gameTriedKey, 1);
    return true;
}

bool enterTrainer(const std::string& path, Json record) {
    AIGameEntrance::enterAITrainer(path, record.set("isNeedARFace", "0"), nullptr, false);
    return true;
}

/// A way to open the score's file.
struct Mode {
    // The node's name, by which button finds the node and modeNamed finds this row after a tap.
    const char* button;
    // Sent at the tap, even if the user is then turned back.
    const char* usageEvent;
    // Counted only after enter has returned true.
    const char* statisticsAction;
    bool (*isOffered)(const Json& record);
    /// False when the user was turned back.
    bool (*enter)(const std::string& path, Json record);
};

// Most conditions need a flag of exactly 1, but the trainer is offered for any is_knowledge other
// than -1, so 0 shows its button as well.
constexpr Mode modes[] = {
    {"Defult", "enterMusicNotation", "进入曲谱", [](const Json& record) { return isSet(record["is_seen_hear"]); },
     enterScoreScreen<AIGameEntrance::scoreMode>},
    {"ChordScore", "enterChordTabs", "进入和弦谱",
     [](const Json& record) { return ScoreRecord{record}.hasChordSheet(); },
     enterScoreScreen<AIGameEntrance::chordTabsMode>},
    {"Record", "enterARFace", "进入录制", [](const Json& record) { return isSet(record["is_practice"]); },
     enterRecording},
    {"FastLearning", "enterGameScene", "进入游戏模式", [](const Json& record) { return isSet(record["is_practice"]); },
     enterGame},
    {"Knowledge", "enterAITrainerPractise", "进入知识点",
     [](const Json& record) { return record["is_knowledge"].asInt() != -1; }, enterTrainer},
};

/// Only the buttons of the table are asked for.
const Mode& modeNamed(std::string_view button) {
    // The result of find is used without a check for the end, so a button that is to reach
    // enterMode needs its row in modes first.
    return *std::ranges::find(modes, button, [](const Mode& mode) { return std::string_view(mode.button); });
}

} // namespace

REGISTER_COMPONENT(ScoreModes);

Node& ScoreModes::button(std::string_view name) const {
    // Customisation buttons are looked for first, then the modes, so callers need not know which
    // group holds a name.
    const Ref<Node> custom = node().at("Custom").find(name);
    return custom ? *custom : node().at("Modes").at(name);
}

void ScoreModes::init(Node& page, std::shared_ptr<ScoreSubject> subject) {
    _page = page;
    _subject = std::move(subject);

    const auto onTap = [this](std::string_view name, ClickListener::EventHandler handler) {
        ClickListener::Get(button(name), debounceSeconds).onClick = std::move(handler);
    };
    // All modes and both customisation buttons share one handler, which tells them apart by node
    // name.
    for (const Mode& mode : modes)
        onTap(mode.button, bind(&ScoreModes::OnOpenSceneClick));
    onTap("customCourseBtn", bind(&ScoreModes::OnOpenSceneClick));
    onTap("customOpernBtn", bind(&ScoreModes::OnOpenSceneClick));
    onTap("customGoOrigBtn", bind(&ScoreModes::openPublishedVersion));
    onTap("ChordTrend", [](Node&) { UserHelper::checkLoginForAction(); });

    button("FastLearning").at("New").setActive(!settings().has(gameTriedKey));
    EventManager::Instance().Register("CustomOpernChanged", bind(&ScoreModes::CustomOpernChanged));
    // Needs _subject, whose id names the score to ask for.
    GetCustomOpernData();
}

void ScoreModes::show(const Json& record) {
    // Stored before the helpers below run, as they read _record and not the argument.
    _record = record;
    node().setActive(true);
    for (const Mode& mode : modes)
        button(mode.button).setActive(mode.isOffered(record));
    button("ChordTrend").setActive(isSet(record["chord_trend"]));
    // The mark stays off until CustomOpernChanged reports an arrangement.
    button("Defult").at("custom").setActive(false);
    showNotationLabel();
    showCustomButtons();
    if (ApplicationData::useLocalBGTData)
        DealLocalBGTData();
}

void ScoreModes::showNotationLabel() {
    Text& label = button("Defult").at<Text>("Text");
    // The record's own notation name wins; without sniffinfo the label follows the instrument,
    // four lines for the ukulele and six for the others.
    if (_record.has("sniffinfo"))
        label.setText(_record["sniffinfo"]["is_score"].asText());
    else
        label.setText(ApplicationData::Instance().instrumentType() == InstrumentType::ukulele ? "四线谱" : "六线谱");
}

void ScoreModes::showCustomButtons() {
    // An empty version means the published score. With version "2" and has_course 1, the group
    // appears but holds only the way back to the published score; with an empty version and
    // neither flag set, the whole group is hidden.
    const bool isPublished = _subject->version.empty();
    const bool hasCourse = isSet(_record["has_course"]);
    const bool hasArrangements = isSet(_record["has_Opern"]);
    node().at("Custom").setActive(hasCourse || hasArrangements || !isPublished);
    button("customCourseBtn").setActive(isPublished && hasCourse);
    button("customOpernBtn").setActive(isPublished && hasArrangements);
    button("customGoOrigBtn").setActive(!isPublished);
}

void ScoreModes::OnOpenSceneClick(Node& button) {
    if (!UserHelper::checkLoginForAction())
        return;
    // Has to come before the branches, since every entrance below passes _record on.
    markRecord();

    // The name is copied because the download's callback uses it after this call has returned.
    const std::string name = button.name();
    if (name == "customCourseBtn")
        enterCustomCourse();
    else if (name == "customOpernBtn")
        enterCustomArrangement();
    else if (!ScoreRecord{_record}.isChordsOnly())
        downloadScore(*_page, _record, bind([this, name](const std::string& path) { enterMode(name, path); }));
    else if (name == "ChordScore")
        enterChordScore();
}

// The entrances make scene parameters of these.
void ScoreModes::markRecord() {
    // A reference, so that the settled version is written into the subject that the page shares.
    std::string& version = _subject->version;
    if (version == ScoreSubject::storedVersion)
        version = toText(UserHelper::Instance().GetCustomOpernTypeInt(_subject->id));
    // The published version, empty in the subject, is handed over as "0".
    ScoreRecord{_record}.prepareForEntry(version.empty() ? "0" : version);
}

void ScoreModes::enterMode(const std::string& name, const std::string& path) {
    const Mode& mode = modeNamed(name);
    UsageStatistics::event(mode.usageEvent, usageLabel);
    if (mode.enter(path, _record))
        count(mode.statisticsAction);
}

// A record of chords alone has no file: its chord sheet opens from the record, and counts as the chord tabs do.
void ScoreModes::enterChordScore() {
    const Mode& mode = modeNamed("ChordScore");
    UsageStatistics::event(mode.usageEvent, usageLabel);
    // The path is empty because there is no file; the record carries the chords.
    AIGameEntrance::enterMusicNotation("", _record, AIGameEntrance::chordSheetMode, _subject->instrument);
    count(mode.statisticsAction);
}

void ScoreModes::enterCustomCourse() {
    // The page hears of it before the user leaves, so that it can expect a changed record.
    onCustomCourseEntered();
    EnterCustomCourses(*_page, _record, {.statisticsSource = statisticsSource, .instrument = _subject->instrument});
}

void ScoreModes::enterCustomArrangement() {
    // The chord data arrives separately from the record, so it can still be empty at the tap.
    if (_customOpernData["chords_list"].empty())
        return showToast("数据异常!");
    // Put into the record before the panel's arguments are built, as the panel receives the chords
    // inside it.
    _record.set("customOpernData", _customOpernData);
    _hasOfferedArrangement = true;

    constexpr int chooseChordGroup = 0;
    PanelManager::Instance().ShowPanle(UIName::CustomOpernAlertPanel, _page,
                                       {chooseChordGroup, _record["_id"].asText(), _record["name"].asText(), _record,
                                        _record["sniffinfo"]["key_signature"].asText()});
}

void ScoreModes::openPublishedVersion() {
    // The id is taken out before closePage, because this component belongs to the page being
    // closed. No version goes along.
    const Args published{_subject->id};
    PanelManager::Instance().closePage(_page);
    slideOverHome(UIName::SingleDetailPanel, published);
}

void ScoreModes::count(const std::string& action) const {
    ApiManager::StatisticsData(action, statisticsSource, _subject->id);
}

void ScoreModes::GetCustomOpernData() {
    if (_subject->id.empty())
        return;
    // Works with two sources: the stored text returned here serves at once, and the server's
    // answer replaces it when it arrives.
    const std::string stored = UserHelper::Instance().GetCustomOpernData(
        _subject->id, bind([this](const APIReply& reply) {
            if (!reply.ok())
                return;
            // The whole response is stored, not just its data, which is why reading it back below
            // goes through "data".
            UserHelper::Instance().SetCustomOpernData(_subject->id, reply.responseText);
            // With local data in use the answer is only stored, and DealLocalBGTData supplies the
            // chords.
            if (!ApplicationData::useLocalBGTData)
                _customOpernData = reply.data();
        }));
    _customOpernData = Json::parse(stored)["data"];
}

void ScoreModes::DealLocalBGTData() {
    // Runs from show, because both the file's address and the chord track come from _record.
    FileUtil::downloadBgt(_record["bgt"].asText(), bind([this](const DownloadResult& result) {
                              if (!result.isSuccess)
                                  return logError("bgt下载失败");
                              const std::string grades = BGTParseUtil::generateChordGrade(
                                  result.savePath, _record["sniffinfo"]["chordTrackIndex"].asInt());
                              // The generated text has the same "data" wrapper as a server reply,
                              // so both kinds can be read back alike.
                              UserHelper::Instance().SetCustomOpernData(_subject->id, grades, true);
                              logInfo("本地处理完成 {}", grades);
                              _customOpernData = Json::parse(grades)["data"];
                          }));
}

void ScoreModes::CustomOpernChanged() {
    // MyCoursesPanel also sends this event whenever its list of arrangements closes, so a page
    // that has not opened the chooser must ignore it.
    if (!_hasOfferedArrangement)
        return;
    // Later entries from this page pass the flag on with the record, while the buttons swap: the
    // offer goes and the score's own button gets the mark.
    _record.set("user_is_customOpern", "1");
    button("customOpernBtn").setActive(false);
    button("Defult").at("custom").setActive(true);
}

} // namespace app
