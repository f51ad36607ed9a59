// What an HTTP call sends and what it brings back.
#pragma once

#include "base/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using namespace base;

enum class HttpMethod { Get, Head, Post, Put, Delete, Patch };
enum class HttpState { Processing, Finished, Error, Aborted, TimedOut, ConnectionTimedOut };

/// "GET", "HEAD", ...
std::string_view nameOf(HttpMethod method);
/// The state as it is spelled above.
std::string_view nameOf(HttpState state);

struct HttpFile {
    std::string field;
    std::string content;
    std::string fileName = "file.dat";
    std::string contentType = "application/octet-stream";
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Headers may hold credentials, so a request with any but "Host" follows no redirection.
    StringMap headers;
    /// Sent as a URL-encoded form, or as a multipart one when there are files.
    StringMap fields;
    std::vector<HttpFile> files;
    /// Sent as it is, in place of a form.
    std::optional<std::string> body;
    /// In seconds of the application's real-time clock: for the whole call, and for reaching the server.
    double timeout = 60;
    double connectTimeout = 20;
    /// Lets a GET be answered from the disk cache, and fill it.
    bool useCache = false;
    /// An address to connect to in place of the host's; its name still serves for "Host" and TLS.
    std::string connectTo;
};

struct HttpResponse {
    HttpState state = HttpState::Processing;
    int status = 0;
    std::string statusMessage;
    /// By lower-case name.
    StringMap headers;
    /// Empty when it was handed over in fragments.
    std::string body;
    /// What went wrong, in the state `Error`.
    std::string error;
    /// False when the server ended a streamed body before its announced length.
    bool isStreamComplete = true;

    bool hasSuccessStatus() const { return status / 100 == 2 || status == 304; }
    bool isSuccess() const { return state == HttpState::Finished && hasSuccessStatus(); }
};

/// A "file://" address or a bare path, read at once: status 200 with the file's bytes, or `Error`.
HttpResponse readLocalFile(std::string_view address);

} // namespace engine
