// The operations of common/ that ask the host, directly or through remote configuration.

#include "bridge/CallToOtherLanguage.h"
#include "bridge/DeviceInfo.h"
#include "bridge/RemoteConfig.h"
#include "common/Calendar.h"
#include "common/GameTexts.h"
#include "common/JsonHelper.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/storage/Files.h"

namespace quav {

// The remote text wins; the bundled file named by fileName is read only when that text is empty.
void TextManager::loadData(const std::string& fileName) {
    loadRecords(RemoteConfig::getStringData("function_localize_text", fileName));
}

// The default is applied after the read, so a blank remote value and a missing one both end in the
// built-in name.
std::string GameUtils::getDeveloperName() {
    const std::string name = RemoteConfig::getString("function_developer_name", "");
    return name.empty() ? "Tavrolin Game" : name;
}

// Makes a new object on every call, so whoever shares the earlier one keeps the old values.
void UserData::obtainDeviceInfo() {
    _deviceInfo = std::make_shared<DeviceInfo>();
    _deviceInfo->obtainDeviceInfo();
}

// Without internet the && stops before the remote setting is read.
bool UserData::isEnableShowRatingPopup() const {
    return CallToOtherLanguage::getInstance()->checkInternet() &&
           RemoteConfig::getBoolean("function_rating_enable", false);
}

// The one switch here that is on when the host has no value.
bool UserData::isEnableGameCenterPopup() const {
    return RemoteConfig::getBoolean("function_game_center_enable", true);
}

bool UserData::isEnableSuggestUpdate() const {
    return RemoteConfig::getBoolean("function_suggest_update_enable", false);
}

bool UserData::isEnableLocalNotification() const {
    return RemoteConfig::getBoolean("function_local_notification_enable", false);
}

bool UserData::isEnableButtonRating() const {
    return RemoteConfig::getBoolean("function_rating_in_settings_enable", false);
}

bool UserData::isEventDecorEnabled() const {
    if (!RemoteConfig::getBoolean("function_event_decor_enable", false)) {
        return false;
    }
    // Read on every call, since it has to be ready as the fallback. An empty text that the host
    // does return is parsed as it is and not replaced by the file.
    const std::string bundled = engine::files().read("event_decor_data.json").value_or("");
    const JsonDocument event =
        JsonHelper::parseStringToJson(RemoteConfig::getString("function_event_decor_json", bundled));
    const double now = GameUtils::now();
    // Both ends count: with a start of 100 and an end of 200, the event is on at 100 and at 200
    // but off at 201.
    return JsonHelper::getDouble(event, "start_time") <= now &&
           now <= JsonHelper::getDouble(event, "end_time");
}

}  // namespace quav
