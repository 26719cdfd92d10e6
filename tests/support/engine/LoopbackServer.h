#pragma once

#include <memory>
#include <string>

namespace engine::testing {

/// A real HTTP server on a free port of 127.0.0.1, for as long as the object lives. A path that it was not
/// told about is answered with 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// `path` starts with a slash.
    std::string url(const std::string& path) const;

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    /// Takes the request and does not answer it.
    void stall(const std::string& path);
    /// Sends a body that never ends.
    void flood(const std::string& path);

    int requestCount(const std::string& path) const;

private:
    class Server;
    std::unique_ptr<Server> _server;
};

}  // namespace engine::testing
