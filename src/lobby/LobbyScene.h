#pragma once

#include <optional>
#include <string>
#include <vector>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "common/Language.h"
#include "common/NotificationID.h"
#include "ui/base/InterfaceScene.h"
#include "ui/widgets/HourlyBonusButton.h"
#include "ui/widgets/MoneyCounter.h"
#include "ui/widgets/VideoButtons.h"

namespace quav {

class LobbyPlace;
class LobbyTableNew;

/// The hub between matches: the user's profile, the places to play, the rewards and the ways to every board.
/// A new one is built for each visit. Its body is spread over the LobbyScene*.cpp files by topic.
class LobbyScene : public InterfaceScene {
public:
    /// Set once the user has left a table.
    static inline bool _backFromGameScene = false;

    static engine::Scene* createScene();
    /// Whether a mailbox list, as JSON text, holds a reward or a mail that has not been read.
    static bool hasNewMail(const std::string& mailboxList);

    ~LobbyScene() override;
    bool init() override;

    SceneID getSceneID() const override { return SceneID::Lobby; }
    void onLoadResourcesSyncDone() override {}
    void onLoadResourcesAsyncDone() override {}

    /// The table last chosen in the shop. Not owned, and gone once the shop has closed.
    virtual LobbyTableNew* getLobbyTableSelected() const { return _lobbyTableSelected; }
    virtual void setLobbyTableSelected(LobbyTableNew* table) { _lobbyTableSelected = table; }

    /// Does nothing until the profile has arrived.
    void openShopTable();
    void openLeaderboard();
    void openGameCenter();

    void checkNewMail();
    void showShopNotify(bool show);
    void showMailNotify(bool show);
    void changeLanguage(Language language);
    void checkAndEnableEventDecorLayer();
    void setHourlyBonusButtonState(HourlyBonusState state, double secondsLeft, double freeMoney);

protected:
    void onEnter() override;
    void onExit() override;

private:
    // Life cycle and dispatch.
    struct AnswerRoute;
    static const std::vector<AnswerRoute>& answerRoutes();
    void onServerResponse(MessageID id, const JsonDocument& answer);
    void stopListening();
    void onNotify(void* sender, NotificationID id, const Value& value);

    // Layout and navigation.
    void buildLayout();
    void connectButtons();
    void fitToRatio();
    void onLayoutClick(engine::Widget* sender, engine::TouchPhase phase);
    void onTouchLayoutPlaceListener(engine::Widget* sender, engine::TouchPhase phase);
    void openSettings();
    void openProfile();
    void confirmExit();

    // The profile.
    void onProfileInit(const JsonValue& answer);
    void onUserData(const JsonValue& answer);
    void onChangeUserName(const JsonValue& answer);
    void onChangeUserAvatar(const JsonValue& answer);
    void showName(const JsonValue& answer);
    void showAvatar(const JsonValue& answer);
    void showLevel(const JsonValue& profile);
    void showPlaces(const JsonValue& profile);

    // Purchases.
    void onUnlockCity(const JsonValue& answer);
    void onUnlockTable(const JsonValue& answer);
    void onMoneyChanged();
    void updateShopMarker(const JsonValue& profile);
    /// The money before the purchase, or nothing if it was refused.
    std::optional<double> settlePurchase(const JsonValue& answer);

    // Going to a table.
    void onTicket(const JsonValue& answer);
    void onJoinGame(const JsonValue& answer);
    void showMoneyRequirement(const JsonValue& answer);

    // Mail, updates and other games.
    void keepMailbox(const JsonValue& answer);
    void onMailbox(const JsonValue& answer);
    void onClaimMailboxReward(const JsonValue& answer);
    void onSuggestUpdate(const JsonValue& answer);
    void showPromotedGames();

    // Rewards.
    void onLogInBonus(const JsonValue& answer);
    void onCheckRatingPopup(const JsonValue& answer);
    void onHourlyBonusData(const JsonValue& answer);
    void onVideoAdsMoney(const JsonValue& answer);
    void onGoldBonus(const JsonValue& answer);
    void onSaviorGoldBonusPopup(const JsonValue& answer);
    void onSaviorGoldBonus(const JsonValue& answer);
    void onVideoRewardEnable(const JsonValue& answer);
    void onVideoRewardInfo(const JsonValue& answer);
    void onGetLocalNotificationData(const JsonValue& answer);
    void showDailyBonus(const JsonValue& answer);
    void showStartUpBonus(double bonus);
    void showRatingOrNews();

    engine::Handle<engine::Widget> _root;
    std::vector<engine::Handle<engine::Widget>> _promoteButtons;
    std::optional<MoneyCounter> _money;  ///< "TextBMMoneyUser", which follows every figure of the money.
    std::optional<HourlyBonusButton> _hourlyButton;
    std::optional<VideoButtons> _videoButtons;

    std::vector<engine::Handle<LobbyPlace>> _places;
    std::string _profileText;  ///< The last answer that listed the tables.
    std::string _mailboxText;
    int _ratingState = 0;
    std::string _ratingCondition;  ///< Empty unless a rating is to be asked for.
    LobbyTableNew* _lobbyTableSelected = nullptr;
};

}  // namespace quav
