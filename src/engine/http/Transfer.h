// One exchange with a server, on libcurl. Private to the HTTP client.
#pragma once

#include "engine/http/HttpMessage.h"

#include <curl/curl.h>

namespace engine {

/// Fills `response` as the reply comes in. Destroying it drops the connection.
class Transfer {
public:
    /// With `isStreamed`, reading pauses while a successful reply's body holds `HttpCall::fragmentSize` bytes or more.
    /// With `staleCopy`, the server is asked to answer 304 if that still holds.
    Transfer(const HttpRequest& request, const std::optional<HttpResponse>& staleCopy, HttpResponse& response,
             bool isStreamed);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Moves all transfers on, after waiting up to `milliseconds` for any of them to have work.
    static void performAll(int milliseconds);

    bool isConnected() const { return _isConnected; }
    bool isPaused() const { return _isPaused; }
    /// This end's port of the connection, 0 before there is one.
    int localPort() const;
    void resume();

private:
    void setHeaders(StringMap headers, const std::optional<HttpResponse>& staleCopy);
    void setBody(const HttpRequest& request);
    void readHeader(std::string_view line);
    size_t readBody(std::string_view bytes);
    void finish(CURLcode result);

    HttpResponse& _response;
    bool _isStreamed;
    bool _isConnected = false;
    bool _isPaused = false;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    curl_slist* _connectTo = nullptr;
    curl_mime* _parts = nullptr;
};

} // namespace engine
