#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/net/CurlHttp.h"

namespace engine {

/// The thread on which libcurl does CurlHttp's work. It sleeps while there is none.
class TransferThread {
public:
    using Done = std::function<void(HttpResponse)>;

    explicit TransferThread(HttpLimits limits);
    ~TransferThread();

    /// `done` is called on this thread, unless it stops first.
    void fetch(std::string url, Done done);

private:
    struct Transfer {
        std::string url;
        Done done;
        std::size_t maxBytes = 0;
        std::string body = {};
        CURL* handle = nullptr;
    };

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    void run();
    void startQueued();
    bool start(Transfer& transfer);
    void reportFinished();
    void release(Transfer& transfer);

    HttpLimits _limits;
    CURLM* _multi = nullptr;
    std::mutex _queueMutex;
    std::list<Transfer> _queued;
    std::list<Transfer> _running;  ///< This thread only.
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace engine
