/*
 * Repeats a callback by setting a one-shot timer anew after each tick, so that lateness does not
 * add up as it could with a fixed interval.
 */
#include "ui/widgets/SecondTicks.h"

#include <string>

#include "common/Calendar.h"

namespace quav {

void tickOnTheSeconds(engine::Node& node, std::string_view key, std::function<bool()> tick,
                      double firstDelay) {
    // The timer runs on the node, which so outlives it.
    node.scheduleOnce(key, static_cast<float>(firstDelay),
                      [&node, key = std::string(key), tick = std::move(tick)] {
                          if (tick()) {
                              // This overload measures the wait afresh: after a tick 0.3 s late it
                              // is about 0.7 s.
                              tickOnTheSeconds(node, key, tick);
                          }
                      });
}

void tickOnTheSeconds(engine::Node& node, std::string_view key, std::function<bool()> tick) {
    tickOnTheSeconds(node, key, std::move(tick), GameUtils::secondsToNextSecond());
}

}  // namespace quav
