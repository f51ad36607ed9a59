/*
 * Builds the calls that several screens make and adds what they have in common. The customisation
 * functions fix or pass on a type and end in `sendCustomisation`, which merges in
 * `commonParameters` and closes the toast. Statistics and chord grades name their own hosts and do
 * not take that path. `onSearchTextsChecked` starts from a reply instead, and compares its digests
 * with the stored ones to decide what to download.
 */
#include "app/net/ApiManager.h"

#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/net/FileUtil.h"
#include "app/net/UserHelper.h"
#include "base/Config.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app::ApiManager {
namespace {

std::string instrument() {
    return std::to_string(ApplicationData::Instance().instrumentTypeInt());
}

void sendCustomisation(const std::string& path, const StringMap& fields, APIResponseCallback callback) {
    APIRequest::Create()->Send(Post, path, commonParameters(fields), [callback](const APIReply& reply) {
        // First the toast, then the callback: in the other order, a toast that the callback shows
        // would be closed at once.
        hideToast();
        callback(reply);
    });
}

} // namespace

StringMap commonParameters(const StringMap& more) {
    StringMap parameters{{"in_review", ApplicationData::Instance().inReviewParameter()}, {"instrument", instrument()}};
    // Set last, so that an "instrument" in `more` replaces the current one.
    for (const auto& [name, value] : more)
        parameters.set(name, value);
    return parameters;
}

// `id` goes out as "category" and `action_src` as "action_info". There is no callback, so a
// failure shows up only in the log.
void StatisticsData(const std::string& action, const std::string& action_src, const std::string& id) {
    APIRequest::Create(kAPIQuillithUrl)
        ->Send(Post, "app/point",
               {{"app", config().productName},
                {"url", ""},
                {"account", UserHelper::Instance().TELPHONE()},
                {"category", id},
                {"action", action},
                {"action_info", action_src}});
}

// The type stands before the version; both are strings, so the compiler would not notice a swap.
void CustomRequest(const std::string& score_id, const std::string& score_name, const std::string& custom_type,
                   const std::string& score_version, APIResponseCallback callback) {
    sendCustomisation(
        "custom_new",
        {{"type", custom_type}, {"score_version", score_version}, {"score_id", score_id}, {"score_name", score_name}},
        std::move(callback));
}

void CustomCourseRequest(const std::string& score_id, const std::string& score_name, const std::string& score_version,
                         APIResponseCallback callback) {
    CustomRequest(score_id, score_name, "1", score_version, std::move(callback));
}

void CustomOpernRequest(const std::string& score_id, const std::string& score_name, const std::string& score_version,
                        APIResponseCallback callback) {
    CustomRequest(score_id, score_name, "2", score_version, std::move(callback));
}

// The server gets the type as "custom_type" here, but as "type" in `CustomRequest`.
void DeleteCustomRequest(const std::string& score_id, const std::string& custom_type, const std::string& score_version,
                         APIResponseCallback callback) {
    sendCustomisation("del_score_custom_new",
                      {{"score_id", score_id}, {"custom_type", custom_type}, {"score_version", score_version}},
                      std::move(callback));
}

void UnCustomCourseRequest(const std::string& score_id, const std::string& score_version,
                           APIResponseCallback callback) {
    DeleteCustomRequest(score_id, "1", score_version, std::move(callback));
}

// `src_type` goes out as "score_version"; the type itself is fixed at "2".
void UnCustomOpernRequest(const std::string& score_id, const std::string& src_type, APIResponseCallback callback) {
    DeleteCustomRequest(score_id, "2", src_type, std::move(callback));
}

void GetCustomOpernData(const std::string& score_id, APIResponseCallback callback) {
    APIRequest::Create(kAPIPianoUrl)
        ->Send(Get, "kp/chord_grade", {{"score_id", score_id}, {"instrument", instrument()}}, std::move(callback));
}

void onSearchTextsChecked(const APIReply& reply) {
    hideToast();
    // After a failed check the stored texts and digests stay as they are.
    if (!reply.ok())
        return logInfo("{}", reply.problem());
    for (const std::string name : {"guitar", "ukulele"}) {
        const std::string key = name + "_search_txt_md5_key";
        const std::string digest = reply.data()[name + "_md5"].asText();
        // For "guitar", the reply's "guitar_md5" is compared with the setting
        // "guitar_search_txt_md5_key". With nothing stored yet, "old_guitar_md5" takes its place,
        // which no digest equals, so the first check downloads the text.
        if (digest == settings().getString(key, "old_" + name + "_md5"))
            continue;
        // The digest is kept once the text is, or a failed download would pass for an up-to-date text.
        FileUtil::downloadSearchKeyTxt(reply.data()[name + "_txt"].asText(), name + ".txt",
                                       [key, digest](const DownloadResult& result) {
                                           if (result.isSuccess)
                                               settings().setString(key, digest);
                                       });
    }
}

} // namespace app::ApiManager
