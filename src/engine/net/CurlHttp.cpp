/*
 * Keeps completions on the engine thread and sends only a request number with each transfer. The
 * answer comes back through the task queue and looks its completion up by that number.
 */
#include "engine/net/CurlHttp.h"

#include "engine/base/TaskQueue.h"
#include "engine/net/TransferThread.h"

namespace engine {

CurlHttp::CurlHttp(HttpLimits limits) : _limits(limits) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::get(const std::string& url, Completion completion) {
    if (!_thread) {
        _thread = std::make_unique<TransferThread>(_limits);
    }
    const int request = ++_lastRequest;
    _waiting->emplace(request, std::move(completion));
    _thread->fetch(url, [request, weakWaiting = std::weak_ptr(_waiting)](HttpResponse response) {
        runOnEngineThread([request, weakWaiting, response = std::move(response)] {
            const auto waiting = weakWaiting.lock();
            // Taking the entry out first lets the completion start or forget requests. After
            // forgetRequests there is no entry, and the answer is dropped.
            if (const auto entry = waiting ? waiting->extract(request) : Waiting::node_type()) {
                entry.mapped()(response);
            }
        });
    });
}

}  // namespace engine
