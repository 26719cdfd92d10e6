#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "engine/net/Http.h"

namespace engine {

class TransferThread;

struct HttpLimits {
    /// For the whole request, redirects included.
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::size_t bodyBytes = std::size_t{8} << 20;
};

/// Fetches http and https addresses with libcurl, several at a time, on a thread that starts with the first
/// request. Only a 2xx answer within the limits succeeds. Destroying it abandons what is under way.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void get(const std::string& url, Completion completion) override;
    void forgetRequests() override { _waiting->clear(); }

private:
    using Waiting = std::map<int, Completion>;

    HttpLimits _limits;
    int _lastRequest = 0;
    /// Engine thread only. The answers on their way hold it weakly.
    std::shared_ptr<Waiting> _waiting = std::make_shared<Waiting>();
    std::unique_ptr<TransferThread> _thread;
};

}  // namespace engine
