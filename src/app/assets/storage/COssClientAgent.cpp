#include "app/assets/storage/COssClientAgent.h"

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/RequestSigning.h"
#include "base/Text.h"
#include "base/Url.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <sstream>

namespace app::CC_HotFixUsing {

namespace {

struct Reply {
    long status = 0;
    std::string body;
};

size_t collect(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

/// The text of the next element `name` from `from` on that holds no other tag, and `from` moved past it. Searched
/// plainly: the library's regular expressions recurse once a character, and a long reply overflowed the stack.
std::optional<std::string_view> nextText(std::string_view body, std::string_view name, size_t& from) {
    const std::string open = fmt::format("<{}>", name), close = fmt::format("</{}>", name);
    for (size_t start; (start = body.find(open, from)) != body.npos;) {
        from = start + open.size();
        const size_t end = body.find('<', from);
        if (end != body.npos && body.substr(end).starts_with(close)) {
            const std::string_view text = body.substr(from, end - from);
            from = end + close.size();
            return text;
        }
    }
    return std::nullopt;
}

/// The store's error code from its XML reply.
std::string codeOf(const std::string& body) {
    size_t from = 0;
    return std::string(nextText(body, "Code", from).value_or(""));
}

/// One signed request; a status that is not a success throws, but for a HEAD that finds nothing.
Reply perform(const std::string& method, const std::string& url, const std::string* body, const std::string& user,
              const std::string& region, bool signs = true) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    Reply reply;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 60L);
    const std::string provider = "aws:amz:" + region + ":s3";
    if (signs) {
        curl_easy_setopt(curl.get(), CURLOPT_AWS_SIGV4, provider.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_USERPWD, user.c_str());
    }
    if (method == "HEAD") {
        curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
    } else if (method == "PUT") {
        curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    } else if (method != "GET") {
        curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    // The body is signed as it is; a form's content type would only mislead the store.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/octet-stream"), curl_slist_free_all);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK)
        throw ObjectStoreError(0, "NetworkError", curl_easy_strerror(code));
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    if (reply.status / 100 != 2 && !(method == "HEAD" && reply.status == 404))
        throw ObjectStoreError(static_cast<int>(reply.status), codeOf(reply.body),
                               fmt::format("{} {}: {} {}", method, url, reply.status, codeOf(reply.body)));
    return reply;
}

} // namespace

ObjectStoreClient::ObjectStoreClient(std::string endpoint, std::string accessKeyId, std::string accessKeySecret,
                                     std::string region)
    : _endpoint(std::move(endpoint)), _accessKeyId(std::move(accessKeyId)),
      _accessKeySecret(std::move(accessKeySecret)), _region(std::move(region)) {
    if (!_endpoint.starts_with("http://") && !_endpoint.starts_with("https://"))
        _endpoint = "https://" + _endpoint;
    while (_endpoint.ends_with('/'))
        _endpoint.pop_back();
}

std::string ObjectStoreClient::urlOf(const std::string& bucket, const std::string& key) const {
    return _endpoint + "/" + base::escapeUrlPart(bucket) + (key.empty() ? "" : "/" + base::escapeUrlPath(key));
}

void ObjectStoreClient::putObject(const std::string& bucket, const std::string& key, const std::string& content) const {
    perform("PUT", urlOf(bucket, key), &content, credentials(), _region);
}

std::string ObjectStoreClient::getObject(const std::string& bucket, const std::string& key) const {
    return perform("GET", urlOf(bucket, key), nullptr, credentials(), _region).body;
}

std::string ObjectStoreClient::getObject(const Uri& signedUrl) const {
    return perform("GET", signedUrl.text, nullptr, {}, _region, false).body;
}

void ObjectStoreClient::deleteObject(const std::string& bucket, const std::string& key) const {
    perform("DELETE", urlOf(bucket, key), nullptr, credentials(), _region);
}

bool ObjectStoreClient::doesObjectExist(const std::string& bucket, const std::string& key) const {
    return perform("HEAD", urlOf(bucket, key), nullptr, credentials(), _region).status == 200;
}

std::vector<ObjectSummary> ObjectStoreClient::listObjects(const std::string& bucket, const std::string& prefix) const {
    const std::string body = perform("GET", urlOf(bucket, "") + "?list-type=2&prefix=" + base::escapeUrlPart(prefix),
                                     nullptr, credentials(), _region)
                                 .body;
    std::vector<ObjectSummary> objects;
    size_t from = 0;
    while (const std::optional<std::string_view> key = nextText(body, "Key", from)) {
        const std::optional<std::string_view> size = nextText(body, "Size", from);
        const std::optional<int64_t> bytes = size ? base::parseInt64(*size) : std::nullopt;
        if (!bytes || *bytes < 0)
            throw ObjectStoreError(0, "BadReply", fmt::format("the list of {} gives no size for {}", bucket, *key));
        objects.push_back({base::unescapeMarkup(*key), *bytes});
    }
    return objects;
}

Uri ObjectStoreClient::generatePresignedUri(const std::string& bucket, const std::string& key, int64_t seconds,
                                            int64_t now) const {
    namespace signing = base::signing;
    const std::string url = urlOf(bucket, key);
    const size_t hostStart = url.find("://") + 3;
    const size_t pathStart = url.find('/', hostStart);
    signing::CanonicalRequest request{.method = "GET",
                                      .path = url.substr(pathStart),
                                      .headers = {{"host", url.substr(hostStart, pathStart - hostStart)}},
                                      .payloadHash = std::string(signing::unsignedPayload),
                                      .amzDate = signing::amzDate(now)};
    request.scope = signing::scopeOf(request.amzDate, _region, "s3");
    request.query = {{"X-Amz-Algorithm", std::string(signing::algorithm)},
                     {"X-Amz-Credential", _accessKeyId + "/" + request.scope},
                     {"X-Amz-Date", request.amzDate},
                     {"X-Amz-Expires", std::to_string(seconds)},
                     {"X-Amz-SignedHeaders", "host"}};
    std::string query;
    for (const auto& [name, value] : request.query)
        query += (query.empty() ? "?" : "&") + name + "=" + base::escapeUrlPart(value);
    return {url + query + "&X-Amz-Signature=" + signing::signatureOf(request, _accessKeySecret)};
}

PendingOperation::~PendingOperation() {
    if (_worker.joinable() && _worker.get_id() != std::this_thread::get_id())
        _worker.join();
    else if (_worker.joinable())
        _worker.detach();
}

void PendingOperation::wait() {
    if (_worker.joinable() && _worker.get_id() != std::this_thread::get_id())
        _worker.join();
    if (_failure)
        std::rethrow_exception(_failure);
}

COssClientAgent::COssClientAgent(const std::string& endpoint, const std::string& accessKeyId,
                                 const std::string& accessKeySecret)
    : ossClient(std::make_shared<ObjectStoreClient>(endpoint, accessKeyId, accessKeySecret)) {}

COssClientAgent::COssClientAgent(const Uri& endpoint, const std::string& accessKeyId,
                                 const std::string& accessKeySecret)
    : COssClientAgent(endpoint.text, accessKeyId, accessKeySecret) {}

void COssClientAgent::S_PutObject(const std::string& bucketName, const std::string& key, std::istream& content,
                                  const std::function<void(bool)>& callback) {
    std::ostringstream bytes;
    bytes << content.rdbuf();
    ossClient->putObject(bucketName, key, bytes.str());
    if (callback)
        callback(true);
}

std::shared_ptr<PendingOperation> COssClientAgent::begin(std::function<void(PendingOperation&)> work,
                                                         Completion callback, std::any state) {
    auto operation = std::make_shared<PendingOperation>(std::move(state));
    // The worker holds the operation until its completion has run. It starts once its own handle is stored, which a
    // completion that waits for the operation, and the operation's end on the worker, read.
    const std::scoped_lock starting(operation->_starting);
    operation->_worker = std::thread([operation, work = std::move(work), callback = std::move(callback)]() mutable {
        { const std::scoped_lock started(operation->_starting); }
        try {
            work(*operation);
        } catch (...) {
            operation->_failure = std::current_exception();
        }
        if (callback)
            callback(operation);
    });
    return operation;
}

std::shared_ptr<PendingOperation> COssClientAgent::S_BeginPutObject(const std::string& bucketName,
                                                                    const std::string& key,
                                                                    const std::string& fileToUpload,
                                                                    Completion callback, std::any state) {
    return begin(
        [client = ossClient, bucketName, key, fileToUpload](PendingOperation&) {
            const std::optional<std::string> content = base::readFile(fileToUpload);
            if (!content)
                throw ObjectStoreError(0, "NoSuchFile", "cannot read " + fileToUpload);
            client->putObject(bucketName, key, *content);
        },
        std::move(callback), std::move(state));
}

std::unique_ptr<std::istream> COssClientAgent::S_GetObject(const std::string& bucketName, const std::string& key) {
    return std::make_unique<std::istringstream>(ossClient->getObject(bucketName, key));
}

std::unique_ptr<std::istream> COssClientAgent::S_GetObject(const Uri& signedUrl) {
    return std::make_unique<std::istringstream>(ossClient->getObject(signedUrl));
}

void COssClientAgent::S_DeleteObject(const std::string& bucketName, const std::string& key) {
    ossClient->deleteObject(bucketName, key);
}

bool COssClientAgent::S_DoesObjectExist(const std::string& bucketName, const std::string& key) {
    return ossClient->doesObjectExist(bucketName, key);
}

std::shared_ptr<PendingOperation> COssClientAgent::S_BeginListObjects(const std::string& bucketName,
                                                                      const std::string& prefix, Completion callback,
                                                                      std::any state) {
    return begin([client = ossClient, bucketName,
                  prefix](PendingOperation& operation) { operation.listing = client->listObjects(bucketName, prefix); },
                 std::move(callback), std::move(state));
}

} // namespace app::CC_HotFixUsing
