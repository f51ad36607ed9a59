/*
 * Lets a developer pick a packaged score or type a record id, and opens the trainer scene on it.
 * Picking a score runs it through the score library, shows the findings in the label and keeps the
 * path and chord track in selectedFilePath and chordTrackIndex, which the go button reads later. A
 * typed id takes precedence and is fetched as a record instead. The last index and the last id are
 * kept in the settings and restored in onStart. On Android the scores are read from copies that
 * onCreate sets going.
 */
#include "app/trainer/developer/AITrainerTestScene.h"

#include "app/core/PlatformUtil.h"
#include "app/core/resources/CopyFileUtil.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/native/score/BGTParse.h"
#include "app/records/OrvescoScoreData.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"

#include <filesystem>

using namespace engine;

namespace app {

using AITTS::AITTSPlayer;

namespace {

// A comma follows the last value too: 1 and 2 give "[1,2,]", and an empty list gives "[]".
std::string listText(const List<int>& values) {
    std::string text = "[";
    for (const int value : values)
        text += std::to_string(value) + ",";
    return text + "]";
}

/// The packaged scores, by file name.
std::vector<std::string> packagedScores() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(base::packagedFile("/bgt"), error))
        if (entry.is_regular_file() && entry.path().extension() == ".bgt")
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified, while the saved selection is just an index into this list.
    // Sorting keeps that index on the same score as long as the set of files stays the same.
    std::ranges::sort(names);
    return names;
}

} // namespace

REGISTER_COMPONENT(AITrainerTestScene);

void AITrainerTestScene::describe(Schema<AITrainerTestScene> schema) {
    using Self = AITrainerTestScene;
    schema.field("musicDropdown", &Self::musicDropdown)
        .field("text", &Self::text)
        .field("inputText", &Self::inputText)
        .handler("onDropdownValueChanged", &Self::onDropdownValueChanged)
        .handler("onGoClick", &Self::onGoClick);
}

std::string AITrainerTestScene::scoreFolder() {
    // The platform reads as Android, whose packaged files are copied out first; here they are plain files either way.
    return PlatformUtil::isAndroid() ? (base::dataFolder() / "bgt").string() : base::packagedFile("/bgt").string();
}

void AITrainerTestScene::onCreate() {
    Screen::setKeepsAwake(true);
    AISceneManager::Instance().Init();
    AITTSPlayer::Instance().Init();
    AITLocalizationConfig::Init();
    if (!PlatformUtil::isAndroid())
        return;
    std::filesystem::create_directories(base::dataFolder() / "bgt");
    // The copies are chained through callbacks: first the scores, then the mp3 list, then the
    // sound font.
    Utils::CopyFileUtil::Instance().copyList(packagedScores(), 0, base::packagedFile("/bgt").string() + "/",
                                             (base::dataFolder() / "bgt").string() + "/", [] {
                                                 Utils::CopyFileUtil::Instance().copyMp3List([] {
                                                     const base::Path font = base::packagedFile("/MIDI/default.sf2");
                                                     // A font already in the data folder is kept, so a
                                                     // changed packaged font does not replace it.
                                                     if (base::fileExists(font) &&
                                                         !base::fileExists(base::dataFolder() / "default.sf2"))
                                                         base::copyFile(font, base::dataFolder() / "default.sf2");
                                                 });
                                             });
}

void AITrainerTestScene::onStart() {
    // The options must be filled first, because onDropdownValueChanged checks its index against
    // them and would refuse even 0 on an empty list.
    initDropdown();
    if (settings().has(LAST_SELECTED_INDEX))
        musicDropdown->setValue(settings().getInt(LAST_SELECTED_INDEX));
    else if (!PlatformUtil::isAndroid())
        // On Android the scores are still being copied into the data folder, where the first is not read yet.
        onDropdownValueChanged(0);
    if (settings().has(lastScoreIdKey))
        inputText->setText(settings().getString(lastScoreIdKey));
}

void AITrainerTestScene::initDropdown() {
    musicDropdown->setOptions(packagedScores());
}

void AITrainerTestScene::onDropdownValueChanged(int value) {
    const std::vector<std::string>& options = musicDropdown->options();
    // The index may come from a caller that knows nothing of the current list. With five scores, 5
    // is refused, and the label, the selected path and the saved index stay as they were.
    if (value < 0 || value >= static_cast<int>(options.size())) {
        logError("no packaged score {} of {}", value, options.size());
        return;
    }
    logError("{}", options[value]);
    sinffBgt(scoreFolder() + "/" + options[value]);
    settings().setInt(LAST_SELECTED_INDEX, value);
}

std::string AITrainerTestScene::sniffText(const std::string& filePath, int& chordTrackIndex) {
    // parse makes the score current in the library; sniff takes no path and works on that score,
    // so the order matters.
    const BgtInfor summary = BGTParse::parse(filePath);
    const SniffInfor sniff = BGTParse::sniff();
    // Set before the branch, so that the caller also receives the negative index of a score that
    // does not suit the trainer.
    chordTrackIndex = sniff.chordTrackIndex;
    std::string shown;
    if (sniff.chordTrackIndex < 0) {
        shown = fmt::format(
            "这个曲谱不适合陪练！ \n\n instrumentArr={0} \n\n chordTrackIndex = {1} \n melodyTrackIndex = {2}",
            listText(summary.instrumentArr), sniff.chordTrackIndex, sniff.melodyTrackIndex);
    } else {
        const MusicScoreRender analysis = BGTParse::excavete(sniff.chordTrackIndex);
        // The pointer leads into analysis, so it is used up within this block. A track that is not
        // found shows both lengths as 0.
        const TrackRender* track = analysis.trackRenderArr.find(sniff.chordTrackIndex);
        shown = fmt::format("{0} \n\n instrumentArr={1} \n\n chordTrackIndex = {2} \n melodyTrackIndex = {3}\n\n",
                            analysis.title.empty() ? "未命名" : analysis.title, listText(summary.instrumentArr),
                            sniff.chordTrackIndex, sniff.melodyTrackIndex) +
                fmt::format("strokeTypeLen= {0} \n resolveTypeLen= {1}", track ? track->strokeTypeLen : 0,
                            track ? track->resolveTypeLen : 0);
    }
    // Both library results are released after the text is complete, on the one path that the two
    // branches share.
    BGTParse::bgt_freeBgtInfor();
    BGTParse::bgt_freeRender();
    return shown;
}

void AITrainerTestScene::sinffBgt(const std::string& filePath) {
    // The path and the track index belong together: onGoClick passes both on, so they are replaced
    // in the same call.
    selectedFilePath = filePath;
    text->setText(sniffText(filePath, chordTrackIndex));
}

void AITrainerTestScene::onGoClick() {
    // Trimming makes an id of blanks count as empty, which leads to the selected score.
    const std::string typed(base::trim(inputText->text()));
    if (typed.empty()) {
        // The path is empty until a score has been picked, and -1 is also the index's starting
        // value; either way the user hears a message and no scene opens.
        if (selectedFilePath.empty() || chordTrackIndex == -1) {
            AITTSPlayer::Instance().speak("这首歌曲没有适合练习的轨道！", {}, false, AITTS::SpeakType::TTS);
            return;
        }
        AISceneManager::Instance().Open(
            "AITrainerScene", {{"bgtPath", selectedFilePath}, {"chordTrackIndex", std::to_string(chordTrackIndex)}},
            ScreenOrientation::LandscapeLeft);
        return;
    }
    // Saved before the request, so the id is back in the field next time even if the fetch fails.
    settings().setString(lastScoreIdKey, typed);
    getOrvescoData(typed);
}

void AITrainerTestScene::getOrvescoData(const std::string& scoreId) {
    // The id goes as an escaped field of the request, never pasted into its path.
    fetchChordScore(scoreId, {}, true, bind([scoreId](std::shared_ptr<OrvescoScoreData> record) {
                        record->score_id = scoreId;
                        AISceneManager::Instance().Open("AITrainerScene", StringMap{}, ScreenOrientation::LandscapeLeft,
                                                        record);
                    }));
}

} // namespace app
