#include "tests/server/Client.h"

#include "base/Url.h"

#include <curl/curl.h>

namespace server {

namespace {

size_t collect(char* data, size_t, size_t length, std::string* body) {
    body->append(data, length);
    return length;
}

void addPart(curl_mime* form, const std::string& name, const std::string& content, const char* fileName) {
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, content.data(), content.size());
    curl_mime_filename(part, fileName);
}

} // namespace

Answer Client::send(const std::string& method, const std::string& target, const StringMap& fields,
                    const StringMap& files, const std::string& range) const {
    std::string url = base::isHttpUrl(target) ? target : address + (target.starts_with('/') ? "" : "/v1/") + target;
    CURL* curl = curl_easy_init();
    curl_mime* form = curl_mime_init(curl);
    if (method == "GET" || method == "HEAD") {
        url = base::withQuery(url, fields);
        curl_easy_setopt(curl, CURLOPT_NOBODY, long{method == "HEAD"});
    } else if (files.empty()) {
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, base::buildQuery(fields).c_str());
    } else {
        for (const auto& [name, value] : fields)
            addPart(form, name, value, nullptr);
        for (const auto& [name, content] : files)
            addPart(form, name, content, "../file");
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
    }

    Answer answer;
    curl_slist* headers = curl_slist_append(nullptr, ("uid: " + uid).c_str());
    curl_slist_append(headers, ("token: " + token).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_RANGE, range.empty() ? nullptr : range.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    answer.isComplete = curl_easy_perform(curl) == CURLE_OK;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);

    curl_easy_cleanup(curl);
    curl_mime_free(form);
    curl_slist_free_all(headers);
    return answer;
}

Json Client::get(const std::string& target, const StringMap& fields) const {
    return Json::parse(send("GET", target, fields).body);
}

Json Client::post(const std::string& target, const StringMap& fields, const StringMap& files) const {
    return Json::parse(send("POST", target, fields, files).body);
}

} // namespace server
