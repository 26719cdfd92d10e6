/*
 * Holds the user's settings, read mails and profile, and keeps the stored ones in step with the
 * engine's settings store and a mail file. The constructor loads saved values over the member
 * initialisers and passes them back through the setters, which update member and store together.
 * The win, loss and video counts live in globals that are loaded here but stored only by their own
 * save methods. Since settings() reaches into the running engine, one must exist before the first
 * use of this singleton.
 */
#include "common/UserData.h"

#include <algorithm>

#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/JsonObject.h"
#include "common/NotificationManager.h"
#include "common/SettingsCodec.h"
#include "common/TextManager.h"
#include "engine/storage/Settings.h"

// What asks the host is in bridge/RemoteClientData.cpp, the daily news in server/services/DailyNews.cpp.

namespace quav {
namespace {

using engine::settings;

constexpr const char* kHasRunKey = "FileExist";
constexpr const char* kRestoreSoundBGKey = "RestoreSoundBG";
constexpr const char* kSoundEffectKey = "SoundEffect";
constexpr const char* kSoundBackgroundKey = "SoundBackground";
constexpr const char* kVibrationKey = "Vibration";
constexpr const char* kIdPlaceSelectedKey = "IdPlaceSelected";
constexpr const char* kIdTableSelectedKey = "IdTableSelected";
constexpr const char* kBetKey = "Bet";
constexpr const char* kGameCenterVersionKey = "GameCenterVersion";
constexpr const char* kSuggestUpdateKey = "SuggestUpdateVersionCode";
constexpr const char* kWinsKey = "wnn";
constexpr const char* kLossesKey = "lnn";
constexpr const char* kVideosKey = "wvnn";

constexpr const char* kMailReadFile = "mrd";
// Trimming goes well below the limit, so a full list is cut once in eleven new keys and not at
// every one.
constexpr std::size_t kMaxMailRead = 100;
constexpr std::size_t kMailReadAfterTrim = 90;

// The member holds the JSON text of a record with both languages.
std::string localised(const JsonValue& notification, std::string_view key) {
    return TextManager::getInstance()->getTextByJson(
        JsonHelper::parseStringToJson(JsonHelper::getString(notification, key)));
}

// A notification without an id goes out as -1. The title and message are resolved to plain text
// here, so the result carries one language only.
JsonObject describeForHost(const JsonValue& notification) {
    return JsonObject()
        .add("id", JsonHelper::getInt(notification, "id", -1))
        .add("name", JsonHelper::getString(notification, "name"))
        .add("type", JsonHelper::getString(notification, "type"))
        .add("title", localised(notification, "title"))
        .add("message", localised(notification, "message"))
        .add("image", JsonHelper::getString(notification, "image"))
        .add("delay_time", JsonHelper::getDouble(notification, "delay_time"))
        .add("period_time", JsonHelper::getDouble(notification, "period_time"));
}

}  // namespace

UserData::UserData() {
    // The fallbacks below count only when an earlier run left a key out. A first run skips the
    // block and keeps the member initialisers, such as place 1 and vibration on.
    if (settings().getBool(kHasRunKey)) {
        _restoreSoundBG = settings().getBool(kRestoreSoundBGKey, false);
        _soundEffect = settings().getBool(kSoundEffectKey, true);
        _soundBackground = settings().getBool(kSoundBackgroundKey, true);
        _vibration = settings().getBool(kVibrationKey, false);
        _idPlaceSelected = settings().getInt(kIdPlaceSelectedKey, 0);
        _idTableSelected = settings().getInt(kIdTableSelectedKey, 1);
        _bet = settings().getDouble(kBetKey, 0);
    }
    // Written back, so that every key exists from now on.
    settings().setBool(kHasRunKey, true);
    setRestoreSoundBG(_restoreSoundBG);
    setSoundEffect(_soundEffect);
    setSoundBackground(_soundBackground);
    setVibration(_vibration);
    setIdPlaceSelected(_idPlaceSelected);
    setIdTableSelected(_idTableSelected);
    setBet(_bet);

    // Read outside the block above, so the globals are overwritten on a first run too.
    s_winNumber = settings().getInt(kWinsKey);
    s_loseNumber = settings().getInt(kLossesKey);
    s_totalWatchVideoCount = settings().getInt(kVideosKey);
    _gameCenterVersion = settings().getInt(kGameCenterVersionKey);
}

UserData::~UserData() = default;

// Like the setters below, changes the member and the store together, so the getter never has to
// read the store. Engine::step commits the store at the end of the frame.
void UserData::setRestoreSoundBG(bool restore) {
    _restoreSoundBG = restore;
    settings().setBool(kRestoreSoundBGKey, restore);
}

void UserData::setSoundEffect(bool on) {
    _soundEffect = on;
    settings().setBool(kSoundEffectKey, on);
}

void UserData::setSoundBackground(bool on) {
    _soundBackground = on;
    settings().setBool(kSoundBackgroundKey, on);
}

void UserData::setVibration(bool on) {
    _vibration = on;
    settings().setBool(kVibrationKey, on);
}

void UserData::setIdPlaceSelected(int place) {
    _idPlaceSelected = place;
    settings().setInt(kIdPlaceSelectedKey, place);
}

void UserData::setIdTableSelected(int table) {
    _idTableSelected = table;
    settings().setInt(kIdTableSelectedKey, table);
}

void UserData::setBet(double bet) {
    _bet = bet;
    settings().setDouble(kBetKey, bet);
}

void UserData::setGameCenterVersion(int version) {
    _gameCenterVersion = version;
    settings().setInt(kGameCenterVersionKey, version);
}

// Has no member behind it: each call reads the store, and -1 means that no version has been stored
// yet.
int UserData::getSuggestUpdateVersionCode() const {
    return settings().getInt(kSuggestUpdateKey, -1);
}

void UserData::setSuggestUpdateVersionCode(int versionCode) {
    settings().setInt(kSuggestUpdateKey, versionCode);
}

void UserData::setShowJackpotExplain(bool show) {
    settings().setBool("ShowJackpotEx", show);
}

// Changing the global counts stores nothing by itself, so this has to follow a change that should
// outlast the run.
void UserData::saveWinOrLoseNumber() const {
    settings().setInt(kWinsKey, s_winNumber);
    settings().setInt(kLossesKey, s_loseNumber);
}

void UserData::saveWatchVideoNumber() const {
    settings().setInt(kVideosKey, s_totalWatchVideoCount);
}

// The member is set before the post, so an observer that calls getMoney while handling it gets the
// new amount.
void UserData::setMoney(double money) {
    _money = money;
    NotificationManager::getInstance()->postNotification(NotificationID::MoneyChanged, Value(money));
}

std::vector<std::string> UserData::getMailRead() {
    // An empty list counts as not loaded, so the file is read again on each call until there is at
    // least one key.
    if (_mailRead.empty()) {
        _mailRead = JsonHelper::toStrings(
            JsonHelper::parseStringToJson(GameUtils::readStringFromFileDecode(kMailReadFile, "[]")));
    }
    return _mailRead;
}

void UserData::setMailRead(const std::vector<std::string>& keys) {
    // Starts from getMailRead and not from the member, which may not be loaded yet; writing
    // without the stored keys would lose them.
    std::vector<std::string> read = getMailRead();
    for (const std::string& key : keys) {
        // The search covers keys added earlier in this loop, so duplicates within the argument are
        // dropped too. A key already known keeps its old place and is not renewed.
        if (std::ranges::find(read, key) == read.end()) {
            read.push_back(key);
        }
    }
    if (read.size() > kMaxMailRead) {
        // New keys are at the back, so cutting the front drops the oldest. With 95 known keys and
        // 10 new ones the size is 105: the first 15 go and 90 stay.
        read.erase(read.begin(), read.end() - kMailReadAfterTrim);
    }
    _mailRead = std::move(read);
    GameUtils::writeStringToFileEncode(kMailReadFile, JsonHelper::convertStringsToString(_mailRead));
}

void UserData::parseLocalNotificationData(const JsonValue& notifications) const {
    // The list is built as a member of a holder object, and only that member is then turned into
    // text, so the global gets the bare list without the "plan" wrapper. The text stays in the
    // language of this call until the method runs again.
    const JsonObject holder = JsonObject().add("plan", JsonHelper::elements(notifications), describeForHost);
    s_localNotficationData =
        JsonHelper::convertValueToString(JsonHelper::getValue(holder.document(), "plan"));
}

}  // namespace quav
