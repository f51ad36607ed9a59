/*
 * Holds the app-wide choices in memory and mirrors them to the settings store. The constructor
 * reads the stored values first, and `applyStartConfiguration` later lays the server's values over
 * the defaults. The constructor already hands a stored delay to `applyAudioDelay`, so that
 * callback has to be connected before the first use of the instance. The rhythm maps stay null
 * until a start configuration has arrived.
 */
#include "app/core/ApplicationData.h"

#include "app/core/AppConfig.h"
#include "app/core/PlatformUtil.h"
#include "base/Config.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app {

namespace {

constexpr const char* instrumentKey = "InstrumentType";
constexpr const char* audioDelayKey = "android_audio_delay_new";
constexpr const char* agreementKey = "android_mobile_agreement";
constexpr const char* selfRecordKey = "android_audio_self_record";

std::string webPage(std::string_view name) {
    return fmt::format("{}/static/web/{}", config().host("web"), name);
}

} // namespace

std::string nameOf(InstrumentType instrument) {
    switch (instrument) {
    case InstrumentType::none: return "none";
    case InstrumentType::guitar: return "guitar";
    case InstrumentType::ukulele: return "ukulele";
    case InstrumentType::kalimba: return "kalimba";
    case InstrumentType::djembe: return "djembe";
    case InstrumentType::music_basis: return "music_basis";
    case InstrumentType::harmonica: return "harmonica";
    case InstrumentType::enlightenment: return "enlightenment";
    }
    // A stored or passed number need not be a member: 4 matches no case and comes out as "4".
    return toText(static_cast<int>(instrument));
}

std::string ApplicationData::tunerHelpUrl() {
    return webPage("tuner.html?instrument_type=");
}

List<int> ApplicationData::GetGuitarTune() {
    // The ukulele's list does not descend: its fourth string, 67, sounds above the third, 60.
    return isGuitar() ? List<int>{64, 59, 55, 50, 45, 40} : List<int>{69, 64, 60, 67};
}

std::string ApplicationData::GetRandomRhythm(int numerator, int denominator, int stringsNum) {
    // The string count picks the map, not the current instrument: (3, 4, 6) looks up "3/4" among
    // the guitar's rhythms.
    const Json& map = stringsNum == 4 ? Instance().rhythmUkuleleMap : Instance().rhythmGuitarMap;
    const Json rhythms = map[fmt::format("{}/{}", numerator, denominator)];
    return rhythms.isArray() ? rhythms[Random::shared().range(0, rhythms.size())].asText() : "";
}

ApplicationData::ApplicationData()
    : privacy_agreement(webPage("privacy.html")), user_agreement_url(webPage("agreement.html")) {
    const Settings& stored = settings();
    // Without the stored mark the app starts in review, except in an editor that does not use
    // bundles. The start configuration then overrides this.
    in_review = !stored.has("already_review") && !(PlatformUtil::isEditor() && !AppConfig::BundleMode);
    // With nothing stored, the delay stays at -1, which `hasAudioDelay` reads as not measured, and
    // the audio engine is not called.
    if (stored.has(audioDelayKey)) {
        android_audio_delay = stored.getFloat(audioDelayKey);
        applyAudioDelay(android_audio_delay);
    }
    android_mobile_agreement = stored.getInt(agreementKey, -1);
    isNeedSelfRecord = stored.getInt(selfRecordKey, 1) == 1;
    // The first launch writes the guitar to the store, so later launches take the other branch. A
    // stored -1 counts as a choice and stays `none`.
    if (stored.has(instrumentKey))
        _instrumentType = stored.getInt(instrumentKey);
    else
        setInstrumentType(InstrumentType::guitar);
}

void ApplicationData::setInstrumentTypeInt(int instrument) {
    _instrumentType = instrument;
    // Saved at once, while the other setters here only set their value.
    settings().setInt(instrumentKey, instrument);
    settings().save();
}

void ApplicationData::saveAudioDelayTime(float time) {
    android_audio_delay = time;
    applyAudioDelay(time);
    settings().setFloat(audioDelayKey, time);
}

void ApplicationData::clearAudioDelayTime() {
    // -1 makes `hasAudioDelay` false again; `applyAudioDelay` is not called here.
    android_audio_delay = -1;
    settings().remove(audioDelayKey);
}

void ApplicationData::savaAudioRecordStatus(bool needSelfRecord) {
    isNeedSelfRecord = needSelfRecord;
    settings().setInt(selfRecordKey, needSelfRecord);
}

void ApplicationData::acceptMobileAgreement() {
    android_mobile_agreement = 1;
    settings().setInt(agreementKey, 1);
}

void ApplicationData::applyStartConfiguration(const Json& data) {
    // A reply without its object would blank the agreement's address and take the app out of review.
    if (!data.isObject())
        return logError("The start configuration is no object: {}", data.dump());
    // Anything that does not read as 1 takes both flags out of review.
    in_review = appleInReview = data["in_review"].asInt() == 1;
    // The server files its privacy policy under this key.
    privacy_agreement = data["user_agreement_url"].asText();
    is_ask_score = data["is_ask_score"].asBool();
    qiupu_url = data["qiu_p_url"].asText();
    is_show_number = data["is_show_number"].asBool();
    is_show_search = data["is_show_search"].asBool();
    teacher_wechat_id = data["teacher_wechat_id"].asText();
    rhythmGuitarMap = data["guitar_rhythm"];
    rhythmUkuleleMap = data["ukulele_rhythm"];
    // The first array received is kept, and later replies do not replace it. A reply without an
    // array leaves the place open for the next one.
    if (instrumentsArray.isNull() && data["instruments"].isArray())
        instrumentsArray = data["instruments"];
    update_description = data["update_description"].asText();
    new_version_code = data["new_version_code"].asText();
    android_download_url = data["android_download_url"].asText();
    ios_download_url = data["ios_download_url"].asText();
    has_new_version = data["has_new_version"].asBool();
    is_open_update = data["is_open_update"].asBool();
    force_update = data["is_force_update"].asBool();
}

} // namespace app
