#include "bridge/AdsLoading.h"

// A build without the overlay goes straight to the ad.
[[gnu::weak]] void quav::GameUtils::showAdsLoading(engine::Node*, float, std::function<void()> callback) {
    callback();
}
