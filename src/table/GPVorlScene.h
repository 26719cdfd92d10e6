#pragma once

#include <optional>
#include <string>
#include <vector>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "common/NotificationID.h"
#include "server/profile/CityType.h"
#include "table/JackpotRecords.h"
#include "table/PlayerResultData.h"
#include "table/ScreenPlace.h"
#include "ui/base/InterfaceScene.h"
#include "ui/widgets/ClientMoney.h"

namespace engine {
class ParticleSystem;
}

namespace quav {

class GPVorlControlCardLayer;
class GPVorlDealCardLayer;
class GPVorlEffect;
class GPVorlInterfaceLayer;
class GPVorlSlotManager;
class NotifyPopup;
enum class TextId : int;

/// The step of a turn that a seat is offered.
enum class VorlMatchStatus { Throw = 3, TakeOrDraw = 4, Draw = 5, Show = 6, Give = 7 };

/// The table: shows every message of a match on its layers and acknowledges it once it has been seen, which
/// sets the pace of the game. Messages name a `slot`, the layers a `place` (see ScreenPlace.h). All timing is
/// actions of this node. The body is spread over the GPVorlScene*.cpp files.
class GPVorlScene : public InterfaceScene {
public:
    using Points = std::vector<engine::Vec2>;

    static engine::Scene* createScene(CityType city, int table, double bet, float bonusRate, float spare,
                                      bool jackpot);

    GPVorlScene();
    ~GPVorlScene() override;

    SceneID getSceneID() const override { return SceneID::Gameplay; }
    void onLoadResourcesSyncDone() override {}
    void onLoadResourcesAsyncDone() override { initScreen(); }
    void onKeyReleased(engine::KeyEvent& event) override;

    /// The place whose step was shown last; kNoPlace before the first.
    virtual int getTurnActionOrderIdx() const { return _turnActionOrderIdx; }
    virtual void setTurnActionOrderIdx(int place) { _turnActionOrderIdx = place; }
    virtual void initScreen();

    GPVorlInterfaceLayer* getInterfaceLayer() const { return _hud; }
    GPVorlControlCardLayer* getControlLayer() const { return _cards; }
    GPVorlEffect* getEffectLayer() const { return _effects; }

    bool isJackpot() const { return _jackpot; }
    /// Fees lie in the pot.
    bool inRound() const { return _round.has_value(); }
    /// The pot as last shown.
    double getJackpotMoney() const { return _jackpotMoney; }

    // The heads-up layer's points (in the world, by place) and score boxes.

    const Points& getThrowPos() const;
    const Points& getDealPos() const;
    const Points& getScorePos() const;
    engine::Vec2 getThrowCardMainUserPos() const;
    engine::Vec2 getQornCardMainUserPos() const;
    /// The deck's top card.
    engine::Vec2 getRealPositionOfDrawCardAtBase() const;
    void setVisibleScoreBox(bool visible, int score, int slot, engine::Vec2 point, VorlResultType result);
    void updateScoreBox(int score, int slot);

    // What the user asks for.

    /// Leaves now, or says that it must wait for the end of the match.
    void onQuit();
    void onContinue();
    void onChooseBet();
    void onContinueClick(double bet);
    void showTutorial(bool visible);
    void openRoundPopup();

    /// The user's fee has reached the pot.
    void updateRoundJackpot();

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr float kSecondsAfterJoining = 2;

    // GPVorlScene.cpp
    void initRoom(CityType city, int table, double bet, float bonusRate, float spare, bool jackpot);
    void buildLayers();
    void initGame();
    void seatUser();
    void reset();
    int placeOf(int slot) const;
    /// In the seat's record only; its panel counts up when told to.
    void setSeatMoney(int slot, double money);
    void setUserSeatLevel(int level, int experience, int experienceNeeded);
    static void restartMusic();
    /// In place of any notice that is open.
    NotifyPopup* showNotice(const std::string& message);

    // GPVorlSceneDispatch.cpp
    struct Route;
    static const std::vector<Route>& routes();
    void onServerResponse(MessageID id, const JsonDocument& message);
    void onNotify(void* sender, NotificationID id, const Value& value);
    void changeLanguage();

    // GPVorlSceneDeal.cpp
    void waitToStart(float seconds);
    void cancelStart();
    void startGame();
    void prepareDeck();
    void handleBotJoin(const JsonDocument& message);
    void handleVorlCommandMatchInfoResponse(const JsonDocument& message);
    void handlePlayerHandCard(const JsonDocument& message);
    void handleBotHandCard(const JsonDocument& message);
    void receiveHand(int place, const JsonDocument& message);
    void handleDealCards();
    void reportMatchStart() const;
    void onDealCardCallback();
    void posDealCardCallback();

    // GPVorlSceneTurns.cpp
    void handleBeginTurn(const JsonDocument& message);
    void handlePlayerTurnStepGetCardDemandServer(const JsonDocument& message);
    void handleTurn(VorlMatchStatus status, const JsonDocument& message);
    void offerStep(VorlMatchStatus status, const JsonDocument& message);
    void withdrawHints();
    void handlePlayerTurnStepGetCard(const JsonDocument& message);
    void showTake(int taker, int giver, const JsonDocument& message);
    void handlePlayerThrowCard(const JsonDocument& message);
    void handlePlayerShowCard(const JsonDocument& message);
    void handlePlayerGiveCard(const JsonDocument& message);
    void showRefusal(TextId reason);

    // GPVorlSceneEndMatch.cpp
    struct Settlement;
    void handleEndMatch(const JsonDocument& message);
    void processEndMatch(const JsonDocument& message);
    engine::Action* endOfMatchSequence(const Settlement& settlement);
    void showRanks(const Settlement& settlement);
    void showPayments(const Settlement& settlement);
    void reportResult(double gain) const;
    void storeUserProgress(double money, int level, int experience, int experienceNeeded) const;

    // GPVorlSceneBreak.cpp
    void onMatchCompleted();
    bool checkShowInterstitialAdmob();
    void resetInterstitialCount();
    void onEndGameAdReported(bool closed);
    void leaveOrPlayOn(bool canAffordMatch);
    void prepareNewMatch();
    void showBreakButtons(bool visible);
    void clearTableForNextMatch();
    void handleTicker(const JsonDocument& message);
    void handleRejoinGame(const JsonDocument& message);
    static float shareOfUserMoney(double bet);
    /// False, and nothing is shown, unless the answer refuses for lack of money.
    bool showMoneyRequired(const JsonDocument& answer);

    // GPVorlSceneJackpot.cpp
    void handleResultPoint(const JsonDocument& message);
    void handleGiveJackpot(const JsonDocument& message);
    void handleRoundJackpot(const JsonDocument& message);
    void handleClaimJackpot(const JsonDocument& message);
    void handleCheckJackpotMoney(const JsonDocument& message);
    void applyUserClaim() const;
    engine::Action* endOfRoundSequence();
    bool isWinConsecutiveFound() const { return _round && _round->streakGrew; }
    bool isResetJackpot() const { return _round && _round->streakBroken; }
    void updateUserRank1();
    void resetJackpot();
    void removeCrowns();
    void emptyRoundPanel();
    void showClaimJackpotEffect();
    void flyPotTo(const VorlJackpotInfo& claim);
    void onAllRoundCompleted();

    // GPVorlSceneLeaving.cpp
    void quitTable();
    void handleQuitInGame(const JsonDocument& answer);
    void leave();
    void hideLayerForQuit();
    void openLobby();

    // GPVorlSceneRewards.cpp
    /// Returns the gain.
    double receiveMoney(const JsonDocument& answer);
    void handleUserProfile(const JsonDocument& answer);
    void handleUserData(const JsonDocument& answer);
    void handleGoldBonus(const JsonDocument& answer);
    void handleSaviorGoldBonus(const JsonDocument& answer);
    void handleSaviorGoldBonusPopup(const JsonDocument& answer);
    void handleCheckRatingPopup(const JsonDocument& answer);
    void handleVideoRewardEnable(const JsonDocument& answer);
    void handleVideoRewardInfo(const JsonDocument& answer);
    void onGetLocalNotificationData(const JsonDocument& answer);

    /// Free gold has just been given, so the choice of a bet cannot be dismissed.
    static inline bool _forceContinue = false;

    CityType _city = CityType::TwoSeats;
    int _table = 0;
    double _bet = 0;
    float _bonusRate = 1;
    float _spare = 0;
    bool _jackpot = false;

    GPVorlSlotManager* _seats;
    GPVorlInterfaceLayer* _hud = nullptr;
    GPVorlControlCardLayer* _cards = nullptr;
    GPVorlDealCardLayer* _dealer = nullptr;
    GPVorlEffect* _effects = nullptr;

    // The stay.
    bool _canQuit = true;
    /// From the wait before a match until its deal, or until it is refused.
    bool _startPending = false;
    /// From asking for another bet until the answer to joining with it.
    bool _changingTable = false;
    /// False after that join was refused: nobody would answer a request to quit.
    bool _seated = true;
    /// The table has been cleared away; the lobby follows, perhaps after an interstitial.
    bool _left = false;
    bool _lobbyOpened = false;
    int _dealCount = 0;
    int _dealtCardCount = 0;

    // The match.
    int _firstTurnIndex = 0;  ///< A slot.
    int _handsReceived = 0;
    std::vector<CardList> _dealtHands;  ///< By place.
    int _turnActionOrderIdx = kNoPlace;
    std::string _endMatchText;
    /// Noted when the settlement arrives, before a claim of the pot can change the user's money.
    double _moneyBeforeSettlement = 0;
    /// The settlement shows its own figures, step by step, until the match is completed.
    ClientMoney::Hold _settling;
    /// When the settlement's figures came, with the pot's claims right behind them.
    ClientMoney::Stamp _settlementCame = 0;

    // The break.
    int _ratingState = 0;
    std::string _ratingCondition;  ///< Empty unless a rating is to be asked for.
    bool _exitAdsEnabled = false;
    bool _forcedAdShown = false;
    bool _awaitingEndGameAd = false;

    // The jackpot round.
    std::optional<JackpotRoundInfo> _round;
    double _jackpotMoney = 0;
    bool _jackpotExplainPending = true;
    std::vector<VorlJackpotInfo> _jackpotClaims;
    engine::Handle<engine::ParticleSystem> _claimParticle;
};

}  // namespace quav
