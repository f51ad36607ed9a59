#include "server/http/HttpListener.h"

#include "base/Text.h"
#include "base/Url.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>

namespace server {

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* anyPath = R"([\s\S]*)";
constexpr size_t largestRequest = 256 << 20;
constexpr size_t blockSize = 64 << 10;
constexpr size_t usualWorkers = 8;

/// A few workers, and a thread more for each connection that comes while every one is busy, up to
/// `HttpListener::mostWorkers`. A request that a slow fault holds back keeps its worker, and with a fixed few of them
/// the requests behind would wait unseen in a queue.
class Workers final : public httplib::TaskQueue {
public:
    Workers() {
        const std::lock_guard lock(_mutex);
        for (size_t i = 0; i < usualWorkers; ++i)
            _threads.emplace_back([this] { work(); });
    }

    void enqueue(std::function<void()> task) override {
        const std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_tasks.size() > _threads.size() - _busy && _threads.size() < HttpListener::mostWorkers)
            _threads.emplace_back([this] { work(); });
        _ready.notify_one();
    }

    void shutdown() override {
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _ready.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

private:
    void work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _ready.wait(lock, [this] { return _isStopping || !_tasks.empty(); });
            // The connections accepted are still served on the way out.
            if (_tasks.empty())
                return;
            const std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            ++_busy;
            lock.unlock();
            task();
            lock.lock();
            --_busy;
        }
    }

    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::thread> _threads;
    size_t _busy = 0; ///< The workers running a task.
    bool _isStopping = false;
};

void addFields(HttpRequest& request, std::string_view encoded) {
    for (const auto& [name, value] : base::parseQuery(encoded))
        request.fields.set(name, value);
}

HttpRequest readHead(const httplib::Request& raw) {
    HttpRequest request{.method = raw.method, .path = raw.path, .target = raw.target, .peerPort = raw.remote_port};
    for (const auto& [name, value] : raw.headers)
        request.headers.set(base::toLower(name), value);
    if (const size_t mark = raw.target.find('?'); mark != std::string::npos)
        addFields(request, std::string_view(raw.target).substr(mark + 1));
    return request;
}

/// The library would read the form itself, but only up to 8 KB, and study and crash logs are longer.
bool readBody(HttpRequest& request, const httplib::Request& raw, const httplib::ContentReader& reader) {
    if (!raw.has_header("Content-Length") && !raw.has_header("Transfer-Encoding"))
        return true;

    std::string form;
    std::string* target = &form;
    const auto append = [&](const char* data, size_t length) {
        target->append(data, length);
        return target->size() <= largestRequest;
    };
    if (raw.is_multipart_form_data()) {
        const auto beginPart = [&](const httplib::MultipartFormData& part) {
            target = &(part.filename.empty() ? request.fields : request.files)[part.name];
            target->clear();
            return true;
        };
        return reader(beginPart, append);
    }
    const bool complete = reader(append);
    // A PUT carries a file, not a form, unless it says otherwise.
    if (raw.method != "PUT" || raw.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        addFields(request, form);
    request.body = std::move(form);
    return complete;
}

void send(HttpReply reply, const httplib::Request& raw, httplib::Response& response) {
    // Left unset, the status becomes 200, or 206 for a range.
    if (reply.status != 200 || raw.ranges.empty())
        response.status = reply.status;
    response.set_header("X-Content-Type-Options", "nosniff");

    size_t size = reply.body.size();
    std::shared_ptr<std::istream> source;
    if (reply.file.empty()) {
        source = std::make_shared<std::istringstream>(std::move(reply.body));
    } else {
        // Opened before it is measured: a file that another request removed in the meantime is not sent as empty.
        auto file = std::make_shared<std::ifstream>(reply.file, std::ios::binary | std::ios::ate);
        if (!file->is_open()) {
            response.status = 404;
            return;
        }
        size = static_cast<size_t>(file->tellg());
        source = std::move(file);
    }
    if (size == 0)
        return;

    const size_t end = reply.breakOff ? size / 2 : size;
    response.set_header("Accept-Ranges", "bytes");
    response.set_content_provider(
        size, reply.contentType, [source, end](size_t offset, size_t length, httplib::DataSink& sink) {
            if (offset >= end)
                return false;
            std::string block(std::min({length, end - offset, blockSize}), '\0');
            source->seekg(static_cast<std::streamoff>(offset));
            return source->read(block.data(), std::ssize(block)) && sink.write(block.data(), block.size());
        });
}

void route(httplib::Server& server, const HttpListener::Handler& handler) {
    server.Get(anyPath, [handler](const httplib::Request& raw, httplib::Response& response) {
        send(handler(readHead(raw)), raw, response);
    });

    const httplib::Server::HandlerWithContentReader withBody =
        [handler](const httplib::Request& raw, httplib::Response& response, const httplib::ContentReader& reader) {
            HttpRequest request = readHead(raw);
            if (readBody(request, raw, reader))
                send(handler(request), raw, response);
            else if (response.status < 400)
                response.status = 400;
        };
    server.Post(anyPath, withBody).Put(anyPath, withBody).Patch(anyPath, withBody).Delete(anyPath, withBody);
}

} // namespace

std::unique_ptr<HttpListener> HttpListener::open(int port, Handler handler) {
    auto server = std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new Workers; };
    // An idle connection would hold a worker and delay the shutdown; on loopback a new one costs next to nothing.
    server->set_keep_alive_max_count(1);
    // With one request a connection, this is how long its request may take to start. The app may send it only on the
    // frame after it connects, and a frame that builds a scene on a slow phone can last a second or more. Five seconds,
    // as the library gives a request to arrive once begun.
    server->set_keep_alive_timeout(5);
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(largestRequest);
    // The library's default lets a second process share the port, and with it our requests.
    const auto listening = std::make_shared<socket_t>();
    server->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    route(*server, handler);

    if (port == 0)
        port = server->bind_to_any_port(loopback);
    else if (!server->bind_to_port(loopback, port))
        return nullptr;
    if (port <= 0)
        return nullptr;
    // A page asks for twenty covers at once. With the library's backlog of five, some would wait a second to connect.
    ::listen(*listening, SOMAXCONN);
    return std::unique_ptr<HttpListener>(new HttpListener(std::move(server), port));
}

HttpListener::HttpListener(std::unique_ptr<httplib::Server> server, int port)
    : _server(std::move(server)), _port(port), _thread([this] { _server->listen_after_bind(); }) {
    // A stop that came before the loop had started would be lost.
    while (!_server->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    _server->stop();
    _thread.join();
}

} // namespace server
