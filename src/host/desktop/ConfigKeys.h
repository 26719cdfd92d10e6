/*
 * Lists the configuration keys of the game with the type of value that belongs to each, as plain
 * compile-time data. An enum names the types, a small struct pairs a key with one of them, and a
 * constexpr array holds the pairs. The array is inline, so all sources that include it share one
 * table, and no start-up code has to run before it is read. The names are unique and in
 * alphabetical order; a new key belongs at its place in that order.
 */
#pragma once

#include <string_view>

namespace quav {

// Integer and Number are separate types, and so are Text and Json. Json describes what the file
// may hold, not what the game receives: function_bet_data may be written as an array or object in
// the file but is still read as a text.
enum class ConfigType {
    Boolean,
    Integer,
    Number,
    Text,
    Json,  ///< The game reads a text; the file may also hold the object or array itself.
};

// The name is a view and owns no characters, so it must refer to text that outlives the entry. The
// string literals below last for the whole run. The entries list their values in the order of the
// members, so name has to stay before type.
struct ConfigKey {
    std::string_view name;
    ConfigType type;
};

/// Every key that the game reads, as docs/configuration.md describes them.
inline constexpr ConfigKey kConfigKeys[] = {
    {"function_ads_show_exit_game_enable", ConfigType::Boolean},
    {"function_ads_show_force_apply_level", ConfigType::Integer},
    {"function_ads_show_force_enable", ConfigType::Boolean},
    {"function_ads_show_force_rate", ConfigType::Number},
    {"function_ads_show_get_rewards_enable", ConfigType::Boolean},
    {"function_ads_show_ingame_frequency", ConfigType::Integer},
    {"function_auto_sign_in_game_service", ConfigType::Boolean},
    {"function_bet_data", ConfigType::Json},
    {"function_developer_name", ConfigType::Text},
    {"function_event_decor_enable", ConfigType::Boolean},
    {"function_event_decor_json", ConfigType::Json},
    {"function_game_center_data", ConfigType::Json},
    {"function_game_center_enable", ConfigType::Boolean},
    {"function_game_service_enable", ConfigType::Boolean},
    {"function_jackpot_consecutive", ConfigType::Integer},
    {"function_jackpot_enable", ConfigType::Boolean},
    {"function_jackpot_require_data", ConfigType::Json},
    {"function_jackpot_require_money_minimum", ConfigType::Number},
    {"function_list_bot_data", ConfigType::Json},
    {"function_local_notification", ConfigType::Json},
    {"function_local_notification_clean_current", ConfigType::Boolean},
    {"function_local_notification_enable", ConfigType::Boolean},
    {"function_localize_text", ConfigType::Json},
    {"function_mailbox_checked_limit", ConfigType::Integer},
    {"function_mailbox_data", ConfigType::Json},
    {"function_mailbox_enable", ConfigType::Boolean},
    {"function_money_range_name", ConfigType::Json},
    {"function_news_popup_data", ConfigType::Json},
    {"function_news_popup_enable", ConfigType::Boolean},
    {"function_news_popup_version", ConfigType::Integer},
    {"function_privacy_policy_link", ConfigType::Text},
    {"function_rating_condition", ConfigType::Json},
    {"function_rating_enable", ConfigType::Boolean},
    {"function_rating_in_app_review_enable", ConfigType::Boolean},
    {"function_rating_in_settings_enable", ConfigType::Boolean},
    {"function_rating_state_never_show", ConfigType::Integer},
    {"function_share_game_json_data", ConfigType::Json},
    {"function_show_ads", ConfigType::Boolean},
    {"function_suggest_update_data", ConfigType::Json},
    {"function_suggest_update_enable", ConfigType::Boolean},
    {"function_time_bonus_enable", ConfigType::Boolean},
    {"function_time_bonus_master_json", ConfigType::Json},
    {"function_time_bonus_version_code", ConfigType::Integer},
    {"function_unlock_all_room", ConfigType::Boolean},
    {"function_welcomeback_data", ConfigType::Json},
    {"function_welcomeback_enable", ConfigType::Boolean},
};

}  // namespace quav
