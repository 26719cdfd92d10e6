#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/JsonFwd.h"
#include "common/Singleton.h"

namespace quav {

class DeviceInfo;

/// What the screens know of the user: the profile as the server last reported it, the user's own
/// settings, and which features are switched on.
class UserData : public Singleton<UserData> {
public:
    void obtainDeviceInfo();
    /// Null until obtainDeviceInfo has run.
    const DeviceInfo* getDeviceInfo() const { return _deviceInfo.get(); }

    // Settings; each setter stores at once.
    bool getRestoreSoundBG() const { return _restoreSoundBG; }
    void setRestoreSoundBG(bool restore);
    bool getSoundEffect() const { return _soundEffect; }
    void setSoundEffect(bool on);
    bool getSoundBackground() const { return _soundBackground; }
    void setSoundBackground(bool on);
    bool getVibration() const { return _vibration; }
    void setVibration(bool on);
    int getIdPlaceSelected() const { return _idPlaceSelected; }
    void setIdPlaceSelected(int place);
    int getIdTableSelected() const { return _idTableSelected; }
    void setIdTableSelected(int table);
    double getBet() const { return _bet; }
    void setBet(double bet);
    int getGameCenterVersion() const { return _gameCenterVersion; }
    void setGameCenterVersion(int version);
    int getSuggestUpdateVersionCode() const;
    void setSuggestUpdateVersionCode(int versionCode);
    bool isShowJackpotExplain() const { return true; }
    void setShowJackpotExplain(bool show);
    void saveWinOrLoseNumber() const;
    void saveWatchVideoNumber() const;

    // From the server's answers; kept in memory only.
    double getMoney() const { return _money; }
    /// Posts NotificationID::MoneyChanged, also when the amount is the same.
    void setMoney(double money);
    const std::string& getUserName() const { return _userName; }
    void setUserName(const std::string& name) { _userName = name; }
    const std::string& getAvatarLink() const { return _avatarLink; }
    void setAvatarLink(const std::string& link) { _avatarLink = link; }
    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getLevelExp() const { return _levelExp; }
    void setLevelExp(int experience) { _levelExp = experience; }
    int getNextLevelExp() const { return _nextLevelExp; }
    void setNextLevelExp(int experience) { _nextLevelExp = experience; }
    float getLuckyValue() const { return _luckyValue; }
    void setLuckyValue(float bonus) { _luckyValue = bonus; }
    bool isEnableInterferingAds() const { return _interferingAds; }
    void setInterferingAdsEnable(bool enable) { _interferingAds = enable; }

    // Remote switches, read anew on every call.
    bool isEnableShowRatingPopup() const;
    bool isEnableGameCenterPopup() const;
    bool isEnableSuggestUpdate() const;
    bool isEnableLocalNotification() const;
    bool isEnableButtonRating() const;
    bool isEventDecorEnabled() const;

    /// Whether the daily news may be shown now; a yes counts as a showing.
    bool shouldShowDailyNews(int versionCode);
    void resetNewsShowCounter();
    /// Counts one more day on which the news was shown.
    void updateNewsShowCounter(int versionCode);
    /// Starts both counts again when there is a newer edition of the news.
    void updateNewsFunctionVersion();

    /// The keys of the mails already read, oldest first.
    std::vector<std::string> getMailRead();
    /// Adds keys to those; the oldest are forgotten when there are too many.
    void setMailRead(const std::vector<std::string>& keys);

    /// Turns the server's planned notifications into s_localNotficationData, in the current language.
    void parseLocalNotificationData(const JsonValue& notifications) const;

private:
    friend Singleton;
    UserData();
    ~UserData();

    std::string _userName;
    std::string _avatarLink;
    std::vector<std::string> _mailRead;
    double _money = 0;
    std::shared_ptr<DeviceInfo> _deviceInfo;  ///< Shared only so that this layer need not know the type.
    float _luckyValue = 0;
    double _bet = 0;
    int _level = 0;
    int _levelExp = 0;
    int _nextLevelExp = 0;
    bool _restoreSoundBG = false;
    bool _soundEffect = true;
    bool _soundBackground = true;
    bool _vibration = true;
    int _idPlaceSelected = 1;
    int _idTableSelected = 1;
    int _gameCenterVersion = 0;
    bool _interferingAds = true;
};

}  // namespace quav
