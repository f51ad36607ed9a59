// The server calls that several screens share.
#pragma once

#include "app/net/APIRequest.h"

namespace app::ApiManager {

/// "in_review" and "instrument", with which most calls begin, followed by `more`.
base::StringMap commonParameters(const base::StringMap& more = {});

/// A usage statistics point; nobody waits for it.
void StatisticsData(const std::string& action, const std::string& action_src = {}, const std::string& id = {});

/// The customisation calls close the toast before they call back. Type "1" is a course, "2" a chord score.
void CustomRequest(const std::string& score_id, const std::string& score_name, const std::string& custom_type,
                   const std::string& score_version, APIResponseCallback callback);
void CustomCourseRequest(const std::string& score_id, const std::string& score_name, const std::string& score_version,
                         APIResponseCallback callback);
void CustomOpernRequest(const std::string& score_id, const std::string& score_name, const std::string& score_version,
                        APIResponseCallback callback);
void DeleteCustomRequest(const std::string& score_id, const std::string& custom_type, const std::string& score_version,
                         APIResponseCallback callback);
void UnCustomCourseRequest(const std::string& score_id, const std::string& score_version, APIResponseCallback callback);
void UnCustomOpernRequest(const std::string& score_id, const std::string& src_type, APIResponseCallback callback);

/// Fetches a score's chord grades.
void GetCustomOpernData(const std::string& score_id, APIResponseCallback callback);

/// A hook for checking the search texts; no server call serves it at present.
inline void checkRelatedData() {}
/// Fetches each search text whose digest in the reply is not the stored one.
void onSearchTextsChecked(const APIReply& reply);

} // namespace app::ApiManager
