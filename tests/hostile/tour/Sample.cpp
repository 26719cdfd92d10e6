/*
 * Builds the list of sound entries on the first call and returns the same list afterwards. It
 * joins four sources in turn: a text file of entries, the switches of a JSON document, the bundled
 * data files as remote texts, and the records that a freshly started server has stored.
 */
#include "hostile/tour/Sample.h"

#include <utility>

#include "common/SettingsCodec.h"
#include "engine/storage/Files.h"
#include "host/desktop/ConfigKeys.h"
#include "support/game/HeadlessGame.h"

namespace quav::hostile {
namespace {

constexpr std::pair<const char*, const char*> kDataFiles[] = {
    {"function_bet_data", "list_bet.json"},
    {"function_jackpot_require_data", "jackpot_require_data.json"},
    {"function_list_bot_data", "list_bot_data.json"},
    {"function_local_notification", "list_notifications.json"},
    {"function_localize_text", "localize.json"},
    {"function_money_range_name", "money_range_data.json"},
    {"function_time_bonus_master_json", "video_reward_master_data.json"},
};

// What the server makes of the data files on its first run.
constexpr const char* kStoredRecords[] = {"list_cities", "list_tables", "video_reward_data",
                                          "video_reward_user_data"};

std::string readSource(const std::string& path) {
    return engine::readFile(QUAV_SOURCE_FOLDER "/" + path).value();
}

void addSwitches(std::vector<Entry>& entries) {
    const JsonDocument config = JsonHelper::parseStringToJson(readSource("docs/everything-on.json"));
    for (const ConfigKey& key : kConfigKeys) {
        // Keys with a null value in the document get no entry.
        if (const JsonValue& value = JsonHelper::getValue(config, key.name); !value.IsNull()) {
            entries.push_back(
                {Place::Remote, std::string(key.name),
                 value.IsString() ? value.GetString() : JsonHelper::convertValueToString(value)});
        }
    }
}

}  // namespace

const std::vector<Entry>& sample() {
    // The initializer of a local static runs once, even with several threads. If it throws, the
    // next call tries again.
    static const std::vector<Entry> kSample = [] {
        std::vector<Entry> entries = parseEntries(readSource("tests/hostile/sample.txt"));
        addSwitches(entries);
        test::HeadlessGame game;
        for (const auto& [key, file] : kDataFiles) {
            entries.push_back(
                {Place::Remote, key,
                 JsonHelper::convertDocumentToString(JsonHelper::getDocumentFromFilename(file))});
        }
        // Must come before the loop below, which decodes the records that this start writes.
        game.startServer();
        for (const char* key : kStoredRecords) {
            entries.push_back({Place::Encoded, key, GameUtils::decodeUserDefault(key)});
        }
        return entries;
    }();
    return kSample;
}

}  // namespace quav::hostile
