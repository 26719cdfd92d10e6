/*
 * Turns the news JSON into the entries that one random draw selects. The items of "data" take up
 * stretches of the range from 0 to 100 in the order they are listed. An item is kept if the draw
 * falls into its stretch, its type is the advertisement and its name, package and pictures are
 * usable.
 */
#include "popups/NewsEntry.h"

#include "common/JsonHelper.h"
#include "common/Strings.h"
#include "engine/render/SpriteFrameCache.h"

namespace quav {
namespace {

// A missing type must not read as 0, which is the advertisement.
constexpr int kNoType = -1;
constexpr int kAppAdvertisement = 0;

std::string localOrRemote(const JsonValue& entry, std::string_view localKey, std::string_view remoteKey) {
    const std::string local = JsonHelper::getString(entry, localKey);
    return local.empty() ? JsonHelper::getString(entry, remoteKey) : local;
}

NewsEntry readEntry(const JsonValue& entry) {
    return {.picture = localOrRemote(entry, "ads_image_local_path", "ads_image_path"),
            .icon = localOrRemote(entry, "icon_image_local_path", "icon_image_path"),
            .name = JsonHelper::getString(entry, "game_name"),
            .packageId = JsonHelper::getString(entry, "bundle_id"),
            .price = JsonHelper::getString(entry, "price"),
            .analyticsLabel = JsonHelper::getString(entry, "firebase_log_string"),
            .link = JsonHelper::getString(entry, "link")};
}

bool isPicture(const std::string& path) {
    // A path that is no address has to be known to the sprite frames.
    return !path.empty() && (GameUtils::validateURL(path) || engine::spriteFrames().findPicture(path));
}

bool isComplete(const NewsEntry& entry) {
    return !entry.name.empty() && !entry.packageId.empty() && isPicture(entry.picture) &&
           isPicture(entry.icon);
}

}  // namespace

std::vector<NewsEntry> pickNews(const JsonValue& news, double draw) {
    std::vector<NewsEntry> picked;
    double shareEnd = 0;
    for (const JsonValue& item : JsonHelper::getArray(news, "data")) {
        const double shareStart = shareEnd;
        // Added before any check, so a skipped item still uses up its stretch. Ratios of 0.25 and
        // 0.75 give 0 to 25 and 25 to 100; a missing ratio counts as the whole range.
        shareEnd += kWholeNewsChance * JsonHelper::getDouble(item, "appear_ratio", 1);
        if (draw < shareStart || draw > shareEnd ||
            JsonHelper::getInt(item, "type", kNoType) != kAppAdvertisement) {
            continue;
        }
        if (NewsEntry entry = readEntry(item); isComplete(entry)) {
            picked.push_back(std::move(entry));
        }
    }
    return picked;
}

}  // namespace quav
