#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    bool succeeded = false;
    std::string body;
};

/// Fetches web addresses. This class itself has no network, so every request fails; a subclass has one.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// The completion runs once, later, on the engine thread; or never, if the engine stops first.
    /// It is also destroyed on the engine thread, so it may hold handles.
    virtual void get(const std::string& url, Completion completion);
    /// Drops the completions still waiting. The engine calls it when it stops.
    virtual void forgetRequests() {}
};

Http& http();

}  // namespace engine
