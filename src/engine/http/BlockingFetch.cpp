/*
 * Runs a single curl transfer to its end on the calling thread, gathering the body in the response
 * as it arrives; an address that is not http or https is read as a local file instead.
 */
#include "engine/http/BlockingFetch.h"

#include "base/Url.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

size_t collect(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    // Returning any other number would make curl fail the transfer.
    return size * count;
}

} // namespace

HttpResponse fetchBlocking(const std::string& address, double timeout) {
    if (!isHttpUrl(address))
        return readLocalFile(address);

    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    // curl copies the string, so the temporary may end with this line.
    curl_easy_setopt(curl.get(), CURLOPT_URL, escapeIllegalUrlBytes(address).c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    // Limits the whole transfer, connecting included: 30 seconds become 30000.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    // Keeps curl from using signals for its timeouts, which would disturb other threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // Only a failed transfer lands here; a 404 is a finished reply with status 404.
    if (const CURLcode code = curl_easy_perform(curl.get()); code != CURLE_OK) {
        response.state = code == CURLE_OPERATION_TIMEDOUT ? HttpState::TimedOut : HttpState::Error;
        response.error = curl_easy_strerror(code);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.state = HttpState::Finished;
    response.status = static_cast<int>(status);
    return response;
}

} // namespace engine
