/*
 * Fails each request through the task queue, never inside get itself.
 */
#include "engine/net/Http.h"

#include "engine/base/TaskQueue.h"

namespace engine {

void Http::get(const std::string& /*url*/, Completion completion) {
    runOnEngineThread([completion = std::move(completion)] { completion({}); });
}

}  // namespace engine
