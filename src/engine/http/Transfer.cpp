/*
 * Runs HTTP exchanges on one libcurl multi handle that all transfers share. The constructor turns
 * a request into curl options and adds the handle; `performAll` then drives every transfer, and
 * curl calls back into `readHeader` and `readBody`, which write straight into the caller's
 * response. When curl reports an exchange as over, `finish` settles the state. The response must
 * outlive the transfer, and because curl holds the transfer's own address, the object must stay
 * where it was built.
 */
#include "engine/http/Transfer.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Url.h"
#include "engine/http/HttpCall.h"
#include "engine/http/Reachability.h"

namespace engine {
namespace {

constexpr long maxRedirections = 8;

// Kept for the life of the process, with the connections it holds open.
CURLM* transfers() {
    // The comma runs the global set-up before the handle is made, and the static does both just
    // once, on first use.
    static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

Transfer& transferOf(void* pointer) {
    return *static_cast<Transfer*>(pointer);
}

/// A line break would let a value start a header of its own.
std::string onOneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

curl_mimepart* addPart(curl_mime* parts, const std::string& name, std::string_view content) {
    curl_mimepart* part = curl_mime_addpart(parts);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, content.data(), content.size());
    return part;
}

} // namespace

Transfer::Transfer(const HttpRequest& request, const std::optional<HttpResponse>& staleCopy, HttpResponse& response,
                   bool isStreamed)
    : _response(response), _isStreamed(isStreamed) {
    CURLM* const multi = transfers();
    _handle = curl_easy_init();
    // curl copies string options, so a temporary will do here. Lists such as `_connectTo` and
    // `_headers` are not copied and must live until the handle is gone.
    curl_easy_setopt(_handle, CURLOPT_URL, escapeIllegalUrlBytes(request.url).c_str());
    if (!request.connectTo.empty()) {
        // For the request's own host only: a redirection to another host goes where that host's name leads.
        const std::string host = urlHost(request.url);
        // The entry reads host:port:target:port, so an IPv6 host needs brackets to keep its colons
        // apart. The ports stay empty to match any port and keep it: host "one" and target "two"
        // give "one::two:".
        const std::string named = contains(host, ":") ? "[" + host + "]" : host;
        _connectTo = curl_slist_append(nullptr, (named + "::" + request.connectTo + ":").c_str());
        curl_easy_setopt(_handle, CURLOPT_CONNECT_TO, _connectTo);
    }
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Dropping a transfer must not wait for a slow name look-up.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    if (isLoopbackUrl(request.url))
        curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    // True with no headers (0 == 0) or with "Host" alone (1 == 1); "Host" and one more give 2
    // against 1, and redirections are not followed.
    if (request.headers.size() == (request.headers.contains("Host") ? 1 : 0)) {
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, maxRedirections);
    }
    setHeaders(request.headers, staleCopy);
    setBody(request);

    // curl hands this pointer to the callbacks, and `performAll` gets it back from the finished
    // handle through `CURLOPT_PRIVATE`.
    for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA})
        curl_easy_setopt(_handle, option, this);
    // Called once the connection is up, just before the request goes out; `localPort` has a port
    // to report from then on.
    const curl_prereq_callback onConnected = [](void* self, char*, char*, int, int) {
        transferOf(self)._isConnected = true;
        return CURL_PREREQFUNC_OK;
    };
    const curl_write_callback onHeader = [](char* bytes, size_t, size_t count, void* self) {
        transferOf(self).readHeader({bytes, count});
        return count;
    };
    const curl_write_callback onBody = [](char* bytes, size_t, size_t count, void* self) {
        return transferOf(self).readBody({bytes, count});
    };
    curl_easy_setopt(_handle, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_multi_add_handle(multi, _handle);
}

Transfer::~Transfer() {
    // The handle has to leave the multi handle before its clean-up, and what it refers to is freed
    // after it.
    curl_multi_remove_handle(transfers(), _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
    curl_slist_free_all(_connectTo);
    curl_mime_free(_parts);
}

void Transfer::setHeaders(StringMap headers, const std::optional<HttpResponse>& staleCopy) {
    // `headers` is a copy, so the request itself stays as it was. The constructor counts the
    // request's own headers, so these conditions do not stop redirections.
    for (const auto& [validator, condition] :
         {std::pair{"etag", "If-None-Match"}, std::pair{"last-modified", "If-Modified-Since"}})
        if (const std::string* value = staleCopy ? staleCopy->headers.find(validator) : nullptr)
            headers.set(condition, *value);

    // A name with a colon and no value removes the header curl would add by itself, so that a
    // large body does not wait for the server's go-ahead.
    _headers = curl_slist_append(nullptr, "Expect:");
    // For the same reason an empty value is written as "Name;", which curl sends as a header
    // without a value.
    for (const auto& [name, value] : headers)
        _headers = curl_slist_append(_headers, onOneLine(value.empty() ? name + ";" : name + ": " + value).c_str());
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

void Transfer::setBody(const HttpRequest& request) {
    // A GET may carry a body, which curl then sends with the method named.
    if ((request.method == HttpMethod::Get && !request.body) || request.method == HttpMethod::Head) {
        curl_easy_setopt(_handle, CURLOPT_NOBODY, long{request.method == HttpMethod::Head});
        return;
    }
    if (request.method != HttpMethod::Post)
        curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, std::string(nameOf(request.method)).c_str());

    if (request.body || request.files.empty()) {
        const std::string body = request.body.value_or(buildQuery(request.fields));
        // The size must be set before the copy: curl then copies that many bytes, where it would
        // otherwise stop at the first zero byte.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, body.data());
        return;
    }

    _parts = curl_mime_init(_handle);
    for (const auto& [name, value] : request.fields)
        addPart(_parts, name, value);
    for (const HttpFile& file : request.files) {
        curl_mimepart* part = addPart(_parts, file.field, file.content);
        curl_mime_filename(part, file.fileName.c_str());
        curl_mime_type(part, file.contentType.c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_MIMEPOST, _parts);
}

void Transfer::readHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // Each redirection starts another reply.
        const std::vector<std::string> words = split(trim(line), ' ');
        // "HTTP/1.1 404 Not Found" gives status 404 and message "Not Found". A status that is no
        // number becomes 0.
        _response = {};
        if (words.size() >= 2) {
            _response.status = parseInt(words[1]).value_or(0);
            _response.statusMessage = join(std::span(words).subspan(2), " ");
        }
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        _response.headers.set(toLower(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
}

size_t Transfer::readBody(std::string_view bytes) {
    // The check comes before the bytes are added, so the body can grow past the limit by one
    // delivery: with 524287 bytes held, 16384 more still go in and make 540671, and the next
    // delivery is refused. curl keeps refused bytes and delivers them again after `resume`.
    _isPaused = _isStreamed && _response.hasSuccessStatus() && _response.body.size() >= HttpCall::fragmentSize;
    if (_isPaused)
        return CURL_WRITEFUNC_PAUSE;
    _response.body += bytes;
    return bytes.size();
}

int Transfer::localPort() const {
    long port = 0;
    if (_isConnected)
        curl_easy_getinfo(_handle, CURLINFO_LOCAL_PORT, &port);
    return static_cast<int>(port);
}

void Transfer::resume() {
    // The flag is cleared before curl is called, because curl may deliver the kept bytes within
    // that call, and `readBody` may then pause again.
    if (std::exchange(_isPaused, false))
        curl_easy_pause(_handle, CURLPAUSE_CONT);
}

void Transfer::finish(CURLcode result) {
    _response.isStreamComplete = result == CURLE_OK;
    // Any complete reply is `Finished`, a 404 too. A streamed body cut short also is, but with
    // `isStreamComplete` false. Other failures replace the whole response, so no partial body or
    // header is left.
    if (result == CURLE_OK || (_isStreamed && result == CURLE_PARTIAL_FILE))
        _response.state = HttpState::Finished;
    else
        _response = {.state = HttpState::Error, .error = curl_easy_strerror(result)};
}

void Transfer::performAll(int milliseconds) {
    int count = 0;
    // With 0 milliseconds the wait is skipped and the call only does what is ready.
    if (milliseconds > 0)
        curl_multi_poll(transfers(), nullptr, 0, milliseconds, nullptr);
    curl_multi_perform(transfers(), &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers(), &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // This only records the result; the handle stays in the multi handle until its `Transfer`
        // is destroyed.
        transferOf(transfer).finish(message->data.result);
    }
}

} // namespace engine
