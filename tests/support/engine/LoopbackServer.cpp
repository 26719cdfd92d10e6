/*
 * Serves canned replies over HTTP from a background thread. Each public method that sets up a path
 * stores a reply function in a table, and one catch-all GET handler counts the request, looks its
 * path up and runs what it finds. The test's thread and the server's threads share the table and
 * the counts under one mutex. Stalled replies wait on a future that is fulfilled only when the
 * server is destroyed.
 */
#include "support/engine/LoopbackServer.h"

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace engine::testing {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kNotFound = 404;

}  // namespace

class LoopbackServer::Server {
public:
    using Reply = std::function<void(httplib::Response&)>;

    Server() {
        // Keeps HTTP clients that honour this variable from sending loopback requests through a
        // proxy. It is set for the whole process and stays set.
        setenv("no_proxy", kAddress, /*overwrite=*/1);
        // An idle connection that is kept alive would hold up the server's stop.
        _http.set_keep_alive_max_count(1);
        // The reply runs after replyFor has released the mutex, so a stalled one does not block
        // route() or requestCount().
        _http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            replyFor(request.path)(response);
        });
        _port = _http.bind_to_any_port(kAddress);
        if (_port < 0) {
            throw std::runtime_error("cannot listen on the loopback address");
        }
        _thread = std::thread([this] { _http.listen_after_bind(); });
        // A stop that came before this point would be missed.
        while (!_http.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Server() {
        // Stalled handlers must be released first: the listening thread ends only once its running
        // handlers have returned, so join() would otherwise wait forever.
        _stopping.set_value();
        _http.stop();
        _thread.join();
    }

    int port() const { return _port; }
    void waitForStop() const { _stopped.wait(); }

    void route(const std::string& path, Reply reply) {
        const std::lock_guard lock(_mutex);
        _routes[path] = std::move(reply);
    }

    // A path that was never requested gives 0.
    int requestCount(const std::string& path) {
        const std::lock_guard lock(_mutex);
        return _counts[path];
    }

private:
    // Counts the request even when it ends in 404. The reply is returned as a copy, so replacing
    // the route meanwhile does not disturb it.
    Reply replyFor(const std::string& path) {
        const std::lock_guard lock(_mutex);
        ++_counts[path];
        if (const auto found = _routes.find(path); found != _routes.end()) {
            return found->second;
        }
        return [](httplib::Response& response) { response.status = kNotFound; };
    }

    httplib::Server _http;
    int _port = 0;
    std::thread _thread;
    std::promise<void> _stopping;
    // Shared, because several stalled requests may wait at once. It must be declared after the
    // promise that it is taken from.
    std::shared_future<void> _stopped = _stopping.get_future();
    std::mutex _mutex;
    std::map<std::string, Reply> _routes;
    std::map<std::string, int> _counts;
};

LoopbackServer::LoopbackServer() : _server(std::make_unique<Server>()) {}

// Defined here, where Server is complete, as the unique_ptr needs to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url(const std::string& path) const {
    return std::string("http://") + kAddress + ":" + std::to_string(_server->port()) + path;
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    _server->route(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, kContentType);
    });
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    _server->route(path, [location = std::move(location)](httplib::Response& response) {
        response.set_redirect(location);
    });
}

void LoopbackServer::stall(const std::string& path) {
    _server->route(path, [server = _server.get()](httplib::Response&) { server->waitForStop(); });
}

void LoopbackServer::flood(const std::string& path) {
    _server->route(path, [](httplib::Response& response) {
        // The provider never calls sink.done(), so 65536-byte chunks follow one another until a
        // write fails or the server stops.
        response.set_chunked_content_provider(kContentType, [](size_t, httplib::DataSink& sink) {
            static const std::string kChunk(1 << 16, 'x');
            return sink.write(kChunk.data(), kChunk.size());
        });
    });
}

int LoopbackServer::requestCount(const std::string& path) const {
    return _server->requestCount(path);
}

}  // namespace engine::testing
