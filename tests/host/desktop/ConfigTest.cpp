/*
 * Checks how Config reads its JSON file: which values get() returns afterwards and which entries
 * load() names as bad. The last test reads the source tree itself and holds the guide, the example
 * and the code against kConfigKeys, with keysIn() collecting the quoted keys from plain text.
 * Files that a test writes go to a temporary folder of its own.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "host/desktop/Config.h"
#include "host/desktop/ConfigKeys.h"
#include "support/engine/TemporaryFolder.h"

namespace quav {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The keys that stand between two such quotes.
std::set<std::string> keysIn(const std::string& text, char quote) {
    // The std::string makes this a joining of texts; a char added to a bare literal would move a
    // pointer.
    const std::string start = quote + std::string("function_");
    std::set<std::string> keys;
    for (size_t at = text.find(start); at != text.npos; at = text.find(start, at + 1)) {
        // With the opening quote at 10 and the closing one at 21, this takes the 10 characters
        // from 11 on. Without a closing quote the length is huge and substr() stops at the end of
        // the text.
        keys.insert(text.substr(at + 1, text.find(quote, at + 1) - at - 1));
    }
    return keys;
}

TEST(ConfigTest, GoodValuesHoldAndBadOnesAreNamed) {
    const engine::testing::TemporaryFolder folder;
    const std::string file = folder.path() + "/config.json";
    ASSERT_TRUE(engine::writeFile(file, R"({
        "function_show_ads": false, "function_ads_show_force_rate": 40, "function_jackpot_consecutive": 3,
        "function_developer_name": "Tèo", "function_welcomeback_data": [{"lv": 1}], "function_bet_data": "[ ]",
        "function_colour": "red", "function_game_center_enable": 1, "function_news_popup_version": 1.5,
        "function_privacy_policy_link": {}})"));
    Config config;
    // Exactly these four complaints, in this order; the good entries must cause none.
    EXPECT_THAT(
        config.load(file),
        ElementsAre(HasSubstr("function_colour"), HasSubstr("function_game_center_enable"),
                    HasSubstr("function_news_popup_version"), HasSubstr("function_privacy_policy_link")));

    // JSON data comes back as compact text, so `[{"lv": 1}]` loses its space, while the string "[
    // ]" is returned as written. The refused 1 for function_game_center_enable yields false even
    // though the caller's fallback is true; function_mailbox_enable, which the file lacks, yields
    // the fallback.
    const struct {
        const char* key;
        HostValue fallback;
        HostValue expected;
    } cases[] = {{"function_show_ads", true, false},
                 {"function_ads_show_force_rate", 100.0, 40.0},
                 {"function_jackpot_consecutive", 2, 3},
                 {"function_developer_name", "", "Tèo"},
                 {"function_welcomeback_data", "[]", R"([{"lv":1}])"},
                 {"function_bet_data", "", "[ ]"},
                 {"function_game_center_enable", true, false},
                 {"function_news_popup_version", 0, 0},
                 {"function_mailbox_enable", true, true}};
    for (const auto& [key, fallback, expected] : cases) {
        EXPECT_EQ(config.get(key, fallback), expected) << key;
    }
}

TEST(ConfigTest, AWholeByteOrderMarkMayLead) {
    const engine::testing::TemporaryFolder folder;
    const std::string file = folder.path() + "/config.json";
    ASSERT_TRUE(engine::writeFile(file, "\xEF\xBB\xBF{\"function_show_ads\": false}"));
    Config config;
    EXPECT_THAT(config.load(file), ElementsAre());
    EXPECT_EQ(config.get("function_show_ads", true), HostValue(false));
}

TEST(ConfigTest, TheCodeTheGuideAndTheExampleAgreeOnTheKeys) {
    std::set<std::string> known;
    for (const ConfigKey& key : kConfigKeys) {
        known.emplace(key.name);
    }
    // Equality works both ways: a new key fails this test until the guide has it in backquotes,
    // and so does a key that the guide alone mentions.
    EXPECT_EQ(keysIn(*engine::readFile(QUAV_SOURCE_FOLDER "/docs/configuration.md"), '`'), known);
    EXPECT_THAT(Config().load(QUAV_SOURCE_FOLDER "/docs/everything-on.json"), ElementsAre());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUAV_SOURCE_FOLDER "/src")) {
        if (entry.is_regular_file()) {
            // Only a subset is asked for, as one source file uses few of the keys.
            EXPECT_THAT(keysIn(*engine::readFile(entry.path()), '"'), ::testing::IsSubsetOf(known)) << entry;
        }
    }
}

}  // namespace
}  // namespace quav
