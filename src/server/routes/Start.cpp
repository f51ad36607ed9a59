// What the app asks for at launch, and the advert slot of the tools page.
#include "base/Config.h"
#include "server/api/Feature.h"
#include "server/catalogue/Exercises.h"
#include "server/state/Records.h"
#include "server/state/ServiceSettings.h"

namespace server {

namespace {

// The ids are the enum's own numbers, so renumbering Instrument would change what the app
// receives.
Json instrumentRecords() {
    Json records = Json::array();
    for (const Instrument instrument : instruments)
        records.add(Json::object({{"id", static_cast<int>(instrument)}, {"name", displayName(instrument)}}));
    return records;
}

// The update fields together offer nothing: the three update flags are false and both download
// addresses are empty, while "new_version_code" repeats the configured version. A teacher's id
// that has not been set is sent as an empty text, so the key is there either way. The rhythms and
// the instruments are built anew for each call.
HttpReply start(const Call& call) {
    return ok(Json::object({
        {"in_review", 0},
        // The app files this key under its privacy policy.
        {"user_agreement_url", call.url("/static/web/privacy.html")},
        {"is_ask_score", true},
        {"qiu_p_url", call.url("/static/web/library.html")},
        {"is_show_number", true},
        {"is_show_search", true},
        {"teacher_wechat_id", serviceSetting(call.database(), "teacher_wechat_id").value_or("")},
        {"guitar_rhythm", rhythmsByMetre(Instrument::Guitar)},
        {"ukulele_rhythm", rhythmsByMetre(Instrument::Ukulele)},
        {"instruments", instrumentRecords()},
        {"update_description", ""},
        {"new_version_code", base::config().version},
        {"android_download_url", ""},
        {"ios_download_url", ""},
        {"has_new_version", false},
        {"is_open_update", false},
        {"is_force_update", false},
    }));
}

HttpReply advert(const Call& call) {
    // Without a banner for the tools page the first element is missing. "advertising_show" is then
    // 0, and the other two keys are still sent.
    const Json banner = bannerRecords(call, "tools")[0];
    return ok(Json::object({{"advertising_show", int{!banner.isMissing()}},
                            {"advertising_img", banner["img_url"].asText()},
                            {"advertising_url", banner["extra"].asText()}}));
}

const Feature feature("", {
                              {"GET", "/v1/start", Access::Open, start},
                              {"POST", "/v1/kp/advertising", Access::Open, advert},
                          });

} // namespace

} // namespace server
